// Table drawing, pixel by pixel: sprites on the display picture, erased from the clean background.
#include <gtest/gtest.h>

#include "match/turn_flow.h"
#include "physics/holes_bumpers.h"
#include "tests/support/fixtures.h"
#include "view/view.h"

namespace {

using testing_support::AddBall;
using testing_support::DisplayCleanOutside;
using testing_support::kBallColor;
using testing_support::kInHoleColor;
using testing_support::MakeTable;
using testing_support::TestBall;
using testing_support::TestRoundObject;

// TestBall(20.7, 100.2) truncates to (20, 100), so its 40-pixel sprite covers x 0..39 and y
// 80..119; the empty list fails because the drawn ball differs from the background.
TEST(Drawing, ball_is_drawn_and_erased_on_its_truncated_square) {
  auto s = MakeTable();
  const Ball b = TestBall(20.7f, 100.2f);
  s->View.DrawBall(b);
  EXPECT_EQ(s->View.AreaImage.Pixel(20, 100), kBallColor[0]);
  EXPECT_EQ(s->View.AreaImage.Pixel(0, 100), kBallColor[0]) << "left column of the square (0, 80)-(40, 120)";
  EXPECT_EQ(s->View.AreaImage.Pixel(20, 80), kBallColor[0]);
  EXPECT_EQ(s->View.AreaImage.Pixel(40, 100), s->View.BackImage.Pixel(40, 100)) << "right edge exclusive";
  EXPECT_TRUE(DisplayCleanOutside(s->View, {IntRect{0, 80, 40, 120}}));
  EXPECT_FALSE(DisplayCleanOutside(s->View, {}));
  // Erasing copies the same truncated square back from BackImage, which makes the whole display
  // equal to the background again.
  s->View.EraseBall(b);
  EXPECT_TRUE(s->View.AreaImage == s->View.BackImage);
}

TEST(Drawing, masked_sprite_pixels_leave_the_table_showing) {
  auto s = MakeTable();
  s->View.DrawBall(TestBall(200, 200, 0, 0, 1));
  // These are the four corner pixels of the square 180..219 at offset zero and 39. They are
  // masked, so they keep the table's colour.
  for (auto [x, y] : {std::pair{180, 180}, {219, 180}, {180, 219}, {219, 219}}) {
    EXPECT_EQ(s->View.AreaImage.Pixel(x, y), s->View.BackImage.Pixel(x, y)) << "corner " << x << "," << y;
  }
  EXPECT_EQ(s->View.AreaImage.Pixel(200, 200), kBallColor[1]);
}

TEST(Drawing, later_slot_is_drawn_on_top) {
  auto s = MakeTable();
  // The balls at x 200 and 220 overlap on x 200..219. Pixel 210 shows team 1, the ball added
  // second, so drawing follows slot order.
  AddBall(*s, TestBall(200, 200, 0, 0, 0));
  AddBall(*s, TestBall(220, 200, 0, 0, 1));
  s->View.DrawBalls(s->Table);
  EXPECT_EQ(s->View.AreaImage.Pixel(210, 200), kBallColor[1]);
}

TEST(Drawing, sprites_at_the_picture_edges_are_clipped) {
  auto s = MakeTable();
  platform::Picture small(30, 30, platform::kWhite);
  // Drawn at -20,-20, the sprite spans -20..19 and is clipped to 0..19. Drawn at 20,20, it spans
  // 20..59 and is clipped to 20..29. Pixel (25, 5) lies in neither sprite.
  s->View.BallImages.Draw(small, 0, -20, -20);
  s->View.BallImages.Draw(small, 1, 20, 20);
  EXPECT_EQ(small.Pixel(0, 0), kBallColor[0]);
  EXPECT_EQ(small.Pixel(29, 29), kBallColor[1]);
  EXPECT_EQ(small.Pixel(25, 5), platform::kWhite);
}

TEST(Drawing, display_equals_background_outside_sprites_while_balls_roll_and_fall) {
  auto s = MakeTable();
  s->Table.Holes[0] = TestRoundObject(400, 260, 38);
  s->Table.Holes[1] = TestRoundObject(150, 400, 30);
  s->Table.HoleCount = 2;
  s->Table.Bumpers[0] = TestRoundObject(600, 150, 30);
  s->Table.BumperCount = 1;
  // Forty balls per side are not enough for the test, so both counts are raised. The captures sink
  // balls as the table advances.
  s->Match.BallsLeft[0] = s->Match.BallsLeft[1] = 20;
  for (int i = 0; i < 40; ++i) {
    // The grid has 10 columns at x 60..690 and 4 rows at y 60..390. Speeds differ by index, so the
    // balls cross each other and the holes.
    AddBall(*s, TestBall(60 + float(i % 10) * 70, 60 + float(i / 10) * 110, float(i % 5) - 2 + 0.3f,
                         float(i % 3) - 1 + 0.1f, i % 2));
  }
  for (int tick = 0; tick < 200; ++tick) {
    // A tick as the referee runs it, without judging the shot once the table rests.
    s->View.EraseBalls(s->Table);
    TTickReport report;
    AdvanceTable(s->Table, report);
    for (int i = 0; i < report.CaptureCount; ++i) ApplyCapture(*s, report.Captures[i]);
    s->View.DrawBalls(s->Table);
    // The check runs at ticks 49, 99, 149 and 199. Hole squares count as covered, because in-hole
    // pictures may still show there.
    if (tick % 50 == 49) {
      std::vector<IntRect> covered;
      for (int i = 0; i < s->Table.BallCount; ++i) covered.push_back(BallRect(s->Table.Balls[i]));
      for (int k = 0; k < s->Table.HoleCount; ++k) covered.push_back(s->Table.Holes[k].SpriteRect);
      EXPECT_TRUE(DisplayCleanOutside(s->View, covered)) << "after tick " << tick;
    }
  }
  EXPECT_LT(s->Table.BallCount, 40) << "the layout is meant to sink some balls";
  // The timer handler clears every hole's square, so afterwards only the ball squares may differ
  // from the background.
  InHoleTimerTimer(*s);
  std::vector<IntRect> balls;
  for (int i = 0; i < s->Table.BallCount; ++i) balls.push_back(BallRect(s->Table.Balls[i]));
  EXPECT_TRUE(DisplayCleanOutside(s->View, balls)) << "hole squares restored";
}

TEST(Drawing, ball_rolling_over_an_in_hole_picture_cuts_its_square_out) {
  auto s = MakeTable();
  const RoundObject hole = TestRoundObject(300, 300, 38);
  s->Table.Holes[0] = hole;
  s->Table.HoleCount = 1;
  AddBall(*s, TestBall(300, 300, 1, 0, 1));
  // Two balls share the point (300, 300). Capturing the second one leaves the first lying over the
  // in-hole picture that ApplyCapture draws.
  AddBall(*s, TestBall(300, 300, 1, 0, 1));
  TTickReport report;
  CaptureBall(s->Table, 1, 0, report);
  ApplyCapture(*s, report.Captures[0]);
  ASSERT_EQ(s->View.AreaImage.Pixel(300, 300), kInHoleColor[1]);
  // The remaining ball lies on the square: erasing it restores the clean background there.
  s->View.EraseBall(s->Table.Balls[0]);
  EXPECT_EQ(s->View.AreaImage.Pixel(300, 300), s->View.BackImage.Pixel(300, 300));
}

TEST(InHoleTimer, restores_every_hole_square_and_redraws_the_balls) {
  auto s = MakeTable();
  s->Table.Holes[0] = TestRoundObject(200, 200, 30);
  s->Table.Holes[1] = TestRoundObject(500, 300, 30);
  s->Table.HoleCount = 2;
  // Both squares show in-hole pictures; a resting ball overlaps the second hole's square.
  s->View.InHoleImages.Draw(s->View.AreaImage, 0, 180, 180);
  s->View.InHoleImages.Draw(s->View.AreaImage, 1, 480, 280);
  // The ball at 530 covers 510..549, overlapping the second square on x 510..519. Pixel 515 checks
  // that the ball is redrawn there, and pixel 485 checks that the square is restored.
  AddBall(*s, TestBall(530, 300));
  s->View.DrawBall(s->Table.Balls[0]);
  s->View.StartTimer(GameTimer::InHole);
  InHoleTimerTimer(*s);

  EXPECT_FALSE(s->Timer(GameTimer::InHole));
  EXPECT_EQ(s->View.AreaImage.Pixel(200, 200), s->View.BackImage.Pixel(200, 200));
  EXPECT_EQ(s->View.AreaImage.Pixel(485, 300), s->View.BackImage.Pixel(485, 300));
  EXPECT_EQ(s->View.AreaImage.Pixel(515, 300), kBallColor[0]) << "the ball over the square is whole again";
  EXPECT_TRUE(testing_support::DisplayCleanOutside(s->View, {BallRect(s->Table.Balls[0])}));
}

}  // namespace
