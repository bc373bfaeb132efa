// The result pictures as the generator paints them: what their emblems show of the game.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "assets/gen/results.h"

namespace {

// The Defeat picture is the same for every zone, whose sides have colours of their own: the ball
// sunk in its decorative hole is a neutral grey, the colour of no side.
TEST(ResultPictures, the_defeat_pictures_sunk_ball_belongs_to_no_sides_colour) {
  const QImage lost = gen::ResultPicture(gen::Result::kLost);
  constexpr int kBallX = 298, kBallY = 163;  // the hole's centre
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = kBallY - 5; y <= kBallY + 5; ++y)
    for (int x = kBallX - 5; x <= kBallX + 5; ++x) {
      const QRgb p = lost.pixel(x, y);
      r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
    }
  r /= n, g /= n, b /= n;
  const long high = std::max({r, g, b}), low = std::min({r, g, b});
  EXPECT_GT(high, 60) << "the ball is lit, not the hole's dark floor";
  EXPECT_LT(high - low, high / 8) << "a coloured ball: " << r << ", " << g << ", " << b;
}

}  // namespace
