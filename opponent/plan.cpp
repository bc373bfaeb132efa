#include "opponent/plan.h"

#include <cmath>

namespace {
// The planner's pull-back: a drag of 100 pixels gives a shot of strength 2.
constexpr float kStandInDrag = 100.0f;
}  // namespace

// For now the computer takes its first ball in Balls order and aims straight at the nearest user
// ball; the searching planner replaces this.
TPlannedShot PlanComputerShot(GameState& s) {
  const Table& t = s.Table;
  TPlannedShot shot;
  for (int i = 0; i < t.BallCount && shot.Ball == -1; ++i) {
    if (t.Balls[i].Team == s.ComputerTeam) shot.Ball = i;
  }
  if (shot.Ball == -1) return shot;
  const Ball& mover = t.Balls[shot.Ball];
  const Ball* target = nullptr;
  float best = 0;
  for (int i = 0; i < t.BallCount; ++i) {
    const Ball& b = t.Balls[i];
    if (b.Team != s.HumanTeam) continue;
    const float dx = b.X - mover.X, dy = b.Y - mover.Y;
    const float d2 = dx * dx + dy * dy;
    if (!target || d2 < best) target = &b, best = d2;
  }
  float ux = 1, uy = 0;
  if (target && best > 0) {
    const float d = std::sqrt(best);
    ux = (target->X - mover.X) / d;
    uy = (target->Y - mover.Y) / d;
  }
  shot.PressPoint = {mover.X, mover.Y};
  shot.AimPoint = {mover.X - kStandInDrag * ux, mover.Y - kStandInDrag * uy};
  return shot;
}
