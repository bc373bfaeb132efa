/*
 * Builds GameState tables for the planner tests and its timing tool. The randomness for placing
 * objects comes from the caller's mt19937, so a layout can be rebuilt from its seed. Builders add
 * holes and bumpers first, then balls, so ball spots can be checked against the reach of every
 * hole and bumper. Each placement retries a bounded number of times and then gives up without an
 * error, so a crowded table can end up with fewer balls, holes or bumpers than were asked for.
 */
#include "tests/planner_oracle/tables.h"

#include <algorithm>

#include "assets/gen/zones.h"
#include "table/table_objects.h"

namespace planner_tables {
namespace {

int Uniform(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
float UniformF(std::mt19937& rng, float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(rng);
}

// 1600 is 40 squared, so ball centres stay at least 40 apart; Reach2 is compared with a squared
// distance in the same way.
bool FreeSpot(const GameState& s, float x, float y) {
  const Table& t = s.Table;
  for (int k = 0; k < t.BallCount; ++k) {
    const float dx = t.Balls[k].X - x, dy = t.Balls[k].Y - y;
    if (dx * dx + dy * dy < 1600) return false;
  }
  for (int k = 0; k < t.HoleCount; ++k) {
    const float dx = t.Holes[k].X - x, dy = t.Holes[k].Y - y;
    if (dx * dx + dy * dy < t.Holes[k].Reach2) return false;
  }
  for (int k = 0; k < t.BumperCount; ++k) {
    const float dx = t.Bumpers[k].X - x, dy = t.Bumpers[k].Y - y;
    if (dx * dx + dy * dy < t.Bumpers[k].Reach2) return false;
  }
  return true;
}

// A ball centre somewhere in [x0, x1] x [y0, y1]: on a whole pixel, on a wall line, or anywhere.
bool PlaceBall(GameState& s, std::mt19937& rng, Team team, float x0, float x1, float y0, float y1) {
  const TWalls& w = s.Table.Walls;
  for (int attempt = 0; attempt < 400; ++attempt) {
    float x = UniformF(rng, x0, x1), y = UniformF(rng, y0, y1);
    // Each of cases 0, 1 and 2 occurs with a chance of 1 in 10. The snapped point is checked
    // against the box again below: for a human ball in FencedTable with x0 = 254, an x below the
    // table's midline snaps to the left wall at 20, falls outside the box and is retried.
    switch (Uniform(rng, 0, 9)) {
      case 0:
        x = float(int(x)), y = float(int(y));
        break;
      case 1:
        x = x < (w.left + w.right) / 2 ? w.left : w.right;
        break;
      case 2:
        y = y < (w.top + w.bottom) / 2 ? w.top : w.bottom;
        break;
      default:
        break;
    }
    if (x < x0 || x > x1 || y < y0 || y > y1 || !FreeSpot(s, x, y)) continue;
    AddBall(s, x, y, team);
    return true;
  }
  return false;
}

void AddRound(GameState& s, std::mt19937& rng, bool hole) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Radius runs from 15 to 45, and the centre lies anywhere from 20 to 770 by 20 to 500, the
    // wall lines that EmptyTable sets.
    const int r = Uniform(rng, 15, 45);
    int x = Uniform(rng, 20, 770), y = Uniform(rng, 20, 500);
    // Now and then a hole whose rim point lies exactly on a wall line.
    if (hole && Uniform(rng, 0, 3) == 0) {
      if (Uniform(rng, 0, 1) == 0) {
        // Puts the centre r - 9 inside a wall line: for r = 30, x is 41 or 749.
        x = Uniform(rng, 0, 1) == 0 ? 20 + (r - 9) : 770 - (r - 9);
      } else {
        y = Uniform(rng, 0, 1) == 0 ? 20 + (r - 9) : 500 - (r - 9);
      }
    }
    bool apart = true;
    for (int k = 0; k < s.Table.HoleCount; ++k) {
      // Uses Manhattan distance above 90 from every hole and bumper already placed; balls are not
      // checked because the builders add them later.
      apart = apart && std::abs(s.Table.Holes[k].X - float(x)) + std::abs(s.Table.Holes[k].Y - float(y)) > 90;
    }
    for (int k = 0; k < s.Table.BumperCount; ++k) {
      apart =
          apart && std::abs(s.Table.Bumpers[k].X - float(x)) + std::abs(s.Table.Bumpers[k].Y - float(y)) > 90;
    }
    if (!apart) continue;
    if (hole) {
      AddHole(s, float(x), float(y), float(r));
    } else {
      AddBumper(s, float(x), float(y), float(r));
    }
    return;
  }
}

}  // namespace

// AimError and the remaining fields keep GameState's default values.
std::unique_ptr<GameState> EmptyTable(uint32_t seed) {
  auto s = std::make_unique<GameState>();
  s->Table.Walls = {20, 20, 770, 500};
  s->BallClearance2 = 1594;
  s->HumanTeam = 1;
  s->ComputerTeam = 0;
  s->Random.Seed(seed);
  return s;
}

void AddHole(GameState& s, float x, float y, float radius) {
  // Appends at HoleCount and then increments it; the record is built with the table's current
  // walls, so Walls must be set before this call.
  s.Table.Holes[s.Table.HoleCount++] = MakeRoundObject(x, y, radius, s.Table.Walls);
}

void AddBumper(GameState& s, float x, float y, float radius) {
  s.Table.Bumpers[s.Table.BumperCount++] = MakeRoundObject(x, y, radius, s.Table.Walls);
}

int AddBall(GameState& s, float x, float y, Team team) {
  // Adds the ball at rest (zero velocity) with the standard mass and radius, and returns the slot
  // it was written to, before the count is incremented.
  s.Table.Balls[s.Table.BallCount] = MakeBall(x, y, 0, 0, kBallMass, kBallRadius, team);
  return s.Table.BallCount++;
}

void RandomTable(GameState& s, std::mt19937& rng, const TLayout& layout) {
  for (int k = 0; k < layout.Holes; ++k) AddRound(s, rng, true);
  for (int k = 0; k < layout.Bumpers; ++k) AddRound(s, rng, false);
  const TWalls& w = s.Table.Walls;
  int human = layout.HumanBalls, computer = layout.ComputerBalls;
  while (human > 0 || computer > 0) {
    // While both sides still need balls, a coin flip picks the team; once one side is done, the
    // other fills the rest. A single failed placement stops both sides.
    const bool h = computer == 0 || (human > 0 && Uniform(rng, 0, 1) == 0);
    if (!PlaceBall(s, rng, h ? s.HumanTeam : s.ComputerTeam, w.left, w.right, w.top, w.bottom)) break;
    (h ? human : computer) -= 1;
  }
}

void ZoneZeroTable(GameState& s, std::mt19937& rng, int perTeam) {
  AddHole(s, 144, 129, 38);
  AddHole(s, 641, 388, 38);
  RandomTable(s, rng, {perTeam, perTeam, 0, 0});
}

void LevelTable(GameState& s, std::mt19937& rng, int level) {
  // The zone comes from the quotient of level by kLevelsPerZone, and the number of balls per side
  // comes from the remainder.
  const gen::Zone& z = gen::Zones()[level / kLevelsPerZone];
  for (const gen::Circle& h : z.holes) AddHole(s, float(h.x), float(h.y), float(h.r));
  for (const gen::Circle& b : z.bumpers) AddBumper(s, float(b.x), float(b.y), float(b.r));
  const int n = z.balls_per_team[level % kLevelsPerZone];
  RandomTable(s, rng, {n, n, 0, 0});
}

void FencedTable(GameState& s, std::mt19937& rng, int perTeam, int fenceX) {
  // Eight bumpers whose reaches overlap along the whole height.
  if (fenceX == 0) fenceX = Uniform(rng, 170, 230);
  const int radius = Uniform(rng, 24, 30);
  // From one wall line to the other, since paths may run beyond the walls: a strike point can lie
  // up to 40 pixels outside.
  for (int k = 0; k < 8; ++k) AddBumper(s, float(fenceX), float(20 + 480 * k / 7), float(radius));
  // fenceFar lies 20 beyond the fence bumpers' right edge: for fenceX 200 and radius 27 it is 247.
  const float fenceFar = float(fenceX + radius + 20);
  for (int k = 0; k < 8; ++k) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      // Hole centres fall from fenceFar + 60 to 760, with the lower bound capped at 740 so the
      // range is never empty; for fenceFar 247 that gives x from 307. Holes stay more than 100
      // apart in Manhattan distance, and after 200 failed tries the hole is skipped.
      const int x = Uniform(rng, std::min(int(fenceFar) + 60, 740), 760), y = Uniform(rng, 30, 490);
      bool apart = true;
      for (int j = 0; j < s.Table.HoleCount; ++j) {
        apart =
            apart && std::abs(s.Table.Holes[j].X - float(x)) + std::abs(s.Table.Holes[j].Y - float(y)) > 100;
      }
      if (!apart) continue;
      AddHole(s, float(x), float(y), float(Uniform(rng, 22, 32)));
      break;
    }
  }
  const TWalls& w = s.Table.Walls;
  // Computer balls go left of the fence, with x up to fenceX - radius - 20; human balls go from
  // fenceFar + 20 to the right wall.
  for (int k = 0; k < perTeam; ++k)
    PlaceBall(s, rng, s.ComputerTeam, w.left, float(fenceX - radius - 20), w.top, w.bottom);
  for (int k = 0; k < perTeam; ++k) PlaceBall(s, rng, s.HumanTeam, fenceFar + 20, w.right, w.top, w.bottom);
}

}  // namespace planner_tables
