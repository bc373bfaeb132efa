#include "opponent/hint.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The slot of the game's ball that lies where the scratch's `ball` lies: the plan shuffles the
// scratch's Balls, never the game's.
int32_t GameSlotOf(const Table& game, const Ball& ball) {
  for (int32_t i = 0; i < game.BallCount; ++i) {
    const Ball& b = game.Balls[i];
    if (b.Team == ball.Team && b.X == ball.X && b.Y == ball.Y) return i;
  }
  return -1;
}

// Straight pots first, then the other pots, then no pot.
int Rank(const THintPlan& p) { return p.Straight ? 0 : p.Pot ? 1 : 2; }

}  // namespace

std::unique_ptr<GameState> MakeHintScratch() { return std::make_unique<GameState>(); }

THintPlan PlanHint(const GameState& game, Team side, platform::Random& random, GameState& scratch) {
  // Only what the planner reads: the table, the teams, its memory of earlier plans (the chain it
  // leaves behind counts in its next drag), its settings and a generator.
  scratch.Table = game.Table;
  scratch.ComputerTeam = side;
  scratch.HumanTeam = 1 - side;
  scratch.AimError = 0;  // a steady hand
  scratch.BallClearance2 = game.BallClearance2;
  scratch.ChainDepth = game.ChainDepth;
  std::copy(std::begin(game.StepChain), std::end(game.StepChain), std::begin(scratch.StepChain));
  scratch.PotCount = 0;
  std::swap(scratch.Random, random);
  const TPlannedShot shot = PlanComputerShot(scratch);
  std::swap(scratch.Random, random);

  THintPlan plan;
  if (shot.Ball == -1 || shot.Pass < 0) return plan;
  bool bank = false;
  for (int k = 0; k <= scratch.ChainDepth && k < kStepChainCapacity; ++k)
    bank = bank || scratch.StepChain[k].Bank;
  plan.Shot = shot;
  plan.Shot.Ball = GameSlotOf(game.Table, scratch.Table.Balls[shot.Ball]);
  plan.Pot = plan.Shot.Ball != -1;
  plan.Straight = plan.Pot && shot.Pass == 0 && !bank;
  return plan;
}

THintPlan PlanOpeningHint(const GameState& game, platform::Random& random, GameState& scratch) {
  const THintPlan first = PlanHint(game, game.HumanTeam, random, scratch);
  if (first.Straight) return first;
  const THintPlan second = PlanHint(game, 1 - game.HumanTeam, random, scratch);
  return Rank(second) < Rank(first) ? second : first;
}
