// Shot geometry for the computer's planner: whether a ball centre can travel along a segment, the
// straight and one-wall steps a ball can take, and whether a strike carries the struck ball far
// enough. Coordinates are table pixels, speeds pixels per substep; every clearance test compares
// squared distances. Nothing here moves a ball or draws a random number.
#pragma once

#include <cmath>

#include "state/planner_memory.h"
#include "state/table.h"

constexpr float kStrikeOffset = 40.0f;       // from a ball's centre back to its strike point: two radii
constexpr float kHoleClearanceExtra = 6.0f;  // added to a hole's Radius2
constexpr float kStrikeSpeed = 1.5f;         // a striker's assumed speed at impact
constexpr float kTransferFactor = 2.0f;      // elastic impact: 1 + restitution 1

// The walls in the order every loop over them runs.
enum Wall : int { kWallLeft = 0, kWallRight = 1, kWallTop = 2, kWallBottom = 3 };
constexpr int kWallCount = 4;

constexpr int kNone = -1;  // no ball, no hole

// Where a ball's centre lies.
inline FloatPoint Centre(const Ball& b) { return {b.X, b.Y}; }

// True when the squared distance from p to the segment a-b is strictly less than limitSq. Inline:
// the planner runs it many thousands of times in one plan.
inline bool SegmentNear(FloatPoint a, FloatPoint b, FloatPoint p, float limitSq) {
  const float sx = b.x - a.x, sy = b.y - a.y;
  const float wx = p.x - a.x, wy = p.y - a.y;
  const float dot = wx * sx + wy * sy;
  if (dot <= 0) return wx * wx + wy * wy < limitSq;  // p lies behind a
  const float ss = sx * sx + sy * sy;
  if (ss > dot) {  // p projects inside the segment
    const float t = dot / ss;
    const float dx = wx - t * sx, dy = wy - t * sy;
    return dx * dx + dy * dy < limitSq;
  }
  const float dx = p.x - b.x, dy = p.y - b.y;  // p lies beyond b
  return dx * dx + dy * dy < limitSq;
}

// True when a ball centre can travel from a to b without coming near a hole other than
// targetHole, a bumper, or a ball other than moving and other (slots, or kNone).
bool PathClear(const Table& table, const TPlannerSettings& settings, FloatPoint a, FloatPoint b, int moving,
               int other, int targetHole);

// The ball in slot `ball` travelling straight from its centre to `point`. A point on the centre
// itself gives no direction: the step then has direction (0, 0) and its strike point is the centre.
ShotStep StraightStep(const Table& table, int ball, FloatPoint point);

// Where the ball in slot `ball` must hit the wall line to reach `target` with one reflection.
// False when the wall is refused: the target lies on that line (the mirror formula would divide by
// zero), the ball's centre lies on it (the first leg would have no length and no direction), or the
// two are mirror images across it (the path to the mirrored target never meets the line). Inline,
// as CanDrive: the search asks both for thousands of strikers in one plan.
inline bool BankPoint(const FloatRect& w, int wall, const Ball& ball, FloatPoint target, FloatPoint& bank) {
  const float x = ball.X, y = ball.Y, tx = target.x, ty = target.y;
  // The wall is refused rather than divided by zero: a target on its line (the mirror formula's
  // divisor), a ball centred on its line (a first leg of no length and no direction), and a ball and
  // target that are mirror images across it (the path to the mirrored target runs parallel to the
  // line and never meets it).
  if (wall == kWallLeft || wall == kWallRight) {
    const float line = wall == kWallLeft ? w.left : w.right;
    if (tx == line || x == line) return false;
    const float q = (line - x) / (line - tx) + 1;
    if (q == 0) return false;
    bank = {line, ty + (y - ty) / q};
  } else {
    const float line = wall == kWallTop ? w.top : w.bottom;
    if (ty == line || y == line) return false;
    const float q = (line - y) / (line - ty) + 1;
    if (q == 0) return false;
    bank = {tx + (x - tx) / q, line};
  }
  return true;
}

// The one-wall step of `ball` to `target` off `wall`. With a previous step, the ball coming off the
// wall must also drive that step's ball. On success fills `step`; on failure leaves it unchanged.
bool TryBankStep(const Table& table, const TPlannerSettings& settings, int wall, int ball, FloatPoint target,
                 const ShotStep* previous, int targetHole, ShotStep& step);

// True when a striker setting out from p and arriving at previous's strike point at the strike speed
// gives previous's ball a squared speed above its Need. A striker already on the strike point has no
// direction of travel and drives nothing.
inline bool CanDrive(const Table& t, const ShotStep& previous, int striker, FloatPoint p) {
  const float vx = previous.StrikeX - p.x, vy = previous.StrikeY - p.y;
  const float v = std::sqrt(vx * vx + vy * vy);
  if (v == 0) return false;
  const float wx = vx / v, wy = vy / v;
  // The part of a strike-speed arrival that lies along the line of centres, and what an elastic
  // impact passes on of it.
  const float proj = (kStrikeSpeed * wx) * previous.DirX + (kStrikeSpeed * wy) * previous.DirY;
  const float ms = t.Balls[striker].Mass, mp = t.Balls[previous.Mover].Mass;
  const float speed = ms * proj * kTransferFactor / (ms + mp);
  const float ax = speed * previous.DirX, ay = speed * previous.DirY;
  return ax * ax + ay * ay > previous.Need;
}

// The one-wall step's fields once its bank point is known and its paths are clear.
ShotStep BankStep(const Ball& ball, int slot, FloatPoint bank, FloatPoint target);
