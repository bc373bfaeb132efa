#include "opponent/hint_plan.h"

#include "opponent/plan.h"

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

std::unique_ptr<THintScratch> MakeHintScratch() { return std::make_unique<THintScratch>(); }

THintPlan PlanHint(const Table& table, const TPlannerMemory& memory, const TPlannerSettings& settings,
                   Team side, platform::Random& random, THintScratch& scratch) {
  scratch.Table = table;
  scratch.Memory = memory;
  TPlannerSettings steady = settings;
  steady.AimError = 0;
  const TPlannedShot shot = PlanComputerShot(scratch.Table, 1 - side, side, scratch.Memory, steady, random);

  THintPlan plan;
  if (shot.Ball == -1 || shot.Pass < 0) return plan;
  plan.Shot = shot;
  plan.Shot.Ball = GameSlotOf(table, scratch.Table.Balls[shot.Ball]);
  plan.Pot = plan.Shot.Ball != -1;
  plan.Straight = plan.Pot && shot.Pass == 0 && !ChainHasBank(scratch.Memory);
  return plan;
}

THintPlan PlanOpeningHint(const Table& table, const TPlannerMemory& memory, const TPlannerSettings& settings,
                          Team first, platform::Random& random, THintScratch& scratch) {
  const THintPlan one = PlanHint(table, memory, settings, first, random, scratch);
  if (one.Straight) return one;
  const THintPlan other = PlanHint(table, memory, settings, 1 - first, random, scratch);
  return Rank(other) < Rank(one) ? other : one;
}
