// The computer's shot choice written out plainly: shuffles, the list of pots, the depth-first
// chain search, the attack and the fallback, and the aim. It works on the same game state as the
// game's planner and draws from the same generator, so the two can be run side by side on copies
// of one state and must leave the same shot, the same arrays and the same generator behind.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace reference {

// Which strategy gave the shot.
enum class Strategy { None, Chain, Attack, Fallback };

// The shot as a user's drag would leave it: the ball (a slot of Balls, or -1) and its drag; and,
// for the tests' own bookkeeping, how it was found.
struct Shot {
  int32_t Ball = -1;
  FloatPoint PressPoint;
  FloatPoint AimPoint;
  Strategy FoundBy = Strategy::None;
};

// Shuffles Holes and Balls, then chooses and aims the shot; rewrites PotList, PotCount,
// StepChain and ChainDepth.
Shot PlanComputerShot(GameState& state);

void ShuffleHoles(GameState& state);
void ShuffleBalls(GameState& state);
Shot ChooseShot(GameState& state);
void BuildPotList(GameState& state);
bool SearchChain(GameState& state, int32_t remaining, Shot& shot);
void AttackShot(GameState& state, Shot& shot);
void FallbackShot(GameState& state, Shot& shot);
void AimComputerShot(GameState& state, int32_t ball, float tx, float ty, float offset, Shot& shot);

}  // namespace reference
