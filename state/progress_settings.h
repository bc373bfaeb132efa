// The progress settings: the chosen difficulty, the stored progress and the highest level it
// unlocks. Their rules live in match/ (stored-progress rules); shell/ stores them.
#pragma once

#include <cstdint>

struct TProgressSettings {
  int32_t Difficulty = 0;  // 0 Easy, 1 Normal, 2 Hard
  int32_t Progress[6] = {};
  int32_t MaxLevel = 0;  // the highest unlocked level for Difficulty
};
