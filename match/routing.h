// Mouse events of the client area, handed to the picture on top: the level-select picture when it
// is shown, else the result picture where it lies, else the table while it takes input. And the
// Escape key, which stands for the "Menu" and "Continue" items, and the clicks on those items and
// "Sounds". All of them are refused while a change lets the window handle waiting events.
#pragma once

#include "input/aiming.h"
#include "state/game_state.h"

void RouteMouseDown(GameState& state, MouseButton button, int x, int y);
void RouteMouseMove(GameState& state, int x, int y);
void RouteMouseUp(GameState& state, MouseButton button);

// A click on a menu item of the game: "Continue", "Menu" or "Sounds".
void RouteMenuClick(GameState& state, void (*click)(GameState&));

// Escape: "Continue" on the level-select screen, "Menu" elsewhere, each only while its item is
// enabled. While the user aims, it only lets go of the ball, as a right press does; the next Escape
// chooses "Menu".
void EscapeKeyDown(GameState& state);
