// The drag's length, the release rule, the release that shoots, and Shoot. The computer's turn uses
// the same Shoot: its shot is shown with SelectedBall, PressPoint and AimPoint set exactly as a
// user's drag sets them.
#pragma once

#include "state/game_state.h"

// The shot's strength, pixels per substep, for a drag of that length: 0.02 per pixel, at most 3.
float ShotPower(float drag);

// The loudness of the launch sound for a drag of that length: the shot's share of the strongest
// shot, so that a tap sounds quiet and a full pull plays the wave at its own level.
float StrikeLoudness(float drag);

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
