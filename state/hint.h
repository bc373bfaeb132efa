// The hint: the shot the computer's search would choose for the player, and whether it is shown.
// Its rules live in match/ (when it is offered) and opponent/ (its plan); view/ draws it.
#pragma once

#include <cstdint>

#include "platform/random.h"
#include "state/records.h"

// Planned on a copy of the table with a generator of its own. Ball is a slot of Table.Balls; the
// points are a drag's, as the planner leaves them.
struct THint {
  platform::Random Random;  // the hint's own: the game's generator never serves a hint
  bool Shown = false;       // the mark and the line are on the display picture
  bool NoPot = false;       // the search found no pot: the status says so, nothing is drawn
  int32_t Ball = -1;
  FloatPoint PressPoint;
  FloatPoint AimPoint;
};
