// What two plans on copies of one table must share: the shot bit for bit, the generator's position,
// the shuffled records, the pot list and the chain the shot leaves behind.
#pragma once

#include <string>

#include "opponent/plan.h"
#include "state/game_state.h"

namespace planner_tables {

// Empty when the two agree; otherwise what differs first.
std::string PlanDifference(GameState& expectedState, const TPlannedShot& expected, GameState& actualState,
                           const TPlannedShot& actual);

// Field by field, floats bit for bit.
bool SameStep(const ShotStep& a, const ShotStep& b);

}  // namespace planner_tables
