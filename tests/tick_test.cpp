// The simulation tick: motion, slowing down, walls, collisions and the capture slot rule.
#include "physics/tick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/support/table_fixture.h"

namespace {

using testing_support::AddBall;
using testing_support::PlainTable;
using testing_support::TestBall;
using testing_support::TestRoundObject;

TEST(Tick, lone_ball_after_one_tick) {
  Table s = PlainTable();
  TTickReport report;
  AddBall(s, TestBall(100, 100, 3, 0));
  AdvanceTable(s, report);
  // The expected numbers fit seven substeps per tick, each moving by the velocity and then taking
  // 0.002 off. The distance is 3 + 2.998 + … + 2.988 = 20.958, and the speed ends at 3 − 7 × 0.002
  // = 2.986.
  EXPECT_NEAR(s.Balls[0].X, 120.958f, 0.0005f);
  EXPECT_NEAR(s.Balls[0].VX, 2.986f, 0.0005f);
  EXPECT_NEAR(s.Balls[0].Speed, 2.986f, 0.0005f);
  EXPECT_EQ(s.Balls[0].Y, 100.0f);
  EXPECT_EQ(s.Balls[0].VY, 0.0f);
}

TEST(Tick, slow_ball_moves_twice_then_stops_dead) {
  Table s = PlainTable();
  TTickReport report;
  AddBall(s, TestBall(100, 100, 0.021f, 0));
  Ball& b = s.Balls[0];
  // First substep: the ball moves by the full 0.021, and only then is the speed lowered to 0.019.
  RunSubstep(s, report);
  EXPECT_FLOAT_EQ(b.X, 100.021f);
  EXPECT_FLOAT_EQ(b.Speed, 0.019f);
  // Second substep: the ball moves 0.019 to 100.04, and the slowing down then zeroes the velocity
  // instead of leaving 0.017.
  RunSubstep(s, report);
  EXPECT_FLOAT_EQ(b.X, 100.04f);
  EXPECT_EQ(b.VX, 0.0f);
  EXPECT_EQ(b.VY, 0.0f);
  EXPECT_EQ(b.Speed, 0.0f);
  RunSubstep(s, report);
  EXPECT_FLOAT_EQ(b.X, 100.04f) << "a resting ball does not move";
}

TEST(Tick, walls_put_the_ball_on_the_line_and_flip_one_component) {
  struct Case {
    const char* name;
    float x, y, vx, vy;
    float want_x, want_y;
    float sign_x, sign_y;  // sign of the velocity components afterwards
  };
  // Ball centres are limited to 20 to 770 across and 20 to 500 down. Each ball starts one pixel
  // inside a wall, heading out. It is expected to be set exactly on the line, with only the
  // component that crosses the wall reversed.
  const Case cases[] = {
      {"left", 21, 100, -3, 0, 20, 100, 1, 0},
      {"right", 769, 100, 3, 0, 770, 100, -1, 0},
      {"top", 100, 21, 0, -3, 100, 20, 0, 1},
      {"bottom", 100, 499, 0, 3, 100, 500, 0, -1},
      {"top-left corner", 21, 21, -3, -3, 20, 20, 1, 1},
      {"bottom-right corner", 769, 499, 2, 2, 770, 500, -1, -1},
  };
  for (const Case& c : cases) {
    Table s = PlainTable();
    TTickReport report;
    AddBall(s, TestBall(c.x, c.y, c.vx, c.vy));
    const float speed = s.Balls[0].Speed;
    RunSubstep(s, report);
    const Ball& b = s.Balls[0];
    EXPECT_EQ(b.X, c.want_x) << c.name;
    EXPECT_EQ(b.Y, c.want_y) << c.name;
    EXPECT_EQ(b.VX > 0 ? 1.f : b.VX < 0 ? -1.f : 0.f, c.sign_x) << c.name;
    EXPECT_EQ(b.VY > 0 ? 1.f : b.VY < 0 ? -1.f : 0.f, c.sign_y) << c.name;
    // The bounce keeps the speed; only the slowing down lowers it.
    EXPECT_FLOAT_EQ(b.Speed, speed - 0.002f) << c.name;
  }
  // The left-wall case again, with an exact value: −3 is reversed and slowed in the same substep,
  // giving 2.998.
  Table s = PlainTable();
  TTickReport report;
  AddBall(s, TestBall(21, 100, -3, 0));
  RunSubstep(s, report);
  EXPECT_FLOAT_EQ(s.Balls[0].VX, 2.998f);
}

TEST(Tick, central_hit_hands_the_motion_to_the_struck_ball) {
  Ball a = TestBall(100, 100, 2, 0);
  // The centres are 39 apart, so the balls overlap by 1. The 0.01 offset keeps y from being equal,
  // a case the collision skips (see pairs_the_collision_skips).
  Ball b = TestBall(139, 100.01f);
  CollideBalls(a, b);
  EXPECT_NEAR(b.VX, 2.0f, 1e-3f);
  EXPECT_NEAR(a.VX, 0.0f, 1e-3f);
  EXPECT_NEAR(std::hypot(b.X - a.X, b.Y - a.Y), 40.0f, 1e-3f) << "pushed apart to touching";

  Table s = PlainTable();
  TTickReport report;
  AddBall(s, TestBall(100, 100, 2, 0));
  // A gap of 41.5 closes to 39.5 after the striker's first move of 2, so the hit comes in the
  // first substep; four substeps then show what follows.
  AddBall(s, TestBall(141.5f, 100.01f));
  for (int i = 0; i < 4; ++i) RunSubstep(s, report);
  EXPECT_EQ(s.Balls[0].VX, 0.0f) << "the striker stops dead at its next slowing down";
  EXPECT_EQ(s.Balls[0].VY, 0.0f);
  EXPECT_GT(s.Balls[1].VX, 1.9f);
}

TEST(Tick, pair_exchange_with_equal_masses_swaps_normal_components) {
  Ball a = TestBall(100, 100, 1, 0.5f);
  Ball b = TestBall(130, 120, -0.5f, 0.25f);
  // The unit normal runs along (30, 20), whose length is about 36.06, under 40, so the balls
  // overlap. an and bn are the normal components before the hit, and at is a's tangential
  // component.
  const float nx = 30 / std::sqrt(1300.f), ny = 20 / std::sqrt(1300.f);
  const float an = 1 * nx + 0.5f * ny, bn = -0.5f * nx + 0.25f * ny;
  const float at = -1 * ny + 0.5f * nx;
  CollideBalls(a, b);
  EXPECT_NEAR(a.VX * nx + a.VY * ny, bn, 1e-5f);
  EXPECT_NEAR(b.VX * nx + b.VY * ny, an, 1e-5f);
  EXPECT_NEAR(-a.VX * ny + a.VY * nx, at, 1e-5f) << "tangential component kept";
  EXPECT_FLOAT_EQ(a.Speed, std::hypot(a.VX, a.VY));
}

TEST(Tick, pairs_the_collision_skips) {
  struct Case {
    const char* name;
    float ax, ay, bx, by;
  };
  // (100, 100) to (124, 132) is exactly 40, which counts as touching and not overlapping.
  // Overlapping pairs with equal x or equal y are skipped too. In every case both positions and
  // velocities are expected to be left untouched.
  const Case cases[] = {
      {"exactly 40 apart", 100, 100, 124, 132},
      {"equal x, overlapping", 100, 100, 100, 120},
      {"equal y, overlapping", 100, 100, 110, 100},
      {"far apart", 100, 100, 200, 200},
  };
  for (const Case& c : cases) {
    Ball a = TestBall(c.ax, c.ay, 1, 1);
    Ball b = TestBall(c.bx, c.by, -1, 0);
    CollideBalls(a, b);
    EXPECT_EQ(a.X, c.ax) << c.name;
    EXPECT_EQ(b.Y, c.by) << c.name;
    EXPECT_EQ(a.VX, 1.0f) << c.name;
    EXPECT_EQ(b.VX, -1.0f) << c.name;
  }
}

TEST(Tick, equal_x_pair_passes_through) {
  Table s = PlainTable();
  TTickReport report;
  // The equal-x skip seen above makes two balls meeting head-on along x = 300 pass through each
  // other.
  AddBall(s, TestBall(300, 100, 0, 2));
  AddBall(s, TestBall(300, 200, 0, -2));
  for (int i = 0; i < 10; ++i) AdvanceTable(s, report);
  EXPECT_GT(s.Balls[0].Y, 200.0f);
  EXPECT_LT(s.Balls[1].Y, 100.0f);
}

TEST(Tick, capture_moves_the_last_ball_into_the_slot_and_treats_it_in_the_same_substep) {
  Table s = PlainTable();
  TTickReport report;
  s.Holes[0] = TestRoundObject(400, 300, 30);
  s.HoleCount = 1;
  AddBall(s, TestBall(100, 100, 1, 0));
  // At 398 moving 1, this ball ends the substep at 399, inside the hole's capture circle of radius
  // 26.
  AddBall(s, TestBall(398, 300, 1, 0, 1));  // falls this substep
  AddBall(s, TestBall(100, 200, 0, 1));
  AddBall(s, TestBall(600, 400));  // at rest
  AddBall(s, TestBall(100, 450, 1.5f, 0, 1));
  RunSubstep(s, report);
  ASSERT_EQ(s.BallCount, 4);
  ASSERT_EQ(report.CaptureCount, 1);
  EXPECT_EQ(report.Captures[0].Fallen.Team, 1);
  EXPECT_FLOAT_EQ(report.Captures[0].Fallen.X, 399.0f) << "reported as it fell";
  EXPECT_EQ(report.Captures[0].Hole, 0);
  // Each remaining ball moved exactly once.
  EXPECT_FLOAT_EQ(s.Balls[0].X, 101.0f);
  EXPECT_FLOAT_EQ(s.Balls[1].X, 101.5f) << "former last ball, now slot 1, moved once";
  EXPECT_EQ(s.Balls[1].Y, 450.0f);
  EXPECT_FLOAT_EQ(s.Balls[2].Y, 201.0f);
  EXPECT_EQ(s.Balls[3].X, 600.0f);
}

TEST(Tick, capture_of_the_last_slot_ends_the_substep) {
  Table s = PlainTable();
  TTickReport report;
  s.Holes[0] = TestRoundObject(400, 300, 30);
  s.HoleCount = 1;
  AddBall(s, TestBall(100, 100, 1, 0));
  // This time the falling ball is itself the last slot, so nothing is moved into its place and the
  // substep finishes with one ball.
  AddBall(s, TestBall(398, 300, 1, 0));
  RunSubstep(s, report);
  EXPECT_EQ(s.BallCount, 1);
  EXPECT_FLOAT_EQ(s.Balls[0].X, 101.0f);
}

TEST(Tick, a_copy_steps_to_rest_exactly_like_the_original) {
  Table s = PlainTable();
  TTickReport report;
  s.Holes[0] = TestRoundObject(400, 300, 30);
  s.HoleCount = 1;
  s.Bumpers[0] = TestRoundObject(200, 300, 25);
  s.BumperCount = 1;
  // 24 balls in a grid with varied velocities, mixed with a hole and a bumper, give collisions,
  // captures and bounces to replay.
  for (int i = 0; i < 24; ++i) {
    AddBall(s, TestBall(60 + float(i % 8) * 85, 60 + float(i / 8) * 130, 2.7f - float(i % 5) * 1.1f,
                        1.9f - float(i % 3) * 1.6f, i % 2));
  }
  for (int i = 0; i < 30; ++i) AdvanceTable(s, report);  // mid-shot: balls still roll
  ASSERT_TRUE(report.Moving);
  Table copy = s;
  TTickReport copy_report;
  int ticks = 0, captures = 0, copy_captures = 0;
  do {
    AdvanceTable(s, report);
    AdvanceTable(copy, copy_report);
    captures += report.CaptureCount;
    copy_captures += copy_report.CaptureCount;
    // Compared every tick so that a failure names the first tick at which the two tables part.
    ASSERT_EQ(report.Moving, copy_report.Moving) << "tick " << ticks;
  } while (report.Moving && ++ticks < 5000);
  EXPECT_FALSE(report.Moving) << "the table comes to rest";
  EXPECT_EQ(captures, copy_captures);
  // The comparison covers every byte of Table, so any state the tick keeps inside Table must
  // evolve identically in the copy.
  EXPECT_EQ(std::memcmp(&s, &copy, sizeof(Table)), 0) << "the copy ends identical, byte for byte";
}

}  // namespace
