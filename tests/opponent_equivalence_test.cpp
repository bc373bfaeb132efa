// The game's planner against the plain planner written out literally: the same shot bit for bit,
// the same draws, the same shuffled records, pot list and chain, plan after plan; and the corridors
// the game's planner proves paths with, against the plain path test.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "opponent/geometry.h"
#include "opponent/obstacles.h"
#include "tests/planner_oracle/compare.h"
#include "tests/planner_oracle/oracle.h"
#include "tests/planner_oracle/tables.h"

using namespace planner_tables;

namespace {

struct TKind {
  const char* name;
  int tables;
  std::function<void(GameState&, std::mt19937&)> make;
};
void PrintTo(const TKind& k, std::ostream* os) { *os << k.name; }

void ExpectSamePlans(const TKind& kind) {
  for (int n = 0; n < kind.tables; ++n) {
    std::mt19937 rng(100 + n);
    auto plain = EmptyTable(500 + n);
    plain->AimError = float(n % 3 == 0 ? 15 : n % 3 == 1 ? 7 : 0);
    kind.make(*plain, rng);
    auto game = std::make_unique<GameState>(*plain);
    // Consecutive plans: the shuffled order, the generator and the chain carry over.
    for (int plan = 0; plan < 3; ++plan) {
      const TPlannedShot expected = oracle::PlanComputerShot(*plain);
      const TPlannedShot actual = PlanComputerShot(*game);
      ASSERT_EQ(PlanDifference(*plain, expected, *game, actual), "")
          << kind.name << ", table " << n << ", plan " << plan;
    }
  }
}

// Masses other than 1 (the game makes none, but the power test weighs them).
void MixMasses(GameState& s, std::mt19937& rng) {
  for (int k = 0; k < s.Table.BallCount; ++k) {
    Ball& b = s.Table.Balls[k];
    b.Mass = std::uniform_real_distribution<float>(0.5f, 2.0f)(rng);
    b.Decel = b.Mass * 0.002f;
  }
}

class SamePlans : public testing::TestWithParam<TKind> {};

TEST_P(SamePlans, as_the_plain_planner) { ExpectSamePlans(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Tables, SamePlans,
    testing::Values(
        TKind{"zone 0, 6 a side", 12, [](GameState& s, std::mt19937& r) { ZoneZeroTable(s, r, 6); }},
        TKind{"zone 0, 24 a side", 12, [](GameState& s, std::mt19937& r) { ZoneZeroTable(s, r, 24); }},
        TKind{"duel", 12,
              [](GameState& s, std::mt19937& r) {
                RandomTable(s, r, {2, 2, 4, 2});
              }},
        TKind{"12 a side", 20,
              [](GameState& s, std::mt19937& r) {
                RandomTable(s, r, {12, 12, 4, 2});
              }},
        TKind{"24 a side, 8 holes, 8 bumpers", 16,
              [](GameState& s, std::mt19937& r) {
                RandomTable(s, r, {24, 24, 8, 8});
              }},
        TKind{"50 a side, 8 holes, 8 bumpers", 8,
              [](GameState& s, std::mt19937& r) {
                RandomTable(s, r, {50, 50, 8, 8});
              }},
        TKind{"few computer balls", 12,
              [](GameState& s, std::mt19937& r) {
                RandomTable(s, r, {20, 3, 6, 4});
              }},
        TKind{"no holes", 8,
              [](GameState& s, std::mt19937& r) {
                RandomTable(s, r, {10, 10, 0, 8});
              }},
        TKind{"fenced", 4, [](GameState& s, std::mt19937& r) { FencedTable(s, r, 24); }},
        TKind{"fenced in the middle", 3, [](GameState& s, std::mt19937& r) { FencedTable(s, r, 24, 360); }},
        TKind{"fenced far right", 3, [](GameState& s, std::mt19937& r) { FencedTable(s, r, 24, 520); }},
        TKind{"balls that block nothing: a full pot list", 2,
              [](GameState& s, std::mt19937& r) {
                RandomTable(s, r, {50, 10, 8, 0});
                s.BallClearance2 = 1;
              }},
        TKind{"mixed masses", 12,
              [](GameState& s, std::mt19937& r) {
                RandomTable(s, r, {12, 12, 6, 4});
                MixMasses(s, r);
              }},
        TKind{"an enormous bumper from a zone file", 4,
              [](GameState& s, std::mt19937& r) {
                RandomTable(s, r, {10, 10, 4, 0});
                AddBumper(s, 5000000, 5000000, 4000000);
              }}),
    [](const testing::TestParamInfo<TKind>& info) {
      std::string name = info.param.name;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

class SamePlansOnLevels : public testing::TestWithParam<int> {};

TEST_P(SamePlansOnLevels, as_the_plain_planner) {
  const int level = GetParam();
  ExpectSamePlans({"level", 4, [level](GameState& s, std::mt19937& r) { LevelTable(s, r, level); }});
}

// The game's own zones: their holes and bumpers and the number of balls of each level.
INSTANTIATE_TEST_SUITE_P(Levels, SamePlansOnLevels, testing::Range(0, kLevelCount));

// Every path the planner judges inside a corridor gets exactly the plain answer: a blocked corridor
// has no clear path, and the corridor's near set decides the rest.
void ExpectCorridorAgrees(const GameState& s, const TObstacles& o, const TCorridor& c, FloatPoint a,
                          FloatPoint b, int moving, const std::string& what) {
  const bool clear = PathClear(s, a, b, moving, kNone, kNone);
  if (c.Blocked) {
    ASSERT_FALSE(clear) << what;
  } else {
    ASSERT_EQ(ClearOf(o, c.Near, a, b), clear) << what;
  }
}

TEST(Corridors, judge_every_strike_path_as_the_plain_path_test_does) {
  std::mt19937 rng(77);
  int blocked = 0, judged = 0;
  for (int n = 0; n < 24; ++n) {
    auto s = EmptyTable();
    RandomTable(*s, rng, {20 + n, 20 + n, 6, 6});
    const Table& t = s->Table;
    const TObstacles o = GatherObstacles(*s);
    ASSERT_TRUE(o.Indexed);
    std::uniform_int_distribution<int> ball(0, t.BallCount - 1);
    std::uniform_real_distribution<float> angle(0, 6.2831853f);
    for (int pair = 0; pair < 60; ++pair) {
      const int striker = ball(rng), target = ball(rng);
      if (striker == target) continue;
      TObstacleSet exempt;
      exempt.Add(o.Ball(striker));
      const FloatPoint from{t.Balls[striker].X, t.Balls[striker].Y}, to{t.Balls[target].X, t.Balls[target].Y};
      // Corridors that start on a ball try its neighbours first: every other pair does that.
      const int fromBall = pair % 2 == 0 ? striker : kNone;
      const TCorridor straight =
          BuildCorridor(o, t.Walls, from, to, kStrikeOffset + 0.01f, kNoClip, exempt, fromBall);
      TCorridor leg1[kWallCount], leg2[kWallCount];
      for (int w = 0; w < kWallCount; ++w) {
        leg1[w] = BuildCorridor(o, t.Walls, from, Mirror(t.Walls, w, to), kStrikeOffset + 0.01f, w, exempt,
                                fromBall);
        leg2[w] = BuildCorridor(o, t.Walls, Mirror(t.Walls, w, from), to, kStrikeOffset + 0.01f, w, exempt);
      }
      for (int k = 0; k < 40; ++k) {
        // A strike point of the target, as StraightStep makes them.
        const float a = angle(rng);
        const ShotStep step = StraightStep(t, target, {to.x + 100 * std::cos(a), to.y + 100 * std::sin(a)});
        const FloatPoint strike{step.StrikeX, step.StrikeY};
        const std::string what = "table " + std::to_string(n) + ", striker " + std::to_string(striker) +
                                 ", target " + std::to_string(target) + ", angle " + std::to_string(a);
        ExpectCorridorAgrees(*s, o, straight, from, strike, striker, what + ", straight");
        for (int w = 0; w < kWallCount; ++w) {
          FloatPoint bank;
          if (!Inside(t.Walls, w, from) || !Inside(t.Walls, w, strike) ||
              !BankPoint(t.Walls, w, t.Balls[striker], strike, bank)) {
            continue;
          }
          ExpectCorridorAgrees(*s, o, leg1[w], from, bank, striker,
                               what + ", first leg off wall " + std::to_string(w));
          ExpectCorridorAgrees(*s, o, leg2[w], bank, strike, striker,
                               what + ", second leg off wall " + std::to_string(w));
        }
        judged += 1;
      }
      blocked += straight.Blocked;
    }
  }
  // The check means something only if both kinds of corridor occur.
  EXPECT_GT(blocked, 0);
  EXPECT_GT(judged, 10000);
}

TEST(Corridors, keep_every_object_that_grazes_a_path_at_the_limit) {
  // One ball slides across a path at the edge of its clearance, in steps far finer than a pixel.
  auto s = EmptyTable();
  const int striker = AddBall(*s, 100, 260, 0);
  const int target = AddBall(*s, 600, 260, 1);
  const int grazer = AddBall(*s, 350, 0, 1);
  const ShotStep step = StraightStep(s->Table, target, {700, 290});
  const FloatPoint strike{step.StrikeX, step.StrikeY};
  for (float y = 200; y < 320; y += 0.0625f) {
    s->Table.Balls[grazer].Y = y;
    const TObstacles o = GatherObstacles(*s);
    TObstacleSet exempt;
    exempt.Add(o.Ball(striker));
    const TCorridor c =
        BuildCorridor(o, s->Table.Walls, {100, 260}, {600, 260}, kStrikeOffset + 0.01f, kNoClip, exempt);
    ExpectCorridorAgrees(*s, o, c, {100, 260}, strike, striker, "ball at y " + std::to_string(y));
  }
}

}  // namespace
