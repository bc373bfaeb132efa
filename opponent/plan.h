// The computer's turn: choosing and aiming its shot. The planner returns the shot; the referee shows
// it and releases it through the same Shoot as a user's drag.
#pragma once

#include "state/game_state.h"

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

// Plans a shot for a ComputerTeam ball: shuffles Holes and Balls in place (the game keeps the new
// order), rewrites PotList, PotCount, StepChain and ChainDepth, and draws from state.Random.
// Called only while both sides have balls on the table. Allocates nothing.
TPlannedShot PlanComputerShot(GameState& state);
