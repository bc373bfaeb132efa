#include "opponent/plan.h"

#include <cmath>
#include <utility>

#include "opponent/chain_search.h"
#include "opponent/drag.h"
#include "opponent/geometry.h"
#include "opponent/pot_list.h"
#include "opponent/shot_choice.h"

namespace {

constexpr int kShuffleSwaps = 100;
constexpr int kPasses = 3;  // chains with 0, 1 or 2 HumanTeam balls between striker and pot ball

constexpr int kAttackSpread = 21;  // the attack aims within 10 px of the ball on each axis
constexpr int kFallbackSpread = 100;
constexpr float kFallbackOffset = -120.0f;

template <class Record>
void Shuffle(TPlan& plan, Record* records, int n) {
  for (int k = 0; k < kShuffleSwaps; ++k) {
    const int i = DrawBelow(plan.Random, n);
    const int j = DrawBelow(plan.Random, n);
    std::swap(records[i], records[j]);
  }
}

}  // namespace

TPlannedShot PlanComputerShot(Table& table, Team humanTeam, Team computerTeam, TPlannerMemory& memory,
                              const TPlannerSettings& settings, platform::Random& random) {
  TPlan plan{table, humanTeam, computerTeam, memory, settings, random};
  ShuffleHoles(plan);
  ShuffleBalls(plan);
  return ChooseShot(plan);
}

void ShuffleHoles(TPlan& plan) { Shuffle(plan, plan.Table.Holes, plan.Table.HoleCount); }
void ShuffleBalls(TPlan& plan) { Shuffle(plan, plan.Table.Balls, plan.Table.BallCount); }

TPlannedShot ChooseShot(TPlan& plan) {
  plan.Memory.ChainDepth = 0;
  // Nothing moves while the computer plans: what can block a path is gathered once.
  const TObstacles obstacles = GatherObstacles(plan.Table, plan.Settings);
  BuildPotList(plan, obstacles);
  TChainSearch search(plan, obstacles);
  TPlannedShot shot;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int e = 0; e < plan.Memory.PotCount; ++e) {
      if (search.SearchPot(e, pass, shot)) {
        shot.Pass = pass;
        return shot;
      }
    }
  }
  return AttackShot(plan);
}

TPlannedShot AttackShot(TPlan& plan) {
  const Table& t = plan.Table;
  for (int c = 0; c < t.BallCount; ++c) {
    if (t.Balls[c].Team != plan.ComputerTeam) continue;
    for (int h = 0; h < t.BallCount; ++h) {
      if (t.Balls[h].Team != plan.HumanTeam) continue;
      const float tx = t.Balls[h].X + 10 - float(DrawBelow(plan.Random, kAttackSpread));
      const float ty = t.Balls[h].Y + 10 - float(DrawBelow(plan.Random, kAttackSpread));
      // The ball under attack does not block its own corridor.
      if (PathClear(plan.Table, plan.Settings, Centre(t.Balls[c]), {tx, ty}, c, h, kNone))
        return AimComputerShot(plan, c, tx, ty, 0);
    }
  }
  return FallbackShot(plan);
}

// The fallback runs no search over points on the wall lines: such a search could only ever admit a
// point the wall points never hold, so it never changed the shot, and the planner reads no wall
// points. With AimError 0 the drag can come out at exactly 0: the aim then stays on the ball's
// centre and Shoot releases the ball without motion, a miss.
TPlannedShot FallbackShot(TPlan& plan) {
  const float tx = float(50 - DrawBelow(plan.Random, kFallbackSpread));
  const float ty = float(50 - DrawBelow(plan.Random, kFallbackSpread));
  const Table& t = plan.Table;
  for (int c = 0; c < t.BallCount; ++c) {
    if (t.Balls[c].Team == plan.ComputerTeam) return AimComputerShot(plan, c, tx, ty, kFallbackOffset);
  }
  return {};
}
