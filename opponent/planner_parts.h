// What a plan works on and what it gives back: the parts of the game it reads and changes, and the
// shot it chose.
#pragma once

#include <cstdint>

#include "platform/random.h"
#include "state/planner_memory.h"
#include "state/records.h"
#include "state/table.h"

// A planned computer shot: the ball (a slot of Balls, or -1 for none) and the drag that releases it,
// as a user's press and pointer would make it.
struct TPlannedShot {
  int32_t Ball = -1;
  FloatPoint PressPoint;
  FloatPoint AimPoint;
};

// The parts one plan reads and changes: the table (its Holes and Balls are shuffled in place), the
// sides, the planner's memory (rewritten) and settings, and the generator it draws from.
struct TPlan {
  ::Table& Table;
  Team HumanTeam;
  Team ComputerTeam;
  TPlannerMemory& Memory;
  const TPlannerSettings& Settings;
  platform::Random& Random;
};

// r mod n for a fresh draw r; 0 without drawing when n is 0.
inline int DrawBelow(platform::Random& random, int n) { return n == 0 ? 0 : random.Next() % n; }
