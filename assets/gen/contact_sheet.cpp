// The contact sheet decodes every picture from the bytes that were written, so it shows exactly
// what the game will load. Each table also gets balls in the open, against every wall and in its
// first hole, and an aim line, drawn the way the game draws them, to show how they sit on it.
#include "contact_sheet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "balls.h"
#include "contrast.h"
#include "control_pictures.h"
#include "menu.h"

namespace gen {
namespace {

constexpr int kMargin = 14;
constexpr int kLabel = 22;
constexpr int kSheetWidth = 2 * kTableWidth + 3 * kMargin;
const QColor kPaper(38, 40, 44), kInk(235, 235, 230), kDim(170, 174, 180);

QImage Decode(const Bytes& b) {
  QImage img;
  if (!img.loadFromData(b.data(), int(b.size())))
    throw std::runtime_error("contact sheet: a picture does not decode");
  return img.convertToFormat(QImage::Format_ARGB32);
}

const Bytes& Find(const std::map<std::string, Bytes>& m, const std::string& name) {
  const auto it = m.find(name);
  if (it == m.end()) throw std::runtime_error("contact sheet: missing " + name);
  return it->second;
}

// The focus ring as the game draws it: its picture where its mask is black.
QImage Focus(const std::map<std::string, Bytes>& pics) {
  QImage ring = Decode(Find(pics, "focus.bmp")).convertToFormat(QImage::Format_ARGB32);
  const QImage mask = Decode(Find(pics, "focus_mask.bmp"));
  for (int y = 0; y < ring.height(); ++y)
    for (int x = 0; x < ring.width(); ++x)
      if (qRed(mask.pixel(x, y)) == 255) ring.setPixel(x, y, qRgba(0, 0, 0, 0));
  return ring;
}

// Draws a sprite where the mask is not white, as the game does.
void DrawSprite(QImage& target, const QImage& sprite, const QImage& mask, int left, int top) {
  for (int y = 0; y < sprite.height(); ++y)
    for (int x = 0; x < sprite.width(); ++x)
      if ((mask.pixel(x, y) & 0xffffff) != 0xffffff && target.rect().contains(left + x, top + y))
        target.setPixel(left + x, top + y, sprite.pixel(x, y));
}

void Label(QPainter& p, int x, int y, const QString& text, bool dim = false) {
  QFont f("DejaVu Sans");
  f.setPixelSize(dim ? 11 : 13);
  f.setBold(!dim);
  p.setFont(f);
  p.setPen(dim ? kDim : kInk);
  p.drawText(x, y, text);
}

// Whether a ball centred at (x, y) would lie clear of the holes, the bumpers and the given balls.
bool BallFits(const Zone& zone, const std::vector<QPoint>& balls, int x, int y) {
  auto clear = [&](int cx, int cy, int reach) {
    return float(cx - x) * float(cx - x) + float(cy - y) * float(cy - y) >= float(reach * reach);
  };
  for (const auto* list : {&zone.holes, &zone.bumpers})
    for (const Circle& c : *list)
      if (!clear(c.x, c.y, c.r + kBallRadius)) return false;
  for (const QPoint& b : balls)
    if (!clear(b.x(), b.y(), 2 * kBallRadius)) return false;
  return true;
}

// The aim line as the game paints it for a drag shorter than 150 pixels: one dot every 3 pixels
// along the drag's major axis, from the mouse point through the ball's centre and on, 7 dots for
// every step of the drag, turned back by the walls past the ball.
void AimLine(QImage& table, QPointF mouse, QPointF ball, QRgb colour) {
  constexpr float kStep = 3.f, kDotsPerStep = 7.f, kMaxDots = 310.f;
  const float dx = float(ball.x() - mouse.x()), dy = float(ball.y() - mouse.y());
  const float major = std::max(std::fabs(dx), std::fabs(dy));
  const float to_ball = major / kStep;
  float sx = dx / major * kStep, sy = dy / major * kStep;
  float x = float(mouse.x()), y = float(mouse.y());
  const float low = kBallRadius, right = kTableWidth - kBallRadius, bottom = kTableHeight - kBallRadius;
  for (int i = 1; float(i) <= std::min(kDotsPerStep * to_ball, kMaxDots); ++i) {
    table.setPixel(int(x), int(y), colour);
    if (float(i) > to_ball) {
      if (x + sx > right || x + sx < low)
        sx = -sx;
      else if (y + sy > bottom || y + sy < low)
        sy = -sy;
    }
    x += sx;
    y += sy;
  }
}

// The table with a ball in its first hole, balls on free cells along the bottom and middle rows,
// a ball against each wall, and the ball nearest the middle aimed at, with its mark and the aim line.
QImage TableWithBalls(const ZonePictures& zp, const Zone& zone) {
  QImage table = Decode(zp.table_jpeg);
  const QImage mask = Decode(zp.mask_bmp);
  const QImage ball[2] = {Decode(zp.ball_bmp[0]), Decode(zp.ball_bmp[1])};
  const QImage in_hole = Decode(zp.in_hole_bmp[1]);
  QPainter(&table).drawImage(zone.holes[0].x - kBallRadius, zone.holes[0].y - kBallRadius, in_hole);
  std::vector<QPoint> balls;
  for (int j = 11; j >= 6 && balls.size() < 8; j -= 5)
    for (int i = 1; i <= 18 && balls.size() < 8; i += 2)
      if (BallFits(zone, balls, i * 40 + 2, j * 40 + 2)) balls.emplace_back(i * 40 + 2, j * 40 + 2);
  // Against the left, top, right and bottom walls, as near the middle of each as there is room.
  const int low = kBallRadius, right = kTableWidth - kBallRadius, bottom = kTableHeight - kBallRadius;
  const QPoint walls[4][2] = {
      {{low, 150}, {0, 1}}, {{300, low}, {1, 0}}, {{right, 330}, {0, 1}}, {{520, bottom}, {1, 0}}};
  for (const auto& [start, along] : walls)
    for (int k = 0; k < 40; ++k) {
      const QPoint p = start + along * (k % 2 ? -5 * (k + 1) : 5 * k);
      if (BallFits(zone, balls, p.x(), p.y())) {
        balls.push_back(p);
        break;
      }
    }
  for (size_t k = 0; k < balls.size(); ++k)
    DrawSprite(table, ball[k % 2], mask, balls[k].x() - kBallRadius, balls[k].y() - kBallRadius);
  const QColor line(zone.line.r, zone.line.g, zone.line.b);
  const QPoint middle(kTableWidth / 2, kTableHeight / 2);
  const QPoint aimed = *std::min_element(balls.begin(), balls.end(), [&](QPoint a, QPoint b) {
    return (a - middle).manhattanLength() < (b - middle).manhattanLength();
  });
  QPainter p(&table);
  p.setPen(Qt::black);
  p.setBrush(line);
  p.drawEllipse(QRect(aimed.x() - 5, aimed.y() - 5, 10, 10));
  p.end();
  AimLine(table, QPointF(aimed) + QPointF(-70, 60), QPointF(aimed), line.rgb());
  return table;
}

// The result screen's texts: bold 10-point lines on opaque boxes, in silver and team colours.
QImage WithStatistics(QImage img, const QColor& box, const char* caption) {
  QPainter p(&img);
  QFont f("DejaVu Sans");
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(box);
  const QColor team[2] = {QColor(96, 96, 255), QColor(255, 0, 0)};
  const QFontMetrics fm(f);
  auto text = [&](int x, int y, const QColor& c, const QString& s) {
    p.setPen(c);
    p.drawText(x, y + fm.ascent(), s);
  };
  text(25, 210, QColor(192, 192, 192), caption);
  for (int i = 0; i < 2; ++i) {
    const int x = 25 + 115 * i;
    text(x, 111, team[i], QString("Strikes - %1").arg(12 - 5 * i));
    text(x, 129, team[i], QString("Misses - %1").arg(3 + i));
    text(x, 147, team[i], "Goals -");
    text(x + 55, 147, team[1 - i], QString::number(11 - 6 * i));
    text(x + (11 - 6 * i > 9 ? 75 : 67), 147, team[i], QString(": %1").arg(i));
    text(x, 165, team[i], QString("Double - %1").arg(2 - i));
    text(x, 183, team[i], QString("Triple - %1").arg(1 - i));
  }
  return img;
}

}  // namespace

QImage ContactSheet(const std::map<std::string, Bytes>& pics,
                    const std::array<ZonePictures, kZoneCount>& zps) {
  const auto& zones = Zones();
  const int table_rows = 3;
  const int row_h = kLabel + kPictureHeight + kMargin;
  const int sprites_h = kZoneCount * 104 + kLabel;
  const int menu_h = kLabel + kPictureHeight + kMargin;
  const int small_h = kLabel + 3 * (kLabel + 250 + kMargin);
  QImage sheet(kSheetWidth, 40 + table_rows * row_h + sprites_h + menu_h + small_h, QImage::Format_ARGB32);
  sheet.fill(kPaper);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::TextAntialiasing);
  Label(p, kMargin, 26, "Tarnwick: every generated picture, at its size");
  int y = 40;
  for (int z = 0; z < kZoneCount; ++z) {
    const int x = kMargin + (z % 2) * (kTableWidth + kMargin);
    const int top = y + (z / 2) * row_h;
    const Zone& zone = zones[z];
    const QString file = z == 0 ? "level10.jpg" : QString::fromStdString(ZoneFileName(z));
    const QImage shown = TableWithBalls(zps[z], zone);
    const float contrast = MeasureLineContrast(Decode(zps[z].table_jpeg), zone.line).ratio;
    Label(p, x, top + 16,
          QString("Zone %1 %2: %3 holes, %4 bumpers, balls %5/%6/%7, %8 free cells, line %9:1  [%10]")
              .arg(z)
              .arg(QString::fromStdString(zone.name))
              .arg(zone.holes.size())
              .arg(zone.bumpers.size())
              .arg(zone.balls_per_team[0])
              .arg(zone.balls_per_team[1])
              .arg(zone.balls_per_team[2])
              .arg(FreeCells(zone))
              .arg(double(contrast), 0, 'f', 1)
              .arg(file));
    p.drawImage(x, top + kLabel, shown);
  }
  y += table_rows * row_h;
  Label(p, kMargin, y + 16, "Ball sprites, in-hole pictures and mask of each zone (at size, then doubled)");
  y += kLabel;
  for (int z = 0; z < kZoneCount; ++z) {
    const ZonePictures& zp = zps[z];
    const Bytes* files[5] = {&zp.ball_bmp[0], &zp.ball_bmp[1], &zp.in_hole_bmp[0], &zp.in_hole_bmp[1],
                             &zp.mask_bmp};
    int x = kMargin;
    Label(p, x, y + 50, QString("Zone %1").arg(z), true);
    x += 60;
    for (const Bytes* f : files) {
      const QImage img = Decode(*f);
      p.drawImage(x, y + 20, img);
      p.drawImage(x + 48, y, img.scaled(img.width() * 2, img.height() * 2));
      x += 150;
    }
    y += 104;
  }
  Label(p, kMargin, y + 16,
        "Level-select picture (menu.jpg), and as the game shows it with buttons, the Hard overlay and "
        "two players' plate");
  const QImage menu = Decode(Find(pics, "menu.jpg"));
  p.drawImage(kMargin, y + kLabel, menu);
  QImage shown = menu;
  {
    QPainter q(&shown);
    q.drawImage(kBadgeX, kBadgeY, Decode(Find(pics, "hard.jpg")));
    q.drawImage(kPlayersPlateX, kPlayersPlateY, Decode(Find(pics, "two_players.jpg")));
    const QImage buttons[3] = {Decode(Find(pics, "on_btn.bmp")), Decode(Find(pics, "off_btn.bmp")),
                               Decode(Find(pics, "select_btn.bmp"))};
    for (int level = 0; level < kZoneCount * kLevelsPerZone; ++level) {
      const int z = level / 3, k = level % 3;
      const int kind = level < 4 ? 0 : level == 4 ? 2 : 1;
      q.drawImage(kZoneAnchorX[z] + kButtonPitch * k, kZoneAnchorY[z], buttons[kind]);
    }
    // The focus of the keys on level 2, beside the blinking level 5.
    q.drawImage(kZoneAnchorX[0] + kButtonPitch * 2 - kFocusMargin, kZoneAnchorY[0] - kFocusMargin,
                Focus(pics));
  }
  p.drawImage(2 * kMargin + kTableWidth, y + kLabel, shown);
  y += menu_h;
  int x = kMargin;
  Label(p, x, y + 16, "Result pictures, with statistics written as the game writes them");
  y += kLabel;
  const char* results[4] = {"won.jpg", "zone.jpg", "lost.jpg", "draw.jpg"};
  const QColor boxes[4] = {QColor(16, 16, 0), QColor(16, 16, 0), QColor(0, 0, 40), QColor(16, 16, 16)};
  const char* captions[4] = {"START NEXT LEVEL", "START NEXT AREA", "REPEAT LAST LEVEL", "START DUEL LEVEL"};
  for (int k = 0; k < 4; ++k) {
    Label(p, x, y + 16, results[k]);
    p.drawImage(x, y + kLabel, WithStatistics(Decode(Find(pics, results[k])), boxes[k], captions[k]));
    x += 350 + kMargin;
  }
  y += kLabel + 250 + kMargin;
  x = kMargin;
  // Two players: the winner named; a click plays the same level again.
  for (const char* name : {"player1_won.jpg", "player2_won.jpg"}) {
    Label(p, x, y + 16, name);
    p.drawImage(x, y + kLabel,
                WithStatistics(Decode(Find(pics, name)), QColor(16, 16, 0), "REPEAT LAST LEVEL"));
    x += 350 + kMargin;
  }
  y += kLabel + 250 + kMargin;
  x = kMargin;
  Label(p, x, y + 16, "splash.jpg");
  p.drawImage(x, y + kLabel, Decode(Find(pics, "splash.jpg")));
  x += 400 + kMargin;
  for (const char* name : {"easy.jpg", "hard.jpg"}) {
    Label(p, x, y + 16, name);
    p.drawImage(x, y + kLabel, Decode(Find(pics, name)));
    x += 137 + kMargin;
  }
  Label(p, x, y + 16, "about.jpg");
  p.drawImage(x, y + kLabel, Decode(Find(pics, "about.jpg")));
  x += 230 + kMargin;
  Label(p, x, y + 16, "icon.png");
  p.drawImage(x, y + kLabel, Decode(Find(pics, "icon.png")));
  x += 64 + kMargin;
  for (const char* name : {"on_btn.bmp", "off_btn.bmp", "select_btn.bmp"}) {
    Label(p, x, y + 16, name);
    const QImage b = Decode(Find(pics, name));
    p.drawImage(x, y + kLabel, b);
    p.drawImage(x + 30, y + kLabel, b.scaled(75, 75));
    x += 120;
  }
  {
    Label(p, x, y + 16, "focus.bmp around on_btn.bmp");
    QImage framed(kFocusSize, kFocusSize, QImage::Format_ARGB32);
    framed.fill(QColor(60, 60, 60));
    QPainter f(&framed);
    f.drawImage(kFocusMargin, kFocusMargin, Decode(Find(pics, "on_btn.bmp")));
    f.drawImage(0, 0, Focus(pics));
    f.end();
    p.drawImage(x, y + kLabel, framed);
    p.drawImage(x + 40, y + kLabel, framed.scaled(99, 99));
  }
  return sheet;
}

}  // namespace gen
