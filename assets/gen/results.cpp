// Result pictures: a headline at the upper left, an emblem at the right, and a dark panel at the
// lower left where the game writes the statistics in bold 10-point text on small boxes of one
// flat colour per outcome. The panel is painted in that same colour, so the boxes vanish into it.
#include "results.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "balls.h"
#include "lettering.h"
#include "looks.h"
#include "noise.h"
#include "ornaments.h"
#include "round_objects.h"

namespace gen {
namespace {

constexpr int kWidth = 350, kHeight = 245;
// The statistics panel, and the text box colours the game uses on it.
constexpr int kPanelLeft = 15, kPanelTop = 100, kPanelRight = 246, kPanelBottomMargin = 8;
// The headline and the subline stand above the emblems (the trophy, the stars, the sunk ball and
// the balls of a draw all lie lower): only the picture's edge, less a margin, bounds them.
constexpr int kTextRight = kWidth - 12;
const QColor kWonBox(16, 16, 0), kLostBox(0, 0, 40), kDrawBox(16, 16, 16);
constexpr Color8 kBlue{96, 96, 255}, kRed{255, 0, 0}, kNeutral{200, 200, 200};

struct Style {
  QString headline;
  QString subline;
  Rgb back_top, back_bottom;
  QColor panel;
  QColor ink_top, ink_bottom;
};

Style StyleOf(Result r) {
  switch (r) {
    case Result::kWon:
      return {Tr("ResultPicture", "Victory!"),
              Tr("ResultPicture", "Level complete"),
              Rgb8(96, 80, 20),
              Rgb8(20, 26, 8),
              kWonBox,
              QColor(255, 250, 200),
              QColor(230, 160, 30)};
    case Result::kZone:
      return {Tr("ResultPicture", "Zone Cleared!"),
              Tr("ResultPicture", "Every level of the zone won"),
              Rgb8(110, 40, 120),
              Rgb8(24, 16, 30),
              kWonBox,
              QColor(255, 250, 210),
              QColor(240, 170, 40)};
    case Result::kLost:
      return {Tr("ResultPicture", "Defeat"),
              Tr("ResultPicture", "The other side sank them all"),
              Rgb8(30, 50, 110),
              Rgb8(4, 8, 30),
              kLostBox,
              QColor(230, 240, 255),
              QColor(130, 160, 230)};
    case Result::kDraw:
      return {Tr("ResultPicture", "Draw!"),
              Tr("ResultPicture", "Both sides emptied at once"),
              Rgb8(86, 90, 96),
              Rgb8(16, 16, 18),
              kDrawBox,
              QColor(255, 255, 255),
              QColor(170, 176, 186)};
    case Result::kPlayer1:
      return {Tr("ResultPicture", "Player 1 wins"),
              Tr("ResultPicture", "Two players at one table"),
              Rgb8(120, 64, 24),
              Rgb8(28, 14, 6),
              kWonBox,
              QColor(255, 248, 205),
              QColor(236, 150, 40)};
    case Result::kPlayer2:
      return {Tr("ResultPicture", "Player 2 wins"),
              Tr("ResultPicture", "Two players at one table"),
              Rgb8(30, 92, 96),
              Rgb8(6, 22, 26),
              kWonBox,
              QColor(225, 255, 250),
              QColor(90, 210, 200)};
  }
  return {};
}

Canvas Backdrop(const Style& s, Result r) {
  Canvas c(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float t = Clamp01((y + 0.4f * (kWidth - x)) / (kHeight + 0.4f * kWidth));
      c.At(x, y) = Mix(s.back_top, s.back_bottom, t) * (1.f + 0.05f * Fbm(x / 30.f, y / 30.f, 3u, 3));
    }
  if (r == Result::kWon || r == Result::kZone) Rays(c, 300, 140, 14, Rgb8(255, 220, 120), 0.22f, 0.3f);
  if (r == Result::kPlayer1) Rays(c, 296, 150, 16, Rgb8(255, 200, 110), 0.2f, 0.1f);
  if (r == Result::kPlayer2) Rays(c, 296, 150, 16, Rgb8(150, 240, 230), 0.2f, 0.1f);
  if (r == Result::kLost) {
    // Rain streaks.
    for (int k = 0; k < 140; ++k) {
      const float x0 = Hash01(k, 1, 9u) * (kWidth + 80), y0 = Hash01(k, 2, 9u) * kHeight;
      const float len = 8 + 14 * Hash01(k, 3, 9u);
      for (float t = 0; t < len; t += 0.5f)
        c.Blend(int(x0 - 0.35f * t), int(y0 + t), Rgb8(170, 190, 240), 0.12f);
    }
  }
  Vignette(c, 0.5f);
  return c;
}

void Trophy(QPainter& p, QPointF base, float scale) {
  p.save();
  p.translate(base);
  p.scale(scale, scale);
  QLinearGradient gold(-30, 0, 30, 0);
  gold.setColorAt(0, QColor(150, 96, 20));
  gold.setColorAt(0.35, QColor(255, 240, 170));
  gold.setColorAt(0.6, QColor(220, 160, 50));
  gold.setColorAt(1, QColor(120, 70, 10));
  p.setPen(QPen(QColor(60, 34, 4), 1.5));
  p.setBrush(gold);
  QPainterPath cup;
  cup.moveTo(-28, -92);
  cup.lineTo(28, -92);
  cup.cubicTo(28, -50, 14, -38, 5, -34);
  cup.lineTo(5, -20);
  cup.cubicTo(5, -14, 16, -12, 18, -6);
  cup.lineTo(-18, -6);
  cup.cubicTo(-16, -12, -5, -14, -5, -20);
  cup.lineTo(-5, -34);
  cup.cubicTo(-14, -38, -28, -50, -28, -92);
  p.drawPath(cup);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(gold), 5));
  p.drawArc(QRectF(-42, -88, 24, 30), 90 * 16, 180 * 16);
  p.drawArc(QRectF(18, -88, 24, 30), 90 * 16, -180 * 16);
  QLinearGradient wood(0, -6, 0, 8);
  wood.setColorAt(0, QColor(90, 50, 24));
  wood.setColorAt(1, QColor(40, 20, 8));
  p.setPen(QPen(QColor(30, 14, 4), 1));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(-24, -7, 48, 14), 2, 2);
  p.setBrush(gold);
  p.drawRect(QRectF(-12, -3, 24, 6));
  p.restore();
}

// A prize rosette, for the winner's number: pleated ribbon behind a metal disc, two tails below.
// The picture serves every zone, so nothing in it takes a side's colour.
void Rosette(QPainter& p, QPointF c, QColor metal_light, QColor metal_dark, QColor ribbon) {
  p.save();
  p.translate(c);
  // The tails, cut into a notch at their ends.
  p.setPen(QPen(ribbon.darker(220), 1.2));
  for (int side : {-1, 1}) {
    QPainterPath tail;
    tail.moveTo(side * 6, 10);
    tail.lineTo(side * 24, 74);
    tail.lineTo(side * 17, 66);
    tail.lineTo(side * 9, 78);
    tail.lineTo(side * -8, 16);
    tail.closeSubpath();
    QLinearGradient shade(0, 10, 0, 78);
    shade.setColorAt(0, ribbon);
    shade.setColorAt(1, ribbon.darker(160));
    p.setBrush(shade);
    p.drawPath(tail);
  }
  // The pleats: a ring of petals.
  constexpr int kPleats = 18;
  QPainterPath pleats;
  for (int k = 0; k <= 2 * kPleats; ++k) {
    const double a = k * 3.14159265 / kPleats;
    const double r = k % 2 == 0 ? 44 : 37;
    const QPointF pt(r * std::cos(a), r * std::sin(a));
    if (k == 0)
      pleats.moveTo(pt);
    else
      pleats.lineTo(pt);
  }
  QRadialGradient cloth(QPointF(-8, -10), 50);
  cloth.setColorAt(0, ribbon.lighter(130));
  cloth.setColorAt(1, ribbon.darker(150));
  p.setBrush(cloth);
  p.drawPath(pleats);
  // The disc, lit from the upper left, with a raised rim.
  QLinearGradient metal(-28, -28, 28, 28);
  metal.setColorAt(0, metal_light);
  metal.setColorAt(0.45, metal_light.darker(115));
  metal.setColorAt(1, metal_dark);
  p.setPen(QPen(metal_dark.darker(180), 1.5));
  p.setBrush(metal);
  p.drawEllipse(QPointF(0, 0), 29, 29);
  p.setPen(QPen(metal_light, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), 23, 23);
  p.restore();
}

void Star(QPainter& p, QPointF c, float r, QColor colour) {
  QPainterPath star;
  for (int k = 0; k < 10; ++k) {
    const float a = -3.14159265f / 2 + k * 3.14159265f / 5;
    const float rr = (k % 2 == 0) ? r : r * 0.45f;
    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    if (k == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.setPen(QPen(QColor(90, 50, 0), 1));
  p.setBrush(colour);
  p.drawPath(star);
}

// A ball sunk in a hole of the first zone, on a patch of its felt. The picture serves every zone,
// so the ball is a neutral grey, the colour of no side.
Canvas SunkBall() {
  const Zone& z = Zones()[0];
  const Look& look = LookOf(z.surface);
  Canvas patch(90, 90, Rgb8(24, 100, 50));
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 90; ++x)
      patch.At(x, y) = patch.At(x, y) * (0.9f + 0.1f * Fbm(x / 2.f, y / 2.f, 4u, 2));
  PaintHole(patch, {45, 45, 38}, look);
  patch.Paste(InHoleSprite(kNeutral, look), 45 - kBallRadius, 45 - kBallRadius);
  return patch;
}

}  // namespace

QImage ResultPicture(Result r) {
  const Style s = StyleOf(r);
  Canvas back = Backdrop(s, r);
  if (r == Result::kDraw) {
    PaintBall(back, 276, 170, 22, kBlue);
    PaintBall(back, 320, 170, 22, kRed);
  }
  if (r == Result::kLost) {
    const Canvas sunk = SunkBall();
    for (int y = 0; y < sunk.Height(); ++y)
      for (int x = 0; x < sunk.Width(); ++x) {
        // A round vignette blends the felt patch into the backdrop.
        const float d = std::hypot(x - 45.f, y - 45.f);
        back.Blend(253 + x, 118 + y, sunk.At(x, y), 1.f - Smooth(40.f, 45.f, d));
      }
  }
  QImage img = ToPaintable(back);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (r == Result::kWon) Trophy(p, QPointF(298, 222), 1.15f);
  const bool duo = r == Result::kPlayer1 || r == Result::kPlayer2;
  constexpr QPointF kRosette(296, 150);
  // Both winners get the same gold rosette: the number alone tells them apart, so neither reads as
  // a second place.
  if (duo) Rosette(p, kRosette, QColor(255, 236, 160), QColor(150, 90, 16), QColor(130, 28, 48));
  if (r == Result::kZone) {
    Trophy(p, QPointF(298, 222), 1.15f);
    Star(p, QPointF(262, 108), 9, QColor(255, 230, 120));
    Star(p, QPointF(336, 96), 7, QColor(255, 230, 120));
    Star(p, QPointF(334, 150), 6, QColor(255, 230, 120));
  }
  // The statistics panel stands whole inside the picture, its rounded foot clear of the frame the
  // game draws round the picture.
  InsetPanel(
      p, QRectF(kPanelLeft, kPanelTop, kPanelRight - kPanelLeft, kHeight - kPanelBottomMargin - kPanelTop), 8,
      s.panel);
  p.end();
  TextStyle head{MakeFont(Face::kSerifBold, duo                  ? 30
                                            : r == Result::kZone ? 34
                                                                 : 42),
                 s.ink_top, s.ink_bottom};
  head.outline = QColor(20, 10, 0);
  head.outline_width = 3;
  head.shadow = QColor(0, 0, 0, 200);
  head.shadow_dx = 3;
  head.shadow_dy = 4;
  head.shadow_blur = 3;
  DrawTextIn(img, s.headline, 16, 56, head, Anchor::kLeft, kTextRight - 16);
  TextStyle sub{MakeFont(Face::kSans, 13), QColor(240, 240, 235), QColor(210, 210, 205)};
  sub = WithSmallShadow(sub, 200);
  DrawTextIn(img, s.subline, 18, 82, sub, Anchor::kLeft, kTextRight - 18);
  if (duo) {
    TextStyle numeral{MakeFont(Face::kSerifBold, 36), QColor(255, 255, 255, 235), QColor(60, 40, 20, 235)};
    numeral.outline = QColor(40, 24, 8);
    numeral.outline_width = 1.5f;
    numeral = WithSmallShadow(numeral, 160);
    DrawText(img, r == Result::kPlayer1 ? "1" : "2", float(kRosette.x()), float(kRosette.y() + 13), numeral,
             Anchor::kCenter);
  }
  return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace gen
