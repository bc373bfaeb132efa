// Start-up of the game, once the window's pictures are loaded: walls, the computer's wall points,
// the stored settings, and the level-select screen it opens on.
#pragma once

#include "match/progress.h"
#include "state/game_state.h"

// Zone anchors, walls from the table picture's size, and the wall points.
void InitGame(GameState& state);

// Points on the four wall lines, 40 pixels apart, for the computer's last-resort shot.
void MakeWallPoints(const Table& table, TPlannerMemory& memory);

// Takes over the stored progress, sound switch and difficulty, then shows the level-select screen
// with the stored difficulty.
void ApplySettings(GameState& state, const TSettings& settings);
TSettings SettingsOf(const TProgressSettings& settings, const TControls& controls, const TPlayers& players);

// The level-select screen as the game opens on it: the highest unlocked level current and blinking.
void ShowStartScreen(GameState& state);
