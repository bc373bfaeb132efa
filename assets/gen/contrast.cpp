// Contrast of the aim line with the table it is drawn on.
#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gen {
namespace {

// The walls: ball centres, and so the aim line's dots, stay this far inside the table's edges.
constexpr int kWall = kBallRadius;

float Linear(int channel) {
  const float v = float(channel) / 255.f;
  return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

std::string Describe(Color8 c) {
  char text[40];
  std::snprintf(text, sizeof text, "(%d, %d, %d)", c.r, c.g, c.b);
  return text;
}

}  // namespace

float Luminance(Color8 c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float ContrastRatio(Color8 a, Color8 b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

LineContrast MeasureLineContrast(const QImage& table, Color8 line) {
  // Each pixel by its luminance, its colour breaking ties, so that the median pixel is one colour.
  std::vector<std::pair<float, QRgb>> pixels;
  pixels.reserve(size_t(kTableWidth - 2 * kWall) * size_t(kTableHeight - 2 * kWall));
  for (int y = kWall; y < kTableHeight - kWall; ++y)
    for (int x = kWall; x < kTableWidth - kWall; ++x) {
      const QRgb p = table.pixel(x, y) & 0xffffffu;
      pixels.emplace_back(Luminance({qRed(p), qGreen(p), qBlue(p)}), p);
    }
  const auto middle = pixels.begin() + std::ptrdiff_t(pixels.size() / 2);
  std::nth_element(pixels.begin(), middle, pixels.end());
  const Color8 median{qRed(middle->second), qGreen(middle->second), qBlue(middle->second)};
  return {median, ContrastRatio(line, median)};
}

void CheckLineContrast(int index, const Zone& zone, const QImage& table) {
  const LineContrast c = MeasureLineContrast(table, zone.line);
  if (c.ratio >= kMinLineContrast) return;
  char ratio[16];
  std::snprintf(ratio, sizeof ratio, "%.2f", double(c.ratio));
  throw std::runtime_error("zone " + std::to_string(index) + ": the aim line " + Describe(zone.line) +
                           " has a contrast of only " + ratio + " with the table's median colour " +
                           Describe(c.median) + " between the walls; it needs at least " +
                           std::to_string(int(kMinLineContrast)));
}

}  // namespace gen
