// The pot sweep on obstacles already gathered for this plan.
#pragma once

#include "opponent/obstacles.h"
#include "state/game_state.h"

void BuildPotList(GameState& state, const TObstacles& obstacles);
