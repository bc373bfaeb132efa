// The program icon at the sizes of a desktop icon theme: the block average that makes each size
// from the large painting, and the sizes themselves, which must all show the window's icon.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/gen/extras.h"
#include "assets/gen/icon_set.h"

namespace {

// A picture from rows of pixels, each given as 0xAARRGGBB.
QImage Picture(const std::vector<std::vector<QRgb>>& rows) {
  QImage img(int(rows[0].size()), int(rows.size()), QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, rows[size_t(y)][size_t(x)]);
  return img;
}

std::string Text(QRgb p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%d, %d, %d, alpha %d)", qRed(p), qGreen(p), qBlue(p), qAlpha(p));
  return text;
}

// The share of pixels at which two pictures of one size differ by more than `tolerance` steps of
// 0..255 in alpha or, where both are opaque, in a colour component.
double ShareDiffering(const QImage& a, const QImage& b, int tolerance) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      int most = std::abs(qAlpha(p) - qAlpha(q));
      if (qAlpha(p) == 255 && qAlpha(q) == 255)
        most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                         std::abs(qBlue(p) - qBlue(q))});
      if (most > tolerance) ++differing;
    }
  return double(differing) / (a.width() * a.height());
}

constexpr QRgb kClear = 0x00000000;

struct ReduceCase {
  const char* what;
  std::vector<std::vector<QRgb>> rows;
  int factor;
  QRgb want;
};

TEST(ReduceBox, averages_light_and_coverage_of_each_block) {
  const ReduceCase cases[] = {
      {"a flat colour stays as it is", {{0xff1e8240, 0xff1e8240}, {0xff1e8240, 0xff1e8240}}, 2, 0xff1e8240},
      {"a quarter-covered pixel keeps its colour, not darkened by the clear ones",
       {{0xffff0000, kClear}, {kClear, kClear}},
       2,
       0x40ff0000},
      {"black and white average to half the light, not to half the sRGB value",
       {{0xff000000, 0xffffffff}, {0xff000000, 0xffffffff}},
       2,
       0xffbcbcbc},
      {"a clear block stays clear",
       {{kClear, kClear, kClear}, {kClear, kClear, kClear}, {kClear, kClear, kClear}},
       3,
       kClear},
      {"a colour under little alpha counts for little",
       {{0xffffffff, 0x11000000}, {0x11000000, 0xffffffff}},
       2,
       0x88f8f8f8},
  };
  for (const ReduceCase& c : cases) {
    const QImage src = Picture(c.rows);
    const QImage out = gen::ReduceBox(src, c.factor);
    ASSERT_EQ(out.width(), src.width() / c.factor) << c.what;
    EXPECT_EQ(Text(out.pixel(0, 0)), Text(c.want)) << c.what;
  }
}

TEST(ReduceBox, refuses_a_picture_that_the_blocks_do_not_tile) {
  EXPECT_THROW(gen::ReduceBox(QImage(10, 9, QImage::Format_ARGB32), 2), std::invalid_argument);
  EXPECT_THROW(gen::ReduceBox(QImage(8, 8, QImage::Format_ARGB32), 0), std::invalid_argument);
}

TEST(ThemeIcons, every_size_shows_the_window_icon) {
  const auto icons = gen::ThemeIcons();
  ASSERT_EQ(icons.size(), std::size(gen::kThemeIconSizes));
  // Every theme size is a multiple of this one: the sizes are compared there.
  constexpr int kCommon = 8;
  const QImage reference = gen::ReduceBox(icons.rbegin()->second, icons.rbegin()->first / kCommon);
  for (const int size : gen::kThemeIconSizes) {
    const QImage& icon = icons.at(size);
    ASSERT_EQ(icon.size(), QSize(size, size)) << size;
    // A rounded tile: corners all but clear, an opaque middle.
    EXPECT_LT(qAlpha(icon.pixel(0, 0)), 8) << size;
    EXPECT_LT(qAlpha(icon.pixel(size - 1, size - 1)), 8) << size;
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    EXPECT_LT(ShareDiffering(gen::ReduceBox(icon, size / kCommon), reference, 16), 0.02) << size;
  }
  // The theme's 64-pixel icon is the painting the window shows; they differ only along edges,
  // which the window's painting draws sharper.
  const QImage window_icon = gen::IconPicture();
  EXPECT_LT(ShareDiffering(icons.at(window_icon.width()), window_icon, 64), 0.05);
}

}  // namespace
