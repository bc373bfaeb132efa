// Encoding of a zone data file: six length-prefixed pictures followed by the 224-byte layout block,
// every number little-endian. Used by the picture generator and by tests that need fixture files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "table/zone_format.h"

namespace assets {

// Size of the fixed layout block that follows the six pictures: the reader's.
using ::kZoneBlockSize;

struct ZoneFileContent {
  std::vector<uint8_t> background;  // complete JPEG file
  std::vector<uint8_t> ball[2];     // complete BMP files, by team
  std::vector<uint8_t> in_hole[2];
  std::vector<uint8_t> mask;
  uint32_t team_color[2] = {};  // red + 256*green + 65536*blue
  uint32_t line_color = 0;
  int32_t hole_x[8] = {}, hole_y[8] = {}, hole_radius[8] = {};
  int32_t hole_count = 0;
  int32_t bumper_x[8] = {}, bumper_y[8] = {}, bumper_radius[8] = {};
  int32_t bumper_count = 0;
  int32_t balls_per_team[3] = {};
};

// The whole file: background, team 0 ball, team 1 ball, team 0 in-hole, team 1 in-hole, mask, each
// after its 32-bit length, then the layout block. Pictures are written as given, even when empty.
std::vector<uint8_t> EncodeZoneFile(const ZoneFileContent& content);

// The 224-byte layout block alone.
std::vector<uint8_t> EncodeZoneBlock(const ZoneFileContent& content);

}  // namespace assets
