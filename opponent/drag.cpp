#include "opponent/drag.h"

#include <cmath>

#include "opponent/geometry.h"

namespace {

// Drag lengths in pixels: a random term below kDragSpread, on top of kBaseDrag.
constexpr int kDragSpread = 50;
constexpr int kBaseDrag = 75;
constexpr int kBankDrag = 50;
constexpr int kDragPerStep = 10;

}  // namespace

TPlannedShot AimComputerShot(TPlan& plan, int ball, float tx, float ty, float offset) {
  TPlannedShot shot;
  shot.Ball = ball;
  shot.PressPoint = Centre(plan.Table.Balls[ball]);
  const float dx = tx - shot.PressPoint.x, dy = ty - shot.PressPoint.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A target on the ball's centre gives no direction: the drag then stays on the ball.
  const float ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
  const int drag =
      DrawBelow(plan.Random, kDragSpread) + kBaseDrag + (ChainHasBank(plan.Memory) ? kBankDrag : 0);
  const float d = float(drag) + offset + float(kDragPerStep * plan.Memory.ChainDepth);
  shot.AimPoint = {shot.PressPoint.x - d * ux, shot.PressPoint.y - d * uy};
  if (plan.Settings.AimError != 0) {
    const int n = int(plan.Settings.AimError);
    shot.AimPoint.x += float(DrawBelow(plan.Random, n)) - plan.Settings.AimError / 2;
    shot.AimPoint.y += float(DrawBelow(plan.Random, n)) - plan.Settings.AimError / 2;
  }
  return shot;
}
