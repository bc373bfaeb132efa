// The level-select screen: 18 level buttons in six groups over the level-select picture, the
// current level's button blinking, and the difficulty badge.
#pragma once

#include "shell/game_state.h"

// Blink state of the current level's button: the button picture drawn next (0 or 2).
extern int BlinkPhase;

constexpr HPos kZoneAnchors[kZoneCount] = {HPos(175, 25),  HPos(423, 25),  HPos(671, 25),
                                           HPos(175, 365), HPos(423, 365), HPos(671, 365)};

// The level buttons' corners from ZoneAnchors: level i of zone z at anchor + (29 * (i mod 3), 0).
void ComputeLevelButtons(GameState& state);

// Repaints the level-select picture: background, difficulty overlay, locked and unlocked buttons.
void RedrawLevelMenu(GameState& state);

// Advances the difficulty and shows the level-select screen.
void ShowLevelMenu(GameState& state);

void BlinkTimerTimer(GameState& state);

// Mouse over the level-select picture: the unlocked button under the pointer, and the cursor.
void MenuImageMouseMove(GameState& state, int x, int y);
// A click acts on the button found by the last move: it starts that level; a click on the
// difficulty badge moves to the next difficulty.
void MenuImageMouseDown(GameState& state, int x, int y);

// "Menu": suspends a level for the level-select screen. "Continue": goes back to it.
void MMenuClick(GameState& state);
void MContinueClick(GameState& state);
