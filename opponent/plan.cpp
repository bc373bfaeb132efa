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
int DrawBelow(GameState& s, int n) { return n == 0 ? 0 : s.Random.Next() % n; }

template <class Record>
void Shuffle(GameState& s, Record* records, int n) {
  for (int k = 0; k < kShuffleSwaps; ++k) {
    const int i = DrawBelow(s, n);
    const int j = DrawBelow(s, n);
    std::swap(records[i], records[j]);
  }
}

FloatPoint Centre(const Ball& b) { return {b.X, b.Y}; }

}  // namespace

TPlannedShot PlanComputerShot(GameState& s) {
  ShuffleHoles(s);
  ShuffleBalls(s);
  return ChooseShot(s);
}

void ShuffleHoles(GameState& s) { Shuffle(s, s.Table.Holes, s.Table.HoleCount); }
void ShuffleBalls(GameState& s) { Shuffle(s, s.Table.Balls, s.Table.BallCount); }

TPlannedShot ChooseShot(GameState& s) {
  s.ChainDepth = 0;
  // Nothing moves while the computer plans: what can block a path is gathered once.
  const TObstacles obstacles = GatherObstacles(s);
  BuildPotList(s, obstacles);
  TChainSearch search(s, obstacles);
  TPlannedShot shot;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int e = 0; e < s.PotCount; ++e) {
      if (search.SearchPot(e, pass, shot)) return shot;
    }
  }
  return AttackShot(s);
}

TPlannedShot AttackShot(GameState& s) {
  const Table& t = s.Table;
  for (int c = 0; c < t.BallCount; ++c) {
    if (t.Balls[c].Team != s.ComputerTeam) continue;
    for (int h = 0; h < t.BallCount; ++h) {
      if (t.Balls[h].Team != s.HumanTeam) continue;
      const float tx = t.Balls[h].X + 10 - float(DrawBelow(s, kAttackSpread));
      const float ty = t.Balls[h].Y + 10 - float(DrawBelow(s, kAttackSpread));
      // The ball under attack does not block its own corridor.
      if (PathClear(s, Centre(t.Balls[c]), {tx, ty}, c, h, kNone)) return AimComputerShot(s, c, tx, ty, 0);
    }
  }
  return FallbackShot(s);
}

// The fallback runs no search over points on the wall lines: such a search could only ever admit a
// point the wall points never hold, so it never changed the shot, and the planner reads no wall
// points. With AimError 0 the drag can come out at exactly 0: the aim then stays on the ball's
// centre and Shoot releases the ball without motion, a miss.
TPlannedShot FallbackShot(GameState& s) {
  const float tx = float(50 - DrawBelow(s, kFallbackSpread));
  const float ty = float(50 - DrawBelow(s, kFallbackSpread));
  const Table& t = s.Table;
  for (int c = 0; c < t.BallCount; ++c) {
    if (t.Balls[c].Team == s.ComputerTeam) return AimComputerShot(s, c, tx, ty, kFallbackOffset);
  }
  return {};
}

TPlannedShot AimComputerShot(GameState& s, int ball, float tx, float ty, float offset) {
  TPlannedShot shot;
  shot.Ball = ball;
  shot.PressPoint = Centre(s.Table.Balls[ball]);
  const float dx = tx - shot.PressPoint.x, dy = ty - shot.PressPoint.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A target on the ball's centre gives no direction: the drag then stays on the ball.
  const float ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
  bool bank = false;
  for (int k = 0; k <= s.ChainDepth; ++k) bank = bank || s.StepChain[k].Bank;
  const int drag = DrawBelow(s, kDragSpread) + kBaseDrag + (bank ? kBankDrag : 0);
  const float d = float(drag) + offset + float(kDragPerStep * s.ChainDepth);
  shot.AimPoint = {shot.PressPoint.x - d * ux, shot.PressPoint.y - d * uy};
  if (s.AimError != 0) {
    const int n = int(s.AimError);
    shot.AimPoint.x += float(DrawBelow(s, n)) - s.AimError / 2;
    shot.AimPoint.y += float(DrawBelow(s, n)) - s.AimError / 2;
  }
  return shot;
}
