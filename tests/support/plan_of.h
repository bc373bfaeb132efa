// The planner's parts of a whole game state, for the tests and tools that keep one.
#pragma once

#include "opponent/plan.h"
#include "state/game_state.h"

inline TPlan PlanOf(GameState& s) {
  return {s.Table, s.Match.HumanTeam, s.Match.ComputerTeam, s.Planner, s.PlannerSettings, s.Random};
}

// PlanComputerShot on the game state's parts.
inline TPlannedShot PlanOnState(GameState& s) {
  return PlanComputerShot(s.Table, s.Match.HumanTeam, s.Match.ComputerTeam, s.Planner, s.PlannerSettings,
                          s.Random);
}
