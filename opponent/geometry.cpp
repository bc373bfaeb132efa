/*
 * Holds the planner's path test and its step builders. PathClear rejects a centre segment that
 * comes near a hole other than targetHole, any bumper, or a ball other than the two slots named.
 * StraightStep and BankStep fill a ShotStep's direction, strike point, head, length and Need.
 * TryBankStep ties these together: it finds the bank point, checks the drive of the previous step,
 * clears both legs, and only then writes the step.
 */
#include "opponent/geometry.h"

#include <cmath>

namespace {

float Length(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

}  // namespace

bool PathClear(const Table& t, const TPlannerSettings& settings, FloatPoint a, FloatPoint b, int moving,
               int other, int targetHole) {
  for (int k = 0; k < t.HoleCount; ++k) {
    const RoundObject& h = t.Holes[k];
    // Each hole's zone is its Radius2 widened by kHoleClearanceExtra, so a path may pass close to
    // the hole it aims for but not to any other.
    if (k != targetHole && SegmentNear(a, b, {h.X, h.Y}, h.Radius2 + kHoleClearanceExtra)) return false;
  }
  for (int k = 0; k < t.BumperCount; ++k) {
    const RoundObject& p = t.Bumpers[k];
    if (SegmentNear(a, b, {p.X, p.Y}, p.Reach2)) return false;
  }
  const float clearance = float(settings.BallClearance2);
  for (int k = 0; k < t.BallCount; ++k) {
    const Ball& o = t.Balls[k];
    if (k != moving && k != other && SegmentNear(a, b, {o.X, o.Y}, clearance)) return false;
  }
  return true;
}

ShotStep StraightStep(const Table& t, int slot, FloatPoint point) {
  const Ball& ball = t.Balls[slot];
  ShotStep step;
  const float dx = point.x - ball.X, dy = point.y - ball.Y;
  step.Length = Length(dx, dy);
  if (step.Length > 0) {
    step.DirX = dx / step.Length;
    step.DirY = dy / step.Length;
  }
  step.StrikeX = ball.X - kStrikeOffset * step.DirX;
  step.StrikeY = ball.Y - kStrikeOffset * step.DirY;
  step.HeadX = point.x;
  step.HeadY = point.y;
  // Need is the squared start speed that carries the ball Length pixels at deceleration Decel (v²
  // = 2ad): a Length of 100 with a Decel of 0.05 gives 10.
  step.Need = step.Length * ball.Decel * 2;
  step.Bank = false;
  step.Mover = slot;
  return step;
}

ShotStep BankStep(const Ball& ball, int slot, FloatPoint bank, FloatPoint target) {
  ShotStep step;
  step.Bank = true;
  step.HeadX = bank.x;
  step.HeadY = bank.y;
  const float dx = bank.x - ball.X, dy = bank.y - ball.Y;
  const float leg1 = Length(dx, dy);  // not 0: BankPoint refuses a centre on the wall line
  step.DirX = dx / leg1;
  step.DirY = dy / leg1;
  // The Length covers both legs, so legs of 60 and 40 pixels need the speed for 100.
  step.Length = leg1 + Length(target.x - bank.x, target.y - bank.y);
  step.Need = step.Length * ball.Decel * 2;
  step.StrikeX = ball.X - kStrikeOffset * step.DirX;
  step.StrikeY = ball.Y - kStrikeOffset * step.DirY;
  step.Mover = slot;
  return step;
}

bool TryBankStep(const Table& table, const TPlannerSettings& settings, int wall, int slot, FloatPoint target,
                 const ShotStep* previous, int targetHole, ShotStep& step) {
  const Ball& ball = table.Balls[slot];
  FloatPoint bank;
  if (!BankPoint(table.Walls, wall, ball, target, bank)) return false;
  if (previous && !CanDrive(table, *previous, slot, bank)) return false;
  // The first leg is tested against every hole, the target hole too.
  if (!PathClear(table, settings, {ball.X, ball.Y}, bank, slot, kNone, kNone)) return false;
  // Only the second leg ends at the target, so only there is the target hole let through.
  if (!PathClear(table, settings, bank, target, slot, kNone, targetHole)) return false;
  step = BankStep(ball, slot, bank, target);
  return true;
}
