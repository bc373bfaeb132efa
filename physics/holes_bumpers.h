// What happens when a moving ball meets a bumper or falls into a hole.
#pragma once

#include "shell/game_state.h"

// Reflects the ball off the bumper when their centres are closer than the bumper's reach, and
// pushes it out to exactly that distance. Elastic: the normal component is reversed.
void BounceOffBumper(Ball& ball, const RoundObject& bumper);

// Takes the ball (a slot of Balls) off the table into the hole: shows it in the hole, counts it and
// moves the last ball into its slot.
void CaptureBall(GameState& state, Ball& ball, const RoundObject& hole);

// InHoleTimer's event: restores every hole's square and draws the balls again.
void InHoleTimerTimer(GameState& state);
