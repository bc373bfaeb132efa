// Balls, holes and bumpers: constructors, derived fields, rim points and the mouse tests.
#include "table/table_objects.h"

#include <gtest/gtest.h>

namespace {

// The 790 x 520 table's limits of ball centres.
constexpr FloatRect kWalls = {20.0f, 20.0f, 770.0f, 500.0f};

// An empty fixture that only gives the tests below a shared suite name.
class TableObjects : public ::testing::Test {};

TEST_F(TableObjects, make_ball_derives_speed_and_deceleration) {
  // Speed 5 is the length of the velocity (3, -4), so it is derived from the velocity and not
  // passed in.
  const Ball b = MakeBall(100, 50, 3, -4, 1, 20, 1);
  EXPECT_EQ(b.Team, 1);
  EXPECT_FLOAT_EQ(b.Speed, 5.0f);
  EXPECT_FLOAT_EQ(b.Decel, 0.002f);
  EXPECT_EQ(b.X, 100.0f);
  EXPECT_EQ(b.VY, -4.0f);
}

TEST_F(TableObjects, round_object_derived_fields) {
  // With radius 30 at (200, 200): capture radius 26, squares 676 and 900, reach 50 and its square
  // 2500; Box spans 30 each way, ReachBox 50 and SpriteRect 20.
  const RoundObject h = MakeRoundObject(200, 200, 30, kWalls);
  EXPECT_EQ(h.CaptureRadius, 26.0f);
  EXPECT_EQ(h.CaptureRadius2, 676.0f);
  EXPECT_EQ(h.Radius2, 900.0f);
  EXPECT_EQ(h.Reach, 50.0f);
  EXPECT_EQ(h.Reach2, 2500.0f);
  EXPECT_EQ(h.Box.left, 170.0f);
  EXPECT_EQ(h.Box.bottom, 230.0f);
  EXPECT_EQ(h.ReachBox.left, 150.0f);
  EXPECT_EQ(h.ReachBox.right, 250.0f);
  EXPECT_EQ(h.SpriteRect, (IntRect{180, 180, 220, 220}));
}

TEST_F(TableObjects, rim_points_lie_inside_the_capture_circle) {
  const RoundObject h = MakeRoundObject(200, 200, 30, kWalls);
  // g is computed in single precision, so the diagonal rim points can be compared exactly rather
  // than within a tolerance.
  const float g = 21.0f * 0.707107f;  // 14.849247 in single precision
  EXPECT_FLOAT_EQ(g, 14.849247f);
  struct Case {
    int i;
    float x, y;
  };
  // Point 0 is the centre; points 1 to 4 lie 21 to the right, above, left and below; points 5 to 8
  // lie up-right, up-left, down-left and down-right.
  const Case cases[] = {
      {0, 200, 200},         {1, 221, 200},         {2, 200, 179},
      {3, 179, 200},         {4, 200, 221},         {5, 200 + g, 200 - g},
      {6, 200 - g, 200 - g}, {7, 200 - g, 200 + g}, {8, 200 + g, 200 + g},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(h.RimX[c.i], c.x) << "rim point " << c.i;
    EXPECT_EQ(h.RimY[c.i], c.y) << "rim point " << c.i;
  }
  EXPECT_FLOAT_EQ(h.RimX[6], 185.15076f);
}

TEST_F(TableObjects, rim_points_beyond_a_wall_fall_back_to_the_centre) {
  // With a rim radius of 21, the left point would land at 9 and the left diagonals near 15.15,
  // both past the wall at 20, so points 3, 6 and 7 are expected at the centre.
  const RoundObject h = MakeRoundObject(30, 300, 30, kWalls);
  for (int i : {3, 6, 7}) {
    EXPECT_EQ(h.RimX[i], 30.0f) << i;
    EXPECT_EQ(h.RimY[i], 300.0f) << i;
  }
  EXPECT_EQ(h.RimX[1], 51.0f);
  EXPECT_EQ(h.RimY[2], 279.0f);
  EXPECT_EQ(h.RimY[4], 321.0f);
  EXPECT_GT(h.RimX[5], 30.0f);
  EXPECT_GT(h.RimX[8], 30.0f);
}

TEST_F(TableObjects, rim_point_exactly_on_a_wall_line_stays) {
  // Radius 30 gives a rim radius of 21: the left point of a hole at x 41 lies on the wall line.
  const RoundObject h = MakeRoundObject(41, 300, 30, kWalls);
  EXPECT_EQ(h.RimX[3], 20.0f);
  EXPECT_EQ(h.RimY[3], 300.0f);
}

TEST_F(TableObjects, sprite_rect_is_a_40_square_whatever_the_radius) {
  for (float r : {10.0f, 38.0f, 45.0f}) {
    // (100.5, 60.9) truncates to (100, 60), and the square spans 20 each way from there for every
    // radius tried.
    EXPECT_EQ(MakeRoundObject(100.5f, 60.9f, r, kWalls).SpriteRect, (IntRect{80, 40, 120, 80})) << r;
  }
}

TEST_F(TableObjects, point_on_ball_truncates_and_tests_strictly) {
  const Ball b = MakeBall(100.7f, 50.2f, 0, 0, 1, 20, 0);
  struct Case {
    int px, py;
    bool on;
  };
  // The cases fit each offset from the unrounded centre being truncated toward zero and then
  // tested strictly below 20 squared. (121, 50) gives 20.3 → 20, and 400 is not below 400. (115,
  // 65) gives 14 and 14, 392, so it is on the ball. (115, 66) gives 14 and 15, 421, so it is off.
  const Case cases[] = {{120, 50, true}, {121, 50, false}, {100, 50, true}, {81, 50, true},  {80, 50, false},
                        {100, 70, true}, {100, 71, false}, {115, 65, true}, {115, 66, false}};
  for (const Case& c : cases) EXPECT_EQ(PointOnBall(b, c.px, c.py), c.on) << c.px << "," << c.py;
}

TEST_F(TableObjects, ball_rect_truncates_toward_zero) {
  // 100.7 − 20 = 80.7 becomes 80 and 120.7 becomes 120; for the second ball, 20.7 − 20 = 0.7
  // becomes 0.
  EXPECT_EQ(BallRect(MakeBall(100.7f, 50.2f, 0, 0, 1, 20, 0)), (IntRect{80, 30, 120, 70}));
  EXPECT_EQ(BallRect(MakeBall(20.7f, 100.2f, 0, 0, 1, 20, 0)), (IntRect{0, 80, 40, 120}));
  // Truncation, not flooring: -0.5 becomes 0.
  EXPECT_EQ(BallRect(MakeBall(19.5f, 19.5f, 0, 0, 1, 20, 0)).left, 0);
}

}  // namespace
