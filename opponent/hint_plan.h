// The hint: the shot the computer's search would choose if it played a person's side, with a steady
// hand. It is planned on a copy of the table and of the planner's memory, with a generator of its
// own, so the game it is asked in goes on exactly as it would have without it.
#pragma once

#include <memory>

#include "opponent/planner_parts.h"

struct THintPlan {
  TPlannedShot Shot;      // Ball is a slot of the game's Table.Balls, -1 when there is no pot
  bool Pot = false;       // the search found a pot; an attack or the fallback is no hint
  bool Straight = false;  // the striker drives the pot ball itself, and nothing goes off a cushion
};

// Where the hint's plan runs: copies of the table and of the planner's memory (the chain the last
// plan left behind counts in the next plan's drag).
struct THintScratch {
  ::Table Table;
  TPlannerMemory Memory;
};
// Made once per hint: it holds the planner's lists.
std::unique_ptr<THintScratch> MakeHintScratch();

// Plans the hint for `side` on `scratch`, drawing from `random` only; the game's table, memory and
// settings are read, never changed. The planner's settings are taken with no aim error.
THintPlan PlanHint(const Table& table, const TPlannerMemory& memory, const TPlannerSettings& settings,
                   Team side, platform::Random& random, THintScratch& scratch);

// The hint of the opening shot, where a ball of either side may be taken: a pot for either side,
// a straight one before any other, `first`'s side first when both are alike.
THintPlan PlanOpeningHint(const Table& table, const TPlannerMemory& memory, const TPlannerSettings& settings,
                          Team first, platform::Random& random, THintScratch& scratch);
