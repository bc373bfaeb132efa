// Where the table picture stands in a client area of any size, and the table pixel under a pointer.
#include "shell/table_fit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TableFit, the_largest_fit_is_centred_and_a_fit_just_above_a_whole_scale_takes_it) {
  struct Case {
    double width, height;
    double scale;
    bool crisp;
    double left, top;
  };
  const Case cases[] = {
      {790, 520, 1, true, 0, 0},               // today's size
      {900, 520, 1, true, 55, 0},              // wider: centred
      {1000, 700, 1000 / 790., false, 0, 22},  // 1.27: smooth
      {1580, 1040, 2, true, 0, 0},
      {1700, 1100, 2, true, 60, 30},  // 2.12 is within 10% of 2
      {1920, 1050, 2, true, 170, 5},  // a 1920 x 1080 screen below the menu bar
      {1185, 780, 1.5, false, 0, 0},
      {2000, 1200, 2000 / 790., false, 0, 0},  // 2.53 wide, 2.31 high: 2.31 is more than 10% above 2
  };
  for (const Case& c : cases) {
    const TTableFit fit = FitTable(c.width, c.height);
    const std::string at = std::to_string(int(c.width)) + " x " + std::to_string(int(c.height));
    EXPECT_NEAR(fit.Scale, std::min(c.scale, c.height / 520), 1e-9) << at;
    EXPECT_EQ(fit.Crisp, c.crisp) << at;
    EXPECT_NEAR(fit.Left, std::floor((c.width - 790 * fit.Scale) / 2), 1e-9) << at;
    EXPECT_NEAR(fit.Top, std::floor((c.height - 520 * fit.Scale) / 2), 1e-9) << at;
    EXPECT_LE(fit.Left + fit.Width, c.width + 1e-9) << at;
    EXPECT_LE(fit.Top + fit.Height, c.height + 1e-9) << at;
  }
}

TEST(TableFit, a_pointer_position_maps_to_the_table_pixel_it_lies_in) {
  const TTableFit fit = FitTable(1700, 1100);  // scale 2 at (60, 30)
  struct Case {
    double x, y;
    HPos want;
  };
  for (const Case& c : {Case{60, 30, {0, 0}}, Case{61.9, 31.9, {0, 0}}, Case{62, 32, {1, 1}},
                        Case{60 + 2 * 176.5, 30 + 2 * 37.2, {176, 37}}, Case{1639.9, 1069.9, {789, 519}}}) {
    const HPos p = fit.TablePixel(c.x, c.y);
    EXPECT_EQ(p.x, c.want.x) << c.x;
    EXPECT_EQ(p.y, c.want.y) << c.y;
  }
}

}  // namespace
