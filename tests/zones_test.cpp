// Zones: the built-in zone, reading zone data files (sound and damaged), and LoadZone.
#include "table/zones.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/error.h"
#include "tests/support/fixtures.h"
#include "view/view.h"
#include "zonefile/writer.h"

namespace {

// Saves the image into an in-memory buffer in the given format, at quality 90, and returns the
// bytes, so picture fields of a zone file can be filled without touching the disk.
std::vector<uint8_t> Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 90);
  return {bytes.begin(), bytes.end()};
}

// Makes a w x h picture of one colour in 32-bit RGB, used for every picture the test zones carry.
QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A sound zone file: 3 holes and 2 bumpers.
// The most a zone may hold: 8 holes, 8 bumpers, 50 balls a side on its third level.
zonefile::ZoneFileContent FullZone();

// Background is a green 790 x 520 JPEG; the two teams get red and blue 40 x 40 BMP sprites and
// darker in-hole sprites of the same size.
zonefile::ZoneFileContent GoodZone() {
  zonefile::ZoneFileContent z;
  z.background = Encode(Solid(790, 520, qRgb(20, 90, 40)), "JPEG");
  z.ball[0] = Encode(Solid(40, 40, qRgb(200, 0, 0)), "BMP");
  z.ball[1] = Encode(Solid(40, 40, qRgb(0, 0, 200)), "BMP");
  z.in_hole[0] = Encode(Solid(40, 40, qRgb(100, 0, 0)), "BMP");
  z.in_hole[1] = Encode(Solid(40, 40, qRgb(0, 0, 100)), "BMP");
  // The mask is white with a single black pixel at (20, 20); the view later keeps only that pixel
  // of each ball sprite.
  QImage mask = Solid(40, 40, qRgb(255, 255, 255));
  mask.setPixel(20, 20, qRgb(0, 0, 0));
  z.mask = Encode(mask.convertToFormat(QImage::Format_Indexed8), "BMP");
  // Colours are stored with red in the low byte, so 0x0000C8 reads back as RGB(200, 0, 0) and
  // 0x00FFFF as RGB(255, 255, 0).
  z.team_color[0] = 0x0000C8;  // red 200
  z.team_color[1] = 0xC80000;  // blue 200
  z.line_color = 0x00FFFF;     // yellow
  // Each row is x, y, radius; the loop copies the three holes into the first three slots.
  const int holes[3][3] = {{100, 100, 30}, {400, 300, 35}, {700, 450, 40}};
  for (int k = 0; k < 3; ++k)
    z.hole_x[k] = holes[k][0], z.hole_y[k] = holes[k][1], z.hole_radius[k] = holes[k][2];
  z.hole_count = 3;
  // The value is far right of the 790-wide picture, so this entry is meant to be ignored when the
  // zone is checked.
  z.hole_x[5] = 9999;  // entries past the count are read and never used
  const int bumpers[2][3] = {{250, 200, 25}, {550, 350, 20}};
  for (int k = 0; k < 2; ++k) {
    z.bumper_x[k] = bumpers[k][0], z.bumper_y[k] = bumpers[k][1], z.bumper_radius[k] = bumpers[k][2];
  }
  z.bumper_count = 2;
  // One ball count for each of the zone's three levels; the third level's 20 is the count the
  // "bumpers fill the table" case leaves no room for.
  z.balls_per_team[0] = 5, z.balls_per_team[1] = 10, z.balls_per_team[2] = 20;
  return z;
}

// Fills every slot: holes sit at x = 60 + 95k (k = 7 gives 725, still inside 790), alternating
// between y = 460 and y = 60, and bumpers run along y = 260 from x = 100 to 695; with 50 balls on
// the third level this is the one damage case expected to play.
zonefile::ZoneFileContent FullZone() {
  zonefile::ZoneFileContent z = GoodZone();
  for (int k = 0; k < 8; ++k) {
    z.hole_x[k] = 60 + 95 * k, z.hole_y[k] = k % 2 ? 60 : 460, z.hole_radius[k] = 12;
    z.bumper_x[k] = 100 + 85 * k, z.bumper_y[k] = 260, z.bumper_radius[k] = 8;
  }
  z.hole_count = z.bumper_count = 8;
  z.balls_per_team[2] = 50;
  return z;
}

// Each test runs in an empty folder of its own, where the game looks for zone files.
class Zones : public ::testing::Test {
 protected:
  // Remembers the current folder, then moves into the fresh temporary folder so the relative
  // ZoneFileName paths written and read by each test land there; the game state is built only
  // after the move.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    ASSERT_TRUE(dir_.isValid());
    std::filesystem::current_path(dir_.path().toStdString());
    state_ = testing_support::MakeTable();
  }
  // Returns to the old folder, so the process does not stay inside the temporary folder when it is
  // removed.
  void TearDown() override { std::filesystem::current_path(old_); }

  // Reads zone file n as start-up does: the layout into the game, the pictures into the view.
  static void Read(testing_support::TestGame& s, int n) { ReadZoneFile(".", n, s.Zones[n], s.View.Zones[n]); }
  // Reads into the fixture's own game state.
  void Read(int n) { Read(*state_, n); }

  // Writes the bytes as they are, replacing any earlier file; the temporary stream is closed at
  // the end of the statement, so a read that follows sees the whole file.
  static void Write(int n, const std::vector<uint8_t>& bytes) {
    std::ofstream(ZoneFileName(n), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Current folder from before the test, restored by TearDown.
  std::filesystem::path old_;
  QTemporaryDir dir_;
  // Owns the game state built in SetUp; some tests build extra states of their own.
  std::unique_ptr<testing_support::TestGame> state_;
};

TEST_F(Zones, built_in_zone_opens_no_file) {
  // The view holds zone 0's pictures from start-up (here the test pictures, with a 790 x 522 table
  // like the built-in one); the layout is the built-in one.
  testing_support::InstallTestZone(*state_, 0);
  // Clears zone 0's layout and rebuilds it from the built-in definition, then ties the pictures
  // the view already holds to it.
  state_->Zones[0] = ZoneDef();
  MakeBuiltinZone(state_->Zones[0]);
  NotePictures(state_->Zones[0], state_->View.Zones[0]);
  // Zone 0 must come from memory, since the folder holds no zone file at all.
  LoadZone(*state_, 0);  // no file exists in this folder
  const Table& t = state_->Table;
  EXPECT_EQ(t.BumperCount, 2);
  EXPECT_EQ(t.HoleCount, 0);
  // The built-in layout has two bumpers of radius 38 and no holes.
  for (int k = 0; k < 2; ++k) EXPECT_EQ(t.Bumpers[k].Radius, 38.0f);
  EXPECT_EQ(t.Bumpers[0].X, 144.0f);
  EXPECT_EQ(t.Bumpers[0].Y, 129.0f);
  EXPECT_EQ(t.Bumpers[1].X, 641.0f);
  EXPECT_EQ(t.Bumpers[1].Y, 388.0f);
  EXPECT_EQ(state_->Colors.LineColor, platform::kWhite);
  EXPECT_EQ(state_->Colors.TeamColor[0], platform::RGB(96, 96, 255));
  EXPECT_EQ(state_->Colors.TeamColor[1], platform::RGB(255, 0, 0));
  // The zone's pictures replace the ones the view had (a 790 x 520 table and two sprites each).
  EXPECT_EQ(state_->View.BackImage.Width(), 790);
  EXPECT_EQ(state_->View.BackImage.Height(), 522);
  EXPECT_EQ(state_->View.BallImages.Count(), 2);
  EXPECT_EQ(state_->View.InHoleImages.Count(), 2);
  // The built-in levels allow 6, 12 and 24 balls a side.
  const int32_t balls[3] = {6, 12, 24};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(state_->Zones[0].BallsPerTeam[i], balls[i]);
}

// Zone files are read in order from zone 1 and reading stops at the first missing one: an empty
// folder fails on zone 1, and once zone 1 exists it fails on zone 2.
TEST_F(Zones, missing_file_raises_the_open_error_with_its_name) {
  try {
    LoadZoneFiles(state_->View, state_->Zones, ".");
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot open file sclzone1 code");
  }
  Write(1, zonefile::EncodeZoneFile(GoodZone()));
  try {
    LoadZoneFiles(state_->View, state_->Zones, ".");
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot open file sclzone2 code");
  }
  // Zones read before the failing file stay loaded, layout and pictures both.
  EXPECT_TRUE(state_->Zones[1].Loaded) << "zone 1 was read before the error";
  EXPECT_TRUE(state_->View.Zones[1].Background) << "zone 1 was read before the error";
}

// Holes are not kept apart: LoadZone puts the three holes first and then the two bumpers into
// Table.Bumpers, leaving HoleCount at 0.
TEST_F(Zones, holes_then_bumpers_go_into_bumpers) {
  Write(3, zonefile::EncodeZoneFile(GoodZone()));
  Read(3);
  LoadZone(*state_, 3);
  const Table& t = state_->Table;
  ASSERT_EQ(t.BumperCount, 5);
  EXPECT_EQ(t.HoleCount, 0);
  const float want[5][3] = {{100, 100, 30}, {400, 300, 35}, {700, 450, 40}, {250, 200, 25}, {550, 350, 20}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t.Bumpers[k].X, want[k][0]) << k;
    EXPECT_EQ(t.Bumpers[k].Y, want[k][1]) << k;
    EXPECT_EQ(t.Bumpers[k].Radius, want[k][2]) << k;
  }
  EXPECT_EQ(state_->Colors.LineColor, platform::RGB(255, 255, 0));
  EXPECT_EQ(state_->Colors.TeamColor[0], platform::RGB(200, 0, 0));
  const TView& view = state_->View;
  EXPECT_EQ(view.BackImage.Width(), 790);
  // The background went through lossy JPEG, so its green channel is only checked to within 4 of
  // 90.
  EXPECT_NEAR(int(platform::Green(view.BackImage.Pixel(400, 260))), 90, 4);
  // Ball sprites keep only the mask's black pixel; in-hole pictures are drawn whole.
  platform::Picture target(40, 40, platform::kWhite);
  view.BallImages.Draw(target, 1, 0, 0);
  EXPECT_EQ(target.Pixel(20, 20), platform::RGB(0, 0, 200));
  EXPECT_EQ(target.Pixel(0, 0), platform::kWhite);
  view.InHoleImages.Draw(target, 0, 0, 0);
  EXPECT_EQ(target.Pixel(0, 0), platform::RGB(100, 0, 0));
}

// The file is removed between the reads; the second read must not open it, or it would fail with
// the open error.
TEST_F(Zones, a_loaded_zone_is_never_read_again) {
  Write(2, zonefile::EncodeZoneFile(GoodZone()));
  Read(2);
  std::filesystem::remove(ZoneFileName(2));
  Read(2);
  LoadZone(*state_, 2);
  EXPECT_EQ(state_->Table.BumperCount, 5);
}

// With hole_count 0 the three holes are dropped and the first bumper (x 250) starts the table;
// 5000 bytes of 0x7f after the block are ignored.
TEST_F(Zones, hole_count_zero_gives_a_table_without_holes_and_trailing_bytes_change_nothing) {
  zonefile::ZoneFileContent z = GoodZone();
  z.hole_count = 0;
  std::vector<uint8_t> bytes = zonefile::EncodeZoneFile(z);
  bytes.insert(bytes.end(), 5000, 0x7f);
  Write(4, bytes);
  Read(4);
  LoadZone(*state_, 4);
  EXPECT_EQ(state_->Table.BumperCount, 2);
  EXPECT_EQ(state_->Table.Bumpers[0].X, 250.0f);
  EXPECT_EQ(state_->Zones[4].BallsPerTeam[2], 20);
}

// A folder at the file's path fails like a missing file, and the zone stays unloaded.
TEST_F(Zones, a_folder_named_like_a_zone_file_counts_as_missing) {
  std::filesystem::create_directory(ZoneFileName(1));
  try {
    Read(1);
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot open file sclzone1 code");
  }
  EXPECT_FALSE(state_->Zones[1].Loaded);
}

// Copies the zone files found in TARNWICK_RUN_DIR, reads them all, and expects ZoneDamage to
// report nothing and each table to hold holes plus bumpers.
TEST_F(Zones, generated_zone_files_read_back_whole) {
  const std::filesystem::path run_dir = TARNWICK_RUN_DIR;
  for (int n = 1; n < kZoneCount; ++n) {
    std::filesystem::copy_file(run_dir / ZoneFileName(n), ZoneFileName(n));
  }
  LoadZoneFiles(state_->View, state_->Zones, ".");
  for (int n = 1; n < kZoneCount; ++n) {
    EXPECT_EQ(ZoneDamage(state_->Zones[n]), "") << "zone " << n;
    LoadZone(*state_, n);
    EXPECT_EQ(state_->Table.BumperCount, state_->Zones[n].ZoneHoleCount + state_->Zones[n].ZoneBumperCount);
  }
}

// Writes a 32-bit little-endian value at a byte offset.
void Poke(std::vector<uint8_t>& bytes, size_t at, int32_t v) {
  // Byte i takes bits 8i to 8i+7, so 9 becomes 09 00 00 00 and -1 becomes ff ff ff ff.
  for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
}

// A file is a 4-byte length and the background, a 4-byte length and the first bitmap, and so on,
// with a fixed-size block at the end; offsets from `block` reach the first hole's x (+12), y (+16)
// and radius (+76), the hole count (+108), the first bumper's x (+112), the bumpers' radii (+176,
// +180), the bumper count (+208) and the three ball counts (+212, +216, +220).
TEST_F(Zones, damaged_files_are_kept_as_read_and_their_levels_refused) {
  const zonefile::ZoneFileContent good = GoodZone();
  const std::vector<uint8_t> whole = zonefile::EncodeZoneFile(good);
  const size_t l1 = good.background.size();
  const size_t block = whole.size() - zonefile::kZoneBlockSize;
  std::vector<uint8_t> bad_jpeg = whole;
  // The JPEG starts right after the first length; bytes 2 and 3 of it are inverted.
  bad_jpeg[4 + 2] ^= 0xff, bad_jpeg[4 + 3] ^= 0xff;  // the JPEG's first marker
  std::vector<uint8_t> bad_bmp = whole;
  // Offset 4 + l1 is the second length; four bytes on, the first bitmap's leading 'B' becomes 'X'.
  bad_bmp[4 + l1 + 4] = 'X';  // "BM" signature of the first bitmap

  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    bool loaded;    // the zone counts as loaded (and has its background picture)
    bool playable;  // LoadZone accepts it
  };
  const Case cases[] = {
      {"empty file", [](auto& b) { b.clear(); }, true, false},
      {"cut inside the first length", [](auto& b) { b.resize(2); }, true, false},
      {"cut inside the background", [&](auto& b) { b.resize(4 + l1 / 2); }, true, false},
      {"cut after the background", [&](auto& b) { b.resize(4 + l1); }, true, false},
      {"cut inside the mask", [&](auto& b) { b.resize(block - 10); }, true, false},
      {"cut before the block", [&](auto& b) { b.resize(block); }, true, false},
      {"block cut before the ball counts", [&](auto& b) { b.resize(block + 212); }, true, false},
      {"block cut before the last ball count", [&](auto& b) { b.resize(block + 220); }, true, false},
      {"length 0", [](auto& b) { Poke(b, 0, 0); }, true, false},
      {"negative length", [](auto& b) { Poke(b, 0, -5); }, true, false},
      {"length beyond the file", [&](auto& b) { Poke(b, 0, int32_t(b.size())); }, true, false},
      {"length 2^31-1", [](auto& b) { Poke(b, 0, 0x7fffffff); }, true, false},
      {"second length 2^31-1", [&](auto& b) { Poke(b, 4 + l1, 0x7fffffff); }, true, false},
      {"undecodable JPEG", [&](auto& b) { b = bad_jpeg; }, true, false},
      {"undecodable BMP", [&](auto& b) { b = bad_bmp; }, true, false},
      {"9 holes", [&](auto& b) { Poke(b, block + 108, 9); }, true, false},
      {"-1 holes", [&](auto& b) { Poke(b, block + 108, -1); }, true, false},
      {"9 bumpers", [&](auto& b) { Poke(b, block + 208, 9); }, true, false},
      {"51 balls", [&](auto& b) { Poke(b, block + 220, 51); }, true, false},
      {"0 balls", [&](auto& b) { Poke(b, block + 212, 0); }, true, false},
      {"8 holes and 8 bumpers, 50 balls", [&](auto& b) { b = zonefile::EncodeZoneFile(FullZone()); }, true,
       true},
      // Values the reader takes but no level can be played with.
      {"hole radius 4: no capture circle", [&](auto& b) { Poke(b, block + 76, 4); }, true, false},
      {"hole radius 5 is the smallest", [&](auto& b) { Poke(b, block + 76, 5); }, true, true},
      {"bumper radius 0", [&](auto& b) { Poke(b, block + 176, 0); }, true, false},
      {"hole centre left of the picture", [&](auto& b) { Poke(b, block + 12, -1); }, true, false},
      {"hole centre below the picture", [&](auto& b) { Poke(b, block + 16, 520); }, true, false},
      {"bumper centre right of the picture", [&](auto& b) { Poke(b, block + 112, 790); }, true, false},
      {"hole in a corner, out of every ball's reach",
       [&](auto& b) { Poke(b, block + 12, 2), Poke(b, block + 16, 2), Poke(b, block + 76, 10); }, true,
       false},
      {"hole huge: no room for the balls", [&](auto& b) { Poke(b, block + 76, 100000); }, true, false},
      {"bumpers fill the table: no room for 20 balls a side",
       [&](auto& b) { Poke(b, block + 176, 260), Poke(b, block + 180, 260); }, true, false},
  };
  // Each case gets a new state, since an already loaded zone would not be read again and the case
  // would test nothing.
  for (const Case& c : cases) {
    auto s = testing_support::MakeTable();
    std::vector<uint8_t> bytes = whole;
    c.damage(bytes);
    Write(5, bytes);
    // Reading never throws for damage: the zone is marked loaded with its background, and refusal
    // comes only from LoadZone.
    ASSERT_NO_THROW(Read(*s, 5)) << c.name;
    EXPECT_EQ(s->Zones[5].Loaded, c.loaded) << c.name;
    EXPECT_EQ(bool(s->View.Zones[5].Background), c.loaded) << c.name;
    // A value no case produces, so a refused LoadZone can be seen to leave the table untouched.
    s->Table.BumperCount = 7;
    if (c.playable) {
      EXPECT_NO_THROW(LoadZone(*s, 5)) << c.name;
      continue;
    }
    try {
      LoadZone(*s, 5);
      ADD_FAILURE() << c.name << ": damaged zone accepted";
    } catch (const platform::Exception& e) {
      // Named as the level-select screen names the zone, and by its file.
      EXPECT_TRUE(std::string(e.what()).starts_with(
          "Zone 6, Ember Forge: the zone file \"sclzone5 code\" is damaged ("))
          << c.name << ": " << e.what();
    }
    EXPECT_EQ(s->Table.BumperCount, 7) << c.name << ": the table is left as it was";
  }
}

// Titles are one-based: zone index 0 is "Zone 1", so file sclzone5 belongs to "Zone 6, Ember
// Forge".
TEST_F(Zones, messages_name_each_zone_as_the_level_select_screen_does) {
  const char* const titles[kZoneCount] = {"Zone 1, The Clubhouse", "Zone 2, Oak Tavern",
                                          "Zone 3, Marble Court",  "Zone 4, Frost Lake",
                                          "Zone 5, Sun Temple",    "Zone 6, Ember Forge"};
  for (int z = 0; z < kZoneCount; ++z) EXPECT_EQ(ZoneTitle(z), titles[z]);
  // The built-in zone is refused by the same rule, should its layout ever be broken.
  testing_support::InstallTestZone(*state_, 0);
  // A ball count of 0 is out of range; for zone 0 the message names the built-in zone instead of a
  // file.
  state_->Zones[0].BallsPerTeam[1] = 0;
  try {
    LoadZone(*state_, 0);
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(
        e.what(),
        "Zone 1, The Clubhouse: the built-in zone is damaged (a ball count is out of range): its levels "
        "cannot be played");
  }
}

// Zone 1 is written only into the data subfolder, then the test steps back out of it.
TEST_F(Zones, the_reader_takes_the_files_from_the_folder_it_is_given) {
  std::filesystem::create_directory("data");
  std::filesystem::current_path("data");
  Write(1, zonefile::EncodeZoneFile(GoodZone()));
  std::filesystem::current_path("..");
  try {
    // The temporary folder has no zone 1, so the current folder is not searched.
    LoadZoneFiles(state_->View, state_->Zones, dir_.path().toStdString());
    FAIL() << "zone 1 read from the current folder";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot open file sclzone1 code");
  }
  try {
    // The data folder supplies zone 1, and the read stops at its missing zone 2.
    LoadZoneFiles(state_->View, state_->Zones, (dir_.path() + "/data").toStdString());
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot open file sclzone2 code") << "a later file missing in the data folder";
  }
  EXPECT_TRUE(state_->Zones[1].Loaded);
}

// Only the first 110 bytes of the block remain, ending two bytes into the 4-byte hole count at
// +108.
TEST_F(Zones, block_cut_short_keeps_zero_in_the_fields_it_does_not_reach) {
  const std::vector<uint8_t> whole = zonefile::EncodeZoneFile(GoodZone());
  std::vector<uint8_t> bytes(whole.begin(),
                             whole.end() - (zonefile::kZoneBlockSize - 110));  // half the hole count
  Write(1, bytes);
  Read(1);
  const ZoneDef& z = state_->Zones[1];
  EXPECT_EQ(z.LineColor, 0x00FFFFu);
  EXPECT_EQ(z.HoleRadius[2], 40);
  // The kept bytes are 03 00 and the missing high bytes count as zero, so the count is still 3.
  EXPECT_EQ(z.ZoneHoleCount, 3) << "two of its four bytes arrived: the low ones";
  // Fields the cut block never reached, such as the first bumper's centre and the ball counts,
  // stay zero.
  EXPECT_EQ(z.BumperCentre[0], HPos());
  EXPECT_EQ(z.BallsPerTeam[0], 0);
}

}  // namespace
