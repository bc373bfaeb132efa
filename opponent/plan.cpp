#include "opponent/plan.h"

#include <cmath>
#include <utility>

#include "opponent/chain_search.h"
#include "opponent/geometry.h"
#include "opponent/pot_list.h"
#include "opponent/shot_choice.h"

namespace {

constexpr int kShuffleSwaps = 100;
constexpr int kPasses = 3;  // chains with 0, 1 or 2 HumanTeam balls between striker and pot ball

// Drag lengths in pixels: a random term below kDragSpread, on top of kBaseDrag.
constexpr int kDragSpread = 50;
constexpr int kBaseDrag = 75;
constexpr int kBankDrag = 50;
constexpr int kDragPerStep = 10;

constexpr int kAttackSpread = 21;  // the attack aims within 10 px of the ball on each axis
constexpr int kFallbackSpread = 100;
constexpr float kFallbackOffset = -120.0f;

// r mod n for a fresh draw r; 0 without drawing when n is 0.
int DrawBelow(GameState& state, int n) { return n == 0 ? 0 : state.Random.Next() % n; }

template <class Record>
void Shuffle(GameState& state, Record* records, int n) {
  for (int k = 0; k < kShuffleSwaps; ++k) {
    const int i = DrawBelow(state, n);
    const int j = DrawBelow(state, n);
    std::swap(records[i], records[j]);
  }
}

FloatPoint Centre(const Ball& b) { return {b.X, b.Y}; }

}  // namespace

TPlannedShot PlanComputerShot(GameState& state) {
  ShuffleHoles(state);
  ShuffleBalls(state);
  return ChooseShot(state);
}

void ShuffleHoles(GameState& state) { Shuffle(state, state.Table.Holes, state.Table.HoleCount); }
void ShuffleBalls(GameState& state) { Shuffle(state, state.Table.Balls, state.Table.BallCount); }

TPlannedShot ChooseShot(GameState& state) {
  state.Planner.ChainDepth = 0;
  // Nothing moves while the computer plans: what can block a path is gathered once.
  const TObstacles obstacles = GatherObstacles(state);
  BuildPotList(state, obstacles);
  TChainSearch search(state, obstacles);
  TPlannedShot shot;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int e = 0; e < state.Planner.PotCount; ++e) {
      if (search.SearchPot(e, pass, shot)) return shot;
    }
  }
  return AttackShot(state);
}

TPlannedShot AttackShot(GameState& state) {
  const Table& t = state.Table;
  for (int c = 0; c < t.BallCount; ++c) {
    if (t.Balls[c].Team != state.Match.ComputerTeam) continue;
    for (int h = 0; h < t.BallCount; ++h) {
      if (t.Balls[h].Team != state.Match.HumanTeam) continue;
      const float tx = t.Balls[h].X + 10 - float(DrawBelow(state, kAttackSpread));
      const float ty = t.Balls[h].Y + 10 - float(DrawBelow(state, kAttackSpread));
      // The ball under attack does not block its own corridor.
      if (PathClear(state, Centre(t.Balls[c]), {tx, ty}, c, h, kNone))
        return AimComputerShot(state, c, tx, ty, 0);
    }
  }
  return FallbackShot(state);
}

// The fallback runs no search over points on the wall lines: such a search could only ever admit a
// point the wall points never hold, so it never changed the shot, and the planner reads no wall
// points. With AimError 0 the drag can come out at exactly 0: the aim then stays on the ball's
// centre and Shoot releases the ball without motion, a miss.
TPlannedShot FallbackShot(GameState& state) {
  const float tx = float(50 - DrawBelow(state, kFallbackSpread));
  const float ty = float(50 - DrawBelow(state, kFallbackSpread));
  const Table& t = state.Table;
  for (int c = 0; c < t.BallCount; ++c) {
    if (t.Balls[c].Team == state.Match.ComputerTeam)
      return AimComputerShot(state, c, tx, ty, kFallbackOffset);
  }
  return {};
}

TPlannedShot AimComputerShot(GameState& state, int ball, float tx, float ty, float offset) {
  TPlannedShot shot;
  shot.Ball = ball;
  shot.PressPoint = Centre(state.Table.Balls[ball]);
  const float dx = tx - shot.PressPoint.x, dy = ty - shot.PressPoint.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A target on the ball's centre gives no direction: the drag then stays on the ball.
  const float ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
  bool bank = false;
  for (int k = 0; k <= state.Planner.ChainDepth; ++k) bank = bank || state.Planner.StepChain[k].Bank;
  const int drag = DrawBelow(state, kDragSpread) + kBaseDrag + (bank ? kBankDrag : 0);
  const float d = float(drag) + offset + float(kDragPerStep * state.Planner.ChainDepth);
  shot.AimPoint = {shot.PressPoint.x - d * ux, shot.PressPoint.y - d * uy};
  if (state.PlannerSettings.AimError != 0) {
    const int n = int(state.PlannerSettings.AimError);
    shot.AimPoint.x += float(DrawBelow(state, n)) - state.PlannerSettings.AimError / 2;
    shot.AimPoint.y += float(DrawBelow(state, n)) - state.PlannerSettings.AimError / 2;
  }
  return shot;
}
