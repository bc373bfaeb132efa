/*
 * Builds a level's opening layout. CollectFreeCells tests one randomly shifted point in each grid
 * cell past row and column 0 with CellBlocked and keeps the free ones. ScatterBalls then draws
 * cells from that list at random, removing each one it uses so no two balls share a cell, and
 * gives every ball a random velocity. The draws come in a fixed order: four per tested cell, then
 * per ball one for the cell, six for the velocity and two for the x shift, so the same random
 * sequence gives the same layout.
 */
#include "match/level_setup.h"

#include "platform/error.h"
#include "table/layout_grid.h"
#include "table/table_objects.h"
#include "table/zones.h"

namespace {

// A velocity component's integer term is 2 - r mod 5: -2 to 2, about equally likely.
constexpr int32_t kSpeedTerms = 5;
constexpr int32_t kTopSpeedTerm = 2;

// Kept in double: each position or velocity component is rounded to float once, after its sum.
double Fraction(platform::Random& random, int32_t numerator_base) {
  // Two draws, numerator first; each statement makes a single draw, so the order is fixed.
  const int32_t numerator = random.Next() % kNumeratorSpread + numerator_base;
  const int32_t denominator = random.Next() % kDenominatorSpread + kDenominatorBase;
  return double(numerator) / double(denominator);
}

// Three draws: the integer term, then the fraction.
float VelocityComponent(platform::Random& random) {
  // For example, a draw of 7 gives 7 % 5 = 2, so the term is 2 - 2 = 0; a draw of 9 gives 2 - 4 =
  // -2.
  const int32_t term = kTopSpeedTerm - random.Next() % kSpeedTerms;
  return float(double(term) + Fraction(random, kBallShiftBase));
}

// Squared distances are compared, so no square root is taken; the strict < leaves a point exactly
// at the reach free.
bool Reaches(const RoundObject& o, float x, float y) {
  const float dx = o.X - x;
  const float dy = o.Y - y;
  return dx * dx + dy * dy < o.Reach2;
}

}  // namespace

void CollectFreeCells(const Table& table, platform::Random& random, POrderList<HPos>& cells) {
  for (int i = 1; i < kGridColumns; ++i) {
    for (int j = 1; j < kGridRows; ++j) {
      // Each axis takes its own fraction, so every cell is tested at a different sub-pixel point.
      const double fx = Fraction(random, kTestPointBase);
      const double fy = Fraction(random, kTestPointBase);
      const float cx = float(double(i * kCellSize + kCellOffset) + fx);
      const float cy = float(double(j * kCellSize + kCellOffset) + fy);
      // The cell is stored truncated to integers; the ball later takes a fresh x fraction and sits
      // on the integer y.
      if (!CellBlocked(table, cx, cy)) cells.Add(HPos(int32_t(cx), int32_t(cy)));
    }
  }
}

void ScatterBalls(Table& table, TMatch& match, platform::Random& random, int n) {
  // Checked before CollectFreeCells, so a refused n consumes no random numbers.
  if (n > kMaxBallsPerTeam) throw platform::Exception("Too many balls per team!");
  POrderList<HPos> FreeCells(kFreeCellsCapacity);  // freed on every way out, "Error position!" too
  CollectFreeCells(table, random, FreeCells);
  match.BallsLeft[0] = n;
  match.BallsLeft[1] = n;
  table.BallCount = 0;
  for (Team t = 0; t < 2; ++t) {
    for (int k = 0; k < n; ++k) {
      const int32_t c = FreeCells.GetCount();
      // With no cell left, idx falls back to 0 to avoid a modulo by zero, and At raises only after
      // the two velocity draws.
      const int32_t idx = c > 0 ? random.Next() % c : 0;
      const float vx = VelocityComponent(random);
      const float vy = VelocityComponent(random);
      const HPos cell = FreeCells.At(idx);  // raises "Error position!" once no cell is left
      const float x = float(double(cell.x) + Fraction(random, kBallShiftBase));
      const float y = float(cell.y);
      // BallCount was reset above, so team 0 fills slots 0..n-1 and team 1 fills slots n..2n-1.
      table.Balls[table.BallCount] = MakeBall(x, y, vx, vy, kBallMass, kBallRadius, t);
      ++table.BallCount;
      // The used cell leaves the list; the cells after it move down one place, and the next draw's
      // range shrinks by one.
      FreeCells.RemoveAt(idx);
    }
  }
}

bool CellBlocked(const Table& table, float x, float y) {
  const FloatRect& w = table.Walls;
  // The comparisons are strict, so a point lying exactly on a wall line counts as inside.
  if (x < w.left || x > w.right || y < w.top || y > w.bottom) return true;
  for (int k = 0; k < table.HoleCount; ++k) {
    if (Reaches(table.Holes[k], x, y)) return true;
  }
  for (int k = 0; k < table.BumperCount; ++k) {
    if (Reaches(table.Bumpers[k], x, y)) return true;
  }
  return false;
}

void MakeHolesLive(Table& table, const ZoneDef& zone) {
  // All three counts are zeroed before the zone's objects are added, so nothing counted in the
  // settling layout survives.
  table.BumperCount = 0;
  table.BumperHoleCount = 0;
  table.HoleCount = 0;
  AddZoneHoles(zone, table.Walls, table.Holes, table.HoleCount);
  AddZoneBumpers(zone, table.Walls, table.Bumpers, table.BumperCount);
}
