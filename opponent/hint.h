// The hint: the shot the computer's search would choose if it played a person's side, with a steady
// hand. It is planned on a copy of the table and of the planner's memory, with a generator of its
// own, so the game it is asked in goes on exactly as it would have without it.
#pragma once

#include <memory>

#include "opponent/plan.h"
#include "state/game_state.h"

struct THintPlan {
  TPlannedShot Shot;      // Ball is a slot of the game's Table.Balls, -1 when there is no pot
  bool Pot = false;       // the search found a pot; an attack or the fallback is no hint
  bool Straight = false;  // the striker drives the pot ball itself, and nothing goes off a cushion
};

// Plans the hint for `side` on `scratch`, a copy of what the planner reads from `game`, drawing
// from `random` only. `game` is not touched.
THintPlan PlanHint(const GameState& game, Team side, platform::Random& random, GameState& scratch);

// The hint of the opening shot, where a ball of either side may be taken: a pot for either side,
// a straight one before any other, HumanTeam's side first when both are alike.
THintPlan PlanOpeningHint(const GameState& game, platform::Random& random, GameState& scratch);

// A scratch state for the planner, made once per hint (it holds the planner's lists).
std::unique_ptr<GameState> MakeHintScratch();
