// Stored settings and progress: unlocked levels per difficulty, the difficulty, the sound switch.
#pragma once

#include "shell/game_state.h"

// Loads the settings, then shows the level-select screen with the stored difficulty.
void ReadSettings(GameState& state);
void WriteSettings(GameState& state);

// The highest unlocked level (0..17) of the current difficulty.
int HighestUnlockedLevel(const GameState& state);
