// The level-select picture: six zone cards, each a small view of its table with the zone's name
// and sockets for its three level buttons along the top edge; the game's name in the middle; the
// difficulty badge at the right.
#include "menu.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <utility>
#include <vector>

#include "balls.h"
#include "controls.h"
#include "lettering.h"
#include "noise.h"
#include "ornaments.h"

namespace gen {
namespace {

constexpr int kCardLeftOfAnchor = 148;  // the card reaches this far left of the button group
constexpr int kCardWidth = 238, kCardHeight = 138;
constexpr int kCardAboveAnchor = 11;
constexpr int kHeaderHeight = 47;  // the buttons sit in the middle of the card's header band
constexpr float kCardRadius = 9;
constexpr int kSocketMargin = 2;

QRectF CardRect(int z) {
  return QRectF(kZoneAnchorX[z] - kCardLeftOfAnchor, kZoneAnchorY[z] - kCardAboveAnchor, kCardWidth,
                kCardHeight);
}

void CardShadow(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  for (int k = 6; k >= 1; --k) {
    p.setBrush(QColor(0, 0, 0, 22));
    p.drawRoundedRect(r.translated(3, 4).adjusted(-k, -k, k, k), kCardRadius + k, kCardRadius + k);
  }
}

// A game under way: a few balls of both teams on free spots below the card's header.
Canvas WithBalls(const Zone& zone, Canvas table, uint32_t seed) {
  constexpr int kBalls = 7, kTries = 400;
  constexpr int kTopVisible = 190;  // table rows above this hide under the card's header
  constexpr float kClear = 6.f;     // space kept around holes, bumpers and other balls
  std::vector<std::pair<float, float>> placed;
  for (int t = 0; t < kTries && int(placed.size()) < kBalls; ++t) {
    const float x = 40.f + Hash01(t, 1, seed) * (kTableWidth - 80.f);
    const float y = kTopVisible + Hash01(t, 2, seed) * (kTableHeight - 40.f - kTopVisible);
    bool free = true;
    for (const auto* list : {&zone.holes, &zone.bumpers})
      for (const Circle& c : *list)
        if (std::hypot(c.x - x, c.y - y) < c.r + kBallRadius + kClear) free = false;
    for (const auto& [bx, by] : placed)
      if (std::hypot(bx - x, by - y) < 2 * kBallRadius + kClear) free = false;
    if (!free) continue;
    PaintBall(table, x, y, float(kBallRadius), zone.team[placed.size() % 2]);
    placed.emplace_back(x, y);
  }
  return table;
}

void Card(QImage& img, int z, const Zone& zone, const Canvas& table_picture) {
  const QRectF r = CardRect(z);
  const Canvas table = WithBalls(zone, table_picture, zone.seed);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  CardShadow(p, r);
  // The table, scaled to the card's width and cut a little at top and bottom.
  const QImage view = table.ToImage().scaled(kCardWidth, kCardWidth * kTableHeight / kTableWidth,
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const int cut = (view.height() - kCardHeight) / 2;
  QPainterPath clip;
  clip.addRoundedRect(r, kCardRadius, kCardRadius);
  p.setClipPath(clip);
  p.drawImage(r.topLeft(), view, QRectF(0, cut, kCardWidth, kCardHeight));
  // Header band for the name and the buttons.
  QLinearGradient band(0, r.top(), 0, r.top() + kHeaderHeight);
  band.setColorAt(0, QColor(0, 0, 0, 190));
  band.setColorAt(1, QColor(0, 0, 0, 115));
  p.fillRect(QRectF(r.left(), r.top(), r.width(), kHeaderHeight), band);
  p.setPen(QPen(QColor(220, 170, 80, 200), 1));
  p.drawLine(QPointF(r.left(), r.top() + kHeaderHeight + 0.5),
             QPointF(r.right(), r.top() + kHeaderHeight + 0.5));
  // Ball counts of the three levels in a small pill at the bottom.
  const QString counts = QString("%1 \u00b7 %2 \u00b7 %3 balls")
                             .arg(zone.balls_per_team[0])
                             .arg(zone.balls_per_team[1])
                             .arg(zone.balls_per_team[2]);
  TextStyle small{MakeFont(Face::kSansBold, 10), QColor(250, 245, 230), QColor(225, 215, 190)};
  const float w = TextWidth(counts, small);
  const QRectF pill(r.right() - w - 18, r.bottom() - 22, w + 12, 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 170));
  p.drawRoundedRect(pill, 8, 8);
  p.setClipping(false);
  // Sockets under the level buttons, in the colour of the buttons' corners.
  p.setBrush(QColor::fromRgbF(kSocketColour.r, kSocketColour.g, kSocketColour.b));
  p.setPen(QPen(QColor(220, 170, 80, 120), 1));
  for (int k = 0; k < 3; ++k) {
    const QRectF socket(kZoneAnchorX[z] + kButtonPitch * k - kSocketMargin, kZoneAnchorY[z] - kSocketMargin,
                        kButtonSize + 2 * kSocketMargin, kButtonSize + 2 * kSocketMargin);
    p.drawRoundedRect(socket.adjusted(-0.5, -0.5, 0.5, 0.5), 6, 6);
  }
  GoldFrame(p, r, kCardRadius, 2.f);
  p.end();
  DrawText(img, counts, pill.left() + 6, pill.bottom() - 4, small);
  TextStyle label{MakeFont(Face::kSansBold, 9), QColor(240, 200, 110), QColor(200, 150, 60)};
  label.letter_spacing = 1.5f;
  DrawText(img, QString("ZONE %1").arg(z + 1), r.left() + 11, r.top() + 19, label);
  TextStyle name{MakeFont(Face::kSansBold, 14), QColor(255, 255, 255), QColor(215, 225, 215)};
  name = WithSmallShadow(name, 220);
  DrawText(img, QString::fromStdString(zone.name), r.left() + 11, r.top() + 37, name);
}

void Title(QImage& img) {
  constexpr float kCentreX = 306, kBaseline = 282;
  TextStyle title{MakeFont(Face::kSerifBold, 86), QColor(255, 246, 190), QColor(196, 124, 26)};
  title.outline = QColor(44, 22, 4);
  title.outline_width = 4;
  title.shadow = QColor(0, 0, 0, 210);
  title.shadow_dx = 4;
  title.shadow_dy = 6;
  title.shadow_blur = 4;
  const float w = DrawText(img, "Tarnwick", kCentreX, kBaseline, title, Anchor::kCenter);
  TextStyle tag{MakeFont(Face::kSans, 16), QColor(235, 240, 230), QColor(200, 210, 200)};
  tag.letter_spacing = 1;
  tag.shadow = QColor(0, 0, 0, 200);
  tag.shadow_dx = 1;
  tag.shadow_dy = 2;
  tag.shadow_blur = 2;
  DrawText(img, "Sink every ball of the other side", kCentreX, kBaseline + 36, tag, Anchor::kCenter);
  TextStyle over{MakeFont(Face::kSansBold, 11), QColor(240, 200, 110), QColor(200, 150, 60)};
  over.letter_spacing = 4;
  DrawText(img, "CHOOSE A LEVEL", kCentreX, kBaseline - 90, over, Anchor::kCenter);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Gold rules either side of the small heading and under the tagline.
  QLinearGradient rule(kCentreX - w / 2, 0, kCentreX + w / 2, 0);
  rule.setColorAt(0, QColor(220, 170, 80, 0));
  rule.setColorAt(0.5, QColor(240, 200, 110, 255));
  rule.setColorAt(1, QColor(220, 170, 80, 0));
  p.setPen(QPen(QBrush(rule), 1.5));
  p.drawLine(QPointF(kCentreX - w / 2, kBaseline + 50), QPointF(kCentreX + w / 2, kBaseline + 50));
  p.setBrush(QColor(240, 200, 110));
  p.setPen(Qt::NoPen);
  QPainterPath diamond;
  diamond.moveTo(kCentreX, kBaseline + 45);
  diamond.lineTo(kCentreX + 5, kBaseline + 50);
  diamond.lineTo(kCentreX, kBaseline + 55);
  diamond.lineTo(kCentreX - 5, kBaseline + 50);
  p.drawPath(diamond);
}

}  // namespace

MenuPictures MakeMenuPictures(const std::array<Canvas, kZoneCount>& tables) {
  const auto& zones = Zones();
  Canvas bg = QuiltedLeather(kTableWidth, kPictureHeight, Rgb8(22, 62, 54), 52.f, 5u);
  Vignette(bg, 0.65f);
  // Two balls of the first zone flank the title.
  PaintBall(bg, 58, 246, 24, zones[0].team[0]);
  PaintBall(bg, 552, 246, 24, zones[0].team[1]);
  MenuPictures m;
  m.menu = ToPaintable(bg);
  for (int z = 0; z < kZoneCount; ++z) Card(m.menu, z, zones[z], tables[z]);
  Title(m.menu);
  TextStyle hint{MakeFont(Face::kSans, 10), QColor(225, 230, 220), QColor(200, 205, 195)};
  hint = WithSmallShadow(hint, 200);
  const float hint_x = kBadgeX + kBadgeWidth / 2.f;
  DrawText(m.menu, "Click the dial to change", hint_x, kBadgeY + kBadgeHeight + 18, hint, Anchor::kCenter);
  DrawText(m.menu, "the difficulty", hint_x, kBadgeY + kBadgeHeight + 31, hint, Anchor::kCenter);
  const QImage under = m.menu.copy(kBadgeX, kBadgeY, kBadgeWidth, kBadgeHeight);
  m.easy = DifficultyBadge(under, Difficulty::kEasy);
  m.hard = DifficultyBadge(under, Difficulty::kHard);
  QPainter p(&m.menu);
  p.drawImage(kBadgeX, kBadgeY, DifficultyBadge(under, Difficulty::kNormal));
  p.end();
  m.on = LevelButton(ButtonKind::kUnlocked);
  m.off = LevelButton(ButtonKind::kLocked);
  m.select = LevelButton(ButtonKind::kHighlighted);
  return m;
}

}  // namespace gen
