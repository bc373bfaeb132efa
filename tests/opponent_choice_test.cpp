// The computer's shot choice: shuffles, the order of the pot list, the order of the passes, the
// attack and the fallback, and the drag each leaves. Draws are scripted where the exact numbers
// matter, so every case also shows that the plan draws exactly as many numbers as it should.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <ostream>
#include <string>

#include "opponent/geometry.h"
#include "opponent/shot_choice.h"
#include "tests/reference/planner_tables.h"

using namespace planner_tables;

namespace {

constexpr int32_t kSentinel = 1234567;

// Scripts the shuffles as no-ops (every exchange of a record with itself), then `draws`, then a
// sentinel that must be the next number the generator gives after the plan.
void Script(GameState& s, std::initializer_list<int32_t> draws) {
  std::deque<int32_t> script;
  if (s.Table.HoleCount > 0) script.insert(script.end(), 200, 0);
  if (s.Table.BallCount > 0) script.insert(script.end(), 200, 0);
  script.insert(script.end(), draws);
  script.push_back(kSentinel);
  s.Random.Script(script);
}

float Distance(FloatPoint a, FloatPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A computer ball straight behind a user ball that lies in front of a hole: a pass-0 straight strike.
struct TStraightStrike {
  std::unique_ptr<GameState> s = EmptyTable();
  int striker, pot;
  TStraightStrike() {
    AddHole(*s, 700, 260, 30);
    striker = AddBall(*s, 300, 260, 0);
    pot = AddBall(*s, 500, 260, 1);
  }
};

TEST(Shuffle, exchanges_records_by_r_mod_n_and_draws_nothing_without_records) {
  auto s = EmptyTable();
  AddBall(*s, 100, 100, 0);
  AddBall(*s, 200, 100, 1);
  AddBall(*s, 300, 100, 1);
  std::deque<int32_t> script{5, 7};  // 5 mod 3 = 2 and 7 mod 3 = 1: slots 2 and 1 exchange
  script.insert(script.end(), 198, 4);
  s->Random.Script(script);
  {
    TPlan plan = PlanOf(*s);
    ShuffleHoles(plan);
  }
  EXPECT_EQ(s->Random.Scripted(), 200u);
  {
    TPlan plan = PlanOf(*s);
    ShuffleBalls(plan);
  }
  EXPECT_EQ(s->Random.Scripted(), 0u);
  EXPECT_EQ(s->Table.Balls[0].X, 100);
  EXPECT_EQ(s->Table.Balls[1].X, 300);
  EXPECT_EQ(s->Table.Balls[2].X, 200);
}

TEST(PotList, the_shortest_straight_pot_comes_first_and_of_equal_ones_the_earlier) {
  auto s = EmptyTable();
  AddHole(*s, 200, 260, 30);
  AddHole(*s, 600, 260, 30);
  const int ball = AddBall(*s, 400, 260, 1);
  {
    TPlan plan = PlanOf(*s);
    BuildPotList(plan);
  }
  ASSERT_GT(s->Planner.PotCount, 2);
  // Rim point 1 of the first hole and rim point 3 of the second both lie 179 away.
  EXPECT_EQ(s->Planner.PotList[0].Mover, ball);
  EXPECT_FLOAT_EQ(s->Planner.PotList[0].Length, 179);
  EXPECT_EQ(s->Planner.PotList[0].HeadX, 221);
  for (int k = 1; k < s->Planner.PotCount && !s->Planner.PotList[k].Bank; ++k)
    EXPECT_GE(s->Planner.PotList[k].Length, 179);
}

TEST(PotList, one_wall_pots_follow_every_straight_pot) {
  std::mt19937 rng(5);
  for (int n = 0; n < 10; ++n) {
    auto s = EmptyTable();
    RandomTable(*s, rng, {12, 12, 4, 2});
    {
      TPlan plan = PlanOf(*s);
      BuildPotList(plan);
    }
    int k = 0;
    while (k < s->Planner.PotCount && !s->Planner.PotList[k].Bank) ++k;
    const int straight = k;
    while (k < s->Planner.PotCount && s->Planner.PotList[k].Bank) ++k;
    EXPECT_EQ(k, s->Planner.PotCount) << "a straight pot after a one-wall pot, table " << n;
    for (int j = 1; j < straight; ++j) EXPECT_LE(s->Planner.PotList[0].Length, s->Planner.PotList[j].Length);
  }
}

TEST(PotList, a_full_list_keeps_the_first_7200_pots_in_order) {
  // With balls that block nothing, 50 user balls find far more pots than the list holds.
  std::mt19937 rng(9);
  auto s = EmptyTable();
  RandomTable(*s, rng, {50, 0, 8, 0});
  s->PlannerSettings.BallClearance2 = 1;
  auto expected = std::make_unique<GameState>(*s);
  {
    TPlan plan = PlanOf(*s);
    BuildPotList(plan);
  }
  reference::BuildPotList(*expected);
  ASSERT_EQ(s->Planner.PotCount, kPotListCapacity);
  ASSERT_EQ(expected->Planner.PotCount, kPotListCapacity);
  for (int k = 0; k < kPotListCapacity; ++k)
    ASSERT_EQ(StepDifference(s->Planner.PotList[k], expected->Planner.PotList[k]), "") << k;
}

TEST(ChooseShot, a_pass_0_straight_strike_drives_the_pot_ball_directly) {
  TStraightStrike t;
  Script(*t.s, {0});
  const TPlannedShot shot = PlanOnState(*t.s);
  EXPECT_EQ(shot.Ball, t.striker);
  EXPECT_EQ(t.s->Planner.ChainDepth, 1);
  EXPECT_EQ(t.s->Planner.StepChain[0].Mover, t.pot);
  EXPECT_EQ(t.s->Planner.StepChain[1].Mover, t.striker);
  EXPECT_EQ(shot.PressPoint.x, 300);
  EXPECT_EQ(shot.PressPoint.y, 260);
  EXPECT_EQ(t.s->Random.Next(), kSentinel);
}

// The first pot can only be driven through the other user ball; the other user ball's own pot can
// be driven directly by the computer ball at (177, 450). Balls are not shuffled here.
std::unique_ptr<GameState> PassOrderTable(bool withDirectStriker) {
  auto s = EmptyTable();
  AddHole(*s, 583, 203, 23);
  AddHole(*s, 487, 72, 23);
  AddBumper(*s, 107, 371, 22);
  AddBall(*s, 87, 197, 1);
  AddBall(*s, 225, 82, 1);
  AddBall(*s, 612, 103, 0);
  if (withDirectStriker) AddBall(*s, 177, 450, 0);
  return s;
}

TEST(ChooseShot, every_pot_is_tried_at_pass_0_before_any_at_pass_1) {
  auto s = PassOrderTable(true);
  TPlan plan = PlanOf(*s);
  const TPlannedShot shot = ChooseShot(plan);
  ASSERT_EQ(s->Planner.PotList[0].Mover, 1);
  EXPECT_EQ(s->Planner.ChainDepth, 1);
  EXPECT_EQ(s->Planner.StepChain[0].Mover, 0);
  EXPECT_EQ(shot.Ball, 3);
  // Without that striker the first pot goes, through the other user ball, at pass 1.
  auto t = PassOrderTable(false);
  TPlan other = PlanOf(*t);
  const TPlannedShot chain = ChooseShot(other);
  EXPECT_EQ(t->Planner.ChainDepth, 2);
  EXPECT_EQ(StepDifference(t->Planner.StepChain[0], t->Planner.PotList[0]), "");
  EXPECT_EQ(t->Planner.StepChain[1].Mover, 0);
  EXPECT_EQ(chain.Ball, 2);
}

// Drag lengths of a pass-0 straight strike: (r mod 50) + 75 + 10.
struct TDragCase {
  int32_t r;
  float drag;
};
void PrintTo(const TDragCase& k, std::ostream* os) { *os << "r " << k.r; }

class PassZeroDrag : public testing::TestWithParam<TDragCase> {};

TEST_P(PassZeroDrag, lies_between_85_and_134_pulled_straight_back_from_the_target) {
  TStraightStrike t;
  Script(*t.s, {GetParam().r});
  const TPlannedShot shot = PlanOnState(*t.s);
  ASSERT_EQ(shot.Ball, t.striker);
  // The target is the pot ball's strike point, straight to the right: the drag points left.
  EXPECT_FLOAT_EQ(shot.AimPoint.x, 300 - GetParam().drag);
  EXPECT_EQ(shot.AimPoint.y, 260);
  EXPECT_EQ(t.s->Random.Next(), kSentinel);
}

INSTANTIATE_TEST_SUITE_P(Draws, PassZeroDrag,
                         testing::Values(TDragCase{0, 85}, TDragCase{49, 134}, TDragCase{50, 85},
                                         TDragCase{2147483647, 132}));

// The aim jitter by difficulty: each axis moves by (r mod n) - AimError / 2 with n = AimError.
struct TJitterCase {
  float aimError;
  int32_t rx, ry;
  float dx, dy;
};
void PrintTo(const TJitterCase& k, std::ostream* os) {
  *os << "AimError " << k.aimError << ", draws " << k.rx << " " << k.ry;
}

class AimJitter : public testing::TestWithParam<TJitterCase> {};

TEST_P(AimJitter, offsets_each_axis_by_a_whole_number_leaning_half_a_pixel_negative) {
  const TJitterCase& c = GetParam();
  TStraightStrike hard, jittered;
  Script(*hard.s, {17});
  const TPlannedShot exact = PlanOnState(*hard.s);
  jittered.s->PlannerSettings.AimError = c.aimError;
  if (c.aimError == 0) {
    Script(*jittered.s, {17});
  } else {
    Script(*jittered.s, {17, c.rx, c.ry});
  }
  const TPlannedShot shot = PlanOnState(*jittered.s);
  EXPECT_EQ(shot.AimPoint.x, exact.AimPoint.x + c.dx);
  EXPECT_EQ(shot.AimPoint.y, exact.AimPoint.y + c.dy);
  EXPECT_EQ(jittered.s->Random.Next(), kSentinel);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, AimJitter,
                         testing::Values(TJitterCase{0, 0, 0, 0, 0},           // Hard: no draw
                                         TJitterCase{15, 0, 14, -7.5f, 6.5f},  // Easy
                                         TJitterCase{15, 22, 7, -0.5f, -0.5f},
                                         TJitterCase{7, 6, 0, 2.5f, -3.5f},  // Normal
                                         TJitterCase{7, 10, 3, -0.5f, -0.5f}));

TEST(ChooseShot, an_empty_pot_list_goes_to_the_attack_with_chain_depth_0) {
  auto s = EmptyTable();  // no holes: no pots
  const int attacker = AddBall(*s, 100, 100, 0);
  const int target = AddBall(*s, 400, 300, 1);
  s->Planner.ChainDepth = 3;
  Script(*s, {4, 17, 30});
  const TPlannedShot shot = PlanOnState(*s);
  EXPECT_EQ(s->Planner.PotCount, 0);
  EXPECT_EQ(s->Planner.ChainDepth, 0);
  EXPECT_EQ(shot.Ball, attacker);
  // Target (400 + 10 - 4, 300 + 10 - 17), drag 30 + 75 straight back from it.
  const FloatPoint aim{406, 293};
  const float d = Distance({100, 100}, aim);
  EXPECT_FLOAT_EQ(shot.AimPoint.x, 100 - 105 * (306 / d));
  EXPECT_FLOAT_EQ(shot.AimPoint.y, 100 - 105 * (193 / d));
  EXPECT_EQ(s->Random.Next(), kSentinel);
  EXPECT_EQ(target, 1);
}

TEST(ChooseShot, the_attack_takes_the_first_clear_pair_in_balls_order_not_the_nearest) {
  auto s = EmptyTable();
  const int first = AddBall(*s, 100, 100, 0);
  AddBall(*s, 700, 450, 1);  // far, but first in Balls order
  AddBall(*s, 100, 180, 1);  // right beside the attacker
  Script(*s, {10, 10, 0});
  const TPlannedShot shot = PlanOnState(*s);
  EXPECT_EQ(shot.Ball, first);
  // Aimed at (700, 450) exactly: the drag points away from it.
  EXPECT_LT(shot.AimPoint.x, 100);
  EXPECT_LT(shot.AimPoint.y, 100);
  EXPECT_EQ(s->Random.Next(), kSentinel);
}

TEST(ChooseShot, the_ball_under_attack_does_not_block_its_own_corridor) {
  auto s = EmptyTable();
  const int attacker = AddBall(*s, 100, 260, 0);
  AddBall(*s, 200, 260, 1);  // touching the target point of the attack, and in front of it
  Script(*s, {10, 10, 0});
  const TPlannedShot shot = PlanOnState(*s);
  EXPECT_EQ(shot.Ball, attacker);
  EXPECT_FLOAT_EQ(shot.AimPoint.x, 100 - 75);
  EXPECT_EQ(s->Random.Next(), kSentinel);
}

// Two computer balls walled off from the one user ball: neither a pot nor an attack.
struct TWalledOff {
  std::unique_ptr<GameState> s = EmptyTable();
  TWalledOff() {
    AddBumper(*s, 550, 260, 45);
    AddBall(*s, 700, 260, 1);
    AddBall(*s, 300, 240, 0);
    AddBall(*s, 300, 290, 0);
  }
};

TEST(ChooseShot, the_fallback_takes_the_first_computer_ball_of_the_shuffled_order) {
  TWalledOff t;
  // One exchange of slots 0 and 2 puts the ball at (300, 290) first among the computer's balls.
  std::deque<int32_t> script{0, 2};
  script.insert(script.end(), 198, 1);
  script.insert(script.end(), {10, 10, 10, 10});  // the two attack corridors
  script.insert(script.end(), {30, 70, 45});      // target (20, -20), drag 45 + 75 - 120 = 0
  script.push_back(kSentinel);
  t.s->Random.Script(script);
  const TPlannedShot shot = PlanOnState(*t.s);
  ASSERT_EQ(t.s->Table.Balls[0].Y, 290);
  EXPECT_EQ(shot.Ball, 0);
  EXPECT_EQ(t.s->Planner.ChainDepth, 0);
  // A drag of exactly 0 on Hard: the aim stays on the ball, and Shoot releases it without motion.
  EXPECT_EQ(shot.AimPoint.x, shot.PressPoint.x);
  EXPECT_EQ(shot.AimPoint.y, shot.PressPoint.y);
  EXPECT_EQ(t.s->Random.Next(), kSentinel);
}

TEST(ChooseShot, a_negative_fallback_drag_sends_the_ball_away_from_the_target_point) {
  TWalledOff t;
  Script(*t.s, {10, 10, 10, 10, 30, 70, 0});  // target (20, -20), drag 0 + 75 - 120 = -45
  const TPlannedShot shot = PlanOnState(*t.s);
  ASSERT_EQ(shot.Ball, 1);  // the ball at (300, 240), first of the two
  const FloatPoint target{20, -20};
  EXPECT_NEAR(Distance(shot.AimPoint, shot.PressPoint), 45, 1e-3);
  EXPECT_NEAR(Distance(shot.AimPoint, target), Distance(shot.PressPoint, target) - 45, 1e-3);
  EXPECT_EQ(t.s->Random.Next(), kSentinel);
}

TEST(ChooseShot, a_failed_search_leaves_the_last_pot_in_the_chain_with_depth_1) {
  std::mt19937 rng(3);
  auto s = EmptyTable(11);
  FencedTable(*s, rng, 12);
  const TPlannedShot shot = PlanOnState(*s);
  ASSERT_GT(s->Planner.PotCount, 0);
  EXPECT_EQ(s->Planner.ChainDepth, 1);
  EXPECT_EQ(StepDifference(s->Planner.StepChain[0], s->Planner.PotList[s->Planner.PotCount - 1]), "");
  EXPECT_EQ(s->Table.Balls[shot.Ball].Team, s->Match.ComputerTeam);
}

// Everything a plan reads and changes, and nothing else of the game.
struct TPlannerOnly {
  ::Table Table;
  TPlannerMemory Memory;
  TPlannerSettings Settings;
  platform::Random Random;
};

TEST(PlanComputerShot, plans_on_its_own_parts_alone_exactly_as_inside_the_game_state) {
  for (const Team computer : {0, 1}) {
    for (const float aimError : {0.0f, 15.0f}) {
      std::mt19937 rng(uint32_t(11 + computer));
      auto s = EmptyTable(uint32_t(5 + computer), computer);
      RandomTable(*s, rng, {10, 10, 4, 2});
      s->PlannerSettings.AimError = aimError;
      auto parts = std::make_unique<TPlannerOnly>();
      parts->Table = s->Table;
      parts->Settings = s->PlannerSettings;
      parts->Random = s->Random;
      const TPlannedShot alone = PlanComputerShot(parts->Table, 1 - computer, computer, parts->Memory,
                                                  parts->Settings, parts->Random);
      const TPlannedShot inGame = PlanOnState(*s);
      const std::string what =
          "computer " + std::to_string(computer) + ", aim error " + std::to_string(aimError);
      EXPECT_EQ(alone.Ball, inGame.Ball) << what;
      EXPECT_EQ(std::memcmp(&alone.PressPoint, &inGame.PressPoint, sizeof(FloatPoint)), 0) << what;
      EXPECT_EQ(std::memcmp(&alone.AimPoint, &inGame.AimPoint, sizeof(FloatPoint)), 0) << what;
      EXPECT_EQ(std::memcmp(&parts->Table, &s->Table, sizeof(Table)), 0) << what << ": the shuffles differ";
      ASSERT_EQ(parts->Memory.ChainDepth, s->Planner.ChainDepth) << what;
      for (int k = 0; k <= parts->Memory.ChainDepth; ++k)
        EXPECT_EQ(StepDifference(parts->Memory.StepChain[k], s->Planner.StepChain[k]), "")
            << what << ", step " << k;
      EXPECT_EQ(parts->Memory.PotCount, s->Planner.PotCount) << what;
      EXPECT_EQ(parts->Random.Next(), s->Random.Next()) << what << ": the plans drew differently";
    }
  }
}

}  // namespace
