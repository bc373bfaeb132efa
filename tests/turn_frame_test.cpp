// The table's frame as the window paints it: with two players, on a turn, the surround and a band
// inside the table's edge take the colour of the side whose turn it is; alone, and on every other
// screen, the surround is the table frame's own colour and the table is shown as it is.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "shell/table_view.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::MakeTable;
using testing_support::TestGame;

constexpr platform::Color kFrame = platform::RGB(96, 48, 16), kCloth = platform::RGB(32, 96, 48),
                          kBall = platform::RGB(224, 224, 224);
constexpr platform::Color kSideColour[2] = {platform::RGB(40, 60, 220), platform::RGB(210, 30, 30)};

// A table picture as the game's, 790 x 522: cloth inside a frame three pixels wide, a ball near the
// left edge where the band runs.
void PaintTable(platform::Picture& p) {
  p.SetSize(kTableWidth, kTableHeight + 2, kFrame);
  for (int y = 3; y < kTableHeight - 1; ++y)
    for (int x = 3; x < kTableWidth - 3; ++x) p.SetPixel(x, y, kCloth);
  p.Ellipse(2, 240, 42, 280, kBall);
}

// A player's turn in the middle of a level, side 0 to shoot.
std::unique_ptr<TestGame> Turn(bool two_players) {
  auto s = MakeTable();
  PaintTable(s->View.AreaImage);
  PaintTable(s->View.MenuImage);
  s->Colors.TeamColor[0] = kSideColour[0];
  s->Colors.TeamColor[1] = kSideColour[1];
  s->Players.TwoPlayers = two_players;
  s->Match.HumanTeam = 0;
  s->Match.ComputerTeam = 1;
  s->Match.TeamToShoot = 0;
  s->Match.FirstShot = false;
  s->Match.SettlePhase = false;
  return s;
}

QImage Painted(const TestGame& s, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  PaintTableArea(painter, width, height, s, s.View);
  return image;
}

QRgb Rgb(platform::Color c) {
  return qRgb(int(platform::Red(c)), int(platform::Green(c)), int(platform::Blue(c)));
}

// The client pixel showing the middle of table pixel (x, y) under the fit of a client area.
QPoint ClientPixel(const TTableFit& fit, int x, int y) {
  return QPoint(int(fit.Left + (x + 0.5) * fit.Scale), int(fit.Top + (y + 0.5) * fit.Scale));
}

// Whether the client area shows the table picture exactly, on a surround of the frame's colour: at
// the whole scales that draw every table pixel as a sharp square.
std::string DiffersFromPlainTable(const QImage& image, const platform::Picture& table) {
  const TTableFit fit = FitTable(image.width(), image.height());
  const int scale = int(fit.Scale), left = int(fit.Left), top = int(fit.Top);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int tx = (x - left) / scale, ty = (y - top) / scale;
      const bool on_table = x >= left && y >= top && tx < kTableWidth && ty < kTableHeight;
      const QRgb want = Rgb(on_table ? table.Pixel(tx, ty) : kFrame);
      if (image.pixel(x, y) != want)
        return "client pixel " + std::to_string(x) + ", " + std::to_string(y) + " differs";
    }
  }
  return "";
}

TEST(TurnFrame, alone_and_off_a_turn_the_table_shows_on_its_own_frame_colour) {
  struct Case {
    const char* what;
    bool two_players;
    void (*change)(GameState&);
  };
  const Case cases[] = {
      {"one player, the player's turn", false, [](GameState&) {}},
      {"one player, the computer's turn", false, [](GameState& s) { s.Match.TeamToShoot = 1; }},
      {"two players, the level-select screen", true,
       [](GameState& s) { s.Controls.MenuImageVisible = true; }},
      {"two players, the settle phase", true, [](GameState& s) { s.Match.SettlePhase = true; }},
      {"two players, the opening shot", true, [](GameState& s) { s.Match.FirstShot = true; }},
  };
  for (const Case& c : cases) {
    auto s = Turn(c.two_players);
    c.change(*s);
    EXPECT_EQ(TurnSide(*s), -1) << c.what;
    // At the table's own size and twice it, below a menu bar.
    for (const auto& [width, height] : {std::pair{790, 520}, std::pair{1920, 1055}}) {
      EXPECT_EQ(DiffersFromPlainTable(Painted(*s, width, height), s->View.AreaImage), "")
          << c.what << " at " << width << " x " << height;
    }
  }
}

TEST(TurnFrame, with_two_players_the_frame_and_a_band_inside_the_table_take_the_colour_of_the_side_to_shoot) {
  // The table's own size, twice it below a menu bar, and a smoothed scale.
  for (const auto& [width, height] : {std::pair{790, 520}, std::pair{1920, 1055}, std::pair{1200, 800}}) {
    for (int side : {0, 1}) {
      const std::string at =
          "side " + std::to_string(side) + " at " + std::to_string(width) + " x " + std::to_string(height);
      auto s = Turn(true);
      s->Match.TeamToShoot = side;
      ASSERT_EQ(TurnSide(*s), side) << at;
      const QImage image = Painted(*s, width, height);
      const TTableFit fit = FitTable(width, height);
      const QRgb colour = Rgb(kSideColour[side]);
      EXPECT_EQ(image.pixel(0, 0), colour) << at << ": the surround";
      EXPECT_EQ(image.pixel(width - 1, height - 1), colour) << at << ": the surround";
      // The band runs over the table's edge and the ball lying on it, on all four sides.
      for (const QPoint p :
           {ClientPixel(fit, 2, 260), ClientPixel(fit, 395, 2), ClientPixel(fit, kTableWidth - 3, 100),
            ClientPixel(fit, 395, kTableHeight - 3)}) {
        EXPECT_EQ(image.pixel(p), colour) << at << ": the band at " << p.x() << ", " << p.y();
      }
      // Inside the band and its dark edge, the table as it is: the ball, then the cloth.
      EXPECT_EQ(image.pixel(ClientPixel(fit, 20, 260)), Rgb(kBall)) << at;
      EXPECT_EQ(image.pixel(ClientPixel(fit, 395, 260)), Rgb(kCloth)) << at;
      // The band's inner edge is dark, so that it stands apart from a cloth of a like colour.
      int darkest = 255;
      const QPoint row = ClientPixel(fit, 0, 100);
      for (int x = row.x(); x < ClientPixel(fit, 20, 100).x(); ++x)
        darkest = std::min(darkest, qGray(image.pixel(x, row.y())));
      EXPECT_LT(darkest, 40) << at << ": no dark edge inside the band";
    }
  }
}

TEST(TurnFrame, the_whole_view_is_painted_again_when_the_turn_passes) {
  auto s = Turn(true);
  const TShownTable first = ShownTable(1920, 1055, *s, s->View);
  s->Match.TeamToShoot = 1;
  const TShownTable second = ShownTable(1920, 1055, *s, s->View);
  EXPECT_EQ(ChangedRegion(first, second), QRegion(0, 0, 1920, 1055));
  s->Match.TeamToShoot = 0;
  EXPECT_TRUE(ChangedRegion(first, ShownTable(1920, 1055, *s, s->View)).isEmpty());
}

}  // namespace
