// Aiming with keys and a controller. Tab steps through the balls the player may take; the arrow
// keys (or a stick) turn the aim and change the pull. Each change sets PressPoint to the ball's
// centre and AimPoint to a whole pixel, as a drag to that pixel would, and shows the same mark and
// aim line; the shot goes through the same release as the mouse's, so a shot by keys and a drag to
// the same points are the same shot.
#pragma once

#include "state/game_state.h"
#include "table/table_objects.h"

// The steps a player finds natural: a turn of 5 degrees, 0.5 with Shift; the pull 5 pixels (0.1 of
// strength), 1 with Shift; the pull from 25 pixels to 150, full strength.
constexpr float kTurnStep = 5.0f;      // degrees
constexpr float kFineTurnStep = 0.5f;  // degrees
constexpr float kPullStep = 5.0f;      // pixels
constexpr float kFinePullStep = 1.0f;
constexpr float kMinKeyPull = 25.0f;  // above the ball's radius even after AimPoint is rounded
constexpr float kMaxKeyPull = 150.0f;
constexpr float kStartPull = 100.0f;

// Whether the ball shown is aimed by keys or a controller rather than by a held mouse button.
bool KeyAiming(const TAim& aim);

// Tab visits the balls in columns a ball wide (kTabColumn pixels of x, from the table's left edge),
// left to right, and each column top to bottom. Sorting by x alone would jump up and down the table
// between balls that stand nearly one above the other; a column as wide as a ball keeps such balls
// together, read downwards, and a ball one column further right always comes later.
constexpr float kTabColumn = 2 * kBallRadius;

// The balls the player may take this turn, as slots of Table.Balls in the order Tab visits them;
// returns how many. Ties (the same column and height) go by x, then by slot.
int32_t TabOrder(const Table& table, const TPlayers& players, const TMatch& match,
                 int32_t (&order)[kMaxBalls]);

// Takes the next (step 1) or previous (step -1) ball the player may take, after the one aimed, in
// TabOrder and round; the aim keeps its direction and pull. With no ball aimed by keys, Tab takes the
// first ball and Shift+Tab the last. The first ball of a turn aims at the table's centre. Nothing
// when no ball may be taken.
void StepBall(GameState& state, int step);

// Takes `ball` aimed along `dir` (a unit vector) with `pull` brought within kMinKeyPull and
// kMaxKeyPull, as if the keys had turned and pulled it there: the hint taken with H.
void TakeKeyAim(GameState& state, int32_t ball, FloatPoint dir, float pull);

// Turns the aim by `degrees`, clockwise on the table as it is seen.
void TurnAim(GameState& state, float degrees);
// Points the aim along (x, y), which need not be of unit length (a stick's deflection).
void PointAim(GameState& state, float x, float y);
// Lengthens (or, negative, shortens) the pull, within kMinKeyPull and kMaxKeyPull.
void ChangePull(GameState& state, float pixels);

// Releases the ball aimed by keys or a controller through the mouse's own release.
void ShootKeyAim(GameState& state);

// Lets go of the ball aimed, by whatever means, as a right press does.
void CancelAim(GameState& state);
