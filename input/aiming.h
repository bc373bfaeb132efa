// Aiming and shooting: the table picture's mouse handlers, the choice of a ball and the hover
// cursor, and Shoot. The window draws the selection mark and the aim line. The computer's turn uses
// the same mark, line and Shoot: its shot is shown with SelectedBall, PressPoint and AimPoint set
// exactly as a user's drag sets them.
#pragma once

#include <cstdint>

#include "state/game_state.h"

enum class MouseButton { Left, Right, Middle };

// The hint goes: at the shot, once the aim over it is taken off.
void ClearHint(GameState& state);
// The player acts on the table, taking ball `taken` (a slot, or -1 when no ball is taken): the note
// that no pot was found goes, and a hint shown goes when another ball than its own is taken. Every
// way of choosing calls it after the aim shown is taken off and before the new aim is drawn.
void HintOnAct(GameState& state, int32_t taken);

// Handlers of AreaImage, routed only while it is enabled. Positions are table pixels; while a
// button is held they may lie anywhere, far outside the picture included.
void AreaImageMouseDown(GameState& state, MouseButton button, int x, int y);
void AreaImageMouseMove(GameState& state, int x, int y);
void AreaImageMouseUp(GameState& state, MouseButton button);

// Makes the first selectable ball under (x, y) SelectedBall, or none; returns whether it found one.
bool PickBall(TAim& aim, const Table& table, const TPlayers& players, const TMatch& match, int32_t x,
              int32_t y);

// The shot's strength, pixels per substep, for a drag of that length: 0.02 per pixel, at most 3.
float ShotPower(float drag);

// Distance from AimPoint to PressPoint; a release shoots only beyond the ball's radius.
float DragLength(const TAim& aim);
bool DragIsShot(const Table& table, const TAim& aim);

// A release that shoots: the opening shot first makes the ball's side the user's, then Shoot.
void ReleaseShot(GameState& state);

// Releases SelectedBall towards PressPoint from AimPoint, takes the mark and the line off the table,
// shuts the mouse out and starts the simulation.
void Shoot(GameState& state);

// Whether the user may take that ball this turn: any on the opening shot, else the user's own.
bool MayTake(const TPlayers& players, const TMatch& match, const Ball& b);

// Fills SelectableBalls with the squares of the balls the user may take this turn, in Balls order;
// the aim that keys hold starts afresh with the turn.
void ListSelectableBalls(TAim& aim, const Table& table, const TPlayers& players, const TMatch& match);

// Sets the table's cursor to c and leaves the screen-wide cursor at the default.
void ResetCursor(TControls& controls, Cursor c);
