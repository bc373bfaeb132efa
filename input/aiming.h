// Aiming and shooting: the table picture's mouse handlers, the choice of a ball and the hover
// cursor, the selection mark, the aim line with its pixel save and restore, and Shoot. The
// computer's turn uses the same mark, line and Shoot: its planner leaves SelectedBall, PressPoint
// and AimPoint exactly as a user's drag does.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

enum class MouseButton { Left, Right, Middle };

// Handlers of AreaImage, routed only while it is enabled. Positions are table pixels; while a
// button is held they may lie anywhere, far outside the picture included.
void AreaImageMouseDown(GameState& state, MouseButton button, int x, int y);
void AreaImageMouseMove(GameState& state, int x, int y);
void AreaImageMouseUp(GameState& state, MouseButton button);

// Makes the first selectable ball under (x, y) SelectedBall, or none; returns whether it found one.
bool PickBall(GameState& state, int32_t x, int32_t y);

// The small disc in LineColor on SelectedBall's centre. Erasing copies its box back from the clean
// background and draws the ball again over the hole this leaves.
void DrawSelectionMark(GameState& state);
void EraseSelectionMark(GameState& state);

// The dotted line from AimPoint through PressPoint, reflected at the walls beyond the ball. Every
// pixel it paints is first saved in AimLineSave; erasing writes them back in reverse order.
void DrawAimLine(GameState& state);
void EraseAimLine(GameState& state);

// Distance from AimPoint to PressPoint; a release shoots only beyond the ball's radius.
float DragLength(const GameState& state);
bool DragIsShot(const GameState& state);

// Releases SelectedBall towards PressPoint from AimPoint, takes the mark and the line off the table,
// shuts the mouse out and starts the simulation.
void Shoot(GameState& state);

// Fills SelectableBalls with the squares of the balls the user may take this turn, in Balls order.
void ListSelectableBalls(GameState& state);

// Sets the table's cursor to c and leaves the screen-wide cursor at the default.
void ResetCursor(GameState& state, Cursor c);
