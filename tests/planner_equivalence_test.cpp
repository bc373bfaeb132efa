// The game's fast planner against the reference of the same search (tests/reference/): on copies of
// one game state and generator both must choose the same ball and drag bit for bit, leave Balls,
// Holes, the pot list, the chain and the generator in the same state, plan after plan. The tables:
// every level of every zone as it settles and as it is played, tables built to be hard on the
// search, and random and zone-like tables of every size. The reference itself is held to the game's
// stated geometry first, so that agreeing with it means something.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "match/turn_flow.h"
#include "opponent/plan.h"
#include "table/table_objects.h"
#include "tests/reference/plain_shot_choice.h"
#include "tests/reference/planner_tables.h"
#include "tests/reference/shot_geometry.h"

namespace {

using planner_tables::PlanTable;

const GameState& Game() {
  static const std::unique_ptr<GameState> game = planner_tables::NewGame(TARNWICK_RUN_DIR);
  return *game;
}

// Compares every table and reports each that differs by name and first differing field.
void ExpectIdentical(const std::vector<PlanTable>& tables) {
  ASSERT_FALSE(tables.empty());
  for (const PlanTable& t : tables) {
    EXPECT_EQ(planner_tables::PlanDifference(*t.State), "") << "table: " << t.Name;
  }
}

// --- The reference against the game's geometry ------------------------------------------------

std::unique_ptr<GameState> OpenTable() {
  auto s = planner_tables::NewGame(TARNWICK_RUN_DIR);
  s->Table.BallCount = s->Table.HoleCount = s->Table.BumperCount = 0;
  s->Match.HumanTeam = 1;
  s->Match.ComputerTeam = 0;
  s->PlannerSettings.BallClearance2 = kBallClearance2;  // as StartLevel leaves it
  return s;
}

void Put(GameState& s, float x, float y, int team) {
  s.Table.Balls[s.Table.BallCount++] = MakeBall(x, y, 0, 0, kBallMass, kBallRadius, team);
}

TEST(ReferenceGeometry, another_ball_blocks_a_path_only_closer_than_the_clearance) {
  const struct {
    float offset;  // distance of the other ball's centre from the path
    bool clear;
  } cases[] = {{40.0f, true}, {39.95f, true}, {39.9f, false}, {0.0f, false}};
  for (const auto& c : cases) {
    auto s = OpenTable();
    Put(*s, 100, 100, 0);
    Put(*s, 300, 100 + c.offset, 1);
    EXPECT_EQ(reference::PathClear(*s, {100, 100}, {500, 100}, 0, reference::kNone, reference::kNone),
              c.clear)
        << "other ball " << c.offset << " from the path";
  }
}

TEST(ReferenceGeometry, a_target_inside_a_hole_is_reachable_only_through_that_hole) {
  auto s = OpenTable();
  Put(*s, 100, 100, 1);
  s->Table.Holes[s->Table.HoleCount++] = MakeRoundObject(400, 100, 30, s->Table.Walls);
  EXPECT_TRUE(reference::PathClear(*s, {100, 100}, {400, 100}, 0, reference::kNone, 0));
  EXPECT_FALSE(reference::PathClear(*s, {100, 100}, {400, 100}, 0, reference::kNone, reference::kNone));
}

TEST(ReferenceGeometry, steps_strike_from_forty_behind_and_bank_at_equal_angles) {
  auto s = OpenTable();
  Put(*s, 100, 100, 1);
  const ShotStep straight = reference::StraightStep(*s, 0, {400, 500});
  EXPECT_FLOAT_EQ(straight.Length, 500);
  EXPECT_FLOAT_EQ(straight.StrikeX, 100 - 40 * 0.6f);
  EXPECT_FLOAT_EQ(straight.StrikeY, 100 - 40 * 0.8f);
  EXPECT_FLOAT_EQ(straight.Need, 500 * 0.002f * 2);
  EXPECT_FALSE(straight.Bank);

  // Ball and target level with each other, 80 below the top wall: the bank point lies halfway,
  // and the direction and strike point follow the first leg only.
  Put(*s, 300, 100, 0);
  ShotStep bank;
  ASSERT_TRUE(
      reference::TryBankStep(*s, reference::kTopWall, 0, {500, 100}, nullptr, reference::kNone, bank));
  EXPECT_FLOAT_EQ(bank.HeadX, 300);
  EXPECT_FLOAT_EQ(bank.HeadY, 20);
  EXPECT_TRUE(bank.Bank);
  EXPECT_FLOAT_EQ(bank.Length, 2 * std::sqrt(200.0f * 200.0f + 80.0f * 80.0f));
  // A hole on the first leg blocks it even when it is the target hole of the second.
  s->Table.Holes[s->Table.HoleCount++] = MakeRoundObject(200, 60, 20, s->Table.Walls);
  EXPECT_FALSE(reference::TryBankStep(*s, reference::kTopWall, 0, {500, 100}, nullptr, 0, bank));
}

TEST(ReferenceGeometry, a_strike_drives_only_along_the_line_of_centres_fast_enough) {
  auto s = OpenTable();
  Put(*s, 300, 300, 1);  // pot ball, 100 to go
  Put(*s, 100, 300, 0);  // behind it, in line
  Put(*s, 260, 100, 0);  // from the side, square to its travel
  const ShotStep pot = reference::StraightStep(*s, 0, {400, 300});
  EXPECT_TRUE(reference::CanDrive(*s, pot, 1, {100, 300}));
  EXPECT_FALSE(reference::CanDrive(*s, pot, 2, {260, 100}));
  // 1.5 squared is 2.25: a pot needing more than that is out of reach however straight the strike.
  const ShotStep far = reference::StraightStep(*s, 0, {300 + 2.25f / 0.004f + 1, 300});
  EXPECT_FALSE(reference::CanDrive(*s, far, 1, {100, 300}));
}

TEST(ReferenceChoice, a_straight_strike_on_hard_drags_85_to_134_along_the_aim) {
  for (uint32_t seed = 0; seed < 20; ++seed) {
    auto s = OpenTable();
    s->Table.Holes[s->Table.HoleCount++] = MakeRoundObject(600, 300, 30, s->Table.Walls);
    Put(*s, 400, 300, 1);
    Put(*s, 200, 300, 0);
    s->PlannerSettings.AimError = 0;
    s->Random.Seed(seed);
    const reference::Shot shot = reference::PlanComputerShot(*s);
    ASSERT_NE(shot.Ball, -1);
    EXPECT_EQ(s->Table.Balls[shot.Ball].Team, 0);
    EXPECT_EQ(s->Planner.ChainDepth, 1);
    EXPECT_FALSE(s->Planner.StepChain[0].Bank || s->Planner.StepChain[1].Bank);
    const float dx = shot.PressPoint.x - shot.AimPoint.x, dy = shot.PressPoint.y - shot.AimPoint.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    EXPECT_GE(d, 85 - 0.01f);
    EXPECT_LE(d, 134 + 0.01f);
    EXPECT_GT(dx, 0) << "the drag points away from the pot ball";
  }
}

// --- The planner against the reference --------------------------------------------------------

constexpr int kPlayPlansPerLevel = 6;

const std::vector<PlanTable>& RealisticTables() {
  static const std::vector<PlanTable> tables = planner_tables::RealisticTables(Game(), kPlayPlansPerLevel);
  return tables;
}

const std::vector<PlanTable>& AdversarialTables() {
  static const std::vector<PlanTable> tables = planner_tables::AdversarialTables();
  return tables;
}

std::vector<PlanTable> Copies(const std::vector<PlanTable>& from, bool settled) {
  std::vector<PlanTable> tables;
  for (const PlanTable& t : from) {
    if ((t.Name.find("settled") != std::string::npos) == settled) {
      tables.push_back({t.Name, t.Adversarial, std::make_unique<GameState>(*t.State)});
    }
  }
  return tables;
}

TEST(PlannerEquivalence, every_level_of_every_zone_after_it_settles) {
  ExpectIdentical(Copies(RealisticTables(), true));
}

TEST(PlannerEquivalence, consecutive_plans_through_played_levels) {
  ExpectIdentical(Copies(RealisticTables(), false));
}

TEST(PlannerEquivalence, tables_built_to_be_hard_on_the_search) { ExpectIdentical(AdversarialTables()); }

// Agreement means little on tables that never lead the search somewhere: between them, the tables
// compared reach every way the computer can come to its shot.
TEST(PlannerEquivalence, the_tables_reach_every_way_to_a_shot) {
  bool seen[planner_tables::kWayCount] = {};
  for (const auto* set : {&RealisticTables(), &AdversarialTables()}) {
    for (const PlanTable& t : *set) {
      auto after = std::make_unique<GameState>(*t.State);
      const reference::Shot shot = reference::PlanComputerShot(*after);
      for (int k = 0; k < planner_tables::kWayCount; ++k) {
        seen[k] = seen[k] || planner_tables::Reaches(planner_tables::Way(k), *after, shot);
      }
    }
  }
  for (int k = 0; k < planner_tables::kWayCount; ++k) {
    EXPECT_TRUE(seen[k]) << "no table leads to " << planner_tables::WayName(planner_tables::Way(k));
  }
}

// --- Random and zone-like tables of every size, three plans each ------------------------------

using planner_tables::AddBumper;
using planner_tables::EmptyTable;
using planner_tables::FencedTable;
using planner_tables::LevelTable;
using planner_tables::PlanDifference;
using planner_tables::RandomTable;
using planner_tables::ZoneZeroTable;

struct TKind {
  const char* name;
  int tables;
  std::function<void(GameState&, std::mt19937&)> make;
};
void PrintTo(const TKind& k, std::ostream* os) { *os << k.name; }

// Three consecutive plans on each table: the shuffled order, the generator and the chain carry over
// from one plan to the next, and each must agree with the reference's.
void ExpectSamePlans(const TKind& kind) {
  for (int n = 0; n < kind.tables; ++n) {
    std::mt19937 rng(100 + n);
    auto s = EmptyTable(500 + n);
    s->PlannerSettings.AimError = float(n % 3 == 0 ? 15 : n % 3 == 1 ? 7 : 0);
    kind.make(*s, rng);
    for (int plan = 0; plan < 3; ++plan) {
      ASSERT_EQ(PlanDifference(*s), "") << kind.name << ", table " << n << ", plan " << plan;
      PlanOnState(*s);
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

TEST_P(SamePlans, as_the_reference) { ExpectSamePlans(GetParam()); }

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
                s.PlannerSettings.BallClearance2 = 1;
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

TEST_P(SamePlansOnLevels, as_the_reference) {
  const int level = GetParam();
  ExpectSamePlans({"level", 4, [level](GameState& s, std::mt19937& r) { LevelTable(s, r, level); }});
}

// The game's own zones: their holes and bumpers and the number of balls of each level.
INSTANTIATE_TEST_SUITE_P(Levels, SamePlansOnLevels, testing::Range(0, kLevelCount));

}  // namespace
