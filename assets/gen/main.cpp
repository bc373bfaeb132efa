// gen_assets PICTURES_DIR RUN_DIR
// Paints every built-in picture into PICTURES_DIR and writes the zone data files of zones 1 to 5
// into RUN_DIR. Every texture has a fixed seed: the output is the same, byte for byte, on every run.
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "contrast.h"
#include "encode.h"
#include "extras.h"
#include "headless.h"
#include "menu.h"
#include "results.h"
#include "zone_files.h"
#include "zones.h"

namespace {

using gen::Bytes;

struct Expected {
  const char* name;
  const char* format;
  int width, height;
};

// Every built-in picture with the size the game's windows expect.
constexpr Expected kBuiltins[] = {
    {"level10.jpg", "jpeg", 790, 522},
    {"team1_ball.bmp", "bmp", 40, 40},
    {"team2_ball.bmp", "bmp", 40, 40},
    {"team1_hole_ball.bmp", "bmp", 40, 40},
    {"team2_hole_ball.bmp", "bmp", 40, 40},
    {"mask_ball.bmp", "bmp", 40, 40},
    {"on_btn.bmp", "bmp", 25, 25},
    {"off_btn.bmp", "bmp", 25, 25},
    {"select_btn.bmp", "bmp", 25, 25},
    {"focus.bmp", "bmp", 33, 33},
    {"focus_mask.bmp", "bmp", 33, 33},
    {"menu.jpg", "jpeg", 790, 522},
    {"easy.jpg", "jpeg", 137, 90},
    {"hard.jpg", "jpeg", 137, 90},
    {"won.jpg", "jpeg", 350, 245},
    {"zone.jpg", "jpeg", 350, 245},
    {"lost.jpg", "jpeg", 350, 245},
    {"draw.jpg", "jpeg", 350, 245},
    {"splash.jpg", "jpeg", 400, 238},
    {"about.jpg", "jpeg", 230, 81},
    {"icon.png", "png", 64, 64},
};

Bytes Bmp(const QImage& image) { return gen::Bmp24(gen::Canvas::FromImage(image)); }

// The mask the game draws a sprite with: black where the picture is opaque, white (transparent)
// elsewhere.
Bytes AlphaMask(const QImage& image) {
  std::vector<uint8_t> grey(size_t(image.width() * image.height()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      grey[size_t(y * image.width() + x)] = qAlpha(image.pixel(x, y)) >= 128 ? 0 : 255;
  return gen::Bmp8(grey, image.width(), image.height());
}

void Run(const std::string& pictures_dir, const std::string& run_dir) {
  using namespace gen;
  const auto& zones = Zones();
  for (int z = 0; z < kZoneCount; ++z) CheckZone(z, zones[z]);

  std::array<ZonePictures, kZoneCount> zone_pictures;
  for (int z = 0; z < kZoneCount; ++z) {
    zone_pictures[z] = MakeZonePictures(zones[z]);
    // The aim line is judged on the table as the game will decode it.
    CheckLineContrast(
        z, zones[z],
        DecodeChecked(zone_pictures[z].table_jpeg, "jpeg", kTableWidth, kPictureHeight, "table"));
  }

  std::map<std::string, Bytes> pictures;
  // The built-in zone: team 0 takes the pictures named "team1", team 1 those named "team2".
  const ZonePictures& first = zone_pictures[0];
  pictures["level10.jpg"] = first.table_jpeg;
  pictures["team1_ball.bmp"] = first.ball_bmp[0];
  pictures["team2_ball.bmp"] = first.ball_bmp[1];
  pictures["team1_hole_ball.bmp"] = first.in_hole_bmp[0];
  pictures["team2_hole_ball.bmp"] = first.in_hole_bmp[1];
  pictures["mask_ball.bmp"] = first.mask_bmp;

  const MenuPictures menu = MakeMenuPictures(zone_pictures);
  pictures["menu.jpg"] = Jpeg(menu.menu);
  pictures["easy.jpg"] = Jpeg(menu.easy);
  pictures["hard.jpg"] = Jpeg(menu.hard);
  pictures["on_btn.bmp"] = Bmp(menu.on);
  pictures["off_btn.bmp"] = Bmp(menu.off);
  pictures["select_btn.bmp"] = Bmp(menu.select);
  pictures["focus.bmp"] = Bmp(menu.focus);
  pictures["focus_mask.bmp"] = AlphaMask(menu.focus);

  pictures["won.jpg"] = Jpeg(ResultPicture(Result::kWon));
  pictures["zone.jpg"] = Jpeg(ResultPicture(Result::kZone));
  pictures["lost.jpg"] = Jpeg(ResultPicture(Result::kLost));
  pictures["draw.jpg"] = Jpeg(ResultPicture(Result::kDraw));
  pictures["splash.jpg"] = Jpeg(SplashPicture(zone_pictures[0].table));
  pictures["about.jpg"] = Jpeg(AboutPicture(zone_pictures[0].table));
  pictures["icon.png"] = Png(IconPicture());

  for (const Expected& e : kBuiltins) {
    DecodeChecked(pictures.at(e.name), e.format, e.width, e.height, e.name);
    WriteFile(pictures_dir + "/" + e.name, pictures.at(e.name));
  }
  if (pictures.size() != std::size(kBuiltins)) throw std::runtime_error("a picture has no expected size");

  for (int z = 1; z < kZoneCount; ++z) {
    const Bytes file = zonefile::EncodeZoneFile(ZoneContent(zones[z], zone_pictures[z]));
    VerifyZoneFile(file, zones[z]);
    WriteFile(run_dir + "/" + ZoneFileName(z), file);
  }

  WriteFile(pictures_dir + "/contact_sheet.png", Png(ContactSheet(pictures, zone_pictures)));
}

}  // namespace

int main(int argc, char** argv) {
  return gen::RunHeadless(argc, argv, 3, "gen_assets PICTURES_DIR RUN_DIR", [&] { Run(argv[1], argv[2]); });
}
