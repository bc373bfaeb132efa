// The hint: the shot the computer's search would choose if it played a person's side, with a steady
// hand, and the way each ball of it would go. It is planned on a copy of the table and of the
// planner's memory, with a generator of its own, so the game it is asked in goes on exactly as it
// would have without it.
#pragma once

#include <memory>

#include "opponent/planner_parts.h"
#include "state/hint.h"

struct THintPlan {
  TPlannedShot Shot;      // Ball is a slot of the game's Table.Balls, -1 when there is no pot
  bool Pot = false;       // the search found a pot; an attack or the fallback is no hint
  bool Straight = false;  // the striker drives the pot ball itself, and nothing goes off a cushion
  bool Clear = false;     // no ball of it runs over a hole but the one it aims for
  // The striker's way first, the pot ball's last.
  THintPath Paths[kStepChainCapacity];
  int32_t PathCount = 0;
  FloatPoint HoleCentre;
  float HoleRadius = 0;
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
// settings are read, never changed. The planner's settings are taken with no aim error. Of the pots
// the search finds, in the order it finds them, the first whose balls run over no hole but the one
// it aims for; the first of all (the computer's own choice) when every one does.
THintPlan PlanHint(const Table& table, const TPlannerMemory& memory, const TPlannerSettings& settings,
                   Team side, platform::Random& random, THintScratch& scratch);

// The hint of the opening shot, where a ball of either side may be taken: a pot for either side,
// one that runs over no other hole before one that does, then a straight one before any other,
// `first`'s side first when both are alike.
THintPlan PlanOpeningHint(const Table& table, const TPlannerMemory& memory, const TPlannerSettings& settings,
                          Team first, platform::Random& random, THintScratch& scratch);

// The ways of the chain the search found last, StepChain[ChainDepth] (the striker) down to
// StepChain[0] (the pot ball), and the hole it aims for; false when the table has no hole.
bool ChainPaths(const Table& table, const TPlannerMemory& memory, THintPlan& plan);

// Whether a ball running along `path` comes over a hole of `table` other than the one centred at
// `target`: its disc reaches the hole's opening.
bool PathOverOtherHole(const Table& table, const THintPath& path, float ballRadius, FloatPoint target);
