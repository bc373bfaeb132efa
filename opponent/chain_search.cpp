/*
 * Finds chains of shots for the computer's planner. Each step drives a ball, straight or off a
 * wall, onto the strike point of the step before it; the chain starts from a plan.Memory.PotList
 * entry and ends with a computer-team ball aimed by AimComputerShot. SearchChain tries candidates
 * straight first, then off the walls, recursing through Follow while it writes
 * plan.Memory.StepChain and ChainDepth. What it learns is kept for the life of the object:
 * corridor verdicts in known_, near-obstacle sets in a hashed cache, the live strikers of targets
 * searched in vain, and a pass-1 record of the steps that reached each entry, which pass 2
 * replays. All of it rests on the ball positions read in the constructor.
 */
#include "opponent/chain_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "opponent/drag.h"
#include "opponent/drive_bound.h"
#include "opponent/geometry.h"

namespace {

// A strike point lies 40 from its ball's centre; the spread covers the rounding of the direction.
constexpr float kStrikeSpread = kStrikeOffset + 0.01f;
constexpr int kCorridorKinds = 9;

// Packs a corridor into one integer. For example, striker 2, target 5 and kind 3 give (2 *
// kMaxBalls + 5) * 9 + 3. Keys are distinct while target < kMaxBalls and kind < kCorridorKinds.
int32_t NearKey(int striker, int target, int kind) {
  return (striker * kMaxBalls + target) * kCorridorKinds + kind;
}
// Different keys can share a slot. nearKey_ stores the key beside the set, so a collision only
// evicts the older entry and forces a rebuild; it never returns the wrong set.
uint32_t NearSlot(int32_t key, int size) { return uint32_t(key) * 2654435761u % uint32_t(size); }

// How far p lies inside the nearest wall line.
float Depth(const FloatRect& w, FloatPoint p) {
  // Negative when p lies outside any wall line.
  return std::fmin(std::fmin(p.x - w.left, w.right - p.x), std::fmin(p.y - w.top, w.bottom - p.y));
}

}  // namespace

TChainSearch::TChainSearch(TPlan& plan, const TObstacles& o) : plan_(plan), obstacles_(o) {
  const Table& t = plan.Table;
  for (int b = 0; b < t.BallCount; ++b) {
    const Ball& ball = t.Balls[b];
    for (int w = 0; w < kWallCount; ++w) {
      ballInside_[b][w] = Inside(t.Walls, w, Centre(ball));
      ballOnLine_[b][w] = OnLine(t.Walls, w, Centre(ball));
    }
    deepInside_[b] = Depth(t.Walls, Centre(ball)) > kStrikeSpread;
  }
  // The quick answers before CanDrive weigh the heaviest and the lightest possible striker; they are
  // left out when a mass is not a positive number.
  bool massesPositive = true;
  // With no balls, massesPositive stays true and the bounds stay at 0 and INFINITY.
  float heaviest = 0, lightest = INFINITY;
  for (int b = 0; b < t.BallCount; ++b) {
    const float mass = t.Balls[b].Mass;
    massesPositive = massesPositive && std::isfinite(mass) && mass > 0;
    heaviest = std::fmax(heaviest, mass);
    lightest = std::fmin(lightest, mass);
  }
  heaviest_ = massesPositive ? heaviest : 0;
  lightest_ = massesPositive ? lightest : 0;
  // A zero in known_ means no corridor is built yet. -1 marks an empty cache slot, because real
  // keys are never negative.
  std::memset(known_, 0, sizeof known_);
  std::fill(std::begin(nearKey_), std::end(nearKey_), -1);
}

TCorridor TChainSearch::Build(int striker, int target, int kind) const {
  const Table& t = plan_.Table;
  const FloatPoint from = Centre(t.Balls[striker]), to = Centre(t.Balls[target]);
  TObstacleSet exempt;
  // The striker never blocks its own corridor.
  exempt.Add(obstacles_.Ball(striker));
  if (kind == kStraight) {
    return BuildCorridor(obstacles_, t.Walls, from, to, kStrikeSpread, kNoClip, exempt, striker);
  }
  // The first leg lies on the line from the striker to the strike point's mirror image, the second
  // on the mirror image of that line; each only on the table's side of the wall line.
  if (kind < SecondLeg(0)) {
    const int wall = kind - FirstLeg(0);
    return BuildCorridor(obstacles_, t.Walls, from, Mirror(t.Walls, wall, to), kStrikeSpread, wall, exempt,
                         striker);
  }
  const int wall = kind - SecondLeg(0);
  return BuildCorridor(obstacles_, t.Walls, Mirror(t.Walls, wall, from), to, kStrikeSpread, wall, exempt);
}

bool TChainSearch::BuildBlocked(int striker, int target, int kind) {
  const TCorridor c = Build(striker, target, kind);
  // Only clear corridors fill the near cache. Near is asked for only after the blocked test has
  // passed.
  if (!c.Blocked) {
    const int32_t key = NearKey(striker, target, kind);
    const uint32_t slot = NearSlot(key, kNearCacheSize);
    nearKey_[slot] = key;
    std::memcpy(nearSet_[slot], c.Near.Words, sizeof nearSet_[slot]);
  }
  return c.Blocked;
}

bool TChainSearch::StraightBlocked(int striker, int target) {
  // Each pair of balls keeps a built flag and a blocked flag per corridor, so each corridor is
  // built at most once per search object.
  uint16_t& known = known_[striker][target];
  if (!(known & kStraightBuilt)) {
    known |= kStraightBuilt | (BuildBlocked(striker, target, kStraight) ? kStraightBlocked : 0);
  }
  return known & kStraightBlocked;
}

bool TChainSearch::BankBlocked(int striker, int target, int wall) {
  uint16_t& known = known_[striker][target];
  if (!(known & BankBuilt(wall))) {
    // The second leg is built only when the first is clear; either leg blocked marks the whole
    // bank blocked.
    const bool blocked =
        BuildBlocked(striker, target, FirstLeg(wall)) || BuildBlocked(striker, target, SecondLeg(wall));
    known |= BankBuilt(wall) | (blocked ? BankBlocked(wall) : 0);
  }
  return known & BankBlocked(wall);
}

TObstacleSet TChainSearch::Near(int striker, int target, int kind) {
  const int32_t key = NearKey(striker, target, kind);
  const uint32_t slot = NearSlot(key, kNearCacheSize);
  TObstacleSet set;
  if (nearKey_[slot] == key) {
    std::memcpy(set.Words, nearSet_[slot], sizeof set.Words);
  } else {
    set = Build(striker, target, kind).Near;
    nearKey_[slot] = key;
    std::memcpy(nearSet_[slot], set.Words, sizeof nearSet_[slot]);
  }
  return set;
}

bool TChainSearch::StraightClear(const ShotStep& prev, const TDriveBound& bound, int striker) {
  const Table& t = plan_.Table;
  // A verdict learnt earlier rejects the ball before the drive bound is even asked.
  if (known_[striker][prev.Mover] & kStraightBlocked) return false;  // learnt earlier
  const FloatPoint centre = Centre(t.Balls[striker]);
  // The corridor is built only after the bound accepts the ball. ClearOf then checks the cached
  // near obstacles along the path from the centre to the strike point.
  return bound.Drives(t, prev, striker, centre) && !StraightBlocked(striker, prev.Mover) &&
         ClearOf(obstacles_, Near(striker, prev.Mover, kStraight), centre, {prev.StrikeX, prev.StrikeY});
}

bool TChainSearch::TryBank(const ShotStep& prev, const TDriveBound& bound, int striker, int wall,
                           bool corridors, ShotStep& step) {
  const Table& t = plan_.Table;
  const Ball& ball = t.Balls[striker];
  const FloatPoint strike{prev.StrikeX, prev.StrikeY};
  FloatPoint bank;
  if (!BankPoint(t.Walls, wall, ball, strike, bank) || !bound.Drives(t, prev, striker, bank)) return false;
  const FloatPoint centre = Centre(ball);
  // Without corridors (ball or strike point beyond the wall line), every obstacle but the striker
  // is tested along both legs, and nothing is cached.
  if (corridors) {
    if (BankBlocked(striker, prev.Mover, wall) ||
        !ClearOf(obstacles_, Near(striker, prev.Mover, FirstLeg(wall)), centre, bank) ||
        !ClearOf(obstacles_, Near(striker, prev.Mover, SecondLeg(wall)), bank, strike)) {
      return false;
    }
  } else {
    TObstacleSet others = obstacles_.All;
    others.Remove(obstacles_.Ball(striker));
    if (!ClearOf(obstacles_, others, centre, bank) || !ClearOf(obstacles_, others, bank, strike)) {
      return false;
    }
  }
  step = BankStep(ball, striker, bank, strike);
  return true;
}

void TChainSearch::LearnStrikers(int target, int team) {
  const Table& t = plan_.Table;
  TStrikers& strikers = strikers_[target][team];
  strikers.Known = true;
  for (int c = 0; c < t.BallCount; ++c) {
    if (t.Balls[c].Team != team || c == target) continue;
    bool blocked = StraightBlocked(c, target);
    // A ball on a wall line has no bank off it (BankPoint refuses it).
    for (int w = 0; w < kWallCount && blocked; ++w) {
      // The loop runs only while the ball is still blocked. A ball beyond a wall line gets false
      // for that wall, so it stays live, because corridors cannot judge it there.
      blocked = ballOnLine_[c][w] || (ballInside_[c][w] && BankBlocked(c, target, w));
    }
    if (!blocked) strikers.Live[c >> 6] |= uint64_t(1) << (c & 63);
  }
  bool none = true;
  for (uint64_t word : strikers.Live) none = none && word == 0;
  // A target is marked undrivable when no computer ball can reach it and it lies deeper than
  // kStrikeSpread inside every wall line.
  if (none && team == plan_.ComputerTeam && deepInside_[target]) {
    undrivable_[target >> 6] |= uint64_t(1) << (target & 63);
  }
}

bool TChainSearch::Follow(int remaining, FloatPoint aim, TPlannedShot& shot) {
  TPlan& plan = plan_;
  if (remaining == 0) {
    // The step just written drives a computer ball: it is aimed at the strike point or at the bank
    // point.
    shot = AimComputerShot(plan, plan.Memory.StepChain[plan.Memory.ChainDepth].Mover, aim.x, aim.y, 0);
    return true;
  }
  plan.Memory.ChainDepth += 1;
  if (SearchChain(remaining - 1, shot)) return true;
  // Restoring the depth lets the next candidate overwrite the same StepChain slot.
  plan.Memory.ChainDepth -= 1;
  return false;
}

bool TChainSearch::SearchPot(int entry, int pass, TPlannedShot& shot) {
  TPlan& plan = plan_;
  plan.Memory.StepChain[0] = plan.Memory.PotList[entry];
  plan.Memory.ChainDepth = 1;
  entry_ = entry;
  // Entries are recorded strictly in order: recorded_ counts the entries whose record is complete,
  // and the next one starts where the record now ends.
  if (pass == 1 && entry == recorded_ && !recordFull_) recordStart_[entry] = recordCount_;
  // Pass 2 replays only the entries recorded completely in pass 1; the others search with
  // remaining equal to pass.
  const bool found = pass == 2 && entry < recorded_ ? Replay(shot) : SearchChain(pass, shot);
  // A pass-1 search that ends without a shot has written down every step that drove the entry.
  if (pass == 1 && !found && entry == recorded_ && !recordFull_) {
    // Only a search that found nothing counts as complete. A found shot returns before its later
    // candidates are written, so that entry stays unrecorded.
    recorded_ = entry + 1;
    recordStart_[recorded_] = recordCount_;
  }
  return found;
}

bool TChainSearch::Replay(TPlannedShot& shot) {
  TPlan& plan = plan_;
  const Table& t = plan.Table;
  const ShotStep& prev = plan.Memory.StepChain[0];
  const FloatPoint strike{prev.StrikeX, prev.StrikeY};
  for (int r = recordStart_[entry_]; r < recordStart_[entry_ + 1]; ++r) {
    // Kind 0 is straight and 1 + w is a bank off wall w. For example, c = 3 banked off wall 2 was
    // stored as kRecordKinds * 3 + 3.
    const int c = record_[r] / kRecordKinds, kind = record_[r] % kRecordKinds;
    ShotStep& step = plan.Memory.StepChain[1];
    FloatPoint aim = strike;
    if (kind == 0) {
      step = StraightStep(t, c, strike);
    } else {
      FloatPoint bank;
      // The bank point was found when this step was recorded on the same table, so the result is
      // not tested again.
      BankPoint(t.Walls, kind - 1, t.Balls[c], strike, bank);
      step = BankStep(t.Balls[c], c, bank, strike);
      aim = bank;
    }
    // The replayed step already passed its bound and corridor tests. The search goes on for two
    // more steps below it, as SearchChain(2) would have.
    if (Follow(2, aim, shot)) return true;
  }
  return false;
}

bool TChainSearch::SearchChain(int remaining, TPlannedShot& shot) {
  TPlan& plan = plan_;
  const Table& t = plan.Table;
  const ShotStep& prev = plan.Memory.StepChain[plan.Memory.ChainDepth - 1];
  // Every step but the last drives a user-side ball into the one before it.
  const int team = remaining > 0 ? plan.HumanTeam : plan.ComputerTeam;
  const FloatPoint strike{prev.StrikeX, prev.StrikeY};
  const TDriveBound bound(prev, t, heaviest_, lightest_);
  bool strikeInside[kWallCount];
  bool allInside = true;
  for (int w = 0; w < kWallCount; ++w) {
    strikeInside[w] = Inside(t.Walls, w, strike);
    allInside = allInside && strikeInside[w];
  }
  // The candidates: every ball of the team but the target, or those not yet proved blocked.
  uint64_t candidates[(kMaxBalls + 63) / 64] = {};
  const TStrikers& strikers = strikers_[prev.Mover][team];
  // The learnt list stands only when the strike point lies inside every wall line, the case
  // LearnStrikers judged.
  const bool learnt = allInside && strikers.Known;
  if (learnt) {
    std::memcpy(candidates, strikers.Live, sizeof candidates);
  } else {
    for (int c = 0; c < t.BallCount; ++c) {
      if (t.Balls[c].Team == team && c != prev.Mover) candidates[c >> 6] |= uint64_t(1) << (c & 63);
    }
  }
  // Before the last user ball is chosen, balls no computer ball can drive are dropped.
  if (plan.Memory.ChainDepth >= 2 && remaining == 1) {
    for (int word = 0; word < int(std::size(candidates)); ++word) candidates[word] &= ~undrivable_[word];
  }
  // Records only the direct strikers of the entry being recorded. Remaining 1 at depth 1 happens
  // only in pass 1.
  const bool recording = plan.Memory.ChainDepth == 1 && remaining == 1 && entry_ == recorded_ && !recordFull_;
  auto record = [&](int c, int kind) {
    if (!recording || recordFull_) return;
    // Once the record is full, recording stops for good and no later entry is marked complete.
    if (recordCount_ == kRecordCapacity) {
      recordFull_ = true;
      return;
    }
    record_[recordCount_++] = uint16_t(kRecordKinds * c + kind);
  };
  for (int word = 0; word < int(std::size(candidates)); ++word) {
    for (uint64_t bits = candidates[word]; bits != 0; bits &= bits - 1) {
      // countr_zero gives the lowest set bit and bits &= bits - 1 clears it. For example, 0b1010
      // in word 1 yields c = 65, then 67.
      const int c = 64 * word + std::countr_zero(bits);
      if (!StraightClear(prev, bound, c)) continue;
      record(c, 0);
      plan.Memory.StepChain[plan.Memory.ChainDepth] = StraightStep(t, c, strike);
      if (Follow(remaining, strike, shot)) return true;
    }
  }
  for (int word = 0; word < int(std::size(candidates)); ++word) {
    for (uint64_t bits = candidates[word]; bits != 0; bits &= bits - 1) {
      const int c = 64 * word + std::countr_zero(bits);
      // The corridors off a wall hold only while the ball and the strike point lie on the table's
      // side of its line, so that the bank point lies between the ball and the strike point's mirror
      // image.
      const uint16_t known = known_[c][prev.Mover];
      for (int w = 0; w < kWallCount; ++w) {
        const bool corridors = strikeInside[w] && ballInside_[c][w];
        // Skipping is allowed only when corridors apply; without them a blocked bit says nothing
        // about this path.
        if (corridors && (known & BankBlocked(w))) continue;  // learnt earlier
        ShotStep& step = plan.Memory.StepChain[plan.Memory.ChainDepth];
        if (!TryBank(prev, bound, c, w, corridors, step)) continue;
        record(c, 1 + w);
        if (Follow(remaining, {step.HeadX, step.HeadY}, shot)) return true;
      }
    }
  }
  // A target searched in vain a second time has its strikers learnt.
  if (allInside && !learnt && ++strikers_[prev.Mover][team].Failures >= 2) LearnStrikers(prev.Mover, team);
  return false;
}
