// Level setup: scattering both teams' balls on random free cells of a coarse grid, the free-cell
// test, and turning the zone's holes live once the scattered balls have settled.
//
// While a level settles, Holes is empty and Bumpers holds the zone's holes, then its bumpers, so
// the scattered balls bounce off the holes instead of falling in. MakeHolesLive ends that.
#pragma once

#include "match/order_list.h"
#include "platform/random.h"
#include "state/match.h"
#include "state/records.h"
#include "state/table.h"

// The free-cell list of one layout starts this small and doubles as cells are added.
constexpr int kFreeCellsCapacity = 100;

// ScatterBalls places at most this many balls per team, so both teams fit into Balls.
constexpr int kMaxBallsPerTeam = kMaxBalls / 2;

// Places n balls of team 0 in Balls[0..n-1] and n of team 1 in Balls[n..2n-1], each on a random
// free cell with a random velocity; BallsLeft becomes (n, n). Raises "Too many balls per team!"
// before it draws or changes anything when n > kMaxBallsPerTeam. When the free cells run out it
// raises "Error position!" and keeps the balls placed so far.
void ScatterBalls(Table& table, TMatch& match, platform::Random& random, int n);

// Whether a ball centred at (x, y) would lie beyond a wall or reach into a hole or bumper. A point
// exactly at a hole's or bumper's reach (radius + 20) is free.
bool CellBlocked(const Table& table, float x, float y);

// Rebuilds Holes and Bumpers from `zone`, the current level's: its holes into Holes, its bumpers
// into Bumpers, each in zone order.
void MakeHolesLive(Table& table, const ZoneDef& zone);

// The first half of ScatterBalls, open to tests: adds every free grid cell to cells, column by
// column, drawing four random numbers per cell for the sub-pixel point it tests.
void CollectFreeCells(const Table& table, platform::Random& random, POrderList<HPos>& cells);
