// The computer planner's memory and settings: the pot list and the chain of strikes it builds while
// it plans, and how exactly it aims. Its rules live in opponent/.
#pragma once

#include <cstddef>
#include <cstdint>

#include "state/records.h"

constexpr int kPotListCapacity = 7200;
constexpr int kStepChainCapacity = 10;
constexpr int kWallPointCapacity = 100;

// The scratch a plan writes; each plan starts it afresh, but the last plan's chain stays readable.
struct TPlannerMemory {
  ShotStep PotList[kPotListCapacity];
  int32_t PotCount = 0;
  ShotStep StepChain[kStepChainCapacity];
  int32_t ChainDepth = 0;
  // Built at start-up as the rules build them; nothing reads them: no wall point is ever chosen.
  HPos WallPoints[kWallPointCapacity];
  int32_t WallPointCount = 0;
};

// The planner's scratch is held once, in the game state, and copied with it wherever a plan is tried
// ahead (a copy per hint or test); the pot list is nearly all of it.
constexpr std::size_t kPlannerMemoryBudget = 300 * 1024;
static_assert(sizeof(TPlannerMemory) <= kPlannerMemoryBudget, "the planner's scratch outgrew its budget");

// What the match tells the planner before each plan.
struct TPlannerSettings {
  float AimError = 0;          // jitter of the computer's aim in pixels, from the difficulty
  int32_t BallClearance2 = 0;  // squared centre distance below which a ball blocks a path
};
