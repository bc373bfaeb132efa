// Stored settings and progress: the highest unlocked level of each difficulty, the difficulty and
// the sound switch, kept in the user's settings store (the registry on Windows, an XDG file on
// Linux) under "Quillfen\Tarnwick".
#pragma once

#include "shell/game_state.h"

// Loads the settings, then shows the level-select screen with the stored difficulty.
void ReadSettings(GameState& state);
void WriteSettings(const GameState& state);

// The highest unlocked level (0..17) of the current difficulty. A stored pair that does not agree,
// or that decodes beyond the last level, reads as level 0.
int HighestUnlockedLevel(const GameState& state);

// Unlocks the level after the highest unlocked one and moves CurLevel on to it; false (and nothing
// unlocked) when every level already is.
bool UnlockNextLevel(GameState& state);
