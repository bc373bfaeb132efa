/*
 * Reference shot geometry, one check at a time and keeping no state. SegmentNear gives a point's
 * squared distance to a segment. PathClear applies it to every hole, bumper and ball that a
 * travelling centre would pass. StraightStep and TryBankStep build ShotStep records for direct and
 * one-wall paths through MakeStep. CanDrive tells whether a striker reaching a step's strike point
 * gives that step's ball enough squared speed. When chained to a previous step, TryBankStep calls
 * CanDrive before it checks either leg with PathClear.
 */
#include "tests/reference/shot_geometry.h"

#include <cmath>

namespace reference {

namespace {

FloatPoint Centre(const Ball& b) { return FloatPoint{b.X, b.Y}; }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Fills the fields a step of ball along first leg (from its centre to head) and total length has.
ShotStep MakeStep(const Ball& ball, int32_t slot, FloatPoint head, float firstLeg, float dx, float dy,
                  float length, bool bank) {
  // The direction comes from the first leg alone, while Length covers the whole path. Need is the
  // squared speed that constant deceleration Decel uses up over Length (v² = 2·Decel·length):
  // length 100 with Decel 0.05 gives Need 10. The strike point sits kStrikeOffset behind the
  // centre, against the direction.
  ShotStep step;
  step.Mover = slot;
  step.DirX = dx / firstLeg;
  step.DirY = dy / firstLeg;
  step.StrikeX = ball.X - kStrikeOffset * step.DirX;
  step.StrikeY = ball.Y - kStrikeOffset * step.DirY;
  step.HeadX = head.x;
  step.HeadY = head.y;
  step.Length = length;
  step.Need = length * ball.Decel * 2;
  step.Bank = bank;
  return step;
}

}  // namespace

bool SegmentNear(FloatPoint a, FloatPoint b, FloatPoint p, float limitSq) {
  const float sx = b.x - a.x;
  const float sy = b.y - a.y;
  const float wx = p.x - a.x;
  const float wy = p.y - a.y;
  const float dot = wx * sx + wy * sy;
  // A projection at or before a measures to a itself. This also covers a == b, where dot and s2
  // are both 0.
  if (dot <= 0) {
    // p lies behind a
    return wx * wx + wy * wy < limitSq;
  }
  const float s2 = sx * sx + sy * sy;
  // dot < s2 means the projection parameter t is below 1. With a=(0,0), b=(10,0), p=(5,3): dot 50,
  // s2 100, t 0.5, normal (0,3), distance² 9.
  if (s2 > dot) {
    // p projects inside the segment
    const float t = dot / s2;
    const float nx = wx - t * sx;
    const float ny = wy - t * sy;
    return nx * nx + ny * ny < limitSq;
  }
  // p lies beyond b
  const float bx = p.x - b.x;
  const float by = p.y - b.y;
  return bx * bx + by * by < limitSq;
}

bool PathClear(const GameState& state, FloatPoint a, FloatPoint b, int32_t moving, int32_t other,
               int32_t targetHole) {
  const Table& t = state.Table;
  for (int32_t k = 0; k < t.HoleCount; ++k) {
    // The target hole is skipped so a path may end inside it; every other hole counts with its
    // squared radius plus kHoleClearance.
    if (k == targetHole) continue;
    const RoundObject& hole = t.Holes[k];
    if (SegmentNear(a, b, FloatPoint{hole.X, hole.Y}, hole.Radius2 + kHoleClearance)) return false;
  }
  for (int32_t k = 0; k < t.BumperCount; ++k) {
    const RoundObject& bumper = t.Bumpers[k];
    if (SegmentNear(a, b, FloatPoint{bumper.X, bumper.Y}, bumper.Reach2)) return false;
  }
  for (int32_t k = 0; k < t.BallCount; ++k) {
    // The moving ball and the one it heads for never block. kNone (-1) matches no slot.
    if (k == moving || k == other) continue;
    // BallClearance2: 1594, that is 40 * 40 - 6, set by StartLevel.
    if (SegmentNear(a, b, Centre(t.Balls[k]), float(state.PlannerSettings.BallClearance2))) return false;
  }
  return true;
}

ShotStep StraightStep(const GameState& state, int32_t ball, FloatPoint point) {
  const Ball& b = state.Table.Balls[ball];
  const float dx = point.x - b.X;
  const float dy = point.y - b.Y;
  const float length = Length(dx, dy);
  return MakeStep(b, ball, point, length, dx, dy, length, false);
}

bool TryBankStep(const GameState& state, int32_t wall, int32_t ball, FloatPoint target,
                 const ShotStep* previous, int32_t targetHole, ShotStep& step) {
  const FloatRect& walls = state.Table.Walls;
  const Ball& b = state.Table.Balls[ball];
  const float x = b.X, y = b.Y;
  const float tx = target.x, ty = target.y;

  // The bank point: where the path from the ball to the target's mirror image crosses the wall line.
  FloatPoint bank{0, 0};
  switch (wall) {
    case kLeftWall:
    case kRightWall: {
      const float line = wall == kLeftWall ? walls.left : walls.right;
      // A target on the wall line has no mirror image; a ball on it has no first leg to take a
      // direction from. The game refuses both walls at once.
      if (tx == line || x == line) return false;
      bank.x = line;
      // This solves for where the line to the target's mirror image meets the wall. With left =
      // 20, ball (120, 100) and target (70, 300): the ratio is -100 / -50 = 2, so bank.y = 300 +
      // (100 - 300) / 3 ≈ 233.3. That is the same point the line from the ball to the mirror (-30,
      // 300) crosses x = 20.
      bank.y = ty + (y - ty) / ((line - x) / (line - tx) + 1);
      break;
    }
    case kTopWall:
    case kBottomWall: {
      const float line = wall == kTopWall ? walls.top : walls.bottom;
      if (ty == line || y == line) return false;
      bank.y = line;
      bank.x = tx + (x - tx) / ((line - y) / (line - ty) + 1);
      break;
    }
  }

  if (previous != nullptr && !CanDrive(state, *previous, ball, bank)) return false;
  // The first leg may pass no hole at all; only the second leg may end in targetHole.
  if (!PathClear(state, FloatPoint{x, y}, bank, ball, kNone, kNone)) return false;
  if (!PathClear(state, bank, target, ball, kNone, targetHole)) return false;

  const float dx = bank.x - x;
  const float dy = bank.y - y;
  const float leg1 = Length(dx, dy);
  const float leg2 = Length(tx - bank.x, ty - bank.y);
  step = MakeStep(b, ball, bank, leg1, dx, dy, leg1 + leg2, true);
  return true;
}

bool CanDrive(const GameState& state, const ShotStep& previous, int32_t striker, FloatPoint strikerPoint) {
  const Ball& s = state.Table.Balls[striker];
  const Ball& struck = state.Table.Balls[previous.Mover];
  const float vx = previous.StrikeX - strikerPoint.x;
  const float vy = previous.StrikeY - strikerPoint.y;
  const float v = Length(vx, vy);
  const float wx = vx / v;
  const float wy = vy / v;
  // proj is the striker's assumed speed along the driven ball's direction. t is the speed an
  // elastic impact hands on for these masses. With equal masses and a striker moving straight
  // along DirX/DirY, t = 1.5 and the test passes only when Need is below 2.25.
  const float proj = (kStrikeSpeed * wx) * previous.DirX + (kStrikeSpeed * wy) * previous.DirY;
  const float t = s.Mass * proj * kTransferFactor / (s.Mass + struck.Mass);
  const float gx = t * previous.DirX;
  const float gy = t * previous.DirY;
  return gx * gx + gy * gy > previous.Need;
}

}  // namespace reference
