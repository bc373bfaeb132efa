// The simulation tick: 7 fixed substeps of motion, holes, bumpers, walls, slowing down and ball
// collisions on a Table. It only moves balls: it reports what fell and whether anything still
// moves, and the caller draws, counts and plays sounds from that report.
#pragma once

#include "state/table.h"

constexpr int kSubsteps = 7;
constexpr float kStopSpeed = 0.02f;  // at or below this a ball stops dead
constexpr float kContact = 40.0f;    // distance of two touching ball centres
constexpr float kContact2 = 1600.0f;
constexpr float kOverlapShare = 0.5f;  // each ball of a pair moves back by half the overlap

// One ball that fell into a hole during a tick: a copy of it as it fell (its Team tells whose), and
// the index of the hole in Holes.
struct TCapture {
  Ball Fallen;
  int32_t Hole = 0;
};

// What one tick did: the captures in the order they happened, and whether any ball still moves.
struct TTickReport {
  TCapture Captures[kMaxBalls];
  int32_t CaptureCount = 0;
  bool Moving = false;
};

// Runs the substeps of one tick and fills the report.
void AdvanceTable(Table& table, TTickReport& report);

// One substep over every ball in slot order; captures are added to the report.
void RunSubstep(Table& table, TTickReport& report);

// The elastic pair step for two overlapping balls, applied in place; A is the earlier slot.
void CollideBalls(Ball& a, Ball& b);
