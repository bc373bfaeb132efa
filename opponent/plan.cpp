#include "opponent/plan.h"

#include <cmath>

#include "input/aiming.h"

namespace {
// The planner's pull-back: a drag of 100 pixels gives a shot of strength 2.
constexpr float kStandInDrag = 100.0f;
}  // namespace

// For now the computer takes its first ball in Balls order and aims straight at the nearest user
// ball; the searching planner replaces this.
void PlanComputerShot(GameState& s) {
  Ball* mover = nullptr;
  for (int i = 0; i < s.BallCount && !mover; ++i) {
    if (s.Balls[i].Team == s.ComputerTeam) mover = &s.Balls[i];
  }
  if (!mover) return;
  const Ball* target = nullptr;
  float best = 0;
  for (int i = 0; i < s.BallCount; ++i) {
    const Ball& b = s.Balls[i];
    if (b.Team != s.HumanTeam) continue;
    const float dx = b.X - mover->X, dy = b.Y - mover->Y;
    const float d2 = dx * dx + dy * dy;
    if (!target || d2 < best) target = &b, best = d2;
  }
  float ux = 1, uy = 0;
  if (target && best > 0) {
    const float d = std::sqrt(best);
    ux = (target->X - mover->X) / d;
    uy = (target->Y - mover->Y) / d;
  }
  s.SelectedBall = mover;
  s.PressPoint = {mover->X, mover->Y};
  s.AimPoint = {mover->X - kStandInDrag * ux, mover->Y - kStandInDrag * uy};
}

void AnalyzTimerTimer(GameState& s) {
  s.AnalyzTimer.SetEnabled(false);
  if (s.SelectedBall) Shoot(s);
}
