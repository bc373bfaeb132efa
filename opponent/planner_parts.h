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
  // The pass of the chain search that found a pot (0 when the striker drives the pot ball itself,
  // 1 or 2 through as many balls of the other side), or -1 for an attack or the fallback.
  int32_t Pass = -1;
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

// Whether any step of StepChain[0..ChainDepth], the chain last found, goes by a wall.
inline bool ChainHasBank(const TPlannerMemory& memory) {
  for (int k = 0; k <= memory.ChainDepth && k < kStepChainCapacity; ++k)
    if (memory.StepChain[k].Bank) return true;
  return false;
}

// r mod n for a fresh draw r; 0 without drawing when n is 0.
inline int DrawBelow(platform::Random& random, int n) { return n == 0 ? 0 : random.Next() % n; }
