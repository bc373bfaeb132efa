// Building and checking zone data files.
#include "zone_files.h"

#include <cstring>
#include <stdexcept>

#include "balls.h"
#include "looks.h"
#include "table.h"

namespace gen {

ZonePictures MakeZonePictures(const Zone& zone) {
  ZonePictures p;
  const Look& look = LookOf(zone.surface);
  p.bare_table = PaintBareTable(zone);
  p.table = PaintTable(zone, p.bare_table);
  p.table_jpeg = Jpeg(p.table.ToImage());
  for (int t = 0; t < 2; ++t) {
    p.ball[t] = BallSprite(zone.team[t]);
    p.in_hole[t] = InHoleSprite(zone.team[t], look);
    p.ball_bmp[t] = Bmp24(p.ball[t]);
    p.in_hole_bmp[t] = Bmp24(p.in_hole[t]);
  }
  p.mask_bmp = Bmp8(BallMask(), kSprite, kSprite);
  return p;
}

assets::ZoneFileContent ZoneContent(const Zone& zone, const ZonePictures& p) {
  assets::ZoneFileContent c;
  c.background = p.table_jpeg;
  for (int t = 0; t < 2; ++t) {
    c.ball[t] = p.ball_bmp[t];
    c.in_hole[t] = p.in_hole_bmp[t];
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

std::string ZoneFileName(int index) { return "sclzone" + std::to_string(index) + " code"; }

namespace {

// A little-endian reader over the file, as the game reads it.
class Reader {
 public:
  explicit Reader(const Bytes& b) : b_(b) {}
  int32_t I32() {
    if (pos_ + 4 > b_.size()) throw std::runtime_error("zone file ends early");
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= uint32_t(b_[pos_ + k]) << (8 * k);
    pos_ += 4;
    return int32_t(v);
  }
  Bytes Picture() {
    const int32_t n = I32();
    if (n < 1 || pos_ + size_t(n) > b_.size()) throw std::runtime_error("zone file picture length is wrong");
    Bytes out(b_.begin() + long(pos_), b_.begin() + long(pos_) + n);
    pos_ += size_t(n);
    return out;
  }
  size_t Left() const { return b_.size() - pos_; }

 private:
  const Bytes& b_;
  size_t pos_ = 0;
};

void Expect(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("zone file check failed: ") + what);
}

}  // namespace

void VerifyZoneFile(const Bytes& file, const Zone& zone) {
  Reader r(file);
  DecodeChecked(r.Picture(), "jpeg", kTableWidth, kPictureHeight, "background");
  const char* names[5] = {"team 0 ball", "team 1 ball", "team 0 in-hole", "team 1 in-hole", "mask"};
  for (const char* name : names) {
    const Bytes bmp = r.Picture();
    const QImage image = DecodeChecked(bmp, "bmp", kSprite, kSprite, name);
    const bool is_mask = std::strcmp(name, "mask") == 0;
    constexpr size_t kBitCountOffset = 28;  // in the bitmap's info header
    Expect(bmp.size() > kBitCountOffset + 1, "bitmap header");
    const int bits = bmp[kBitCountOffset] | bmp[kBitCountOffset + 1] << 8;
    Expect(bits == (is_mask ? 8 : 24), "bitmap depth");
    if (is_mask) {
      for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
          const QRgb p = image.pixel(x, y);
          Expect(InBallDisc(x, y) ? p == qRgb(0, 0, 0) : p == qRgb(255, 255, 255), "mask pixel");
        }
    }
  }
  Expect(r.Left() == assets::kZoneBlockSize, "block size");
  Expect(uint32_t(r.I32()) == zone.team[0].Value(), "team 0 colour");
  Expect(uint32_t(r.I32()) == zone.team[1].Value(), "team 1 colour");
  Expect(uint32_t(r.I32()) == zone.line.Value(), "line colour");
  constexpr int kSlots = 8;
  auto check_objects = [&](const std::vector<Circle>& objects, const char* what) {
    int32_t x[kSlots], y[kSlots], radius[kSlots];
    for (int k = 0; k < kSlots; ++k) {
      x[k] = r.I32();
      y[k] = r.I32();
    }
    for (int k = 0; k < kSlots; ++k) radius[k] = r.I32();
    Expect(r.I32() == int32_t(objects.size()), what);
    for (size_t k = 0; k < objects.size(); ++k)
      Expect(x[k] == objects[k].x && y[k] == objects[k].y && radius[k] == objects[k].r, what);
  };
  check_objects(zone.holes, "holes");
  check_objects(zone.bumpers, "bumpers");
  for (int n : zone.balls_per_team) Expect(r.I32() == n, "balls per team");
  Expect(r.Left() == 0, "trailing bytes");
}

}  // namespace gen
