// The hint: the shot the computer's search would choose for the player, the way its balls would go,
// and whether it is shown. Its rules live in match/ (when it is offered and taken) and opponent/ (its
// plan); view/ draws it.
#pragma once

#include <cstdint>

#include "platform/random.h"
#include "state/planner_memory.h"
#include "state/records.h"

// One ball's way in the hint's plan: from its centre, off a wall or not, to where it meets the next
// ball (its centre at the contact) or to its target point in the hole.
struct THintPath {
  FloatPoint From;
  bool Banked = false;
  FloatPoint Bank;  // the point on the wall line, when Banked
  FloatPoint To;
};

// Planned on a copy of the table with a generator of its own. Ball is a slot of Table.Balls; the
// points are a drag's, as the planner leaves them.
struct THint {
  platform::Random Random;  // the hint's own: the game's generator never serves a hint
  bool Shown = false;       // drawn on the display picture, under any aim the player shows
  bool NoPot = false;       // the search found no pot: the status says so, nothing is drawn
  int32_t Ball = -1;
  FloatPoint PressPoint;
  FloatPoint AimPoint;
  // The plan: the struck ball's way first, then each ball it sends on, the pot ball last.
  THintPath Paths[kStepChainCapacity];
  int32_t PathCount = 0;
  FloatPoint HoleCentre;  // the hole the pot ball is sent into
  float HoleRadius = 0;
};
