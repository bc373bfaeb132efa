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
  const int32_t numerator = random.Next() % kNumeratorSpread + numerator_base;
  const int32_t denominator = random.Next() % kDenominatorSpread + kDenominatorBase;
  return double(numerator) / double(denominator);
}

// Three draws: the integer term, then the fraction.
float VelocityComponent(platform::Random& random) {
  const int32_t term = kTopSpeedTerm - random.Next() % kSpeedTerms;
  return float(double(term) + Fraction(random, kBallShiftBase));
}

bool Reaches(const RoundObject& o, float x, float y) {
  const float dx = o.X - x;
  const float dy = o.Y - y;
  return dx * dx + dy * dy < o.Reach2;
}

}  // namespace

void CollectFreeCells(GameState& state, POrderList<HPos>& cells) {
  for (int i = 1; i < kGridColumns; ++i) {
    for (int j = 1; j < kGridRows; ++j) {
      const double fx = Fraction(state.Random, kTestPointBase);
      const double fy = Fraction(state.Random, kTestPointBase);
      const float cx = float(double(i * kCellSize + kCellOffset) + fx);
      const float cy = float(double(j * kCellSize + kCellOffset) + fy);
      if (!CellBlocked(state, cx, cy)) cells.Add(HPos(int32_t(cx), int32_t(cy)));
    }
  }
}

void ScatterBalls(GameState& state, int n) {
  if (n > kMaxBallsPerTeam) throw platform::Exception("Too many balls per team!");
  POrderList<HPos> FreeCells(kFreeCellsCapacity);  // freed on every way out, "Error position!" too
  CollectFreeCells(state, FreeCells);
  state.Match.BallsLeft[0] = n;
  state.Match.BallsLeft[1] = n;
  Table& table = state.Table;
  table.BallCount = 0;
  for (Team t = 0; t < 2; ++t) {
    for (int k = 0; k < n; ++k) {
      const int32_t c = FreeCells.GetCount();
      const int32_t idx = c > 0 ? state.Random.Next() % c : 0;
      const float vx = VelocityComponent(state.Random);
      const float vy = VelocityComponent(state.Random);
      const HPos cell = FreeCells.At(idx);  // raises "Error position!" once no cell is left
      const float x = float(double(cell.x) + Fraction(state.Random, kBallShiftBase));
      const float y = float(cell.y);
      table.Balls[table.BallCount] = MakeBall(x, y, vx, vy, kBallMass, kBallRadius, t);
      ++table.BallCount;
      FreeCells.RemoveAt(idx);
    }
  }
}

bool CellBlocked(const GameState& state, float x, float y) {
  const Table& t = state.Table;
  const FloatRect& w = t.Walls;
  if (x < w.left || x > w.right || y < w.top || y > w.bottom) return true;
  for (int k = 0; k < t.HoleCount; ++k) {
    if (Reaches(t.Holes[k], x, y)) return true;
  }
  for (int k = 0; k < t.BumperCount; ++k) {
    if (Reaches(t.Bumpers[k], x, y)) return true;
  }
  return false;
}

void MakeHolesLive(GameState& state) {
  const ZoneDef& zone = state.Zones[state.Match.CurLevel / kLevelsPerZone];
  Table& t = state.Table;
  t.BumperCount = 0;
  t.BumperHoleCount = 0;
  t.HoleCount = 0;
  AddZoneHoles(zone, t.Walls, t.Holes, t.HoleCount);
  AddZoneBumpers(zone, t.Walls, t.Bumpers, t.BumperCount);
}
