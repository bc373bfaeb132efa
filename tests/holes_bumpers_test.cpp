// Bumper bounces and the capture slot rule.
#include "physics/holes_bumpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "physics/tick.h"
#include "tests/support/table_fixture.h"

namespace {

using testing_support::AddBall;
using testing_support::PlainTable;
using testing_support::TestBall;
using testing_support::TestRoundObject;

class Bumper : public ::testing::Test {
 protected:
  RoundObject bumper_ = TestRoundObject(300, 300, 30);  // reach 50
};

// At exactly 50 from the centre the ball counts as outside, so neither position nor velocity
// changes.
TEST_F(Bumper, ball_exactly_at_reach_is_not_touched) {
  Ball b = TestBall(350, 300, -1, 0);
  BounceOffBumper(b, bumper_);
  EXPECT_EQ(b.X, 350.0f);
  EXPECT_EQ(b.VX, -1.0f);
}

// 49.99 from the centre is inside the reach: the ball goes out along the line of centres to 350,
// and the head-on VX of -1 flips to +1.
TEST_F(Bumper, ball_a_hair_inside_is_pushed_out_to_exactly_reach) {
  Ball b = TestBall(349.99f, 300, -1, 0);
  BounceOffBumper(b, bumper_);
  EXPECT_FLOAT_EQ(b.X, 350.0f);
  EXPECT_FLOAT_EQ(b.VX, 1.0f);
}

TEST_F(Bumper, head_on_hit_reverses_the_velocity_and_keeps_the_speed) {
  struct Case {
    float x, y, vx, vy;
  };
  // Each case starts inside the reach, moving straight at the centre at speed 2; the third sits at
  // (330, 330), about 42.4 away, moving along the diagonal.
  const Case cases[] = {
      {345, 300, -2, 0}, {300, 252, 0, 2}, {300 + 30, 300 + 30, -std::sqrt(2.f), -std::sqrt(2.f)}};
  for (const Case& c : cases) {
    Ball b = TestBall(c.x, c.y, c.vx, c.vy);
    BounceOffBumper(b, bumper_);
    EXPECT_NEAR(b.VX, -c.vx, 1e-5f);
    EXPECT_NEAR(b.VY, -c.vy, 1e-5f);
    EXPECT_NEAR(b.Speed, 2.0f, 1e-5f);
    EXPECT_NEAR(std::hypot(b.X - 300, b.Y - 300), 50.0f, 1e-4f);
  }
}

TEST_F(Bumper, grazing_ball_keeps_its_tangential_component_and_speed) {
  // Touching at the top of the bumper while moving sideways: the normal is vertical.
  Ball b = TestBall(300, 250.5f, 2, 0);
  // At y 250.5 the ball is 49.5 straight above the centre, so only the vertical part would be
  // reflected; it is zero, and the ball is lifted to 250.
  BounceOffBumper(b, bumper_);
  EXPECT_FLOAT_EQ(b.VX, 2.0f);
  EXPECT_EQ(b.VY, 0.0f);
  EXPECT_FLOAT_EQ(b.Speed, 2.0f);
  EXPECT_FLOAT_EQ(b.Y, 250.0f);
}

TEST_F(Bumper, ball_on_the_bumper_centre_gets_finite_values) {
  // No line through two equal centres: the ball is sent back along its travel, never NaN.
  struct Case {
    float vx, vy;
  };
  // The zero-velocity case expects speed 0, and its dot product of 0 still passes the check below.
  for (const Case& c : {Case{1.5f, 0}, Case{0, -2}, Case{0, 0}}) {
    Ball b = TestBall(300, 300, c.vx, c.vy);
    BounceOffBumper(b, bumper_);
    for (float v : {b.X, b.Y, b.VX, b.VY, b.Speed}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(std::hypot(b.X - 300, b.Y - 300), 50.0f, 1e-4f);
    EXPECT_NEAR(b.Speed, std::hypot(c.vx, c.vy), 1e-5f);
    EXPECT_LE(b.VX * c.vx + b.VY * c.vy, 0.0f) << "sent back the way it came";
  }
}

TEST_F(Bumper, bumper_push_beyond_a_wall_is_corrected_by_the_wall_step) {
  Table s = PlainTable();
  TTickReport report;
  // The reach spans x 10 to 110; the ball at 22 is inside it and moving right, and the test
  // expects it to end at x 20, moving right.
  s.Bumpers[0] = TestRoundObject(60, 300, 30);  // reach 50 reaches past the left wall line
  s.BumperCount = 1;
  AddBall(s, TestBall(22, 300, 2, 0));
  RunSubstep(s, report);
  EXPECT_EQ(s.Balls[0].X, 20.0f);
  EXPECT_GT(s.Balls[0].VX, 0.0f);
}

TEST_F(Bumper, holes_in_bumpers_bounce_during_the_settle_phase) {
  Table s = PlainTable();
  TTickReport report;
  // Radius 38 gives a reach of 58; the ball starts 60 away, closing at 2.5 a substep, so it meets
  // the bumper within the 20 substeps and must come back with VX negative.
  s.Bumpers[0] = TestRoundObject(400, 300, 38);
  s.BumperCount = 1;
  AddBall(s, TestBall(340, 300, 2.5f, 0));
  for (int i = 0; i < 20; ++i) RunSubstep(s, report);
  EXPECT_EQ(s.BallCount, 1);
  EXPECT_LT(s.Balls[0].VX, 0.0f);
}

TEST(CaptureSlots, slot_rule_with_five_balls) {
  struct Case {
    int slot;
    int moved_in_from;  // -1: nothing moves
  };
  // Capturing slot 1 or 0 moves the last ball (slot 4) into the gap; capturing slot 4 moves
  // nothing.
  for (const Case& c : {Case{1, 4}, Case{4, -1}, Case{0, 4}}) {
    Table s = PlainTable();
    TTickReport report;
    s.Holes[0] = TestRoundObject(400, 300, 30);
    s.HoleCount = 1;
    // X runs 100, 150, 200, 250, 300, so each ball's X identifies the slot it came from.
    for (int i = 0; i < 5; ++i) AddBall(s, TestBall(100 + 50 * i, 100, 0, 0, i % 2));
    const Ball before[5] = {s.Balls[0], s.Balls[1], s.Balls[2], s.Balls[3], s.Balls[4]};
    CaptureBall(s, c.slot, 0, report);
    ASSERT_EQ(report.CaptureCount, 1);
    EXPECT_EQ(report.Captures[0].Fallen.X, before[c.slot].X);
    EXPECT_EQ(s.BallCount, 4);
    for (int i = 0; i < 4; ++i) {
      const int from = (i == c.slot && c.moved_in_from >= 0) ? c.moved_in_from : i;
      EXPECT_EQ(s.Balls[i].X, before[from].X) << "slot " << i << " after capturing slot " << c.slot;
    }
  }
}

}  // namespace
