// The simulation tick: every ball erased, then 7 fixed substeps of motion, holes, bumpers, walls,
// slowing down and ball collisions. The caller ends the tick with ShotFinished, which draws the
// balls again and judges the shot once everything rests.
#pragma once

#include "shell/game_state.h"

constexpr int kSubsteps = 7;
constexpr float kStopSpeed = 0.02f;  // at or below this a ball stops dead
constexpr float kContact = 40.0f;    // distance of two touching ball centres
constexpr float kContact2 = 1600.0f;
constexpr float kOverlapShare = 0.5f;  // each ball of a pair moves back by half the overlap

// Steps 1 and 2 of a tick: erase every ball, then run the substeps.
void AdvanceTable(GameState& state);

// One substep over every ball in slot order.
void RunSubstep(GameState& state);

// The elastic pair step for two overlapping balls, applied in place; A is the earlier slot.
void CollideBalls(Ball& a, Ball& b);
