// How well the aim line stands out on a zone's table: the line's contrast with the table's median
// brightness between the walls, by the usual relative-luminance formula for screen colours.
#pragma once

#include <QImage>

#include "zone_designs.h"

namespace gen {

// The line must reach this contrast on the table; the ratio runs from 1 (no contrast) to 21.
constexpr float kMinLineContrast = 3.f;

// Relative luminance of an 8-bit sRGB colour, 0 for black to 1 for white.
float Luminance(Color8 c);
// (lighter + 0.05) / (darker + 0.05).
float ContrastRatio(Color8 a, Color8 b);

struct LineContrast {
  Color8 median;  // the table pixel of median luminance between the walls
  float ratio;    // the line's contrast with it
};

// Measures on the table as the game shows it: the decoded picture, over the pixels that ball centres
// can reach (20 <= x < 770, 20 <= y < 500).
LineContrast MeasureLineContrast(const QImage& table, Color8 line);

// Throws std::runtime_error naming the zone, the ratio and both colours when the line does not
// stand out enough.
void CheckLineContrast(int index, const Zone& zone, const QImage& table);

}  // namespace gen
