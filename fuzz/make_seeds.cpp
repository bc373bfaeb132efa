// Writes the seed corpus of the fuzz targets: zone data files made with the game's zone writer,
// sound ones and damaged ones, and stored-settings texts, valid pairs written by the game's own
// unlock and hand edits of them. Run by hand after a change to either format; the output is
// committed under fuzz/corpus/.
//
//   make_seeds <corpus folder>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "fuzz/seed_pictures.h"
#include "match/progress.h"
#include "zonefile/writer.h"

namespace {

using seeds::BmpCompression;
using seeds::BmpLayout;
using seeds::Bytes;

// Colours are packed as one 24-bit value each; the pictures below draw the table and sprites only
// from these.
constexpr uint32_t kFelt = 0x1e6b3c, kRim = 0x2a1a0e, kRed = 0xc81e1e, kBlue = 0x1e3cc8, kDark = 0x101010;
constexpr uint32_t kBlack = 0x000000, kWhite = 0xffffff;

// Seeds by file name, filled by every generator before anything is written; a second seed under
// the same name replaces the first, and the map's order becomes the order the files are written
// in.
std::map<std::string, Bytes> g_zone_seeds, g_progress_seeds;

// The table: felt inside a dark rim, so the JPEG holds more than one flat block.
seeds::Shade Table(int width, int height) {
  return [=](int x, int y) {
    // The rim is 12 pixels on each edge: for a width of 790, columns 0 to 11 and 778 to 789 are
    // rim and the rest is felt.
    const bool rim = x < 12 || y < 12 || x >= width - 12 || y >= height - 12;
    return rim ? kRim : kFelt;
  };
}

// A 40 x 40 disc of the given colour on felt, encoded in whatever bitmap layout the caller names.
Bytes Sprite(uint32_t colour, const BmpLayout& layout) {
  return seeds::EncodeBmp(40, 40, seeds::Disc(40, colour, kFelt), layout);
}

struct Circle {
  int32_t x, y, radius;
};

// Holes or bumpers into the zone's slots, from the first; returns their count.
int32_t Place(std::span<const Circle> circles, int32_t (&x)[8], int32_t (&y)[8], int32_t (&radius)[8]) {
  int32_t k = 0;
  // k is raised only in the radius store, so all three arrays write to the same slot; slots past
  // the last circle keep whatever the zone already held.
  for (const Circle& c : circles) x[k] = c.x, y[k] = c.y, radius[k++] = c.radius;
  return k;
}

// A sound zone: a 790 x 520 table, 40 x 40 sprites in compact bitmap layouts, 3 holes, 2 bumpers.
zonefile::ZoneFileContent SoundZone() {
  // Counts and slots the layout does not set keep the defaults of ZoneFileContent.
  zonefile::ZoneFileContent z;
  // The background is exactly the 790 x 520 table, so the hole and bumper positions below lie
  // inside it.
  z.background = seeds::EncodeJpeg(790, 520, Table(790, 520), TJSAMP_420);
  z.ball[0] = Sprite(kRed, {.bits = 8, .compression = BmpCompression::Rle8});
  z.ball[1] = Sprite(kBlue, {.bits = 4, .compression = BmpCompression::Rle4});
  z.in_hole[0] = Sprite(kDark, {.bits = 8});
  z.in_hole[1] = Sprite(kDark, {.bits = 4});
  z.mask = seeds::EncodeBmp(40, 40, seeds::Disc(40, kBlack, kWhite), {.bits = 1});
  z.team_color[0] = 0x1e1ec8;  // red 200
  z.team_color[1] = 0xc83c1e;
  z.line_color = 0x00ffff;
  const Circle holes[] = {{100, 100, 30}, {400, 300, 35}, {700, 450, 40}};
  const Circle bumpers[] = {{250, 200, 25}, {550, 350, 20}};
  z.hole_count = Place(holes, z.hole_x, z.hole_y, z.hole_radius);
  z.bumper_count = Place(bumpers, z.bumper_x, z.bumper_y, z.bumper_radius);
  // Three levels: 5, 10 and 20 balls a side.
  z.balls_per_team[0] = 5, z.balls_per_team[1] = 10, z.balls_per_team[2] = 20;
  return z;
}

// The most a zone holds: 8 holes, 8 bumpers, 50 balls a side on its third level; its pictures in
// the other layouts the game's files could use.
zonefile::ZoneFileContent FullZone() {
  // Built on the sound zone, so the first two levels keep 5 and 10 balls and only the third rises
  // to 50.
  zonefile::ZoneFileContent full = SoundZone();
  full.background = seeds::EncodeJpeg(790, 520, Table(790, 520), TJSAMP_444, TJFLAG_PROGRESSIVE);
  full.ball[0] = Sprite(kRed, {.bits = 24});
  full.ball[1] = Sprite(kBlue, {.bits = 32,
                                .compression = BmpCompression::Bitfields,
                                .masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000}});
  full.in_hole[0] = Sprite(kDark, {.bits = 16});
  full.in_hole[1] = Sprite(
      kDark, {.bits = 16, .compression = BmpCompression::Bitfields, .masks = {0xf800, 0x07e0, 0x001f, 0}});
  full.mask = seeds::EncodeBmp(40, 40, seeds::Disc(40, kBlack, kWhite), {.bits = 8, .top_down = true});
  Circle holes[8], bumpers[8];
  // Holes run along x from 60 to 725 in steps of 95, alternating between y 460 (even k) and y 60
  // (odd k); bumpers sit on the line y 260 from x 100 to 695.
  for (int k = 0; k < 8; ++k)
    holes[k] = {60 + 95 * k, k % 2 ? 60 : 460, 12}, bumpers[k] = {100 + 85 * k, 260, 8};
  full.hole_count = Place(holes, full.hole_x, full.hole_y, full.hole_radius);
  full.bumper_count = Place(bumpers, full.bumper_x, full.bumper_y, full.bumper_radius);
  full.balls_per_team[2] = 50;
  return full;
}

// The same layout with pictures of a few pixels: fast to read, refused as too small.
zonefile::ZoneFileContent TinyZone() {
  // The hole and bumper layout is still the 790 x 520 one, though the background is now only 8 x
  // 8.
  zonefile::ZoneFileContent z = SoundZone();
  z.background = seeds::EncodeJpeg(8, 8, Table(8, 8), TJSAMP_420);
  for (Bytes* b : {&z.ball[0], &z.ball[1], &z.in_hole[0], &z.in_hole[1], &z.mask}) {
    *b = seeds::EncodeBmp(2, 2, seeds::Disc(2, kRed, kFelt));
  }
  return z;
}

// Encodes the zone unchanged and stores it under the name.
void Zone(const std::string& name, const zonefile::ZoneFileContent& z) {
  g_zone_seeds[name] = zonefile::EncodeZoneFile(z);
}

// Encodes first, then lets the edit change the bytes, so damage can reach fields ZoneFileContent
// cannot express.
void Zone(const std::string& name, const zonefile::ZoneFileContent& z,
          const std::function<void(Bytes&)>& edit) {
  Bytes bytes = zonefile::EncodeZoneFile(z);
  edit(bytes);
  g_zone_seeds[name] = bytes;
}

// Where each length sits in an encoded zone file, and where the layout block starts.
struct Offsets {
  size_t length[6];
  size_t block;
};

// Assumes the encoder writes the six pictures in this order, each as a 4-byte length then its
// bytes, followed by the layout block. With a 1000-byte background, length[0] is 0 and length[1]
// is 1004.
Offsets OffsetsOf(const zonefile::ZoneFileContent& z) {
  Offsets o{};
  size_t at = 0;
  const Bytes* pictures[6] = {&z.background, &z.ball[0], &z.ball[1], &z.in_hole[0], &z.in_hole[1], &z.mask};
  for (int k = 0; k < 6; ++k) {
    o.length[k] = at;
    // The 4 counts the length field in front of the picture.
    at += 4 + pictures[k]->size();
  }
  o.block = at;
  return o;
}

void SoundZones() {
  Zone("sound_zone", SoundZone());
  // A whole valid file followed by 100 bytes of 0xa5, for a reader that should stop at the end of
  // the layout block.
  Zone("sound_zone_extra_bytes", SoundZone(), [](Bytes& b) { b.insert(b.end(), 100, 0xa5); });

  Zone("sound_zone_8_holes_8_bumpers_50_balls", FullZone());

  zonefile::ZoneFileContent open = SoundZone();
  // A grey background of 800 x 530, ten pixels past the table in each direction.
  open.background = seeds::EncodeJpeg(800, 530, Table(800, 530), TJSAMP_GRAY);
  // Header sizes of 12, 108 and 124 are the core, V4 and V5 bitmap headers; in_hole[1] keeps the
  // sound zone's picture.
  open.ball[0] = Sprite(kRed, {.bits = 24, .header_size = 12});
  open.ball[1] = Sprite(kBlue, {.bits = 8, .header_size = 108});
  open.in_hole[0] = Sprite(kDark, {.bits = 24, .header_size = 124});
  open.mask = seeds::EncodeBmp(40, 40, seeds::Disc(40, kBlack, kWhite), {.bits = 1, .header_size = 12});
  // No holes or bumpers at all, and one ball a side on every level.
  open.hole_count = open.bumper_count = 0;
  open.balls_per_team[0] = open.balls_per_team[1] = open.balls_per_team[2] = 1;
  Zone("sound_zone_no_holes_larger_table", open);
}

// Values in the layout block of a sound zone that the reader takes but no level can be played with.
void LayoutDamage() {
  const zonefile::ZoneFileContent z = SoundZone();
  const size_t block = OffsetsOf(z).block;
  // Each call re-encodes the unchanged zone, so every seed carries only its own edits; offsets are
  // counted from the start of the layout block.
  auto poke = [&](const std::string& name, std::initializer_list<std::pair<size_t, int32_t>> edits) {
    Zone(name, z, [&](Bytes& b) {
      // Each value is written as 4 little-endian bytes; negative values go in as their
      // two's-complement bit pattern.
      for (const auto& [offset, value] : edits) seeds::PutLe32(b, block + offset, uint32_t(value));
    });
  };
  poke("holes_negative", {{108, -1}});
  poke("bumpers_int_min", {{208, INT32_MIN}});
  poke("balls_0", {{212, 0}});
  poke("balls_51", {{220, 51}});
  poke("balls_negative", {{216, -3}});
  poke("hole_left_of_table", {{12, -1}});
  poke("hole_below_table", {{16, 520}});
  poke("bumper_right_of_table", {{112, 790}});
  poke("hole_radius_4", {{76, 4}});
  poke("hole_radius_5", {{76, 5}});
  poke("hole_radius_int_max", {{76, INT32_MAX}});
  poke("hole_out_of_reach", {{12, 2}, {16, 2}, {76, 10}});
  poke("bumper_radius_0", {{176, 0}});
  poke("bumper_radius_negative", {{176, -40}});
  poke("bumpers_fill_table", {{176, 260}, {180, 260}});
  // Counts one past the arrays, where every entry in them is sound.
  const zonefile::ZoneFileContent full = FullZone();
  const size_t full_block = OffsetsOf(full).block;
  // The full zone fills all 8 slots, so a count of 9 is the only fault in these two seeds.
  Zone("holes_9", full, [&](Bytes& b) { seeds::PutLe32(b, full_block + 108, 9); });
  Zone("bumpers_9", full, [&](Bytes& b) { seeds::PutLe32(b, full_block + 208, 9); });
  // Keeps 2 of the 4 bytes of the field at offset 108, so the file ends partway through it.
  Zone("block_cut_in_hole_count", z, [&](Bytes& b) { b.resize(block + 110); });
  // Ends exactly where the field at offset 212 would begin.
  Zone("block_cut_before_ball_counts", z, [&](Bytes& b) { b.resize(block + 212); });
  // Every picture is whole, but the file stops where the layout block would start.
  Zone("block_missing", z, [&](Bytes& b) { b.resize(block); });
}

// Every picture layout the decoders know, each in a tiny zone's first ball slot or background.
void PictureLayouts() {
  Zone("tiny_zone", TinyZone());
  const struct {
    const char* name;
    int subsampling;
    int flags;
    bool cmyk;
  } jpegs[] = {
      {"jpeg_444", TJSAMP_444, 0, false},   {"jpeg_422", TJSAMP_422, 0, false},
      {"jpeg_440", TJSAMP_440, 0, false},   {"jpeg_411", TJSAMP_411, 0, false},
      {"jpeg_gray", TJSAMP_GRAY, 0, false}, {"jpeg_progressive", TJSAMP_420, TJFLAG_PROGRESSIVE, false},
      {"jpeg_cmyk", TJSAMP_444, 0, true},   {"jpeg_odd_size", TJSAMP_420, 0, false}};
  for (const auto& j : jpegs) {
    zonefile::ZoneFileContent z = TinyZone();
    // The odd case is 17 x 13 against 16 x 12 for the rest, so the image is no whole number of
    // 8-pixel blocks in either direction.
    const int w = std::string(j.name) == "jpeg_odd_size" ? 17 : 16;
    z.background = seeds::EncodeJpeg(w, w - 4, Table(w, w - 4), j.subsampling, j.flags, j.cmyk);
    Zone(j.name, z);
  }
  const struct {
    const char* name;
    BmpLayout layout;
  } bmps[] = {
      {"bmp_1_bit", {.bits = 1}},
      {"bmp_4_bit", {.bits = 4}},
      {"bmp_8_bit", {.bits = 8}},
      {"bmp_rle4", {.bits = 4, .compression = BmpCompression::Rle4}},
      {"bmp_rle8", {.bits = 8, .compression = BmpCompression::Rle8}},
      {"bmp_16_bit", {.bits = 16}},
      {"bmp_16_bit_565",
       {.bits = 16, .compression = BmpCompression::Bitfields, .masks = {0xf800, 0x07e0, 0x001f, 0}}},
      {"bmp_24_bit", {.bits = 24}},
      {"bmp_32_bit", {.bits = 32}},
      {"bmp_32_bit_alpha",
       {.bits = 32,
        .compression = BmpCompression::Bitfields,
        .header_size = 124,
        .masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000}}},
      {"bmp_top_down", {.bits = 24, .top_down = true}},
      {"bmp_core_header", {.bits = 8, .header_size = 12}},
      {"bmp_v4_header", {.bits = 24, .header_size = 108}},
  };
  for (const auto& b : bmps) {
    zonefile::ZoneFileContent z = TinyZone();
    // A width of 5 gives rows that are not a multiple of 4 bytes at most of these depths, so the
    // row padding is exercised as well.
    z.ball[0] = seeds::EncodeBmp(5, 3, seeds::Disc(5, kRed, kFelt), b.layout);
    Zone(b.name, z);
  }
}

// Pictures whose own headers are damaged: sizes past the limit or none, bad signatures and
// fields, data cut short.
void PictureDamage() {
  const zonefile::ZoneFileContent tiny = TinyZone();
  auto with_background = [&](const std::string& name, const Bytes& jpeg) {
    zonefile::ZoneFileContent z = tiny;
    z.background = jpeg;
    Zone(name, z);
  };
  const Bytes small = seeds::EncodeJpeg(16, 16, Table(16, 16), TJSAMP_420);
  // Rewrites only the declared size; the compressed data is still that of the 16 x 16 picture.
  auto resized = [&](uint16_t w, uint16_t h) {
    Bytes j = small;
    seeds::SetJpegSize(j, w, h);
    return j;
  };
  // The JPEG's second byte is cleared, so the file no longer opens with a start-of-image marker.
  with_background("jpeg_no_start_marker", [&] {
    Bytes j = small;
    j[1] = 0x00;
    return j;
  }());
  with_background("jpeg_8193_wide", resized(8193, 16));
  with_background("jpeg_65535_square", resized(65535, 65535));
  with_background("jpeg_zero_height", resized(16, 0));
  with_background("jpeg_8192_square_data_for_16", resized(8192, 8192));
  with_background("jpeg_table_size_data_for_16", resized(790, 520));
  with_background("jpeg_progressive_8192_square_data_for_16", [] {
    Bytes j = seeds::EncodeJpeg(16, 16, Table(16, 16), TJSAMP_420, TJFLAG_PROGRESSIVE);
    seeds::SetJpegSize(j, 8192, 8192);
    return j;
  }());
  const Bytes table = seeds::EncodeJpeg(790, 520, Table(790, 520), TJSAMP_420);
  // Keeps the headers and only 14 bytes past the start-of-scan marker, so almost none of the
  // compressed data is there.
  with_background("jpeg_header_only", seeds::Cut(table, seeds::FindJpegMarker(table, 0xda) + 14));
  // Keeps two thirds of a full-size table picture, ending inside its compressed data.
  with_background("jpeg_cut_in_scan", seeds::Cut(table, table.size() * 2 / 3));
  with_background("jpeg_bad_huffman_table", [&] {
    Bytes j = small;
    const size_t dht = seeds::FindJpegMarker(j, 0xc4);
    // Sixteen bytes after the Huffman table's marker and its length are set to 0xff, which damages
    // the table's code counts.
    for (size_t k = dht + 4; k < dht + 20; ++k) j[k] = 0xff;
    return j;
  }());

  auto with_ball = [&](const std::string& name, const std::function<void(Bytes&)>& edit) {
    zonefile::ZoneFileContent z = tiny;
    // Each damaged ball starts from a valid 5 x 3 8-bit bitmap, so every seed carries just one
    // fault.
    z.ball[0] = seeds::EncodeBmp(5, 3, seeds::Disc(5, kRed, kFelt), {.bits = 8});
    edit(z.ball[0]);
    Zone(name, z);
  };
  // File header: signature 0, size 2, pixel offset 10; info header from 14: width 18, height 22,
  // bits 28, compression 30, colours used 46.
  with_ball("bmp_bad_signature", [](Bytes& b) { b[1] = 'X'; });
  with_ball("bmp_zero_width", [](Bytes& b) { seeds::PutLe32(b, 18, 0); });
  with_ball("bmp_8193_wide", [](Bytes& b) { seeds::PutLe32(b, 18, 8193); });
  with_ball("bmp_65535_square", [](Bytes& b) { seeds::PutLe32(b, 18, 65535), seeds::PutLe32(b, 22, 65535); });
  with_ball("bmp_8192_square_data_for_15",
            [](Bytes& b) { seeds::PutLe32(b, 18, 8192), seeds::PutLe32(b, 22, 8192); });
  with_ball("bmp_height_int_min", [](Bytes& b) { seeds::PutLe32(b, 22, uint32_t(INT32_MIN)); });
  with_ball("bmp_bits_0", [](Bytes& b) { seeds::PutLe16(b, 28, 0); });
  with_ball("bmp_bits_7", [](Bytes& b) { seeds::PutLe16(b, 28, 7); });
  with_ball("bmp_bits_64", [](Bytes& b) { seeds::PutLe16(b, 28, 64); });
  with_ball("bmp_compression_99", [](Bytes& b) { seeds::PutLe32(b, 30, 99); });
  with_ball("bmp_rle8_with_24_bits", [](Bytes& b) { seeds::PutLe16(b, 28, 24), seeds::PutLe32(b, 30, 1); });
  with_ball("bmp_pixel_offset_past_end", [](Bytes& b) { seeds::PutLe32(b, 10, 0x7fffffff); });
  with_ball("bmp_colours_used_huge", [](Bytes& b) { seeds::PutLe32(b, 46, 0x7fffffff); });
  with_ball("bmp_info_header_size_huge", [](Bytes& b) { seeds::PutLe32(b, 14, 0xfffffff0); });
  with_ball("bmp_pixels_cut", [](Bytes& b) { b.resize(b.size() - 9); });
  with_ball("bmp_header_cut", [](Bytes& b) { b.resize(20); });
  with_ball("bmp_rle8_runs_past_the_picture", [](Bytes& b) {
    // A run of 200 pixels on a row of 5, a delta far past the picture, a run on a row that is not
    // there, then the end of the picture.
    const uint8_t runs[] = {200, 1, 0, 2, 250, 250, 3, 0, 0, 0, 0, 1};
    seeds::PutLe32(b, 30, 1);
    // Sets compression to 1, which is RLE8, then drops the existing pixels by cutting the file at
    // its pixel offset; only the low two bytes of the offset are read, which is enough for a file
    // this small.
    b.resize(size_t(b[10]) | size_t(b[11]) << 8);
    b.insert(b.end(), std::begin(runs), std::end(runs));
  });
}

// Lengths that lie, and files cut short.
void FramingDamage() {
  const zonefile::ZoneFileContent tiny = TinyZone();
  const Offsets o = OffsetsOf(tiny);
  // slot indexes Offsets::length in picture order: 0 background, 1 and 2 the balls, 3 and 4 the
  // in-hole pictures, 5 the mask.
  auto length = [&](const std::string& name, int slot, int32_t value) {
    Zone(name, tiny, [&](Bytes& b) { seeds::PutLe32(b, o.length[slot], uint32_t(value)); });
  };
  length("length_0", 0, 0);
  length("length_negative", 0, -5);
  length("length_int_min", 0, INT32_MIN);
  length("length_int_max", 0, INT32_MAX);
  length("ball_length_0", 2, 0);
  // The file size minus the mask's length field and the 4 bytes of the field itself is every byte
  // left after it, mask and layout block together; one more reaches past the end of the file.
  length("mask_length_one_past_end", 5, int32_t(zonefile::EncodeZoneFile(tiny).size() - o.length[5] - 4 + 1));
  // Slot 3 is in_hole[0]; its length comes up one byte short, so every later field is read one
  // byte early.
  length("in_hole_length_short_by_one", 3, int32_t(tiny.in_hole[0].size() - 1));
  auto cut = [&](const std::string& name, size_t size) {
    Zone(name, tiny, [&](Bytes& b) { b.resize(size); });
  };
  cut("empty", 0);
  cut("cut_in_first_length", 2);
  // Past the first length field and halfway through the background's bytes.
  cut("cut_in_background", 4 + tiny.background.size() / 2);
  // Ends just before the first ball's length field.
  cut("cut_after_background", o.length[1]);
  // Drops the last 3 bytes of the mask, which always has more than 3 bytes here.
  cut("cut_in_mask", o.block - 3);
}

// Stored-settings texts: the presence byte, then one text a line (see progress_fuzzer.cpp).
void Texts(const std::string& name, const TStoredTexts& texts) {
  // Byte 0 holds the presence bits. With only texts 0 and 2 present it is 0x05, followed by text
  // 0, a newline and text 2.
  Bytes b(1, 0);
  bool first = true;
  for (int i = 0; i < kStoredValueCount; ++i) {
    if (!texts[i]) continue;
    // A present but empty text still sets its bit while adding no characters, so presence does not
    // depend on content.
    b[0] |= uint8_t(1u << i);
    // Newlines go only between texts; absent texts take no line at all.
    if (!first) b.push_back('\n');
    first = false;
    b.insert(b.end(), texts[i]->begin(), texts[i]->end());
  }
  g_progress_seeds[name] = b;
}

// Settings as the game writes them after `wins` won levels on each difficulty.
TSettings Played(const int (&wins)[3], int32_t difficulty, bool sounds, uint32_t seed) {
  auto game = std::make_unique<GameState>();
  // A fixed seed makes the unlocks, and so the written texts, the same on every run.
  game->Random.Seed(seed);
  for (int d = 0; d < 3; ++d) {
    game->Settings.Difficulty = d;
    for (int k = 0; k < wins[d]; ++k) UnlockNextLevel(game->Settings, game->Match, game->Random);
  }
  TSettings s;
  // Only Progress is taken from the played game; difficulty and sounds come from the arguments,
  // not from the loop above.
  std::copy(std::begin(game->Settings.Progress), std::end(game->Settings.Progress), s.Progress);
  s.Difficulty = difficulty;
  s.Sounds = sounds;
  return s;
}

void ProgressSeeds() {
  Texts("first_run", {});
  Texts("written_level_1_each", StoredTextsOf(Played({1, 1, 1}, 1, true, 1)));
  Texts("written_easy_5_normal_9_hard_2", StoredTextsOf(Played({5, 9, 2}, 0, true, 2)));
  Texts("written_all_unlocked_sounds_off", StoredTextsOf(Played({17, 17, 17}, 2, false, 3)));
  Texts("written_hard_only", StoredTextsOf(Played({0, 0, 12}, 2, true, 4)));

  // The base for every hand edit below: 6 wins on each difficulty, Normal, sounds on.
  const TStoredTexts base = StoredTextsOf(Played({6, 6, 6}, 1, true, 5));
  auto edited = [&](const std::string& name,
                    std::initializer_list<std::pair<int, std::optional<std::string>>> edits) {
    TStoredTexts t = base;
    for (const auto& [i, text] : edits) t[i] = text;
    Texts(name, t);
  };
  // Assumes base text 1 is present and numeric, as the game writes it; std::stoi throws otherwise.
  const int32_t first = std::stoi(*base[1]);
  edited("edit_first_plus_1", {{1, std::to_string(first + 1)}});
  edited("edit_first_doubled", {{1, std::to_string(first * 2)}});
  edited("edit_pairs_swapped", {{1, base[4]}, {4, base[1]}});
  // Texts 0 and 2 swap, and so do 3 and 5.
  edited("edit_difficulties_swapped", {{0, base[2]}, {3, base[5]}, {2, base[0]}, {5, base[3]}});
  edited("edit_second_missing", {{4, std::nullopt}});
  edited("edit_spaces_and_signs", {{0, " " + *base[0] + "\t"}, {3, "+" + *base[3]}, {6, " 0 "}});
  edited("edit_leading_zeros", {{1, "000" + *base[1]}, {7, "0002"}});
  edited("edit_difficulty_7", {{7, "7"}});
  edited("edit_difficulty_negative", {{7, "-1"}});
  edited("edit_sound_words", {{6, "off"}, {7, "Hard"}});
  edited("edit_overflow", {{0, "2147483648"}, {3, "-2147483649"}, {1, "99999999999999999999"}});
  edited("edit_limits", {{0, "2147483647"}, {3, "-2147483648"}, {2, "-0"}});
  // The empty texts keep their presence bits and differ from missing ones only there.
  edited("edit_empty_texts", {{0, ""}, {3, ""}, {6, ""}, {7, ""}});
  edited("edit_garbage", {{1, "12a"}, {4, "0x1f"}, {6, "\xff\xfe"}, {7, "1 2"}});
  // A pair that agrees with itself but holds a level past the last (level 20 of Normal).
  edited("edit_agreeing_pair_past_last_level", {{1, std::to_string((20 + 23 * 3 + 23000 - 2203) * 11)},
                                                {4, std::to_string((20 + 23 * 3 + 23000 + 809) * 19)}});
}

void WriteAll(const std::filesystem::path& folder, const std::map<std::string, Bytes>& files) {
  std::filesystem::create_directories(folder);
  // Files are named by their map keys inside the folder, which is created first along with any
  // missing parents.
  for (const auto& [name, bytes] : files) {
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // The count lets whoever runs this check that every generator ran.
  std::printf("%zu seeds in %s\n", files.size(), folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 with a usage line when the corpus folder is missing or extra arguments are given.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds <corpus folder>\n");
    return 2;
  }
  SoundZones();
  LayoutDamage();
  PictureLayouts();
  PictureDamage();
  FramingDamage();
  ProgressSeeds();
  // Zone seeds and settings seeds go to separate subfolders, one per fuzz target's corpus.
  WriteAll(std::filesystem::path(argv[1]) / "zone_data", g_zone_seeds);
  WriteAll(std::filesystem::path(argv[1]) / "progress", g_progress_seeds);
  return 0;
}
