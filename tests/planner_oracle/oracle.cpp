// The plain planner for the planner's own tests is the reference search (tests/reference/).
#include "tests/planner_oracle/oracle.h"

#include "tests/reference/shot_choice.h"

namespace oracle {

TPlannedShot PlanComputerShot(GameState& state) {
  const reference::Shot shot = reference::PlanComputerShot(state);
  return {shot.Ball, shot.PressPoint, shot.AimPoint};
}

void BuildPotList(GameState& state) { reference::BuildPotList(state); }

}  // namespace oracle
