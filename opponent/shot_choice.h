// The steps of the computer's shot choice, in the order PlanComputerShot runs them. Each draws its
// random numbers from state.Random in the game's order.
#pragma once

#include "opponent/plan.h"
#include "state/game_state.h"

// 100 exchanges of two random records of Holes (Balls); nothing is drawn when there are none.
void ShuffleHoles(GameState& state);
void ShuffleBalls(GameState& state);

// Pots, chains, attack, fallback: the whole choice after the shuffles.
TPlannedShot ChooseShot(GameState& state);

// Every way a HumanTeam ball reaches a hole's target point: straight pots first (the shortest at
// index 0), then one-wall pots. Holds at most kPotListCapacity steps: later ones are dropped.
void BuildPotList(GameState& state);

// A ComputerTeam ball shot straight at a point near a HumanTeam ball with a clear corridor;
// FallbackShot when there is none.
TPlannedShot AttackShot(GameState& state);

// A weak shot of the first ComputerTeam ball relative to a random point around the table picture's
// top-left corner. No ball when ComputerTeam has none.
TPlannedShot FallbackShot(GameState& state);

// The drag that sends `ball` toward (tx, ty): its length carries a random term, 10 per step of
// StepChain below the striker, 50 when any of StepChain[0..ChainDepth] is a one-wall step, and
// `offset`; then AimError's jitter.
TPlannedShot AimComputerShot(GameState& state, int ball, float tx, float ty, float offset);
