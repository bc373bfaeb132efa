// Byte layout of a zone data file. The reader takes the fields in exactly this order with nothing
// between them, so the writer must never pad or reorder.
#include "assets/zone_file.h"

namespace assets {
namespace {

constexpr int kSlots = 8;  // every centre and radius array is stored whole, whatever the count

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
}

void PutI32(std::vector<uint8_t>& out, int32_t v) { PutU32(out, uint32_t(v)); }

void PutPicture(std::vector<uint8_t>& out, const std::vector<uint8_t>& picture) {
  PutI32(out, int32_t(picture.size()));
  out.insert(out.end(), picture.begin(), picture.end());
}

// A colour value keeps only red, green and blue: its top byte is stored as zero.
void PutColor(std::vector<uint8_t>& out, uint32_t color) { PutU32(out, color & 0x00ffffffu); }

void PutCentres(std::vector<uint8_t>& out, const int32_t (&x)[kSlots], const int32_t (&y)[kSlots]) {
  for (int k = 0; k < kSlots; ++k) {
    PutI32(out, x[k]);
    PutI32(out, y[k]);
  }
}

void PutRadii(std::vector<uint8_t>& out, const int32_t (&r)[kSlots]) {
  for (int k = 0; k < kSlots; ++k) PutI32(out, r[k]);
}

}  // namespace

std::vector<uint8_t> EncodeZoneBlock(const ZoneFileContent& c) {
  std::vector<uint8_t> out;
  out.reserve(kZoneBlockSize);
  PutColor(out, c.team_color[0]);                     // offset 0
  PutColor(out, c.team_color[1]);                     // 4
  PutColor(out, c.line_color);                        // 8
  PutCentres(out, c.hole_x, c.hole_y);                // 12
  PutRadii(out, c.hole_radius);                       // 76
  PutI32(out, c.hole_count);                          // 108
  PutCentres(out, c.bumper_x, c.bumper_y);            // 112
  PutRadii(out, c.bumper_radius);                     // 176
  PutI32(out, c.bumper_count);                        // 208
  for (int32_t n : c.balls_per_team) PutI32(out, n);  // 212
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

}  // namespace assets
