// The plain planner the planner's own tests compare with: the reference search of tests/reference/,
// every loop, test and random draw written out in the game's order with no shortcut.
#pragma once

#include "opponent/plan.h"
#include "state/game_state.h"

namespace oracle {

TPlannedShot PlanComputerShot(GameState& state);

// The pot sweep alone (after whatever shuffles the caller did).
void BuildPotList(GameState& state);

}  // namespace oracle
