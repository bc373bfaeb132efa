// Writing a zone data file. Used by the picture generator, the fuzzer's seeds and tests that need
// fixture files.
#pragma once

#include <cstdint>
#include <vector>

#include "zonefile/format.h"

namespace zonefile {

struct ZoneFileContent {
  std::vector<uint8_t> background;  // complete JPEG file
  std::vector<uint8_t> ball[2];     // complete BMP files, by team
  std::vector<uint8_t> in_hole[2];
  std::vector<uint8_t> mask;
  uint32_t team_color[2] = {};  // red + 256*green + 65536*blue
  uint32_t line_color = 0;
  int32_t hole_x[kZoneSlots] = {}, hole_y[kZoneSlots] = {}, hole_radius[kZoneSlots] = {};
  int32_t hole_count = 0;
  int32_t bumper_x[kZoneSlots] = {}, bumper_y[kZoneSlots] = {}, bumper_radius[kZoneSlots] = {};
  int32_t bumper_count = 0;
  int32_t balls_per_team[3] = {};
};

// The whole file: background, team 0 ball, team 1 ball, team 0 in-hole, team 1 in-hole, mask, each
// after its 32-bit length, then the layout block. Pictures are written as given, even when empty.
std::vector<uint8_t> EncodeZoneFile(const ZoneFileContent& content);

// The 224-byte layout block alone.
std::vector<uint8_t> EncodeZoneBlock(const ZoneFileContent& content);

}  // namespace zonefile
