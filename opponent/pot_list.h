// The pot sweep on obstacles already gathered for this plan.
#pragma once

#include "opponent/obstacles.h"
#include "opponent/planner_parts.h"

void BuildPotList(TPlan& plan, const TObstacles& obstacles);
