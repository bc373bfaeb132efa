#include "shell/settings.h"

#include <QSettings>

#include "shell/level_menu.h"

namespace {

// Value names of the stored pairs: Progress[0..5] (first integers of Easy, Normal, Hard, then
// the second integers), the sound switch and the difficulty.
const char* const kProgressNames[6] = {"5202", "4852", "3691", "4092", "5122", "4211"};
const char* const kSoundName = "5314";
const char* const kDifficultyName = "1753";

// The level code v = level + kModulus * k + kBase carries the level as its remainder; each
// difficulty stores it twice, shifted and scaled differently, so a hand-edited value no longer agrees.
constexpr int32_t kModulus = 23;
constexpr int32_t kBase = kModulus * 1000;
constexpr int32_t kKRange = 50;
constexpr int32_t kFirstOffset[3] = {1117, 2203, 3301};
constexpr int32_t kFirstFactor[3] = {7, 11, 13};
constexpr int32_t kSecondOffset[3] = {401, 809, 1201};
constexpr int32_t kSecondFactor[3] = {17, 19, 29};

QSettings Store() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillfen"),
                   QStringLiteral("Tarnwick"));
}

int32_t ReadInt(const QSettings& store, const char* name, int32_t fallback) {
  bool ok = false;
  const int32_t v = store.value(QLatin1String(name)).toString().toInt(&ok);
  return ok ? v : fallback;
}

int DifficultyIndex(const GameState& s) { return s.Difficulty >= 0 && s.Difficulty < 3 ? s.Difficulty : 1; }

}  // namespace

void ReadSettings(GameState& s) {
  const QSettings store = Store();
  for (int i : {0, 3, 1, 4, 2, 5}) s.Progress[i] = ReadInt(store, kProgressNames[i], 0);
  s.Controls.MSoundChecked = ReadInt(store, kSoundName, 1) != 0;
  int32_t difficulty = ReadInt(store, kDifficultyName, 1);
  if (difficulty < 0 || difficulty > 2) difficulty = 1;
  s.Difficulty = difficulty - 1;  // ShowLevelMenu advances it to the stored value
  ShowLevelMenu(s);
}

void WriteSettings(const GameState& s) {
  QSettings store = Store();
  for (int i : {0, 3, 1, 4, 2, 5})
    store.setValue(QLatin1String(kProgressNames[i]), QString::number(s.Progress[i]));
  store.setValue(QLatin1String(kDifficultyName), QString::number(s.Difficulty));
  store.setValue(QLatin1String(kSoundName), QString::number(s.Controls.MSoundChecked ? 1 : 0));
  store.sync();
}

int HighestUnlockedLevel(const GameState& s) {
  const int d = DifficultyIndex(s);
  const int32_t c1 = s.Progress[d] / kFirstFactor[d] + kFirstOffset[d];
  if (c1 % kModulus <= 0) return 0;
  const int32_t c2 = s.Progress[d + 3] / kSecondFactor[d] - kSecondOffset[d];
  if (c2 != c1) return 0;
  const int level = c1 % kModulus;
  return level < kLevelCount ? level : 0;
}

bool UnlockNextLevel(GameState& s) {
  const int d = DifficultyIndex(s);
  const int n = HighestUnlockedLevel(s);
  s.MaxLevel = n;
  if (n + 1 >= kLevelCount) return false;
  s.MaxLevel = n + 1;
  s.CurLevel += 1;
  const int32_t v = s.MaxLevel + kModulus * (s.Random.Next() % kKRange) + kBase;
  s.Progress[d] = (v - kFirstOffset[d]) * kFirstFactor[d];
  s.Progress[d + 3] = (v + kSecondOffset[d]) * kSecondFactor[d];
  return true;
}
