// The zone data file, "sclzone<n> code" for zones 1 to 5: six length-prefixed pictures
// (background JPEG, team 0 and team 1 balls, their in-hole pictures, the ball mask, all BMP but the
// first), then a fixed layout block, every number little-endian and nothing between the fields.
// Shared by the game's reader and the generator's writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zonefile {

// The pictures, in file order.
enum ZonePicture { kBackground, kBall0, kBall1, kInHole0, kInHole1, kMask, kZonePictureCount };

// Every centre and radius array is stored whole, whatever its count says.
constexpr int kZoneSlots = 8;

// The fixed layout block after the six pictures, field by field as the file lays it out: 56
// little-endian 32-bit words.
struct ZoneBlock {
  uint32_t team_color[2] = {};  // red + 256 * green + 65536 * blue, top byte 0
  uint32_t line_color = 0;
  int32_t hole_centre[kZoneSlots][2] = {};  // (x, y)
  int32_t hole_radius[kZoneSlots] = {};
  int32_t hole_count = 0;
  int32_t bumper_centre[kZoneSlots][2] = {};
  int32_t bumper_radius[kZoneSlots] = {};
  int32_t bumper_count = 0;
  int32_t balls_per_team[3] = {};  // the zone's first, second and third level
};

// Size of the fixed layout block.
constexpr size_t kZoneBlockSize = 224;
static_assert(sizeof(ZoneBlock) == kZoneBlockSize, "the block is 56 words with nothing between them");

// "sclzone1 code" to "sclzone5 code".
std::string ZoneFileName(int n);

}  // namespace zonefile
