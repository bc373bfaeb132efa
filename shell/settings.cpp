#include "shell/settings.h"

#include <QSettings>

#include "match/game_setup.h"

namespace {

QSettings Store() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillfen"),
                   QStringLiteral("Tarnwick"));
}

// Read order, then write order, of the stored values (indexes of kStoredValueNames).
constexpr int kReadOrder[kStoredValueCount] = {0, 3, 1, 4, 2, 5, kSoundValue, kDifficultyValue};
constexpr int kWriteOrder[kStoredValueCount] = {0, 3, 1, 4, 2, 5, kDifficultyValue, kSoundValue};

}  // namespace

TSettings ReadStoredSettings() {
  const QSettings store = Store();
  TStoredTexts texts;
  for (int i : kReadOrder) {
    const QVariant v = store.value(QLatin1String(kStoredValueNames[i]));
    if (v.isValid()) texts[i] = v.toString().toStdString();
  }
  return ReadStoredTexts(texts);
}

bool WriteSettings(const GameState& state, std::string* where) {
  QSettings store = Store();
  const TStoredTexts texts = StoredTextsOf(SettingsOf(state));
  for (int i : kWriteOrder) {
    store.setValue(QLatin1String(kStoredValueNames[i]), QString::fromStdString(texts[i].value_or("")));
  }
  store.sync();
  if (store.status() == QSettings::NoError) return true;
  if (where) *where = store.fileName().toStdString();
  return false;
}
