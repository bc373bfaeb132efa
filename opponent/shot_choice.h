// The steps of the computer's shot choice, in the order PlanComputerShot runs them. Each draws its
// random numbers from plan.Random in the game's order.
#pragma once

#include "opponent/planner_parts.h"

// 100 exchanges of two random records of Holes (Balls); nothing is drawn when there are none.
void ShuffleHoles(TPlan& plan);
void ShuffleBalls(TPlan& plan);

// Pots, chains, attack, fallback: the whole choice after the shuffles.
TPlannedShot ChooseShot(TPlan& plan);

// Every way a HumanTeam ball reaches a hole's target point: straight pots first (the shortest at
// index 0), then one-wall pots. Holds at most kPotListCapacity steps: later ones are dropped.
void BuildPotList(TPlan& plan);

// A ComputerTeam ball shot straight at a point near a HumanTeam ball with a clear corridor;
// FallbackShot when there is none.
TPlannedShot AttackShot(TPlan& plan);

// A weak shot of the first ComputerTeam ball relative to a random point around the table picture's
// top-left corner. No ball when ComputerTeam has none.
TPlannedShot FallbackShot(TPlan& plan);
