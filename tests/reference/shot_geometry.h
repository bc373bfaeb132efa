// The computer's shot geometry written out plainly, test by test, as the game describes it: whether
// a ball centre can travel a segment, the straight and one-wall steps, and the power test. This is
// the yardstick the game's own planner is measured against; it trades every speed-up for a reading
// that can be checked line by line.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace reference {

constexpr int32_t kNone = -1;  // no ball, no hole, no previous step

// The four walls, in the order every loop over them runs.
enum Wall : int32_t { kLeftWall = 0, kRightWall = 1, kTopWall = 2, kBottomWall = 3 };
constexpr int32_t kWallCount = 4;

constexpr float kStrikeOffset = 40.0f;   // from a ball's centre back to its strike point
constexpr float kHoleClearance = 6.0f;   // added to a hole's squared radius
constexpr float kStrikeSpeed = 1.5f;     // a striker's assumed speed at the strike point
constexpr float kTransferFactor = 2.0f;  // elastic impact: 1 + restitution 1

// True when the squared distance from p to the segment a-b is strictly less than limitSq.
bool SegmentNear(FloatPoint a, FloatPoint b, FloatPoint p, float limitSq);

// True when a ball centre can go from a to b without coming near a hole (but targetHole), a bumper,
// or a ball (but moving and other).
bool PathClear(const GameState& state, FloatPoint a, FloatPoint b, int32_t moving, int32_t other,
               int32_t targetHole);

// The step of ball travelling straight from its centre to point.
ShotStep StraightStep(const GameState& state, int32_t ball, FloatPoint point);

// Whether ball reaches target off wall (and, given a previous step, drives that step's ball); on
// success fills step, on failure leaves it alone.
bool TryBankStep(const GameState& state, int32_t wall, int32_t ball, FloatPoint target,
                 const ShotStep* previous, int32_t targetHole, ShotStep& step);

// Whether a striker starting at strikerPoint and arriving at previous's strike point gives the
// previous step's ball more squared speed than it needs.
bool CanDrive(const GameState& state, const ShotStep& previous, int32_t striker, FloatPoint strikerPoint);

}  // namespace reference
