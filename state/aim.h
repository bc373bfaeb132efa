// The aim: the ball being aimed, the press and aim points of the drag, the balls a press may take,
// and the aim that keys or a controller hold. Its rules live in input/ (aiming and shooting).
#pragma once

#include <cstdint>

#include "state/records.h"
#include "state/table.h"

struct TSelectableBalls {
  IntRect Rects[kMaxBalls] = {};
  int32_t Count = 0;
};

// The aim that keys or a controller hold: the way the ball would go and how far it is pulled back,
// kept while the player steps from ball to ball. They turn it into PressPoint and AimPoint exactly
// as a drag would leave them.
struct TKeyAim {
  bool Active = false;  // the ball shown is aimed by keys or a controller, not by a held mouse button
  bool Fresh = true;    // nothing aimed by keys yet this turn: the first ball taken aims at the centre
  FloatPoint Dir;       // unit vector
  float Pull = 0;       // pixels from the ball's centre to AimPoint
};

struct TAim {
  int32_t SelectedBall = -1;  // a slot of Table.Balls, or -1
  FloatPoint PressPoint;
  FloatPoint AimPoint;
  TSelectableBalls SelectableBalls;
  TKeyAim KeyAim;
};
