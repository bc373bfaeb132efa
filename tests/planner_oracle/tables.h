// Tables for the planner's tests and its speed measurement: hand-placed ones built in a few lines,
// random legal layouts, zone-like levels, and fenced layouts where no chain completes and the search
// explores every pass.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "state/game_state.h"

namespace planner_tables {

// An empty 790 x 520 table: walls (20, 20, 770, 500), BallClearance2 1594, HumanTeam 1,
// ComputerTeam 0, AimError 0, the generator seeded with `seed`.
std::unique_ptr<GameState> EmptyTable(uint32_t seed = 1);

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

}  // namespace planner_tables
