#include "opponent/hint_plan.h"

#include <cmath>

#include "opponent/chain_search.h"
#include "opponent/geometry.h"
#include "opponent/plan.h"
#include "opponent/pot_list.h"
#include "opponent/shot_choice.h"

namespace {

constexpr int kPasses = 3;  // as the computer's search: chains through 0, 1 or 2 balls of the other side

// The slot of the game's ball that lies where the scratch's `ball` lies: the plan shuffles the
// scratch's Balls, never the game's.
int32_t GameSlotOf(const Table& game, const Ball& ball) {
  for (int32_t i = 0; i < game.BallCount; ++i) {
    const Ball& b = game.Balls[i];
    if (b.Team == ball.Team && b.X == ball.X && b.Y == ball.Y) return i;
  }
  return -1;
}

// Pots clear of other holes first, then straight pots before the others, then no pot.
int Rank(const THintPlan& p) {
  if (!p.Pot) return 4;
  return (p.Clear ? 0 : 2) + (p.Straight ? 0 : 1);
}

// Where a one-wall step's ball ends: on from its bank point, mirrored at the wall, for what is left
// of the step's length.
FloatPoint AfterBank(const FloatRect& walls, const ShotStep& step, FloatPoint from) {
  const bool side = step.HeadX == walls.left || step.HeadX == walls.right;
  const float dx = side ? -step.DirX : step.DirX, dy = side ? step.DirY : -step.DirY;
  const float rest = step.Length - std::hypot(step.HeadX - from.x, step.HeadY - from.y);
  return {step.HeadX + rest * dx, step.HeadY + rest * dy};
}

float Distance2(const RoundObject& o, FloatPoint p) {
  return (o.X - p.x) * (o.X - p.x) + (o.Y - p.y) * (o.Y - p.y);
}

// The plan of the pot the search has just found: its shot on the game's slots and its ways.
THintPlan Found(const Table& game, const TPlan& plan, const TPlannedShot& shot, int pass) {
  THintPlan found;
  found.Shot = shot;
  found.Shot.Pass = pass;
  found.Shot.Ball = GameSlotOf(game, plan.Table.Balls[shot.Ball]);
  found.Pot = found.Shot.Ball != -1 && ChainPaths(plan.Table, plan.Memory, found);
  found.Straight = found.Pot && pass == 0 && !ChainHasBank(plan.Memory);
  found.Clear = found.Pot;
  for (int k = 0; k < found.PathCount && found.Clear; ++k) {
    const float radius = plan.Table.Balls[plan.Memory.StepChain[plan.Memory.ChainDepth - k].Mover].Radius;
    found.Clear = !PathOverOtherHole(plan.Table, found.Paths[k], radius, found.HoleCentre);
  }
  return found;
}

}  // namespace

std::unique_ptr<THintScratch> MakeHintScratch() { return std::make_unique<THintScratch>(); }

bool ChainPaths(const Table& t, const TPlannerMemory& m, THintPlan& plan) {
  if (t.HoleCount == 0) return false;
  plan.PathCount = 0;
  for (int k = m.ChainDepth; k >= 0; --k) {
    const ShotStep& step = m.StepChain[k];
    THintPath& path = plan.Paths[plan.PathCount++];
    path.From = Centre(t.Balls[step.Mover]);
    path.Banked = step.Bank;
    path.Bank = {step.HeadX, step.HeadY};
    if (k > 0) {
      // On to where it meets the ball it drives: that ball's strike point.
      path.To = {m.StepChain[k - 1].StrikeX, m.StepChain[k - 1].StrikeY};
    } else {
      path.To = step.Bank ? AfterBank(t.Walls, step, path.From) : FloatPoint{step.HeadX, step.HeadY};
    }
  }
  // The pot ball's target point lies in its hole: the nearest hole's centre.
  const FloatPoint target = plan.Paths[plan.PathCount - 1].To;
  int nearest = 0;
  for (int h = 1; h < t.HoleCount; ++h) {
    if (Distance2(t.Holes[h], target) < Distance2(t.Holes[nearest], target)) nearest = h;
  }
  plan.HoleCentre = {t.Holes[nearest].X, t.Holes[nearest].Y};
  plan.HoleRadius = t.Holes[nearest].Radius;
  return true;
}

bool PathOverOtherHole(const Table& t, const THintPath& path, float ballRadius, FloatPoint target) {
  for (int h = 0; h < t.HoleCount; ++h) {
    const RoundObject& hole = t.Holes[h];
    if (hole.X == target.x && hole.Y == target.y) continue;
    const float reach = hole.Radius + ballRadius;
    const FloatPoint centre{hole.X, hole.Y};
    const bool over = path.Banked ? SegmentNear(path.From, path.Bank, centre, reach * reach) ||
                                        SegmentNear(path.Bank, path.To, centre, reach * reach)
                                  : SegmentNear(path.From, path.To, centre, reach * reach);
    if (over) return true;
  }
  return false;
}

THintPlan PlanHint(const Table& table, const TPlannerMemory& memory, const TPlannerSettings& settings,
                   Team side, platform::Random& random, THintScratch& scratch) {
  scratch.Table = table;
  scratch.Memory = memory;
  TPlannerSettings steady = settings;
  steady.AimError = 0;
  TPlan plan{scratch.Table, 1 - side, side, scratch.Memory, steady, random};
  // The computer's own steps (opponent/plan.cpp), with its search going on past a pot that runs
  // over another hole.
  ShuffleHoles(plan);
  ShuffleBalls(plan);
  plan.Memory.ChainDepth = 0;
  const TObstacles obstacles = GatherObstacles(plan.Table, plan.Settings);
  BuildPotList(plan, obstacles);
  const auto search = std::make_unique<TChainSearch>(plan, obstacles);
  THintPlan first;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int e = 0; e < plan.Memory.PotCount; ++e) {
      TPlannedShot shot;
      if (!search->SearchPot(e, pass, shot)) continue;
      const THintPlan found = Found(table, plan, shot, pass);
      if (found.Clear) return found;
      if (!first.Pot) first = found;
    }
  }
  return first;
}

THintPlan PlanOpeningHint(const Table& table, const TPlannerMemory& memory, const TPlannerSettings& settings,
                          Team first, platform::Random& random, THintScratch& scratch) {
  const THintPlan one = PlanHint(table, memory, settings, first, random, scratch);
  if (Rank(one) == 0) return one;
  const THintPlan other = PlanHint(table, memory, settings, 1 - first, random, scratch);
  return Rank(other) < Rank(one) ? other : one;
}
