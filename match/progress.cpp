/*
 * Turns the eight stored texts into settings and back, and keeps each difficulty's highest
 * unlocked level as two encoded integers. Decoding accepts a pair only when both integers yield
 * the same code, both divide exactly, and the code lies in the drawn range. Unlocking re-encodes
 * the next level with a fresh random k.
 */
#include "match/progress.h"

#include <cctype>
#include <cstdlib>

namespace {

// The level code v = level + kModulus * k + kBase carries the level as its remainder; each
// difficulty stores it twice, shifted and scaled differently, so a hand-edited value no longer agrees.
constexpr int32_t kModulus = 23;
constexpr int32_t kBase = kModulus * 1000;
constexpr int32_t kKRange = 50;
constexpr int32_t kFirstOffset[3] = {1117, 2203, 3301};
constexpr int32_t kFirstFactor[3] = {7, 11, 13};
constexpr int32_t kSecondOffset[3] = {401, 809, 1201};
constexpr int32_t kSecondFactor[3] = {17, 19, 29};

constexpr int32_t kDefaultDifficulty = 1;

// A missing text and a text that does not parse both give the fallback.
int32_t IntOr(const std::optional<std::string>& text, int32_t fallback) {
  if (!text) return fallback;
  return ParseStoredInt(*text).value_or(fallback);
}

}  // namespace

std::optional<int32_t> ParseStoredInt(const std::string& text) {
  size_t i = 0, end = text.size();
  while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  bool negative = false;
  // A lone sign leaves nothing to parse, so the next check returns none.
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == end) return std::nullopt;
  int64_t v = 0;
  for (; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    v = v * 10 + (text[i] - '0');
    // Parsing stops as soon as the value passes INT32_MAX + 1, so the int64 never overflows; that
    // bound still lets "-2147483648" through.
    if (v > int64_t(INT32_MAX) + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
  return int32_t(v);
}

TSettings ReadStoredTexts(const TStoredTexts& texts) {
  TSettings s;
  for (int i = 0; i < 6; ++i) s.Progress[i] = IntOr(texts[i], 0);
  // Any nonzero integer switches the sound on.
  s.Sounds = IntOr(texts[kSoundValue], 1) != 0;
  const int32_t d = IntOr(texts[kDifficultyValue], kDefaultDifficulty);
  s.Difficulty = d < 0 || d > 2 ? kDefaultDifficulty : d;
  return s;
}

TStoredTexts StoredTextsOf(const TSettings& s) {
  TStoredTexts texts;
  for (int i = 0; i < 6; ++i) texts[i] = std::to_string(s.Progress[i]);
  texts[kSoundValue] = std::string(s.Sounds ? "1" : "0");
  texts[kDifficultyValue] = std::to_string(s.Difficulty);
  return texts;
}

int DifficultyIndex(int32_t difficulty) {
  return difficulty >= 0 && difficulty < 3 ? difficulty : kDefaultDifficulty;
}

int HighestUnlockedLevel(const int32_t (&progress)[6], int32_t difficulty) {
  const int d = DifficultyIndex(difficulty);
  // Worked example, Normal (d = 1), level 5, k = 3: the code is v = 5 + 69 + 23000 = 23074. The
  // stored pair is 229581 and 453777. Here 229581 / 11 + 2203 = 23074 and 453777 / 19 - 809 =
  // 23074, so the two agree, and 23074 % 23 = 5.
  const int32_t c1 = progress[d] / kFirstFactor[d] + kFirstOffset[d];
  // A remainder of 0 or below, which covers level 0 and negative codes, reads as nothing unlocked.
  if (c1 % kModulus <= 0) return 0;
  const int32_t c2 = progress[d + 3] / kSecondFactor[d] - kSecondOffset[d];
  if (c2 != c1) return 0;
  // The quotients alone let a hand edit smaller than a factor through: only the exact integers the
  // game writes, from a code in the range it draws, count.
  if (progress[d] % kFirstFactor[d] != 0 || progress[d + 3] % kSecondFactor[d] != 0) return 0;
  // The code must lie in 23000..24149, the range UnlockNextLevel draws (k from 0 to 49).
  if (c1 < kBase || c1 >= kBase + kModulus * kKRange) return 0;
  const int level = c1 % kModulus;
  return level < kLevelCount ? level : 0;
}

// The level to unlock comes from the stored pair, not from MaxLevel, and CurLevel is moved on by
// one whatever its value.
bool UnlockNextLevel(TProgressSettings& settings, TMatch& match, platform::Random& random) {
  const int d = DifficultyIndex(settings.Difficulty);
  const int n = HighestUnlockedLevel(settings.Progress, settings.Difficulty);
  settings.MaxLevel = n;
  if (n + 1 >= kLevelCount) return false;
  settings.MaxLevel = n + 1;
  match.CurLevel += 1;
  // For example, MaxLevel 6 with a draw of 51 gives k = 1, so v = 6 + 23 + 23000 = 23029.
  const int32_t v = settings.MaxLevel + kModulus * (random.Next() % kKRange) + kBase;
  settings.Progress[d] = (v - kFirstOffset[d]) * kFirstFactor[d];
  settings.Progress[d + 3] = (v + kSecondOffset[d]) * kSecondFactor[d];
  return true;
}
