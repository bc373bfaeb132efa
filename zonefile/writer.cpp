// Writing a zone data file. The reader takes the fields in exactly this order with nothing between
// them, so the writer never pads or reorders.
#include "zonefile/writer.h"

#include <cstring>

namespace zonefile {
namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
}

void PutPicture(std::vector<uint8_t>& out, const std::vector<uint8_t>& picture) {
  PutU32(out, uint32_t(int32_t(picture.size())));
  out.insert(out.end(), picture.begin(), picture.end());
}

// A colour value keeps only red, green and blue: its top byte is stored as zero.
constexpr uint32_t kColorBits = 0x00ffffffu;

ZoneBlock BlockOf(const ZoneFileContent& c) {
  ZoneBlock b;
  for (int t = 0; t < 2; ++t) b.team_color[t] = c.team_color[t] & kColorBits;
  b.line_color = c.line_color & kColorBits;
  for (int k = 0; k < kZoneSlots; ++k) {
    b.hole_centre[k][0] = c.hole_x[k];
    b.hole_centre[k][1] = c.hole_y[k];
    b.hole_radius[k] = c.hole_radius[k];
    b.bumper_centre[k][0] = c.bumper_x[k];
    b.bumper_centre[k][1] = c.bumper_y[k];
    b.bumper_radius[k] = c.bumper_radius[k];
  }
  b.hole_count = c.hole_count;
  b.bumper_count = c.bumper_count;
  for (int l = 0; l < 3; ++l) b.balls_per_team[l] = c.balls_per_team[l];
  return b;
}

}  // namespace

std::vector<uint8_t> EncodeZoneBlock(const ZoneFileContent& c) {
  const ZoneBlock block = BlockOf(c);
  uint32_t words[kZoneBlockSize / 4];
  std::memcpy(words, &block, kZoneBlockSize);
  std::vector<uint8_t> out;
  out.reserve(kZoneBlockSize);
  for (uint32_t word : words) PutU32(out, word);
  return out;
}

std::vector<uint8_t> EncodeZoneFile(const ZoneFileContent& c) {
  std::vector<uint8_t> out;
  PutPicture(out, c.background);
  PutPicture(out, c.ball[0]);
  PutPicture(out, c.ball[1]);
  PutPicture(out, c.in_hole[0]);
  PutPicture(out, c.in_hole[1]);
  PutPicture(out, c.mask);
  const std::vector<uint8_t> block = EncodeZoneBlock(c);
  out.insert(out.end(), block.begin(), block.end());
  return out;
}

}  // namespace zonefile
