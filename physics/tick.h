// The simulation tick: 7 fixed substeps of motion, holes, bumpers, walls, slowing down and ball
// collisions on a Table. It only moves balls: it reports what fell, what struck what and whether
// anything still moves, and the caller draws, counts and plays sounds from that report.
#pragma once

#include "physics/tick_report.h"
#include "state/table.h"

constexpr int kSubsteps = 7;
constexpr float kStopSpeed = 0.02f;  // at or below this a ball stops dead
constexpr float kContact = 40.0f;    // distance of two touching ball centres
constexpr float kContact2 = 1600.0f;
constexpr float kOverlapShare = 0.5f;  // each ball of a pair moves back by half the overlap

// Runs the substeps of one tick and fills the report.
void AdvanceTable(Table& table, TTickReport& report);

// One substep over every ball in slot order; captures are added to the report.
void RunSubstep(Table& table, TTickReport& report);

// The elastic pair step for two overlapping balls, applied in place; A is the earlier slot. Returns
// their closing speed along the line of centres before the exchange, or 0 when they do not touch or
// do not close.
float CollideBalls(Ball& a, Ball& b);
