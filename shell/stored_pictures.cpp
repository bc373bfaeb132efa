/*
 * Loads each built-in picture from the :/pictures/ resources into its slot of TStoredPictures. The
 * first picture that is missing or cannot be decoded throws platform::Exception naming it, and the
 * pictures after it are not loaded.
 */
#include "shell/stored_pictures.h"

#include <QFile>
#include <span>

#include "platform/error.h"

namespace {

void Load(platform::Picture& picture, const char* name) {
  QFile file(QStringLiteral(":/pictures/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly))
    throw platform::Exception(std::string("Built-in picture missing: ") + name);
  const QByteArray bytes = file.readAll();
  // The span views the bytes without copying them, and bytes stays alive until Load returns.
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      size_t(bytes.size()));
  std::string error;
  // Only names ending in ".jpg" are decoded as JPEG; every other name, such as "mask_ball.bmp", is
  // decoded as BMP.
  const bool jpeg = QLatin1String(name).endsWith(QLatin1String(".jpg"));
  if (!(jpeg ? picture.LoadJpeg(data, &error) : picture.LoadBmp(data, &error))) {
    throw platform::Exception(std::string("Built-in picture ") + name + " is damaged: " + error);
  }
}

}  // namespace

void LoadStoredPictures(TStoredPictures& p) {
  Load(p.Level10Image, "level10.jpg");
  Load(p.MaskBallImage, "mask_ball.bmp");
  Load(p.Team1BallImage, "team1_ball.bmp");
  Load(p.Team2BallImage, "team2_ball.bmp");
  Load(p.Team1HoleBallImage, "team1_hole_ball.bmp");
  Load(p.Team2HoleBallImage, "team2_hole_ball.bmp");
  Load(p.OnBtnImage, "on_btn.bmp");
  Load(p.OffBtnImage, "off_btn.bmp");
  Load(p.SelectBtnImage, "select_btn.bmp");
  Load(p.MenuJpgImage, "menu.jpg");
  Load(p.LostImage, "lost.jpg");
  Load(p.WonImage, "won.jpg");
  Load(p.ZoneImage, "zone.jpg");
  Load(p.DrawImage, "draw.jpg");
  Load(p.HardImage, "hard.jpg");
  Load(p.EasyImage, "easy.jpg");
}
