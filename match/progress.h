// Stored progress and settings, without the store: the texts kept under the value names, read into
// Progress, Difficulty and the sound switch and written back; the highest unlocked level of a
// difficulty, and unlocking the next one. The window moves the texts to and from the user's
// settings store.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/random.h"
#include "state/match.h"
#include "state/progress_settings.h"

// The stored values: Progress[0..5] (first integers of Easy, Normal, Hard, then the second
// integers), the sound switch and the difficulty.
constexpr int kStoredValueCount = 8;
constexpr int kSoundValue = 6, kDifficultyValue = 7;
inline constexpr const char* kStoredValueNames[kStoredValueCount] = {"5202", "4852", "3691", "4092",
                                                                     "5122", "4211", "5314", "1753"};

// The texts under the value names, by index; none where the store holds nothing.
using TStoredTexts = std::array<std::optional<std::string>, kStoredValueCount>;

struct TSettings {
  int32_t Progress[6] = {};
  int32_t Difficulty = 1;  // 0 Easy, 1 Normal, 2 Hard
  bool Sounds = true;
  bool TwoPlayers = false;  // kept under a key of its own (match/players_option.h), not among the eight
};

// A stored text as the integer it holds: decimal, optional sign, surrounding white space allowed,
// within 32 bits; none otherwise.
std::optional<int32_t> ParseStoredInt(const std::string& text);

// Missing values and texts that are not integers read as their defaults (progress 0, sounds on,
// Normal); a difficulty outside 0..2 reads as Normal.
TSettings ReadStoredTexts(const TStoredTexts& texts);
TStoredTexts StoredTextsOf(const TSettings& settings);

// Difficulty as an index 0..2: a value outside that range counts as Normal.
int DifficultyIndex(int32_t difficulty);

// The highest unlocked level (0..17) of a difficulty. A stored pair that does not agree, that is not
// exactly what the game writes, or that decodes beyond the last level, reads as level 0.
int HighestUnlockedLevel(const int32_t (&progress)[6], int32_t difficulty);

// Unlocks the level after the highest unlocked one of the current difficulty and moves CurLevel on
// to it, drawing a fresh random code; false (MaxLevel set, nothing unlocked) when every level
// already is.
bool UnlockNextLevel(TProgressSettings& settings, TMatch& match, platform::Random& random);
