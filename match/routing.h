// Mouse events of the client area, handed to the picture on top: the level-select picture when it
// is shown, else the result picture where it lies, else the table while it takes input.
#pragma once

#include "input/aiming.h"
#include "state/game_state.h"

void RouteMouseDown(GameState& state, MouseButton button, int x, int y);
void RouteMouseMove(GameState& state, int x, int y);
void RouteMouseUp(GameState& state, MouseButton button);
