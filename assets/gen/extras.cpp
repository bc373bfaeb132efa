// Splash, About and icon: scenes from the first zone's table with the game's name.
#include "extras.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "balls.h"
#include "lettering.h"
#include "looks.h"
#include "ornaments.h"
#include "round_objects.h"
#include "zone_designs.h"

namespace gen {
namespace {

constexpr int kSplashW = 400, kSplashH = 238;
constexpr int kAboutW = 230, kAboutH = 81;
constexpr int kIcon = 64;

TextStyle TitleStyle(int size) {
  TextStyle t{MakeFont(Face::kSerifBold, size), QColor(255, 246, 190), QColor(196, 124, 26)};
  t.outline = QColor(44, 22, 4);
  t.outline_width = size / 18.f;
  t.shadow = QColor(0, 0, 0, 210);
  t.shadow_dx = size / 22.f;
  t.shadow_dy = size / 16.f;
  t.shadow_blur = std::max(1, size / 24);
  return t;
}

}  // namespace

QImage SplashPicture(const Canvas& table) {
  const Zone& z = Zones()[0];
  // A corner of the first table: its upper hole, with a game under way.
  constexpr int kCropX = 64, kCropY = 0;
  Canvas c = table.Crop(kCropX, kCropY, kSplashW, kSplashH);
  const struct {
    float x, y;
    int team;
  } balls[] = {{188, 160, 0}, {228, 176, 1}, {282, 150, 0}, {160, 204, 1}, {330, 196, 1}, {250, 214, 0}};
  for (const auto& b : balls) PaintBall(c, b.x, b.y, float(kBallRadius), z.team[b.team]);
  c.Paste(InHoleSprite(z.team[1], LookOf(z.surface)), z.holes[0].x - kCropX - kBallRadius,
          z.holes[0].y - kCropY - kBallRadius);
  // Darken the right and top for the lettering.
  for (int y = 0; y < kSplashH; ++y)
    for (int x = 0; x < kSplashW; ++x) {
      const float k = 0.6f * (1.f - Smooth(20.f, 125.f, float(y)));
      c.At(x, y) = c.At(x, y) * (1.f - k);
    }
  Vignette(c, 0.5f);
  QImage img = ToPaintable(c);
  constexpr float kTextCentre = kSplashW / 2.f + 30;
  DrawText(img, "Tarnwick", kTextCentre, 70, TitleStyle(52), Anchor::kCenter);
  TextStyle tag{MakeFont(Face::kSans, 13), QColor(240, 240, 230), QColor(210, 215, 205)};
  tag = WithSmallShadow(tag, 220);
  DrawTextIn(img, Tr("Splash", "A table game of balls and holes"), kTextCentre, 94, tag, Anchor::kCenter,
             2 * (kSplashW - kTextCentre - 8));
  TextStyle loading{MakeFont(Face::kSansBold, 11), QColor(255, 236, 170), QColor(230, 190, 100)};
  loading = WithSmallShadow(loading, 220);
  DrawTextIn(img, Tr("Splash", "Loading\u2026"), kSplashW - 18, kSplashH - 16, loading, Anchor::kRight,
             kSplashW / 2.f);
  QPainter p(&img);
  GoldFrame(p, QRectF(2.5, 2.5, kSplashW - 5, kSplashH - 5), 4, 3);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage AboutPicture(const Canvas& table) {
  const Zone& z = Zones()[0];
  // The first table's upper hole at the left edge, with a red ball sunk in it and a blue one beside.
  const Circle& hole = z.holes[0];
  const int crop_x = hole.x - 30, crop_y = hole.y - kAboutH / 2;
  Canvas c = table.Crop(crop_x, crop_y, kAboutW, kAboutH);
  c.Paste(InHoleSprite(z.team[1], LookOf(z.surface)), hole.x - crop_x - kBallRadius,
          hole.y - crop_y - kBallRadius);
  PaintBall(c, 82, 55, 12, z.team[0]);
  // Darken towards the right and the top for the lettering.
  for (int y = 0; y < kAboutH; ++y)
    for (int x = 0; x < kAboutW; ++x) {
      const float k = 0.55f * Smooth(80.f, 150.f, float(x)) + 0.2f * (1.f - Smooth(0.f, 50.f, float(y)));
      c.At(x, y) = c.At(x, y) * (1.f - Clamp01(k));
    }
  Vignette(c, 0.45f);
  QImage img = ToPaintable(c);
  constexpr float kTextCentre = 158;
  DrawText(img, "Tarnwick", kTextCentre, 42, TitleStyle(23), Anchor::kCenter);
  TextStyle tag{MakeFont(Face::kSans, 10), QColor(240, 240, 230), QColor(210, 215, 205)};
  tag = WithSmallShadow(tag, 220);
  // Right of the ball at the left, as far from the centre either way.
  DrawTextIn(img, Tr("AboutPicture", "balls \u00b7 holes \u00b7 bumpers"), kTextCentre, 59, tag,
             Anchor::kCenter, 2 * (kAboutW - kTextCentre - 4));
  QPainter p(&img);
  GoldFrame(p, QRectF(1.5, 1.5, kAboutW - 3, kAboutH - 3), 3, 2);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage IconPicture(int size) {
  const Zone& z = Zones()[0];
  const Look& look = LookOf(z.surface);
  // The scene is laid out on the 64-pixel tile; `s` takes it to the size asked for.
  const float s = float(size) / kIcon;
  Canvas c(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x / s - 26.f, y / s - 24.f);
      c.At(x, y) = Rgb8(30, 130, 64) * (1.1f - 0.45f * Smooth(0.f, 60.f, d));
    }
  PaintHole(c, {44, 45, 13}, look, s);
  PaintBall(c, 22 * s, 38 * s, 13 * s, z.team[0]);
  PaintBall(c, 36 * s, 21 * s, 13 * s, z.team[1]);
  // Rounded tile: alpha from the corner distance, with a thin gold edge.
  constexpr float kCorner = 13, kEdge = 2.2f;
  QImage img(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float px = (x + 0.5f) / s, py = (y + 0.5f) / s;
      const float qx = std::max(std::fabs(px - kIcon / 2.f) - (kIcon / 2.f - kCorner), 0.f);
      const float qy = std::max(std::fabs(py - kIcon / 2.f) - (kIcon / 2.f - kCorner), 0.f);
      const float inside = (kCorner - std::hypot(qx, qy)) * s;  // pixels inside the tile's edge
      Rgb col = c.At(x, y);
      if (inside < kEdge * s + 0.5f)
        col = Mix(Rgb8(120, 80, 20), Rgb8(250, 220, 140), Clamp01((kIcon - px - py) / kIcon + 0.5f));
      const float a = Clamp01(inside + 0.5f);
      img.setPixel(x, y,
                   qRgba(int(std::lround(Clamp01(col.r) * 255)), int(std::lround(Clamp01(col.g) * 255)),
                         int(std::lround(Clamp01(col.b) * 255)), int(std::lround(a * 255))));
    }
  return img;
}

}  // namespace gen
