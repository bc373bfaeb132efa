// The level-select picture: six zone cards, each with the zone's name and sockets for its three
// level buttons along the top edge, a small view of its whole table and its ball counts; the
// game's name in the middle; the difficulty badge at the right, and under it, while two players
// play, their plate.
#include "menu.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <utility>
#include <vector>

#include "balls.h"
#include "control_pictures.h"
#include "lettering.h"
#include "noise.h"
#include "ornaments.h"

namespace gen {
namespace {

constexpr int kCardLeftOfAnchor = 148;  // the card reaches this far left of the button group
constexpr int kCardWidth = 238, kCardHeight = 138;
constexpr int kCardAboveAnchor = 11;
constexpr int kHeaderHeight = 44;  // the buttons sit in the middle of the card's header band
constexpr float kCardRadius = 9;
constexpr int kSocketMargin = 2;
// The view of the whole table sits below the header at the card's left; the ball counts of the
// three levels stand under their buttons at the right.
constexpr int kViewLeft = 9, kViewTop = kHeaderHeight + 6, kViewBottom = 9;
constexpr int kViewHeight = kCardHeight - kViewTop - kViewBottom;
constexpr int kViewWidth = kViewHeight * kTableWidth / kTableHeight;
constexpr float kViewRadius = 4;
constexpr int kBackdropBlur = 16;  // the card's backdrop is its table, this many times softer
// Room for the texts, in pixels of width. The zone's label and name: from the card's left margin to
// the sockets of the level buttons.
constexpr float kNameRoom = kCardLeftOfAnchor - 11 - 6;
// The ball counts' caption and the holes and bumpers, centred under the middle button: between the
// table's view and the card's right edge, as far either way.
constexpr float kDetailRoom = 2 * (kCardWidth - (kCardLeftOfAnchor + kButtonPitch + kButtonSize / 2.f) - 4);
// The heading and tagline, centred on the title: between the two balls that flank it.
constexpr float kTitleRoom = 2 * (306 - 58 - 24 - 8);
// The hint under the badge, centred on it: clear of the ball right of the title.
constexpr float kHintRoom = 2 * (kBadgeX + kBadgeWidth / 2.f - 552 - 24 - 8);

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

// A game under way: a few balls of both teams on free spots of the table.
Canvas WithBalls(const Zone& zone, Canvas table, uint32_t seed) {
  constexpr int kBalls = 8, kTries = 400;
  constexpr float kInset = 2 * kBallRadius;  // clear of the walls, so no ball is cut by the frame
  constexpr float kClear = 6.f;              // space kept around holes, bumpers and other balls
  std::vector<std::pair<float, float>> placed;
  for (int t = 0; t < kTries && int(placed.size()) < kBalls; ++t) {
    const float x = kInset + Hash01(t, 1, seed) * (kTableWidth - 2 * kInset);
    const float y = kInset + Hash01(t, 2, seed) * (kTableHeight - 2 * kInset);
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

// "no holes", "1 hole", "3 holes": the three forms are separate texts, since languages make them differently.
QString Count(size_t n, const QString& none, const QString& one, const QString& many) {
  return n == 0 ? none : (n == 1 ? one : many).arg(n);
}

void Card(QImage& img, int z, const Zone& zone, const ZonePictures& pictures) {
  const QRectF r = CardRect(z);
  // Holes and bumpers, softened, would only smudge the card's text: the backdrop is the bare cloth.
  const QImage bare = pictures.bare_table.ToImage().copy(0, 0, kTableWidth, kTableHeight);
  const QImage table =
      WithBalls(zone, pictures.table, zone.seed).ToImage().copy(0, 0, kTableWidth, kTableHeight);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  CardShadow(p, r);
  QPainterPath clip;
  clip.addRoundedRect(r, kCardRadius, kCardRadius);
  p.setClipPath(clip);
  // The backdrop: the table's cloth and frame, softened and dimmed, covering the card.
  const int cover_h = kCardWidth * kTableHeight / kTableWidth;
  const QImage soft = bare.scaled(kCardWidth / kBackdropBlur, cover_h / kBackdropBlur, Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation)
                          .scaled(kCardWidth, cover_h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  p.drawImage(r.topLeft(), soft, QRectF(0, (cover_h - kCardHeight) / 2, kCardWidth, kCardHeight));
  p.fillRect(r, QColor(0, 0, 0, 150));
  // Header band for the name and the buttons.
  QLinearGradient band(0, r.top(), 0, r.top() + kHeaderHeight);
  band.setColorAt(0, QColor(0, 0, 0, 190));
  band.setColorAt(1, QColor(0, 0, 0, 130));
  p.fillRect(QRectF(r.left(), r.top(), r.width(), kHeaderHeight), band);
  p.setPen(QPen(QColor(220, 170, 80, 200), 1));
  p.drawLine(QPointF(r.left(), r.top() + kHeaderHeight + 0.5),
             QPointF(r.right(), r.top() + kHeaderHeight + 0.5));
  // The whole table, sharp, in a thin frame of its own.
  const QRectF view(r.left() + kViewLeft, r.top() + kViewTop, kViewWidth, kViewHeight);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawRoundedRect(view.translated(1.5, 2).adjusted(-2, -2, 2, 2), kViewRadius + 2, kViewRadius + 2);
  QPainterPath view_clip;
  view_clip.addRoundedRect(view, kViewRadius, kViewRadius);
  p.setClipPath(view_clip, Qt::IntersectClip);
  p.drawImage(view, table.scaled(kViewWidth, kViewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(230, 190, 110, 170), 1));
  p.drawRoundedRect(view.adjusted(-0.5, -0.5, 0.5, 0.5), kViewRadius + 0.5, kViewRadius + 0.5);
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
  // Each level's balls a side under its button, then the table's holes and bumpers.
  TextStyle count{MakeFont(Face::kSansBold, 14), QColor(255, 255, 255), QColor(225, 215, 190)};
  count = WithSmallShadow(count, 220);
  const float column = kZoneAnchorX[z] + kButtonPitch + kButtonSize / 2.f;
  for (int k = 0; k < kLevelsPerZone; ++k)
    DrawText(img, QString::number(zone.balls_per_team[k]),
             kZoneAnchorX[z] + kButtonPitch * k + kButtonSize / 2.f, r.top() + kViewTop + 15, count,
             Anchor::kCenter);
  TextStyle caption{MakeFont(Face::kSansBold, 9), QColor(240, 200, 110), QColor(200, 150, 60)};
  caption.letter_spacing = 1;
  DrawTextIn(img, Tr("LevelSelect", "BALLS A SIDE"), column, r.top() + kViewTop + 29, caption,
             Anchor::kCenter, kDetailRoom);
  TextStyle detail{MakeFont(Face::kSans, 11), QColor(235, 235, 225), QColor(210, 210, 200)};
  detail = WithSmallShadow(detail, 200);
  DrawTextIn(img,
             Count(zone.holes.size(), Tr("LevelSelect", "no holes"), Tr("LevelSelect", "%1 hole"),
                   Tr("LevelSelect", "%1 holes")),
             column, r.bottom() - 24, detail, Anchor::kCenter, kDetailRoom);
  DrawTextIn(img,
             Count(zone.bumpers.size(), Tr("LevelSelect", "no bumpers"), Tr("LevelSelect", "%1 bumper"),
                   Tr("LevelSelect", "%1 bumpers")),
             column, r.bottom() - 10, detail, Anchor::kCenter, kDetailRoom);
  TextStyle label{MakeFont(Face::kSansBold, 9), QColor(240, 200, 110), QColor(200, 150, 60)};
  label.letter_spacing = 1.5f;
  DrawTextIn(img, Tr("LevelSelect", "ZONE %1").arg(z + 1), r.left() + 11, r.top() + 18, label, Anchor::kLeft,
             kNameRoom);
  TextStyle name{MakeFont(Face::kSansBold, 14), QColor(255, 255, 255), QColor(215, 225, 215)};
  name = WithSmallShadow(name, 220);
  DrawTextIn(img, ZoneName(z), r.left() + 11, r.top() + 37, name, Anchor::kLeft, kNameRoom);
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
  DrawTextIn(img, Tr("LevelSelect", "Sink every ball of the other side"), kCentreX, kBaseline + 36, tag,
             Anchor::kCenter, kTitleRoom);
  TextStyle over{MakeFont(Face::kSansBold, 11), QColor(240, 200, 110), QColor(200, 150, 60)};
  over.letter_spacing = 4;
  DrawTextIn(img, Tr("LevelSelect", "CHOOSE A LEVEL"), kCentreX, kBaseline - 90, over, Anchor::kCenter,
             kTitleRoom);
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

MenuPictures MakeMenuPictures(const std::array<ZonePictures, kZoneCount>& zone_pictures) {
  const auto& zones = Zones();
  Canvas bg = QuiltedLeather(kTableWidth, kPictureHeight, Rgb8(22, 62, 54), 52.f, 5u);
  Vignette(bg, 0.65f);
  // Two balls of the first zone flank the title.
  PaintBall(bg, 58, 246, 24, zones[0].team[0]);
  PaintBall(bg, 552, 246, 24, zones[0].team[1]);
  MenuPictures m;
  m.menu = ToPaintable(bg);
  for (int z = 0; z < kZoneCount; ++z) Card(m.menu, z, zones[z], zone_pictures[z]);
  Title(m.menu);
  TextStyle hint{MakeFont(Face::kSans, 10), QColor(225, 230, 220), QColor(200, 205, 195)};
  hint = WithSmallShadow(hint, 200);
  const float hint_x = kBadgeX + kBadgeWidth / 2.f;
  DrawTextIn(m.menu, Tr("LevelSelect", "Click the dial to change"), hint_x, kBadgeY + kBadgeHeight + 18, hint,
             Anchor::kCenter, kHintRoom);
  DrawTextIn(m.menu, Tr("LevelSelect", "the difficulty"), hint_x, kBadgeY + kBadgeHeight + 31, hint,
             Anchor::kCenter, kHintRoom);
  const QImage under = m.menu.copy(kBadgeX, kBadgeY, kBadgeWidth, kBadgeHeight);
  m.easy = DifficultyBadge(under, Difficulty::kEasy);
  m.hard = DifficultyBadge(under, Difficulty::kHard);
  QPainter p(&m.menu);
  p.drawImage(kBadgeX, kBadgeY, DifficultyBadge(under, Difficulty::kNormal));
  p.end();
  m.two_players =
      TwoPlayersPlate(m.menu.copy(kPlayersPlateX, kPlayersPlateY, kPlayersPlateWidth, kPlayersPlateHeight),
                      zones[0].team[0], zones[0].team[1]);
  m.on = LevelButton(ButtonKind::kUnlocked);
  m.off = LevelButton(ButtonKind::kLocked);
  m.select = LevelButton(ButtonKind::kHighlighted);
  m.focus = LevelFocus();
  return m;
}

}  // namespace gen
