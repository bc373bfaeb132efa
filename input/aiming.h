// Aiming with the mouse: the table picture's mouse handlers and the hover cursor. The window draws
// the selection mark and the aim line; the computer's turn shows its shot with the same mark and
// line.
#pragma once

#include "state/game_state.h"

enum class MouseButton { Left, Right, Middle };

// Handlers of AreaImage, routed only while it is enabled. Positions are table pixels; while a
// button is held they may lie anywhere, far outside the picture included.
void AreaImageMouseDown(GameState& state, MouseButton button, int x, int y);
void AreaImageMouseMove(GameState& state, int x, int y);
void AreaImageMouseUp(GameState& state, MouseButton button);

// Sets the table's cursor to c and leaves the screen-wide cursor at the default.
void ResetCursor(TControls& controls, Cursor c);
