// The level-select screen's rules: 18 level buttons in six groups, the current level's button
// blinking, the difficulty badge; and the "Menu", "Continue" and "Sounds" menu items.
#pragma once

#include <string>

#include "state/game_state.h"

// Advances the difficulty and shows the level-select screen.
void ShowLevelMenu(GameState& state);

// The level button whose inside (its border excluded) holds (x, y), locked or not, or -1.
int LevelButtonAt(const TLevelSelect& select, int x, int y);

// Mouse over the level-select picture: the unlocked button under the pointer, and the cursor.
void MenuImageMouseMove(GameState& state, int x, int y);

// The small view of zone z's table on its card of the level-select picture, left of and below its
// level buttons: a picture with nothing to read, where a tip may go.
IntRect ZoneTableView(const TLevelSelect& select, int z);

// The locked level button under (x, y), or -1.
int LockedLevelAt(const TLevelSelect& select, const TProgressSettings& settings, int x, int y);
// Why locked level `level` (1..17) cannot be played yet: the level before it must be won first,
// named as the screen numbers zones and levels, from 1, in the player's language.
std::string LockedLevelHint(int level);

// A click acts on the button found by the last move: it starts that level; a click on the
// difficulty badge moves to the next difficulty.
void MenuImageMouseDown(GameState& state, int x, int y);

// Starts level `level` from the level-select screen with its zone's ball count, the menu music
// paused; a zone that is refused leaves the screen and its music as they were.
void PlayLevel(GameState& state, int level);

// The focus of the keys and a controller's D-pad on the level-select screen: it moves over the
// unlocked level buttons as they lie (three zones a row, three buttons a zone; Left and Right also
// run on from the end of a row to the next) and shows. It follows the current level whenever the
// screen is redrawn.
enum class FocusMove { Left, Right, Up, Down };
void MoveLevelFocus(GameState& state, FocusMove move);
// Enter: plays the level with the focus, the current level while the focus has not shown.
void StartFocusedLevel(GameState& state);

// "Menu": suspends a level for the level-select screen. "Continue": goes back to it.
void MMenuClick(GameState& state);
void MContinueClick(GameState& state);

// "Sounds" clicked: switching off silences the music; switching on resumes it only on the
// level-select screen.
void MSoundClick(GameState& state);
