/*
 * Chooses the computer's shot with plain loops over the game state. PlanComputerShot shuffles
 * Holes, then Balls, and builds PotList from the human team's straight and one-wall pots. A
 * depth-first search then puts each pot first in StepChain and looks for a computer-team striker
 * that reaches it through 0, then 1, then 2 human-team balls. Failing that, AttackShot aims a
 * computer ball near a human ball, and FallbackShot aims at a random point. Every Draw takes from
 * state.Random, so the order of calls fixes the result, and PotList, PotCount, StepChain and
 * ChainDepth are left in state.
 */
#include "tests/reference/plain_shot_choice.h"

#include <cmath>
#include <utility>

#include "tests/reference/shot_geometry.h"

namespace reference {

namespace {

// Each swap takes two draws, so shuffling a non-empty array uses 200 draws.
constexpr int32_t kShuffleSwaps = 100;
constexpr int32_t kRimPoints = 9;  // a hole's centre and its eight rim points
constexpr int32_t kPasses = 3;     // chains with 0, 1 or 2 balls between striker and pot ball

constexpr int32_t kAttackSpread = 21;  // the attack aims within 10 px of the user's ball
// The offset is this reach minus a draw of 0..20: a draw of 0 gives +10 and a draw of 20 gives
// -10.
constexpr float kAttackReach = 10.0f;
// The fallback target is the reach minus 0..99 on each axis, which gives -49..50.
constexpr int32_t kFallbackSpread = 100;
constexpr float kFallbackReach = 50.0f;
// This is added to the drag: with no bank at depth 0 the drag is 75 + (0..49) - 120, so from -45
// to 4.
constexpr float kFallbackOffset = -120.0f;

constexpr int32_t kDragSpread = 50;
constexpr float kBaseDrag = 75.0f;
constexpr float kBankDrag = 50.0f;
constexpr float kDragPerChainStep = 10.0f;

// r mod n, with no draw when n is 0.
int32_t Draw(GameState& state, int32_t n) {
  // Returning early takes no draw, so an empty array or a zero aim error leaves the generator
  // where it was; otherwise the draw mod n gives 0..n-1 for a non-negative draw.
  if (n == 0) return 0;
  return state.Random.Next() % n;
}

// Exchanges whole records i and j of array, 100 times, as the game's random generator picks them.
template <typename Record>
void Shuffle(GameState& state, Record* array, int32_t n) {
  for (int32_t k = 0; k < kShuffleSwaps; ++k) {
    const int32_t i = Draw(state, n);
    const int32_t j = Draw(state, n);
    std::swap(array[i], array[j]);
  }
}

FloatPoint Centre(const Ball& b) { return FloatPoint{b.X, b.Y}; }

// Appends step to PotList while there is room; a full list keeps what it holds.
bool AppendPot(GameState& state, const ShotStep& step) {
  // A full list refuses the step and returns false, and BuildPotList then skips the shortest-first
  // swap.
  if (state.Planner.PotCount >= kPotListCapacity) return false;
  state.Planner.PotList[state.Planner.PotCount] = step;
  state.Planner.PotCount += 1;
  return true;
}

}  // namespace

namespace {

// The step just written at ChainDepth: with balls still to place, search below it; with none, it is
// the striker's, sent at aim.
bool FollowStep(GameState& state, int32_t remaining, int32_t striker, FloatPoint aim, Shot& shot) {
  if (remaining > 0) {
    // Going one slot deeper makes SearchChain read this step as its prev. On failure the depth is
    // restored, so the caller's next candidate overwrites the same slot.
    state.Planner.ChainDepth += 1;
    if (SearchChain(state, remaining - 1, shot)) return true;
    state.Planner.ChainDepth -= 1;
    return false;
  }
  // The chain is complete here, and ChainDepth stays at this slot so that the aim's bank scan
  // covers every step.
  AimComputerShot(state, striker, aim.x, aim.y, 0, shot);
  shot.FoundBy = Strategy::Chain;
  return true;
}

}  // namespace

Shot PlanComputerShot(GameState& state) {
  ShuffleHoles(state);
  ShuffleBalls(state);
  return ChooseShot(state);
}

void ShuffleHoles(GameState& state) { Shuffle(state, state.Table.Holes, state.Table.HoleCount); }

void ShuffleBalls(GameState& state) { Shuffle(state, state.Table.Balls, state.Table.BallCount); }

Shot ChooseShot(GameState& state) {
  Shot shot;
  // Resetting the depth before BuildPotList means an empty pot list leaves depth 0 for the
  // attack's aim.
  state.Planner.ChainDepth = 0;
  BuildPotList(state);
  // pass is the number of human-team balls between the pot ball and the striker; every pot is
  // tried with 0 before any with 1, so shorter chains are found first.
  for (int32_t pass = 0; pass < kPasses; ++pass) {
    for (int32_t i = 0; i < state.Planner.PotCount; ++i) {
      state.Planner.StepChain[0] = state.Planner.PotList[i];
      state.Planner.ChainDepth = 1;
      if (SearchChain(state, pass, shot)) return shot;
    }
  }
  AttackShot(state, shot);
  return shot;
}

void BuildPotList(GameState& state) {
  const Table& t = state.Table;
  state.Planner.PotCount = 0;

  // Straight pots; the shortest found so far is kept at the front.
  for (int32_t b = 0; b < t.BallCount; ++b) {
    if (t.Balls[b].Team != state.Match.HumanTeam) continue;
    for (int32_t h = 0; h < t.HoleCount; ++h) {
      for (int32_t k = 0; k < kRimPoints; ++k) {
        const FloatPoint p{t.Holes[h].RimX[k], t.Holes[h].RimY[k]};
        if (!PathClear(state, Centre(t.Balls[b]), p, b, kNone, h)) continue;
        if (!AppendPot(state, StraightStep(state, b, p))) continue;
        ShotStep& added = state.Planner.PotList[state.Planner.PotCount - 1];
        // Only the front is kept shortest, and the rest stay in the order found: lengths 30 then
        // 20 give [20, 30], and a third entry of 25 stays last.
        if (added.Length < state.Planner.PotList[0].Length) std::swap(added, state.Planner.PotList[0]);
      }
    }
  }

  // One-wall pots, in the order found.
  for (int32_t b = 0; b < t.BallCount; ++b) {
    if (t.Balls[b].Team != state.Match.HumanTeam) continue;
    for (int32_t h = 0; h < t.HoleCount; ++h) {
      for (int32_t k = 0; k < kRimPoints; ++k) {
        const FloatPoint p{t.Holes[h].RimX[k], t.Holes[h].RimY[k]};
        for (int32_t w = 0; w < kWallCount; ++w) {
          ShotStep step;
          if (TryBankStep(state, w, b, p, nullptr, h, step)) AppendPot(state, step);
        }
      }
    }
  }
}

bool SearchChain(GameState& state, int32_t remaining, Shot& shot) {
  const Table& t = state.Table;
  const ShotStep prev = state.Planner.StepChain[state.Planner.ChainDepth - 1];
  // Balls that still pass the hit on belong to the human team; the last ball, with remaining 0, is
  // the computer's striker.
  const int32_t team = remaining > 0 ? state.Match.HumanTeam : state.Match.ComputerTeam;
  // Each new ball must reach the point at which prev's ball is struck.
  const FloatPoint target{prev.StrikeX, prev.StrikeY};

  // Straight strikes.
  for (int32_t s = 0; s < t.BallCount; ++s) {
    // The ball that moves in prev cannot also be the one striking it.
    if (t.Balls[s].Team != team || s == prev.Mover) continue;
    if (!PathClear(state, Centre(t.Balls[s]), target, s, kNone, kNone)) continue;
    if (!CanDrive(state, prev, s, Centre(t.Balls[s]))) continue;
    state.Planner.StepChain[state.Planner.ChainDepth] = StraightStep(state, s, target);
    if (FollowStep(state, remaining, s, target, shot)) return true;
  }

  // One-wall strikes, only once every straight strike failed.
  for (int32_t s = 0; s < t.BallCount; ++s) {
    if (t.Balls[s].Team != team || s == prev.Mover) continue;
    for (int32_t w = 0; w < kWallCount; ++w) {
      // TryBankStep fills this slot directly, and a wall that fails leaves the slot for the next
      // try.
      ShotStep& step = state.Planner.StepChain[state.Planner.ChainDepth];
      if (!TryBankStep(state, w, s, target, &prev, kNone, step)) continue;
      if (FollowStep(state, remaining, s, FloatPoint{step.HeadX, step.HeadY}, shot)) return true;
    }
  }
  return false;
}

void AttackShot(GameState& state, Shot& shot) {
  const Table& t = state.Table;
  for (int32_t c = 0; c < t.BallCount; ++c) {
    if (t.Balls[c].Team != state.Match.ComputerTeam) continue;
    for (int32_t h = 0; h < t.BallCount; ++h) {
      if (t.Balls[h].Team != state.Match.HumanTeam) continue;
      // Each tried pair takes two draws even when its path is blocked, so the number of draws
      // depends on how many pairs fail first.
      const float tx = t.Balls[h].X + kAttackReach - float(Draw(state, kAttackSpread));
      const float ty = t.Balls[h].Y + kAttackReach - float(Draw(state, kAttackSpread));
      if (PathClear(state, Centre(t.Balls[c]), FloatPoint{tx, ty}, c, h, kNone)) {
        AimComputerShot(state, c, tx, ty, 0, shot);
        shot.FoundBy = Strategy::Attack;
        return;
      }
    }
  }
  FallbackShot(state, shot);
}

void FallbackShot(GameState& state, Shot& shot) {
  const Table& t = state.Table;
  // The target is drawn before the loop, so both draws happen even with no computer ball. Only the
  // first computer-team ball is aimed, and with none the shot keeps what it held.
  const float tx = kFallbackReach - float(Draw(state, kFallbackSpread));
  const float ty = kFallbackReach - float(Draw(state, kFallbackSpread));
  for (int32_t c = 0; c < t.BallCount; ++c) {
    if (t.Balls[c].Team != state.Match.ComputerTeam) continue;
    AimComputerShot(state, c, tx, ty, kFallbackOffset, shot);
    shot.FoundBy = Strategy::Fallback;
    return;
  }
}

void AimComputerShot(GameState& state, int32_t ball, float tx, float ty, float offset, Shot& shot) {
  const Ball& b = state.Table.Balls[ball];
  shot.Ball = ball;
  shot.PressPoint = FloatPoint{b.X, b.Y};

  const float dx = tx - shot.PressPoint.x;
  const float dy = ty - shot.PressPoint.y;
  // ux and uy form the unit vector from the ball toward the target; the aim point is set d behind
  // the ball, on the opposite side, like a pull-back drag.
  const float length = std::sqrt(dx * dx + dy * dy);
  const float ux = dx / length;
  const float uy = dy / length;

  bool bank = false;
  // A bank step in any slot from 0 to ChainDepth adds kBankDrag.
  for (int32_t i = 0; i <= state.Planner.ChainDepth; ++i) {
    if (state.Planner.StepChain[i].Bank) bank = true;
  }

  // For example, with no bank at depth 2 and a draw of 20: 20 + 75 + 0 + 0 + 20 = 115 px.
  const float d = float(Draw(state, kDragSpread)) + kBaseDrag + (bank ? kBankDrag : 0.0f) + offset +
                  kDragPerChainStep * float(state.Planner.ChainDepth);
  shot.AimPoint = FloatPoint{shot.PressPoint.x - d * ux, shot.PressPoint.y - d * uy};

  if (state.PlannerSettings.AimError != 0) {
    const int32_t n = int32_t(state.PlannerSettings.AimError);
    // Each axis moves by a draw of 0..n-1 minus half the error, so an AimError of 10 gives -5..+4;
    // x is drawn before y.
    shot.AimPoint.x += float(Draw(state, n)) - state.PlannerSettings.AimError / 2;
    shot.AimPoint.y += float(Draw(state, n)) - state.PlannerSettings.AimError / 2;
  }
}

}  // namespace reference
