// Level buttons: jewel-like tiles, green with a play mark when open, grey with a padlock when
// locked, gold when highlighted; the focus ring around a button, aqua. The badge: a plaque with a dial button
// and the difficulty's name. The two players' plate: a smaller plaque with a ball of each side.
#include "control_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "balls.h"
#include "lettering.h"
#include "ornaments.h"

namespace gen {
namespace {

QColor ToQColor(Rgb c) { return QColor::fromRgbF(Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)); }

// The badge's and the plate's plaque: dark wood in a gold frame, 3 pixels inside a piece of the
// given size.
void Plaque(QPainter& p, int width, int height) {
  const QRectF plaque(3, 3, width - 6, height - 6);
  QLinearGradient wood(0, 0, 0, height);
  wood.setColorAt(0, QColor(44, 34, 26));
  wood.setColorAt(1, QColor(18, 14, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(wood);
  p.drawRoundedRect(plaque, 10, 10);
  GoldFrame(p, plaque, 10, 2.5f);
}

void PlayMark(QPainter& p, QColor colour) {
  QPainterPath tri;
  tri.moveTo(10, 7.5);
  tri.lineTo(17.5, 12.5);
  tri.lineTo(10, 17.5);
  tri.closeSubpath();
  p.fillPath(tri.translated(0.6, 0.8), QColor(0, 0, 0, 90));
  p.fillPath(tri, colour);
}

void Padlock(QPainter& p) {
  p.setPen(QPen(QColor(150, 152, 160), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(9, 6, 7, 8), 0, 180 * 16);
  p.drawLine(QPointF(9, 10), QPointF(9, 11.5));
  p.drawLine(QPointF(16, 10), QPointF(16, 11.5));
  p.setPen(Qt::NoPen);
  QLinearGradient body(0, 11, 0, 19);
  body.setColorAt(0, QColor(190, 192, 200));
  body.setColorAt(1, QColor(110, 112, 120));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(7.5, 11, 10, 7.5), 1.5, 1.5);
  p.setBrush(QColor(40, 40, 46));
  p.drawEllipse(QPointF(12.5, 14), 1.2, 1.2);
}

}  // namespace

QImage LevelButton(ButtonKind kind) {
  QImage img(kButtonSize, kButtonSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(ToQColor(kSocketColour));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(1, 1, 23, 23);
  struct Colours {
    QColor rim_light, rim_dark, face_light, face_dark;
  };
  const Colours c = kind == ButtonKind::kUnlocked
                        ? Colours{{255, 230, 150}, {140, 90, 20}, {110, 235, 130}, {14, 100, 44}}
                    : kind == ButtonKind::kLocked
                        ? Colours{{130, 132, 140}, {40, 40, 46}, {76, 78, 88}, {26, 27, 32}}
                        : Colours{{255, 255, 220}, {200, 130, 20}, {255, 250, 190}, {236, 150, 10}};
  QLinearGradient rim(0, 0, kButtonSize, kButtonSize);
  rim.setColorAt(0, c.rim_light);
  rim.setColorAt(1, c.rim_dark);
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawRoundedRect(tile, 5, 5);
  QRadialGradient face(QPointF(9, 8), 18);
  face.setColorAt(0, c.face_light);
  face.setColorAt(1, c.face_dark);
  p.setBrush(face);
  p.drawRoundedRect(tile.adjusted(2, 2, -2, -2), 3.5, 3.5);
  // Glaze: a soft reflection over the upper half.
  QLinearGradient glaze(0, 3, 0, 13);
  glaze.setColorAt(0, QColor(255, 255, 255, kind == ButtonKind::kLocked ? 40 : 110));
  glaze.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(glaze);
  p.drawRoundedRect(QRectF(4, 3.5, 17, 9), 3, 3);
  if (kind == ButtonKind::kLocked)
    Padlock(p);
  else
    PlayMark(p, kind == ButtonKind::kUnlocked ? QColor(255, 255, 255) : QColor(120, 60, 0));
  return img;
}

QImage LevelFocus() {
  // Drawn pixel by pixel: the game draws it with an all-or-nothing mask, so no edge may be soft. From
  // the outside in: a dark outline, two rows of light that brighten towards the button, a dark line
  // that sets the ring off from the button's own rim. The corners are rounded.
  QImage img(kFocusSize, kFocusSize, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  const QColor rows[kFocusMargin] = {QColor(6, 28, 44), QColor(40, 190, 235), QColor(190, 248, 255),
                                     QColor(10, 40, 60)};
  const float centre = (kFocusSize - 1) / 2.0f;
  constexpr float kCorner = 6.0f;  // radius of the rounded corners of the ring's outer edge
  for (int y = 0; y < kFocusSize; ++y) {
    for (int x = 0; x < kFocusSize; ++x) {
      // Distance inwards from the outer edge of a rounded square.
      const float dx = std::max(std::fabs(x - centre) - (centre - kCorner), 0.0f);
      const float dy = std::max(std::fabs(y - centre) - (centre - kCorner), 0.0f);
      const float edge = std::max(std::fabs(x - centre), std::fabs(y - centre));
      const float in_corner = dx > 0 && dy > 0 ? kCorner - std::sqrt(dx * dx + dy * dy) : centre - edge;
      const int row = int(std::floor(in_corner + 0.5f));
      const bool on_button = x >= kFocusMargin && x < kFocusMargin + kButtonSize && y >= kFocusMargin &&
                             y < kFocusMargin + kButtonSize;
      if (row < 0 || row >= kFocusMargin || on_button) continue;
      // A gleam along the top left, where the menu's light comes from.
      const float light = 1.0f + 0.18f * (1.0f - float(x + y) / float(2 * kFocusSize));
      const QColor c = rows[row];
      img.setPixelColor(x, y,
                        QColor(std::min(255, int(c.red() * light)), std::min(255, int(c.green() * light)),
                               std::min(255, int(c.blue() * light))));
    }
  }
  return img;
}

QImage DifficultyBadge(const QImage& under, Difficulty d) {
  QImage img = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Plaque(p, kBadgeWidth, kBadgeHeight);
  // The dial button fills the square that takes the clicks: (11, 12) to (79, 80) in the badge.
  const QRectF key(11, 12, 68, 68);
  QLinearGradient bevel(key.topLeft(), key.bottomRight());
  bevel.setColorAt(0, QColor(250, 236, 190));
  bevel.setColorAt(0.5, QColor(170, 120, 50));
  bevel.setColorAt(1, QColor(60, 36, 10));
  p.setBrush(bevel);
  p.drawRoundedRect(key, 12, 12);
  QLinearGradient face(0, key.top(), 0, key.bottom());
  face.setColorAt(0, QColor(70, 64, 58));
  face.setColorAt(1, QColor(26, 24, 22));
  p.setBrush(face);
  p.drawRoundedRect(key.adjusted(3, 3, -3, -3), 9, 9);
  // Gauge: green, amber and red sectors, and a needle on the chosen one.
  const QPointF hub(45, 52);
  const QRectF arc(hub.x() - 24, hub.y() - 24, 48, 48);
  const QColor sector[3] = {QColor(60, 200, 90), QColor(250, 200, 40), QColor(235, 50, 40)};
  for (int k = 0; k < 3; ++k) {
    const bool chosen = k == int(d);
    p.setPen(QPen(chosen ? sector[k] : sector[k].darker(230), chosen ? 7 : 6, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, (180 - 60 * k - 2) * 16, -56 * 16);
  }
  const float angle = float(150 - 60 * int(d)) * 3.14159265f / 180.f;
  const QPointF tip(hub.x() + 20 * std::cos(angle), hub.y() - 20 * std::sin(angle));
  p.setPen(QPen(QColor(0, 0, 0, 120), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hub + QPointF(1, 1.5), tip + QPointF(1, 1.5));
  p.setPen(QPen(QColor(255, 246, 220), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hub, tip);
  QRadialGradient cap(hub - QPointF(1.5, 1.5), 6);
  cap.setColorAt(0, QColor(255, 240, 190));
  cap.setColorAt(1, QColor(150, 100, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(cap);
  p.drawEllipse(hub, 4.5, 4.5);
  p.end();
  // A turning arrow under the hub says "click to change".
  TextStyle arrow{MakeFont(Face::kSansBold, 13), QColor(240, 220, 160), QColor(200, 150, 60)};
  DrawText(img, QString(QChar(0x21BB)), 45, 76, arrow, Anchor::kCenter);
  // Caption, name and pips.
  const QString names[3] = {Tr("Difficulty", "Easy"), Tr("Difficulty", "Normal"), Tr("Difficulty", "Hard")};
  // The caption and the name stand centred between the dial and the plaque's right edge.
  constexpr float kTextCentre = 107, kRoom = 2 * (kBadgeWidth - 6 - kTextCentre);
  TextStyle caption{MakeFont(Face::kSansBold, 8), QColor(220, 180, 90), QColor(190, 140, 60)};
  caption.letter_spacing = 1;
  DrawTextIn(img, Tr("Difficulty", "MODE"), kTextCentre, 33, caption, Anchor::kCenter, kRoom);
  TextStyle name{MakeFont(Face::kSansBold, 11), QColor(255, 255, 255), QColor(220, 220, 210)};
  name = WithSmallShadow(name, 200);
  DrawTextIn(img, names[int(d)], kTextCentre, 51, name, Anchor::kCenter, kRoom);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < 3; ++k) {
    q.setPen(QPen(QColor(0, 0, 0, 160), 1));
    q.setBrush(k <= int(d) ? sector[int(d)] : QColor(50, 46, 42));
    q.drawEllipse(QPointF(96 + 11 * k, 63), 3.5, 3.5);
  }
  return img;
}

QImage TwoPlayersPlate(const QImage& under, Color8 side1, Color8 side2) {
  QImage img = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Plaque(p, kPlayersPlateWidth, kPlayersPlateHeight);
  }
  // A ball of each side, the second a little behind the first.
  Canvas canvas = Canvas::FromImage(img);
  constexpr float kBallY = kPlayersPlateHeight / 2.f, kRadius = 8.5f, kFront = 16, kBack = 27.5f;
  PaintBall(canvas, kBack, kBallY, kRadius, side2);
  PaintBall(canvas, kFront, kBallY, kRadius, side1);
  img = ToPaintable(canvas);
  // The words stand centred between the balls and the plaque's right edge.
  constexpr float kTextLeft = kBack + kRadius + 3, kTextRight = kPlayersPlateWidth - 7;
  constexpr float kTextCentre = (kTextLeft + kTextRight) / 2, kRoom = kTextRight - kTextLeft;
  TextStyle words{MakeFont(Face::kSansBold, 12), QColor(255, 255, 255), QColor(230, 222, 200)};
  words = WithSmallShadow(words, 220);
  DrawTextIn(img, Tr("LevelSelect", "Two players"), kTextCentre, kBallY + 4.5f, words, Anchor::kCenter,
             kRoom);
  return img;
}

}  // namespace gen
