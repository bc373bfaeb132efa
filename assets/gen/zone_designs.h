// The six zones: their look, their holes and bumpers, and their ball counts. Zone 0 is built into
// the game; zones 1 to 5 go into the zone data files.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"
#include "state/records.h"

namespace gen {

// The game's own sizes and counts.
using ::kLevelsPerZone;
using ::kTableHeight;
using ::kTableWidth;
using ::kZoneCount;
constexpr int kPictureHeight = 522;  // two spare rows below the table, never seen
constexpr int kBallRadius = 20;

enum class Surface { kFelt, kOak, kMarble, kIce, kSandstone, kBasalt };

struct Color8 {
  int r = 0, g = 0, b = 0;
  Rgb ToRgb() const { return Rgb8(r, g, b); }
  // The game's colour value: red + 256 * green + 65536 * blue.
  uint32_t Value() const { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }
};

struct Circle {
  int x = 0, y = 0, r = 0;
};

struct Zone {
  std::string name;  // shown on the level-select picture
  Surface surface;
  uint32_t seed;  // for every texture of the zone's pictures
  Color8 team[2];
  Color8 line;
  std::vector<Circle> holes;
  std::vector<Circle> bumpers;
  int balls_per_team[kLevelsPerZone];
};

const std::array<Zone, kZoneCount>& Zones();

// Zone z's name in the language of the translation installed in the generator (English when none is).
QString ZoneName(int z);

// Free grid cells of the table, by the game's own rule for scattering balls.
int FreeCells(const Zone& zone);

// Throws std::runtime_error with the reason when a zone breaks a rule of the table: counts, radii,
// reach, overlaps, or too few free cells for a level's balls.
void CheckZone(int index, const Zone& zone);

}  // namespace gen
