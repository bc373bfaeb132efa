// Building and checking zone data files.
#include "zone_files.h"

#include <stdexcept>

#include "balls.h"
#include "looks.h"
#include "table_picture.h"
#include "zonefile/reader.h"

namespace gen {

// Paints the complete table over the bare one, so both pictures share the same lit surface and
// frame; the encoded copies are kept beside the canvases for the zone file.
ZonePictures MakeZonePictures(const Zone& zone) {
  ZonePictures p;
  const Look& look = LookOf(zone.surface);
  p.bare_table = PaintBareTable(zone);
  p.table = PaintTable(zone, p.bare_table);
  p.table_jpeg = Jpeg(p.table.ToImage());
  // Each team gets a ball sprite and an in-hole picture, stored both as canvases and as 24-bit
  // bitmaps.
  for (int t = 0; t < 2; ++t) {
    p.ball[t] = BallSprite(zone.team[t]);
    p.in_hole[t] = InHoleSprite(zone.team[t], look);
    p.ball_bmp[t] = Bmp24(p.ball[t]);
    p.in_hole_bmp[t] = Bmp24(p.in_hole[t]);
  }
  // Only one mask is made, and both teams share it.
  p.mask_bmp = Bmp8(BallMask(), kSprite, kSprite);
  return p;
}

// The hole and bumper loops write one slot per object with no bound of their own; CheckZone is
// what keeps each count at eight or fewer.
zonefile::ZoneFileContent ZoneContent(const Zone& zone, const ZonePictures& p) {
  zonefile::ZoneFileContent c;
  c.background = p.table_jpeg;
  for (int t = 0; t < 2; ++t) {
    c.ball[t] = p.ball_bmp[t];
    c.in_hole[t] = p.in_hole_bmp[t];
    // Packed as red + 256 * green + 65536 * blue, so {96, 96, 255} becomes 96 + 24576 + 16711680 =
    // 16736352.
    c.team_color[t] = zone.team[t].Value();
  }
  c.mask = p.mask_bmp;
  c.line_color = zone.line.Value();
  c.hole_count = int32_t(zone.holes.size());
  for (size_t k = 0; k < zone.holes.size(); ++k) {
    c.hole_x[k] = zone.holes[k].x;
    c.hole_y[k] = zone.holes[k].y;
    c.hole_radius[k] = zone.holes[k].r;
  }
  c.bumper_count = int32_t(zone.bumpers.size());
  for (size_t k = 0; k < zone.bumpers.size(); ++k) {
    c.bumper_x[k] = zone.bumpers[k].x;
    c.bumper_y[k] = zone.bumpers[k].y;
    c.bumper_radius[k] = zone.bumpers[k].r;
  }
  for (int l = 0; l < kLevelsPerZone; ++l) c.balls_per_team[l] = zone.balls_per_team[l];
  return c;
}

namespace {

// Throws on the first failed check, so the message names only that one.
void Expect(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("zone file check failed: ") + what);
}

}  // namespace

void VerifyZoneFile(const Bytes& file, const Zone& zone) {
  // Framed and read as the game reads it.
  const zonefile::ZoneFileParts parts = zonefile::SplitZoneFile(file);
  // The split must find every picture slot of the format filled.
  Expect(parts.pictures == zonefile::kZonePictureCount, "picture lengths");
  auto picture = [&](int k) { return Bytes(parts.picture[k].begin(), parts.picture[k].end()); };
  DecodeChecked(picture(zonefile::kBackground), "jpeg", kTableWidth, kPictureHeight, "background");
  const char* names[5] = {"team 0 ball", "team 1 ball", "team 0 in-hole", "team 1 in-hole", "mask"};
  // The loop relies on kBall0 through kMask being consecutive and in the same order as names.
  for (int k = zonefile::kBall0; k <= zonefile::kMask; ++k) {
    const char* name = names[k - zonefile::kBall0];
    const Bytes bmp = picture(k);
    const QImage image = DecodeChecked(bmp, "bmp", kSprite, kSprite, name);
    const bool is_mask = k == zonefile::kMask;
    // The 14-byte file header plus 14 bytes into the info header gives offset 28 in the file.
    constexpr size_t kBitCountOffset = 28;  // in the bitmap's info header
    Expect(bmp.size() > kBitCountOffset + 1, "bitmap header");
    // A little-endian 16-bit field.
    const int bits = bmp[kBitCountOffset] | bmp[kBitCountOffset + 1] << 8;
    Expect(bits == (is_mask ? 8 : 24), "bitmap depth");
    if (is_mask) {
      for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
          const QRgb p = image.pixel(x, y);
          // Black inside the ball's disc and white outside it.
          Expect(InBallDisc(x, y) ? p == qRgb(0, 0, 0) : p == qRgb(255, 255, 255), "mask pixel");
        }
    }
  }
  Expect(parts.block.size() == zonefile::kZoneBlockSize, "block size");
  // The layout block must end exactly at the file's end.
  Expect(parts.block.data() + parts.block.size() == file.data() + file.size(), "trailing bytes");
  zonefile::ZoneBlock b;
  zonefile::ReadZoneBlock(parts.block, b);
  Expect(b.team_color[0] == zone.team[0].Value(), "team 0 colour");
  Expect(b.team_color[1] == zone.team[1].Value(), "team 1 colour");
  Expect(b.line_color == zone.line.Value(), "line colour");
  auto check_objects = [&](const std::vector<Circle>& objects,
                           const int32_t(&centre)[zonefile::kZoneSlots][2],
                           const int32_t(&radius)[zonefile::kZoneSlots], int32_t count, const char* what) {
    // Slots past the count are not compared.
    Expect(objects.size() <= size_t(zonefile::kZoneSlots) && count == int32_t(objects.size()), what);
    for (size_t k = 0; k < objects.size(); ++k)
      Expect(centre[k][0] == objects[k].x && centre[k][1] == objects[k].y && radius[k] == objects[k].r, what);
  };
  check_objects(zone.holes, b.hole_centre, b.hole_radius, b.hole_count, "holes");
  check_objects(zone.bumpers, b.bumper_centre, b.bumper_radius, b.bumper_count, "bumpers");
  for (int l = 0; l < kLevelsPerZone; ++l)
    Expect(b.balls_per_team[l] == zone.balls_per_team[l], "balls per team");
}

}  // namespace gen
