// The computer's shot geometry: path clearance, straight and one-wall steps, the power test, and
// the corridors the planner proves paths with, against the path test itself.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

#include "opponent/drive_bound.h"
#include "opponent/geometry.h"
#include "opponent/obstacles.h"
#include "table/table_objects.h"
#include "tests/reference/planner_tables.h"

using namespace planner_tables;

namespace {

// A clearance test is strict: a squared distance equal to the limit does not block.
struct TClearanceCase {
  const char* what;
  float offset;  // distance of another ball's centre from the path
  bool clear;
};
void PrintTo(const TClearanceCase& k, std::ostream* os) { *os << k.what; }

class BallClearance : public testing::TestWithParam<TClearanceCase> {};

TEST_P(BallClearance, another_ball_blocks_only_closer_than_the_ball_clearance) {
  auto s = EmptyTable();
  const int mover = AddBall(*s, 100, 260, 1);
  AddBall(*s, 300, 260 + GetParam().offset, 1);
  EXPECT_EQ(PathClear(s->Table, s->PlannerSettings, {100, 260}, {500, 260}, mover, kNone, kNone),
            GetParam().clear)
      << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Offsets, BallClearance,
                         testing::Values(TClearanceCase{"exactly 40 (1600)", 40.0f, true},
                                         TClearanceCase{"39.95 (1596)", 39.95f, true},
                                         TClearanceCase{"39.9 (1592)", 39.9f, false},
                                         TClearanceCase{"on the path", 0.0f, false}));

TEST(SegmentNear, a_squared_distance_equal_to_the_limit_is_not_near) {
  EXPECT_FALSE(SegmentNear({0, 0}, {100, 0}, {50, 40}, 1600));
  EXPECT_TRUE(SegmentNear({0, 0}, {100, 0}, {50, 40}, 1600.5f));
}

TEST(SegmentNear, measures_behind_the_start_and_beyond_the_end_from_the_end_points) {
  EXPECT_TRUE(SegmentNear({100, 100}, {200, 100}, {70, 100}, 901));  // 30 behind the start
  EXPECT_FALSE(SegmentNear({100, 100}, {200, 100}, {70, 100}, 900));
  EXPECT_TRUE(SegmentNear({100, 100}, {200, 100}, {200, 130}, 901));  // 30 beside the end
  EXPECT_FALSE(SegmentNear({100, 100}, {200, 100}, {230, 100}, 900));
  EXPECT_TRUE(SegmentNear({100, 100}, {100, 100}, {100, 129}, 900));  // no length: distance to the point
}

TEST(PathClear, the_target_hole_does_not_block_a_path_into_it) {
  auto s = EmptyTable();
  AddHole(*s, 400, 260, 30);
  const int mover = AddBall(*s, 200, 260, 1);
  EXPECT_TRUE(PathClear(s->Table, s->PlannerSettings, {200, 260}, {400, 260}, mover, kNone, 0));
  EXPECT_FALSE(PathClear(s->Table, s->PlannerSettings, {200, 260}, {400, 260}, mover, kNone, kNone));
}

TEST(PathClear, another_hole_blocks_closer_than_the_root_of_radius2_plus_6) {
  auto s = EmptyTable();
  AddHole(*s, 300, 300, 30);  // 906: blocks closer than 30.0998
  const int mover = AddBall(*s, 100, 260, 1);
  EXPECT_FALSE(PathClear(s->Table, s->PlannerSettings, {100, 270}, {500, 270}, mover, kNone,
                         kNone));  // 30 from the centre
  EXPECT_TRUE(
      PathClear(s->Table, s->PlannerSettings, {100, 269.8f}, {500, 269.8f}, mover, kNone, kNone));  // 30.2
}

TEST(PathClear, a_bumper_blocks_closer_than_its_reach) {
  auto s = EmptyTable();
  AddBumper(*s, 300, 300, 25);  // reach 45
  const int mover = AddBall(*s, 100, 260, 1);
  EXPECT_FALSE(PathClear(s->Table, s->PlannerSettings, {100, 255.01f}, {500, 255.01f}, mover, kNone, kNone));
  EXPECT_TRUE(PathClear(s->Table, s->PlannerSettings, {100, 255}, {500, 255}, mover, kNone, kNone));
}

TEST(PathClear, the_moving_ball_and_the_other_ball_never_block) {
  auto s = EmptyTable();
  const int mover = AddBall(*s, 100, 260, 0);
  const int other = AddBall(*s, 400, 260, 1);
  EXPECT_FALSE(PathClear(s->Table, s->PlannerSettings, {100, 260}, {400, 260}, mover, kNone, kNone));
  EXPECT_TRUE(PathClear(s->Table, s->PlannerSettings, {100, 260}, {400, 260}, mover, other, kNone));
}

TEST(PathClear, a_point_beyond_a_wall_is_judged_only_by_the_objects_near_the_path) {
  auto s = EmptyTable();
  const int ball = AddBall(*s, 30, 260, 1);
  const ShotStep step = StraightStep(s->Table, ball, {300, 260});  // driven away from the left wall
  EXPECT_FLOAT_EQ(step.StrikeX, -10);
  const int striker = AddBall(*s, 30, 450, 0);
  const FloatPoint strike{step.StrikeX, step.StrikeY};
  EXPECT_TRUE(PathClear(s->Table, s->PlannerSettings, {30, 450}, strike, striker, ball, kNone));
  AddBumper(*s, 0, 330, 20);
  EXPECT_FALSE(PathClear(s->Table, s->PlannerSettings, {30, 450}, strike, striker, ball, kNone));
}

TEST(StraightStep, fills_direction_strike_point_length_and_need) {
  auto s = EmptyTable();
  const int ball = AddBall(*s, 100, 100, 1);
  const ShotStep step = StraightStep(s->Table, ball, {130, 140});
  EXPECT_EQ(step.Mover, ball);
  EXPECT_FLOAT_EQ(step.Length, 50);
  EXPECT_FLOAT_EQ(step.DirX, 0.6f);
  EXPECT_FLOAT_EQ(step.DirY, 0.8f);
  EXPECT_FLOAT_EQ(step.StrikeX, 76);
  EXPECT_FLOAT_EQ(step.StrikeY, 68);
  EXPECT_EQ(step.HeadX, 130);
  EXPECT_EQ(step.HeadY, 140);
  EXPECT_FLOAT_EQ(step.Need, 50 * 0.002f * 2);
  EXPECT_FALSE(step.Bank);
}

TEST(StraightStep, a_point_on_the_centre_gives_no_direction_and_no_nan) {
  auto s = EmptyTable();
  const int ball = AddBall(*s, 100, 100, 1);
  const ShotStep step = StraightStep(s->Table, ball, {100, 100});
  EXPECT_EQ(step.DirX, 0);
  EXPECT_EQ(step.DirY, 0);
  EXPECT_EQ(step.StrikeX, 100);
  EXPECT_EQ(step.StrikeY, 100);
}

TEST(TryBankStep, a_one_wall_step_follows_its_first_leg_and_counts_both) {
  auto s = EmptyTable();
  const int ball = AddBall(*s, 100, 100, 1);
  ShotStep step;
  ASSERT_TRUE(TryBankStep(s->Table, s->PlannerSettings, kWallTop, ball, {300, 100}, nullptr, kNone, step));
  EXPECT_TRUE(step.Bank);
  EXPECT_EQ(step.Mover, ball);
  EXPECT_FLOAT_EQ(step.HeadX, 200);  // the mirror point on the top wall line
  EXPECT_FLOAT_EQ(step.HeadY, 20);
  const float leg = std::sqrt(100.0f * 100 + 80 * 80);
  EXPECT_FLOAT_EQ(step.Length, 2 * leg);
  EXPECT_FLOAT_EQ(step.DirX, 100 / leg);
  EXPECT_FLOAT_EQ(step.DirY, -80 / leg);
  EXPECT_FLOAT_EQ(step.StrikeX, 100 - 40 * (100 / leg));
  EXPECT_FLOAT_EQ(step.StrikeY, 100 + 40 * (80 / leg));
  EXPECT_FLOAT_EQ(step.Need, 2 * leg * 0.002f * 2);
}

// Which walls give a bank point, and where.
struct TBankCase {
  const char* what;
  int wall;
  FloatPoint ball, target;
  bool found;
  FloatPoint bank;
};
void PrintTo(const TBankCase& k, std::ostream* os) { *os << k.what; }

class BankPoints : public testing::TestWithParam<TBankCase> {};

TEST_P(BankPoints, mirror_point_or_refusal) {
  const TBankCase& c = GetParam();
  const FloatRect walls{20, 20, 770, 500};
  const Ball ball = MakeBall(c.ball.x, c.ball.y, 0, 0, 1, 20, 0);
  FloatPoint bank{-1, -1};
  ASSERT_EQ(BankPoint(walls, c.wall, ball, c.target, bank), c.found) << c.what;
  if (c.found) {
    EXPECT_FLOAT_EQ(bank.x, c.bank.x) << c.what;
    EXPECT_FLOAT_EQ(bank.y, c.bank.y) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, BankPoints,
    testing::Values(TBankCase{"left", kWallLeft, {120, 100}, {70, 300}, true, {20, 100 + 200.0f * 2 / 3}},
                    TBankCase{"right", kWallRight, {670, 100}, {720, 300}, true, {770, 100 + 200.0f * 2 / 3}},
                    TBankCase{"top", kWallTop, {100, 100}, {300, 100}, true, {200, 20}},
                    TBankCase{"bottom", kWallBottom, {100, 400}, {300, 400}, true, {200, 500}},
                    TBankCase{"target on the wall line", kWallLeft, {120, 100}, {20, 300}, false, {}},
                    TBankCase{"ball centred on the wall line", kWallTop, {300, 20}, {100, 200}, false, {}},
                    TBankCase{"ball and target mirror images", kWallLeft, {35, 100}, {5, 300}, false, {}}));

TEST(TryBankStep, refusals_leave_the_step_unchanged) {
  auto s = EmptyTable();
  const int ball = AddBall(*s, 20, 200, 1);  // on the left wall line
  ShotStep step;
  step.Length = 123;
  EXPECT_FALSE(TryBankStep(s->Table, s->PlannerSettings, kWallLeft, ball, {300, 300}, nullptr, kNone, step));
  AddBumper(*s, 400, 20, 30);  // on the bank point of the top wall
  const int other = AddBall(*s, 300, 100, 1);
  EXPECT_FALSE(TryBankStep(s->Table, s->PlannerSettings, kWallTop, other, {500, 100}, nullptr, kNone, step));
  EXPECT_EQ(step.Length, 123);
}

TEST(TryBankStep, tests_the_first_leg_against_the_target_hole_and_the_second_not) {
  auto s = EmptyTable();
  AddHole(*s, 200, 50, 30);  // on the way to the top wall
  const int ball = AddBall(*s, 100, 100, 1);
  ShotStep step;
  EXPECT_FALSE(TryBankStep(s->Table, s->PlannerSettings, kWallTop, ball, {300, 100}, nullptr, 0, step));
  auto t = EmptyTable();
  AddHole(*t, 300, 100, 30);  // the target hole itself, at the end of the second leg
  const int b = AddBall(*t, 100, 100, 1);
  EXPECT_TRUE(TryBankStep(t->Table, t->PlannerSettings, kWallTop, b, {300, 100}, nullptr, 0, step));
  EXPECT_FALSE(TryBankStep(t->Table, t->PlannerSettings, kWallTop, b, {300, 100}, nullptr, kNone, step));
}

TEST(CanDrive, needs_the_striker_to_arrive_along_the_struck_balls_direction) {
  auto s = EmptyTable();
  const int struck = AddBall(*s, 400, 300, 1);
  const ShotStep prev = StraightStep(s->Table, struck, {400, 400});  // down; strike point (400, 260)
  const int striker = AddBall(*s, 400, 100, 0);
  EXPECT_TRUE(CanDrive(s->Table, prev, striker, {400, 100}));   // straight behind
  EXPECT_FALSE(CanDrive(s->Table, prev, striker, {300, 260}));  // from the side: nothing along the line
  EXPECT_FALSE(CanDrive(s->Table, prev, striker, {400, 260}));  // already on the strike point
  EXPECT_TRUE(CanDrive(s->Table, prev, striker, {400, 420}));   // from the far side: the square counts
}

TEST(CanDrive, fails_when_the_struck_ball_needs_more_than_the_strike_gives) {
  auto s = EmptyTable();
  const int struck = AddBall(*s, 100, 260, 1);
  const int striker = AddBall(*s, 20, 260, 0);
  // Need = Length * 0.004; a head-on strike gives 1.5 squared = 2.25, enough up to 562.5 pixels.
  EXPECT_TRUE(CanDrive(s->Table, StraightStep(s->Table, struck, {662, 260}), striker, {20, 260}));
  EXPECT_FALSE(CanDrive(s->Table, StraightStep(s->Table, struck, {663, 260}), striker, {20, 260}));
}

TEST(TryBankStep, with_a_previous_step_drives_it_from_the_bank_point_not_the_centre) {
  auto s = EmptyTable();
  const int struck = AddBall(*s, 400, 300, 1);
  const ShotStep prev = StraightStep(s->Table, struck, {400, 400});  // strike point (400, 260)
  const int striker = AddBall(*s, 300, 260, 0);
  // From its centre the striker would arrive from the side; off the top wall it comes down at the
  // strike point from (350, 20).
  EXPECT_FALSE(CanDrive(s->Table, prev, striker, {300, 260}));
  ShotStep step;
  ASSERT_TRUE(TryBankStep(s->Table, s->PlannerSettings, kWallTop, striker, {prev.StrikeX, prev.StrikeY},
                          &prev, kNone, step));
  EXPECT_FLOAT_EQ(step.HeadX, 350);
  EXPECT_FLOAT_EQ(step.HeadY, 20);
  EXPECT_FALSE(TryBankStep(s->Table, s->PlannerSettings, kWallBottom, striker, {prev.StrikeX, prev.StrikeY},
                           &prev, kNone, step));
}

TEST(DriveBound, answers_exactly_as_CanDrive_even_at_the_edges) {
  // Strikers placed around the angle at which the transferred speed just meets the struck ball's
  // need, in steps far finer than the rounding of CanDrive's float steps, on both sides of the
  // line of centres (where the bounds say no and yes).
  std::mt19937 rng(21);
  std::uniform_real_distribution<float> unit(0, 1);
  auto s = EmptyTable();
  const int struck = AddBall(*s, 400, 260, 1);
  const int striker = AddBall(*s, 100, 100, 0);
  int refused = 0, granted = 0;
  for (int n = 0; n < 4000; ++n) {
    const float heading = 6.2831853f * unit(rng);
    const float length = 1 + 500 * unit(rng);
    const ShotStep prev =
        StraightStep(s->Table, struck, {400 + length * std::cos(heading), 260 + length * std::sin(heading)});
    const double edge = std::acos(std::sqrt(double(prev.Need) / 2.25));
    const TDriveBound bound(prev, s->Table, 1.0f, 1.0f);
    for (int k = -20; k <= 20; ++k) {
      const double side = n % 4 < 2 ? 1 : -1;
      const double a = heading + side * edge + k * 1e-7 * (1 + 1000 * (n % 2)), r = 30 + 300 * unit(rng);
      const FloatPoint p{prev.StrikeX - float(r * std::cos(a)), prev.StrikeY - float(r * std::sin(a))};
      const bool drives = CanDrive(s->Table, prev, striker, p);
      ASSERT_EQ(bound.Drives(s->Table, prev, striker, p), drives) << "step " << n << ", offset " << k;
      const int decided = bound.Decide(p);
      if (decided != 0) {
        ASSERT_EQ(decided > 0, drives) << "step " << n << ", offset " << k;
      }
      refused += decided < 0;
      granted += decided > 0;
    }
  }
  EXPECT_GT(refused, 10000);
  EXPECT_GT(granted, 10000);
}

// Every path the planner judges inside a corridor gets exactly PathClear's answer: a blocked corridor
// has no clear path, and the corridor's near set decides the rest.
void ExpectCorridorAgrees(const GameState& s, const TObstacles& o, const TCorridor& c, FloatPoint a,
                          FloatPoint b, int moving, const std::string& what) {
  const bool clear = PathClear(s.Table, s.PlannerSettings, a, b, moving, kNone, kNone);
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
    const TObstacles o = GatherObstacles(s->Table, s->PlannerSettings);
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
    const TObstacles o = GatherObstacles(s->Table, s->PlannerSettings);
    TObstacleSet exempt;
    exempt.Add(o.Ball(striker));
    const TCorridor c =
        BuildCorridor(o, s->Table.Walls, {100, 260}, {600, 260}, kStrikeOffset + 0.01f, kNoClip, exempt);
    ExpectCorridorAgrees(*s, o, c, {100, 260}, strike, striker, "ball at y " + std::to_string(y));
  }
}

}  // namespace
