// The aim: the ball being aimed, the press and aim points of the drag, and the balls a press may
// take. Its rules live in input/ (aiming and shooting).
#pragma once

#include <cstdint>

#include "state/records.h"
#include "state/table.h"

struct TSelectableBalls {
  IntRect Rects[kMaxBalls] = {};
  int32_t Count = 0;
};

struct TAim {
  int32_t SelectedBall = -1;  // a slot of Table.Balls, or -1
  FloatPoint PressPoint;
  FloatPoint AimPoint;
  TSelectableBalls SelectableBalls;
};
