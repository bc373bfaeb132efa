// gen_assets PICTURES_DIR RUN_DIR [TRANSLATION...]
// Paints every built-in picture into PICTURES_DIR and writes the zone data files of zones 1 to 5
// into RUN_DIR. Each compiled translation (tarnwick_<language>.qm) adds that language's set of the
// pictures with words, in PICTURES_DIR/<language>/. Every texture has a fixed seed: the output is the
// same, byte for byte, on every run.
#include <QFileInfo>
#include <QTranslator>
#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "contrast.h"
#include "control_pictures.h"
#include "encode.h"
#include "extras.h"
#include "headless.h"
#include "menu.h"
#include "results.h"
#include "zone_designs.h"
#include "zone_files.h"

namespace {

using gen::Bytes;

struct Expected {
  const char* name;
  const char* format;
  int width, height;
};

// Every built-in picture with the size the game's windows expect.
constexpr Expected kBuiltins[] = {
    {"level10.jpg", "jpeg", 790, 522},      {"team1_ball.bmp", "bmp", 40, 40},
    {"team2_ball.bmp", "bmp", 40, 40},      {"team1_hole_ball.bmp", "bmp", 40, 40},
    {"team2_hole_ball.bmp", "bmp", 40, 40}, {"mask_ball.bmp", "bmp", 40, 40},
    {"on_btn.bmp", "bmp", 25, 25},          {"off_btn.bmp", "bmp", 25, 25},
    {"select_btn.bmp", "bmp", 25, 25},      {"focus.bmp", "bmp", 33, 33},
    {"focus_mask.bmp", "bmp", 33, 33},      {"menu.jpg", "jpeg", 790, 522},
    {"easy.jpg", "jpeg", 137, 90},          {"hard.jpg", "jpeg", 137, 90},
    {"two_players.jpg", "jpeg", 137, 46},   {"won.jpg", "jpeg", 350, 245},
    {"zone.jpg", "jpeg", 350, 245},         {"lost.jpg", "jpeg", 350, 245},
    {"draw.jpg", "jpeg", 350, 245},         {"player1_won.jpg", "jpeg", 350, 245},
    {"player2_won.jpg", "jpeg", 350, 245},  {"splash.jpg", "jpeg", 400, 238},
    {"about.jpg", "jpeg", 230, 81},         {"icon.png", "png", 64, 64},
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

// The pictures with words, painted in the language of the translation installed now.
std::map<std::string, Bytes> WordedPictures(const std::array<gen::ZonePictures, kZoneCount>& zone_pictures) {
  using namespace gen;
  std::map<std::string, Bytes> pictures;
  const MenuPictures menu = MakeMenuPictures(zone_pictures);
  pictures["menu.jpg"] = Jpeg(menu.menu);
  pictures["easy.jpg"] = Jpeg(menu.easy);
  pictures["hard.jpg"] = Jpeg(menu.hard);
  pictures["two_players.jpg"] = Jpeg(menu.two_players);
  pictures["won.jpg"] = Jpeg(ResultPicture(Result::kWon));
  pictures["zone.jpg"] = Jpeg(ResultPicture(Result::kZone));
  pictures["lost.jpg"] = Jpeg(ResultPicture(Result::kLost));
  pictures["draw.jpg"] = Jpeg(ResultPicture(Result::kDraw));
  pictures["player1_won.jpg"] = Jpeg(ResultPicture(Result::kPlayer1));
  pictures["player2_won.jpg"] = Jpeg(ResultPicture(Result::kPlayer2));
  pictures["splash.jpg"] = Jpeg(SplashPicture(zone_pictures[0].table));
  pictures["about.jpg"] = Jpeg(AboutPicture(zone_pictures[0].table));
  return pictures;
}

const Expected& ExpectedOf(const std::string& name) {
  for (const Expected& e : kBuiltins)
    if (name == e.name) return e;
  throw std::runtime_error(name + " is no built-in picture");
}

// Each language's pictures with words into a folder of its own, named after the language.
void WriteLanguages(const std::string& pictures_dir, const std::vector<std::string>& translations,
                    const std::array<gen::ZonePictures, kZoneCount>& zone_pictures) {
  for (const std::string& file : translations) {
    const QString base = QFileInfo(QString::fromStdString(file)).completeBaseName();  // tarnwick_de
    const std::string language = base.section(QLatin1Char('_'), 1).toStdString();
    QTranslator translator;
    if (language.empty() || !translator.load(QString::fromStdString(file)))
      throw std::runtime_error("cannot read the translation " + file);
    QCoreApplication::installTranslator(&translator);
    const std::string folder = pictures_dir + "/" + language;
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : WordedPictures(zone_pictures)) {
      const Expected& e = ExpectedOf(name);
      gen::DecodeChecked(bytes, e.format, e.width, e.height, language + "/" + name);
      gen::WriteFile(folder + "/" + name, bytes);
    }
    QCoreApplication::removeTranslator(&translator);
  }
}

void Run(const std::string& pictures_dir, const std::string& run_dir,
         const std::vector<std::string>& translations) {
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

  pictures.merge(WordedPictures(zone_pictures));
  pictures["on_btn.bmp"] = Bmp(LevelButton(ButtonKind::kUnlocked));
  pictures["off_btn.bmp"] = Bmp(LevelButton(ButtonKind::kLocked));
  pictures["select_btn.bmp"] = Bmp(LevelButton(ButtonKind::kHighlighted));
  pictures["focus.bmp"] = Bmp(LevelFocus());
  pictures["focus_mask.bmp"] = AlphaMask(LevelFocus());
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
  WriteLanguages(pictures_dir, translations, zone_pictures);
}

}  // namespace

int main(int argc, char** argv) {
  return gen::RunHeadless(argc, argv, 3, "gen_assets PICTURES_DIR RUN_DIR [TRANSLATION...]",
                          [&] { Run(argv[1], argv[2], std::vector<std::string>(argv + 3, argv + argc)); });
}
