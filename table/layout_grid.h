// The coarse grid a level's balls are scattered on, and the random fractions that move the point a
// cell is tested at. Level setup draws from it; the zone check counts the cells that are free
// whatever the draws.
#pragma once

#include <cstdint>

#include "state/records.h"

// Cell points at (i * 40 + 2, j * 40 + 2) for 1 <= i < width / 40, 1 <= j < height / 40.
constexpr int kCellSize = 40;
constexpr int kCellOffset = 2;
constexpr int kGridColumns = kTableWidth / kCellSize;
constexpr int kGridRows = kTableHeight / kCellSize;

// Every random fraction is (r mod 99 + base) / (r mod 999 + 199): numerator drawn first.
constexpr int32_t kNumeratorSpread = 99;
constexpr int32_t kDenominatorSpread = 999;
constexpr int32_t kDenominatorBase = 199;
constexpr int32_t kTestPointBase = 10;  // moves the tested point of a cell by 0.008 to 0.543
constexpr int32_t kBallShiftBase = 1;   // moves a ball or its velocity by 0.0008 to 0.4975

// The smallest and largest fraction a base can give.
constexpr double SmallestFraction(int32_t base) {
  return double(base) / double(kDenominatorSpread - 1 + kDenominatorBase);
}
constexpr double LargestFraction(int32_t base) {
  return double(kNumeratorSpread - 1 + base) / double(kDenominatorBase);
}
