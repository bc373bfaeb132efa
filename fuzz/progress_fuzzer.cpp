// Any bytes as the texts of the settings store, read as start-up reads them, written back as a
// normal close writes them, and one level unlocked as a won level does.
//
// The input: the first byte says which of the eight values the store holds (bit i for value i);
// the rest are the texts of those values in order, one a line, the last taking what is left.
//
// Beyond crashes and undefined behaviour this checks the promises the rest of the game relies
// on: a difficulty of 0 to 2 and levels of 0 to 17 whatever the store held, texts the game writes
// reading back to the same settings, and an unlock that the written texts keep.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "match/progress.h"
#include "state/game_state.h"

namespace {

using fuzz::Require;

TStoredTexts SplitTexts(const uint8_t* data, size_t size) {
  TStoredTexts texts;
  if (size == 0) return texts;
  const uint8_t present = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  int last = -1;
  for (int i = 0; i < kStoredValueCount; ++i) {
    if (present & (1u << i)) last = i;
  }
  for (int i = 0; i <= last; ++i) {
    if (!(present & (1u << i))) continue;
    const size_t end = i == last ? rest.npos : rest.find('\n');
    texts[i] = std::string(rest.substr(0, end));
    if (end == rest.npos) break;
    rest.remove_prefix(end + 1);
  }
  return texts;
}

bool SameSettings(const TSettings& a, const TSettings& b) {
  for (int i = 0; i < 6; ++i) {
    if (a.Progress[i] != b.Progress[i]) return false;
  }
  return a.Difficulty == b.Difficulty && a.Sounds == b.Sounds;
}

// The settings as they leave the store, through the texts the game writes and back.
TSettings ThroughStore(const TSettings& settings) {
  const TStoredTexts written = StoredTextsOf(settings);
  for (const auto& text : written) Require(text.has_value(), "the game writes every value");
  const TSettings read = ReadStoredTexts(written);
  Require(StoredTextsOf(read) == written, "the texts the game writes are written the same again");
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TStoredTexts texts = SplitTexts(data, size);
  for (const auto& text : texts) {
    if (!text) continue;
    if (const auto value = ParseStoredInt(*text)) {
      Require(ParseStoredInt(std::to_string(*value)) == value, "a stored integer reads back as itself");
    }
  }

  const TSettings settings = ReadStoredTexts(texts);
  Require(settings.Difficulty >= 0 && settings.Difficulty <= 2, "the difficulty read is 0, 1 or 2");
  Require(SameSettings(ThroughStore(settings), settings), "what the game writes reads back the same");
  int level[3];
  for (int d = 0; d < 3; ++d) {
    level[d] = HighestUnlockedLevel(settings.Progress, d);
    Require(level[d] >= 0 && level[d] < kLevelCount, "the highest unlocked level is 0 to 17");
  }

  // A won level on the stored difficulty, the level just played being the highest unlocked one.
  static GameState* const game = new GameState;
  const int d = settings.Difficulty;
  std::copy(std::begin(settings.Progress), std::end(settings.Progress), game->Settings.Progress);
  game->Settings.Difficulty = d;
  game->Match.CurLevel = level[d];
  game->Settings.MaxLevel = level[d];
  game->Random.Seed(uint32_t(size) * 2654435761u ^ (size > 0 ? data[size - 1] : 0));
  const bool unlocked = UnlockNextLevel(game->Settings, game->Match, game->Random);
  const bool last = level[d] == kLevelCount - 1;
  Require(unlocked != last, "a level is unlocked unless the last one already is");
  Require(game->Settings.MaxLevel == (last ? level[d] : level[d] + 1), "MaxLevel is the level unlocked");
  Require(game->Match.CurLevel == game->Settings.MaxLevel, "play moves on to the level unlocked");

  TSettings after = settings;
  std::copy(std::begin(game->Settings.Progress), std::end(game->Settings.Progress), after.Progress);
  const TSettings stored = ThroughStore(after);
  Require(SameSettings(stored, after), "an unlock reads back the same");
  for (int other = 0; other < 3; ++other) {
    const int expected = other == d && !last ? level[d] + 1 : level[other];
    Require(HighestUnlockedLevel(stored.Progress, other) == expected,
            "an unlock moves its own difficulty on by one level and no other");
  }
  return 0;
}
