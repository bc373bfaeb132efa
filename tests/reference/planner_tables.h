// Game states on which the computer plans its shot, for the planner's tests, its equivalence test
// against the reference search and its benchmark: every level of every zone after its settle phase
// and during headless play, tables built by hand to be as hard on the search as a table can be,
// and the small tables the planner's own tests build in a few lines. PlanDifference holds the
// planner to the reference on any of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "tests/reference/plain_shot_choice.h"
#include "tests/support/plan_of.h"

namespace planner_tables {

// --- Tables built in a few lines ---------------------------------------------------------------

// An empty 790 x 520 table on the game's walls (20, 20, 770, 500): the computer plays `computer`
// and has the turn, BallClearance2 is as StartLevel leaves it (1594), AimError 0, the generator
// seeded with `seed`.
std::unique_ptr<GameState> EmptyTable(uint32_t seed = 1, Team computer = 0);

void AddHole(GameState& s, float x, float y, float radius);
void AddBumper(GameState& s, float x, float y, float radius);
// Appends a resting ball; returns its slot.
int AddBall(GameState& s, float x, float y, Team team);

struct TLayout {
  int HumanBalls = 12;
  int ComputerBalls = 12;
  int Holes = 4;
  int Bumpers = 2;
};

// Holes and bumpers with integer centres and radii as zones give them, then balls on free spots:
// ball centres at least 40 apart and clear of every hole's and bumper's reach, some of them exactly
// on a wall line or on whole pixels.
void RandomTable(GameState& s, std::mt19937& rng, const TLayout& layout);

// A level of the built-in zone: two holes of radius 38 and `perTeam` balls a side.
void ZoneZeroTable(GameState& s, std::mt19937& rng, int perTeam);

// A level (0 to 17) as the game's six zones lay it out (the layouts the asset generator writes
// into the zone files): their holes, bumpers and balls per side, the balls on random free spots.
void LevelTable(GameState& s, std::mt19937& rng, int level);

// The computer's balls behind a wall of bumpers that no straight or one-wall path crosses, the
// user's balls in the open among eight holes: every pass of the search runs to its end. The wall
// stands at x = fenceX (a random place from 170 to 230 when 0).
void FencedTable(GameState& s, std::mt19937& rng, int perTeam, int fenceX = 0);

// --- The game's levels and tables built to be hard on the search -------------------------------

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
std::vector<PlanTable> AdversarialTables();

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

// --- The planner against the reference -----------------------------------------------------------

// Runs the game's planner and the reference on copies of `before` and names the first thing in
// which they differ: the shot (ball, PressPoint, AimPoint bit for bit), the generator's next
// draws, Balls and Holes record by record, ChainDepth, StepChain[0] and [1], PotCount and every
// PotList entry. Empty when the two agree in all of it.
std::string PlanDifference(const GameState& before);

// The first field in which two steps differ, floats bit for bit; empty when they are the same.
std::string StepDifference(const ShotStep& a, const ShotStep& b);

}  // namespace planner_tables
