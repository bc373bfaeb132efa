// Scenes of play for the manual. The tables, sprites and screens come from the picture generator
// and go through the same decoders as in the game; balls, the selection mark, the aim line and the
// result texts are then drawn with the game's own canvas operations, in the game's order.
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/gen/balls.h"
#include "assets/gen/control_pictures.h"
#include "assets/gen/encode.h"
#include "assets/gen/looks.h"
#include "assets/gen/menu.h"
#include "assets/gen/ornaments.h"
#include "assets/gen/results.h"
#include "assets/gen/zone_files.h"
#include "decoded.h"
#include "platform/image_list.h"
#include "platform/picture.h"
#include "platform/translate.h"

namespace manual {
namespace {

// The result picture's texts as the game draws them, in the manual's language.
std::string Stat(const char* text) { return platform::Translate("Result", text); }

using gen::kBallRadius;
using gen::kTableHeight;
using gen::kTableWidth;

// Limits of ball centres, as the game sets them: a ball's radius inside the table's edges.
constexpr float kWallLeft = kBallRadius, kWallTop = kBallRadius;
constexpr float kWallRight = kTableWidth - kBallRadius, kWallBottom = kTableHeight - kBallRadius;

// The aim line's measures: a dot every 3 pixels along the drag's major axis, at most 50 dots on
// the mouse's side of the ball, 7 dots for every step of the drag and never more than 310.
constexpr float kAimStep = 3.f;
constexpr float kLeadSteps = 50.f;
constexpr float kDotsPerStep = 7.f;
constexpr float kMaxDots = 310.f;

constexpr int kMarkHalf = 5;  // the selection mark's box reaches this far from the ball's centre

// The result picture's place on the table, and where the game writes on it.
constexpr int kStatLeft = 222, kStatTop = 58;
constexpr int kCaptionX = 25, kCaptionY = 210;
constexpr int kColumnX = 25, kColumnWidth = 115;
constexpr int kRowY[5] = {111, 129, 147, 165, 183};
constexpr int kGoalsNumberX = 55, kOwnGoalsX = 67, kOwnGoalsWideX = 75;
constexpr int kStatPoints = 10;

constexpr int kZoneViewWidth = 400, kZoneViewHeight = 263;
constexpr int kTitleWidth = 420, kTitleHeight = 250;
constexpr int kCloseUpScale = 3;

struct Placed {
  int x, y, team;
};

// The opening position on the first table: six balls a side, all at rest. Ball 0 is the one the
// player has picked; none lies on its aim line, which runs up to the top cushion and back down
// across the mouth of the upper hole.
constexpr Placed kOpening[] = {
    {kAimBallX, kAimBallY, 0},
    {250, 420, 0},
    {560, 170, 0},
    {690, 110, 0},
    {330, 110, 0},
    {480, 450, 0},
    {530, 300, 1},
    {190, 300, 1},
    {620, 250, 1},
    {730, 470, 1},
    {90, 440, 1},
    {450, 80, 1},
};
// The same table at the end of the sample game: three of the user's balls left, the last red ball
// still lying in the lower hole where it fell.
constexpr Placed kAfterWin[] = {{300, 380, 0}, {470, 150, 0}, {560, 470, 0}};

// A zone's table as the game holds it: the display picture and the ball pictures with their mask.
struct TableScene {
  platform::Picture area;
  platform::ImageList balls{gen::kSprite, gen::kSprite};
  platform::ImageList in_hole{gen::kSprite, gen::kSprite};

  explicit TableScene(const gen::ZonePictures& zp) {
    const platform::Picture back = Decoded(zp.table_jpeg, true, "table");
    area.SetSize(kTableWidth, kTableHeight);
    area.CopyRect(back, 0, 0, kTableWidth, kTableHeight);
    const platform::Picture mask = Decoded(zp.mask_bmp, false, "mask");
    for (int t = 0; t < 2; ++t) {
      balls.Add(Decoded(zp.ball_bmp[t], false, "ball"), &mask);
      in_hole.Add(Decoded(zp.in_hole_bmp[t], false, "in-hole ball"), &mask);
    }
  }
  void Ball(int x, int y, int team) { balls.Draw(area, team, x - kBallRadius, y - kBallRadius); }
  void InHole(const gen::Circle& hole, int team) {
    in_hole.Draw(area, team, hole.x - kBallRadius, hole.y - kBallRadius);
  }
};

struct Dot {
  int x, y;
};

// The aim line's dots in painting order: from the mouse point (or 50 steps before the ball)
// through the ball's centre and on, turned back at the walls once past the ball; at most one
// component turns per step, x first.
std::vector<Dot> AimDots(float ball_x, float ball_y, float mouse_x, float mouse_y) {
  std::vector<Dot> dots;
  const float dx = ball_x - mouse_x, dy = ball_y - mouse_y;
  const float major = std::max(std::fabs(dx), std::fabs(dy));
  if (major == 0) return dots;
  float step_x = dx / major * kAimStep, step_y = dy / major * kAimStep;
  const float to_ball = major / kAimStep;
  const float hidden = to_ball > kLeadSteps ? to_ball - kLeadSteps : 0.f;
  const float count = std::min(kDotsPerStep * to_ball, kMaxDots);
  float x = mouse_x, y = mouse_y;
  for (int i = 1; float(dots.size()) < count; ++i) {
    if (float(i) > hidden) {
      dots.push_back({int(x), int(y)});
      const float nx = x + step_x, ny = y + step_y;
      if (float(i) > to_ball) {
        if (nx > kWallRight || nx < kWallLeft)
          step_x = -step_x;
        else if (ny > kWallBottom || ny < kWallTop)
          step_y = -step_y;
      }
    }
    x += step_x;
    y += step_y;
  }
  return dots;
}

// The desktop's arrow pointer, tip at (x, y): the screen shows it, a picture of the table does not.
void DrawPointer(QImage& img, float x, float y) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(x, y);
  QPainterPath arrow;
  arrow.moveTo(0, 0);
  arrow.lineTo(0, 17);
  arrow.lineTo(4.5, 13);
  arrow.lineTo(7.5, 20);
  arrow.lineTo(10.5, 18.8);
  arrow.lineTo(7.5, 12);
  arrow.lineTo(12.5, 12);
  arrow.closeSubpath();
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawPath(arrow);
}

void MakeAiming(Pictures& out, const gen::Zone& zone, const gen::ZonePictures& zp) {
  TableScene scene(zp);
  for (const Placed& b : kOpening) scene.Ball(b.x, b.y, b.team);
  const platform::Color line = zone.line.Value();
  scene.area.Ellipse(kAimBallX - kMarkHalf, kAimBallY - kMarkHalf, kAimBallX + kMarkHalf,
                     kAimBallY + kMarkHalf, line);
  for (const Dot& d : AimDots(kAimBallX, kAimBallY, kAimMouseX, kAimMouseY))
    scene.area.SetPixel(d.x, d.y, line);
  QImage table = ToImage(scene.area);

  // The close-up: from just above the ball to just past the mouse, every pixel made a block.
  constexpr int kLeft = kAimBallX - 32, kTop = kAimBallY - 30;
  constexpr int width = kAimMouseX - kLeft + 18, height = kAimMouseY - kTop + 24;
  out.aiming_close = table.copy(kLeft, kTop, width, height)
                         .scaled(width * kCloseUpScale, height * kCloseUpScale, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
  DrawPointer(out.aiming_close, float((kAimMouseX - kLeft) * kCloseUpScale + 1),
              float((kAimMouseY - kTop) * kCloseUpScale + 1));
  DrawPointer(table, kAimMouseX, kAimMouseY);
  out.aiming = table;
}

void MakeResult(Pictures& out, const gen::Zone& zone, const gen::ZonePictures& zp) {
  TableScene scene(zp);
  for (const Placed& b : kAfterWin) scene.Ball(b.x, b.y, b.team);
  scene.InHole(zone.holes[1], 1);

  platform::Picture stat = Decoded(gen::Jpeg(gen::ResultPicture(gen::Result::kWon)), true, "result");
  const platform::Color brush = platform::RGB(16, 16, 0);
  platform::Font font{platform::kSilver, true, kStatPoints};
  stat.TextOut(kCaptionX, kCaptionY, Stat("START NEXT LEVEL"), font, brush);
  const SampleSide sides[2] = {kSampleUser, kSampleComputer};
  for (int i = 0; i < 2; ++i) {
    const SampleSide& s = sides[i];
    const int x = kColumnX + kColumnWidth * i;
    const platform::Color own = zone.team[i].Value(), other = zone.team[1 - i].Value();
    font.color = own;
    stat.TextOut(x, kRowY[0], Stat("Strikes") + " - " + std::to_string(s.strikes), font, brush);
    stat.TextOut(x, kRowY[1], Stat("Misses") + " - " + std::to_string(s.misses), font, brush);
    stat.TextOut(x, kRowY[2], Stat("Goals") + " -", font, brush);
    font.color = other;
    stat.TextOut(x + kGoalsNumberX, kRowY[2], std::to_string(s.goals), font, brush);
    font.color = own;
    stat.TextOut(x + (s.goals <= 9 ? kOwnGoalsX : kOwnGoalsWideX), kRowY[2],
                 ": " + std::to_string(s.own_goals), font, brush);
    stat.TextOut(x, kRowY[3], Stat("Double") + " - " + std::to_string(s.doubles), font, brush);
    stat.TextOut(x, kRowY[4], Stat("Triple") + " - " + std::to_string(s.triples), font, brush);
  }
  QImage shown = ToImage(scene.area);
  QPainter(&shown).drawImage(kStatLeft, kStatTop, ToImage(stat));
  out.result = shown;
}

// The level-select screen part way through: five levels unlocked, the fifth the current one,
// caught in the moment its button shows the highlighted picture.
void MakeLevelSelect(Pictures& out, const gen::MenuPictures& m) {
  constexpr int kUnlocked = 4, kCurrent = 4;
  QImage shown = m.menu.copy(0, 0, kTableWidth, kTableHeight).convertToFormat(QImage::Format_RGB32);
  QPainter p(&shown);
  for (int level = 0; level < gen::kZoneCount * gen::kLevelsPerZone; ++level) {
    const int z = level / gen::kLevelsPerZone, k = level % gen::kLevelsPerZone;
    const QImage& button = level == kCurrent ? m.select : level <= kUnlocked ? m.on : m.off;
    p.drawImage(gen::kZoneAnchorX[z] + gen::kButtonPitch * k, gen::kZoneAnchorY[z], button);
  }
  p.end();
  out.level_select = shown;
  // The focus of the keys on level 2, beside level 3 as the current level, blinking: a piece of the
  // first zone's card, doubled.
  constexpr int kFocused = 1, kBlinking = 2;
  QImage focused = shown.copy();
  QPainter f(&focused);
  f.drawImage(gen::kZoneAnchorX[0] + gen::kButtonPitch * kBlinking, gen::kZoneAnchorY[0], m.select);
  f.drawImage(gen::kZoneAnchorX[0] + gen::kButtonPitch * kFocused - gen::kFocusMargin,
              gen::kZoneAnchorY[0] - gen::kFocusMargin, m.focus);
  f.end();
  const QRect piece(gen::kZoneAnchorX[0] - 40, gen::kZoneAnchorY[0] - 14, 3 * gen::kButtonPitch + 80, 52);
  out.level_focus =
      focused.copy(piece).scaled(piece.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  out.badges = {m.easy, m.menu.copy(gen::kBadgeX, gen::kBadgeY, gen::kBadgeWidth, gen::kBadgeHeight), m.hard};
  out.buttons = {m.on, m.off, m.select};
}

// The title scene: the top-left corner of the first table, a game under way, a red ball just sunk.
QImage TitleScene(const gen::Zone& zone, const gen::Canvas& table) {
  constexpr Placed kBalls[] = {{262, 120, 0}, {306, 150, 1}, {352, 104, 0}, {228, 192, 1},
                               {372, 196, 1}, {300, 214, 0}, {76, 222, 0}};
  gen::Canvas c = table.Crop(0, 0, kTitleWidth, kTitleHeight);
  const gen::Circle& hole = zone.holes[0];
  c.Paste(gen::InHoleSprite(zone.team[1], gen::LookOf(zone.surface)), hole.x - kBallRadius,
          hole.y - kBallRadius);
  for (const Placed& b : kBalls)
    gen::PaintBall(c, float(b.x), float(b.y), float(kBallRadius), zone.team[b.team]);
  gen::Vignette(c, 0.45f);
  return c.ToImage();
}

QImage BallWithAlpha(const gen::Canvas& sprite) {
  QImage img = sprite.ToImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (!gen::InBallDisc(x, y)) img.setPixel(x, y, qRgba(0, 0, 0, 0));
  return img;
}

}  // namespace

Pictures MakePictures() {
  const auto& zones = gen::Zones();
  std::array<gen::ZonePictures, gen::kZoneCount> zp;
  for (int z = 0; z < gen::kZoneCount; ++z) zp[z] = gen::MakeZonePictures(zones[z]);
  Pictures out;
  out.title = TitleScene(zones[0], zp[0].table);
  MakeAiming(out, zones[0], zp[0]);
  MakeResult(out, zones[0], zp[0]);
  MakeLevelSelect(out, gen::MakeMenuPictures(zp));
  out.hint = MakeHintScene(zp[0]);
  for (int z = 0; z < gen::kZoneCount; ++z) {
    out.zone_views[z] =
        zp[z]
            .table.Crop(0, 0, kTableWidth, kTableHeight)
            .ToImage()
            .scaled(kZoneViewWidth, kZoneViewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int t = 0; t < 2; ++t) out.zone_balls[z][t] = BallWithAlpha(zp[z].ball[t]);
  }
  return out;
}

}  // namespace manual
