// Products the game forms exactly and rounds once to single precision: the shot's power (0.02 per
// pixel of drag) and the diagonal rim offset (h * 0.707107); and the aim line's steps (M / 3).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "input/shoot.h"
#include "table/table_objects.h"
#include "view/view.h"

namespace {

// The exact product, rounded once to float: long double holds 0.02 and the product of a float with
// a 53-bit constant closely enough that only the last rounding counts.
float RoundedOnce(float x, long double factor) { return float((long double)x * factor); }

// Drag lengths as the game forms them: square roots of integer-ish squared distances, and a fine
// sweep of the range up to full strength and beyond.
std::vector<float> Lengths() {
  std::vector<float> lengths;
  for (int k = 1; k <= 1600; ++k) lengths.push_back(float(k) / 8.0f);
  for (int dx = 0; dx < 160; dx += 3) {
    for (int dy = 1; dy < 160; dy += 7) lengths.push_back(std::sqrt(float(dx * dx + dy * dy)));
  }
  return lengths;
}

TEST(Arithmetic, shot_power_is_the_drag_times_0_02_rounded_once) {
  int rounded_constant_differs = 0;
  for (float d : Lengths()) {
    const float want = std::min(RoundedOnce(d, 0.02L), 3.0f);
    EXPECT_EQ(ShotPower(d), want) << "drag " << d;
    if (std::min(0.02f * d, 3.0f) != want) ++rounded_constant_differs;
  }
  // The table tells the two forms apart: with 0.02 first rounded to a float many lengths come out
  // one step off.
  EXPECT_GT(rounded_constant_differs, 100);
  EXPECT_EQ(ShotPower(150.0f), 3.0f);
  EXPECT_EQ(ShotPower(400.0f), 3.0f);
  EXPECT_EQ(ShotPower(0.0f), 0.0f);
}

TEST(Arithmetic, diagonal_rim_offset_is_h_times_0_707107_rounded_once) {
  EXPECT_FLOAT_EQ(RimDiagonal(21.0f), 14.849247f);
  for (int k = 0; k <= 4000; ++k) {
    const float h = float(k) / 16.0f;
    EXPECT_EQ(RimDiagonal(h), RoundedOnce(h, 0.707107L)) << "h " << h;
  }
}

TEST(Arithmetic, aim_steps_are_the_drag_over_3_rounded_once) {
  for (float m : Lengths()) EXPECT_EQ(AimSteps(m), float((long double)m / 3.0L)) << "drag " << m;
}

}  // namespace
