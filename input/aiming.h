// Aiming and shooting: the table picture's mouse handlers, the choice of a ball and the hover
// cursor, and Shoot. The window draws the selection mark and the aim line. The computer's turn uses
// the same mark, line and Shoot: its shot is shown with SelectedBall, PressPoint and AimPoint set
// exactly as a user's drag sets them.
#pragma once

#include <cstdint>

#include "state/game_state.h"

enum class MouseButton { Left, Right, Middle };

// The player acts on the table (a press, a shot): a hint shown goes first, so that nothing the
// player does is drawn over it. Every way of choosing, aiming or shooting calls it before it draws.
void ClearHint(GameState& state);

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

// Whether a person aims a ball on the table shown: the mouse or the keys hold SelectedBall while the
// table takes input (the computer's aim is shown with the table shut).
bool PersonAims(const TControls& controls, const TAim& aim);

// The pull as the gauge shows it while SelectedBall is aimed: the shot's strength as a share of the
// strongest, from 0 to 1; 0 where a release would call the shot off, and with no ball aimed.
float PullShare(const Table& table, const TAim& aim);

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
