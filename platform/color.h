// The game's colour values: red in the lowest byte, then green, then blue, top byte 0
// (red + 256 * green + 65536 * blue). Pictures convert at their border and nowhere else.
#pragma once

#include <cstdint>

namespace platform {

using Color = uint32_t;

constexpr Color RGB(uint32_t r, uint32_t g, uint32_t b) {
  return (r & 255) | (g & 255) << 8 | (b & 255) << 16;
}
constexpr uint32_t Red(Color c) { return c & 255; }
constexpr uint32_t Green(Color c) { return (c >> 8) & 255; }
constexpr uint32_t Blue(Color c) { return (c >> 16) & 255; }

constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kSilver = RGB(192, 192, 192);

}  // namespace platform
