// Table drawing, pixel by pixel: sprites on the display picture, erased from the clean background.
#include "physics/drawing.h"

#include <gtest/gtest.h>

#include "physics/holes_bumpers.h"
#include "physics/tick.h"
#include "table/table_objects.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::AddBall;
using testing_support::DisplayCleanOutside;
using testing_support::kBallColor;
using testing_support::kInHoleColor;
using testing_support::MakeTable;
using testing_support::TestBall;

TEST(Drawing, ball_is_drawn_and_erased_on_its_truncated_square) {
  auto s = MakeTable();
  const Ball b = TestBall(20.7f, 100.2f);
  DrawBall(*s, b);
  EXPECT_EQ(s->AreaImage.Pixel(20, 100), kBallColor[0]);
  EXPECT_EQ(s->AreaImage.Pixel(0, 100), kBallColor[0]) << "left column of the square (0, 80)-(40, 120)";
  EXPECT_EQ(s->AreaImage.Pixel(20, 80), kBallColor[0]);
  EXPECT_EQ(s->AreaImage.Pixel(40, 100), s->BackImage.Pixel(40, 100)) << "right edge exclusive";
  EXPECT_TRUE(DisplayCleanOutside(*s, {IntRect{0, 80, 40, 120}}));
  EXPECT_FALSE(DisplayCleanOutside(*s, {}));
  EraseBall(*s, b);
  EXPECT_TRUE(s->AreaImage == s->BackImage);
}

TEST(Drawing, masked_sprite_pixels_leave_the_table_showing) {
  auto s = MakeTable();
  DrawBall(*s, TestBall(200, 200, 0, 0, 1));
  for (auto [x, y] : {std::pair{180, 180}, {219, 180}, {180, 219}, {219, 219}}) {
    EXPECT_EQ(s->AreaImage.Pixel(x, y), s->BackImage.Pixel(x, y)) << "corner " << x << "," << y;
  }
  EXPECT_EQ(s->AreaImage.Pixel(200, 200), kBallColor[1]);
}

TEST(Drawing, later_slot_is_drawn_on_top) {
  auto s = MakeTable();
  AddBall(*s, TestBall(200, 200, 0, 0, 0));
  AddBall(*s, TestBall(220, 200, 0, 0, 1));
  RedrawBalls(*s);
  EXPECT_EQ(s->AreaImage.Pixel(210, 200), kBallColor[1]);
}

TEST(Drawing, sprites_at_the_picture_edges_are_clipped) {
  auto s = MakeTable();
  platform::Picture small(30, 30, platform::kWhite);
  s->BallImages.Draw(small, 0, -20, -20);
  s->BallImages.Draw(small, 1, 20, 20);
  EXPECT_EQ(small.Pixel(0, 0), kBallColor[0]);
  EXPECT_EQ(small.Pixel(29, 29), kBallColor[1]);
  EXPECT_EQ(small.Pixel(25, 5), platform::kWhite);
}

TEST(Drawing, display_equals_background_outside_sprites_while_balls_roll_and_fall) {
  auto s = MakeTable();
  s->Holes[0] = MakeRoundObject(400, 260, 38);
  s->Holes[1] = MakeRoundObject(150, 400, 30);
  s->HoleCount = 2;
  s->Bumpers[0] = MakeRoundObject(600, 150, 30);
  s->BumperCount = 1;
  s->BallsLeft[0] = s->BallsLeft[1] = 20;
  for (int i = 0; i < 40; ++i) {
    AddBall(*s, TestBall(60 + float(i % 10) * 70, 60 + float(i / 10) * 110, float(i % 5) - 2 + 0.3f,
                         float(i % 3) - 1 + 0.1f, i % 2));
  }
  for (int tick = 0; tick < 200; ++tick) {
    AdvanceTable(*s);
    RedrawBalls(*s);
    if (tick % 50 == 49) {
      std::vector<IntRect> covered;
      for (int i = 0; i < s->BallCount; ++i) covered.push_back(BallRect(s->Balls[i]));
      for (int k = 0; k < s->HoleCount; ++k) covered.push_back(s->Holes[k].SpriteRect);
      EXPECT_TRUE(DisplayCleanOutside(*s, covered)) << "after tick " << tick;
    }
  }
  EXPECT_LT(s->BallCount, 40) << "the layout is meant to sink some balls";
  InHoleTimerTimer(*s);
  std::vector<IntRect> balls;
  for (int i = 0; i < s->BallCount; ++i) balls.push_back(BallRect(s->Balls[i]));
  EXPECT_TRUE(DisplayCleanOutside(*s, balls)) << "hole squares restored";
}

TEST(Drawing, ball_rolling_over_an_in_hole_picture_cuts_its_square_out) {
  auto s = MakeTable();
  const RoundObject hole = MakeRoundObject(300, 300, 38);
  s->Holes[0] = hole;
  s->HoleCount = 1;
  AddBall(*s, TestBall(300, 300, 1, 0, 1));
  AddBall(*s, TestBall(300, 300, 1, 0, 1));
  CaptureBall(*s, s->Balls[1], hole);
  ASSERT_EQ(s->AreaImage.Pixel(300, 300), kInHoleColor[1]);
  // The remaining ball lies on the square: erasing it restores the clean background there.
  EraseBall(*s, s->Balls[0]);
  EXPECT_EQ(s->AreaImage.Pixel(300, 300), s->BackImage.Pixel(300, 300));
}

}  // namespace
