// Game states on which the computer plans its shot, shared by the planner's equivalence test and
// its benchmark: every level of every zone after its settle phase and during headless play, and
// tables built by hand to be as hard on the search as a table can be.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "tests/reference/shot_choice.h"

namespace planner_tables {

// A state just before PlanComputerShot: the computer has the turn and AimError is set.
struct PlanTable {
  std::string Name;
  bool Adversarial = false;
  std::unique_ptr<GameState> State;
};

// The difficulties and what NextTurn makes of them.
constexpr int kDifficultyCount = 3;
const char* DifficultyName(int difficulty);

// A fresh headless game: walls, wall points, zone 0 built in and zones 1 to 5 read from their
// files in runDir. Read once; later calls copy it.
std::unique_ptr<GameState> NewGame(const std::string& runDir);

// AimError for the difficulty, as NextTurn sets it before the plan.
void SetDifficulty(GameState& state, int difficulty);

// Level `level` laid out from `seed` and settled, handed to the computer as if the user had passed:
// one table per difficulty.
std::vector<PlanTable> SettledLevel(const GameState& game, int level, uint32_t seed);

// Plays level `level` headless from `seed` at `difficulty` until it ends, or until `maxPlans`
// computer plans were made: the user's shots are scripted mouse drags, the computer's are the
// game planner's, released by AnalyzTimerTimer. Every state the game planner planned on is
// handed to onPlan just before its plan.
void PlayLevel(const GameState& game, int level, int difficulty, uint32_t seed, int maxPlans,
               const std::function<void(const GameState&)>& onPlan);

// The tables above for every level of every zone: settled (all difficulties) and during play.
std::vector<PlanTable> RealisticTables(const GameState& game, int playPlansPerLevel);

// Tables built by hand: full tables with many open pots and no chain that completes, crowded paths,
// balls on the wall lines, hole target points on the wall lines, a full list of pots, a fallback
// with no drag at all, and random zone-like layouts with balls on wall lines and whole pixels.
std::vector<PlanTable> AdversarialTables(const GameState& game);

// The ways the computer can come to its shot, told from the reference's shot and the state it
// leaves behind.
enum class Way {
  StraightPotStruckStraight,
  OneWallPot,
  StrikerOffWall,
  ThroughOneBall,
  ThroughTwoBalls,
  Attack,
  Fallback,
  FallbackWithNoDrag,
  FullPotList,
};
constexpr int kWayCount = int(Way::FullPotList) + 1;
const char* WayName(Way way);
bool Reaches(Way way, const GameState& after, const reference::Shot& shot);

// Runs the game's planner and the reference on copies of `before` and names the first thing in
// which they differ: the shot (ball, PressPoint, AimPoint bit for bit), the generator's next
// draws, Balls and Holes record by record, ChainDepth, StepChain[0] and [1], PotCount and every
// PotList entry. Empty when the two agree in all of it.
std::string PlanDifference(const GameState& before);

}  // namespace planner_tables
