// The computer's turn: choosing and aiming its shot. The planner returns the shot; the referee shows
// it and releases it through the same Shoot as a user's drag.
#pragma once

#include "opponent/planner_parts.h"

// Plans a shot for a ComputerTeam ball on `table`: shuffles its Holes and Balls in place (the game
// keeps the new order), rewrites `memory` and draws from `random`. Called only while both sides have
// balls on the table. Allocates nothing.
TPlannedShot PlanComputerShot(Table& table, Team humanTeam, Team computerTeam, TPlannerMemory& memory,
                              const TPlannerSettings& settings, platform::Random& random);
