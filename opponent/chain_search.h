// The depth-first search for a chain of strikes that pots a HumanTeam ball: from the pot step in
// StepChain[0] back through HumanTeam balls to a striking ComputerTeam ball.
//
// It visits candidates and writes StepChain exactly as the reference search does, and decides every
// path with the plain float tests; what it saves is work whose outcome is known beforehand. Paths
// from one striker to the strike points of one target run in a few corridors, whose possible
// blockers are gathered once (and which are often proved blocked outright, opponent/obstacles.h);
// quick bounds decide most strikers without CanDrive (opponent/drive_bound.h); once a search from
// a target has failed twice, its strikers proved blocked every way are not tried again; steps that no
// ComputerTeam ball can drive are not followed below StepChain[1]; and pass 2 takes again the steps
// that pass 1 found driving each pot.
#pragma once

#include <cstdint>
#include <iterator>

#include "opponent/drive_bound.h"
#include "opponent/geometry.h"
#include "opponent/obstacles.h"
#include "opponent/planner_parts.h"

class TChainSearch {
 public:
  TChainSearch(TPlan& plan, const TObstacles& obstacles);

  // Searches for the step at StepChain[ChainDepth] that drives StepChain[ChainDepth - 1], and below
  // it `remaining` more HumanTeam steps before a ComputerTeam striker: straight strikes first, then
  // one-wall strikes, candidates in Balls order. On success the shot is aimed and StepChain holds the
  // chain; on failure ChainDepth is as it was and StepChain keeps the steps last written.
  bool SearchChain(int remaining, TPlannedShot& shot);

  // Pass `pass` for PotList[entry]: StepChain[0] = that entry, ChainDepth = 1, SearchChain(pass).
  bool SearchPot(int entry, int pass, TPlannedShot& shot);

 private:
  // The steps that drive a pot step are the same at pass 2 as at pass 1, where each of them has
  // already been followed down to a ComputerTeam striker in vain. Pass 1 writes down which
  // candidates passed, by ball and kind (0 straight, 1 + wall), for each entry as far as the record
  // holds; pass 2 takes those again without testing the others.
  static constexpr int kRecordCapacity = 8192;
  static constexpr int kRecordKinds = 1 + kWallCount;
  uint16_t record_[kRecordCapacity];
  int32_t recordStart_[kPotListCapacity + 1];  // by entry; valid for entries below recorded_
  int recordCount_ = 0;
  int recorded_ = 0;  // entries whose record is complete
  bool recordFull_ = false;
  int entry_ = 0;
  bool Replay(TPlannedShot& shot);

  // With the step at StepChain[ChainDepth] written: aims the striker at `aim` when no steps remain,
  // else searches the steps below it.
  bool Follow(int remaining, FloatPoint aim, TPlannedShot& shot);

  // The corridors of the paths from one ball (the striker) to the strike points of another (the
  // target): straight (kind 0), the first legs off each wall (1 to 4), the second legs (5 to 8).
  static constexpr int kStraight = 0;
  static int FirstLeg(int wall) { return 1 + wall; }
  static int SecondLeg(int wall) { return 5 + wall; }
  // What is known of a striker and target: whether the straight corridor and the corridors of
  // each wall are built yet, and which of them prove every path blocked. Corridors are built only
  // for strikes that pass the power test, or when a target's strikers are learnt.
  static constexpr uint16_t kStraightBuilt = 1;
  static constexpr uint16_t kStraightBlocked = 2;
  static uint16_t BankBuilt(int wall) { return uint16_t(4u << wall); }
  static uint16_t BankBlocked(int wall) { return uint16_t(64u << wall); }

  // Whether the straight corridor, or the corridors off a wall, prove every path blocked; builds
  // them first.
  bool StraightBlocked(int striker, int target);
  bool BankBlocked(int striker, int target, int wall);
  // Builds corridor `kind`; keeps its near set when it is not blocked.
  bool BuildBlocked(int striker, int target, int kind);
  // The objects that can come near a path of a corridor that is not blocked.
  TObstacleSet Near(int striker, int target, int kind);
  TCorridor Build(int striker, int target, int kind) const;

  bool StraightClear(const ShotStep& prev, const TDriveBound& bound, int striker);
  // TryBankStep from the striker toward prev's strike point, with the wall's corridors when they
  // hold or with every object otherwise.
  bool TryBank(const ShotStep& prev, const TDriveBound& bound, int striker, int wall, bool corridors,
               ShotStep& step);

  // Once searches from a target have failed twice, the strikers of a team that are not proved
  // blocked every way (all their corridors are built then): later searches from that target, whose
  // strike points lie inside all four walls, try only these.
  struct TStrikers {
    uint8_t Failures = 0;
    bool Known = false;
    uint64_t Live[(kMaxBalls + 63) / 64] = {};
  };
  void LearnStrikers(int target, int team);

  TPlan& plan_;
  const TObstacles& obstacles_;
  TStrikers strikers_[kMaxBalls][2];  // by target and team
  // HumanTeam balls that no ComputerTeam ball can drive, whichever way they are sent: every strike
  // point of theirs lies inside all four walls and their learnt ComputerTeam strikers are none. A
  // step of theirs leads to no shot, so below StepChain[1], whose last content the plan leaves
  // behind, the search does not try them.
  uint64_t undrivable_[(kMaxBalls + 63) / 64] = {};
  float heaviest_ = 0;                    // the largest Mass of a ball, or 0 when some Mass is not positive
  float lightest_ = 0;                    // the smallest, likewise
  bool ballInside_[kMaxBalls][4];         // the ball's centre lies strictly on the table's side of the wall
  bool ballOnLine_[kMaxBalls][4];         // the ball's centre lies on the wall line
  bool deepInside_[kMaxBalls];            // every strike point of the ball lies inside all four walls
  uint16_t known_[kMaxBalls][kMaxBalls];  // by striker and target
  // The near sets of corridors that are not blocked, as many as fit, by a hash of striker, target
  // and kind; a set is valid while its key matches.
  static constexpr int kNearCacheSize = 1024;
  int32_t nearKey_[kNearCacheSize];
  uint64_t nearSet_[kNearCacheSize][std::size(TObstacleSet{}.Words)];
};
