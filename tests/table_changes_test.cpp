// Which client pixels the table view paints again between two presentations: the tiles where the
// pictures differ, mapped under the fit, and everything when more than the table's pixels changed.
#include <gtest/gtest.h>

#include <string>

#include "match/result_screen.h"
#include "shell/table_view.h"

namespace {

constexpr platform::Color kCloth = 0x206030, kBall = 0xe0e0e0, kFrame = 0x603010;

void Fill(platform::Picture& p, int left, int top, int right, int bottom, platform::Color c) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) p.SetPixel(x, y, c);
}

// A table picture as the game's: 790 x 522, cloth inside a frame three pixels wide.
platform::Picture TablePicture() {
  platform::Picture p(kTableWidth, kTableHeight + 2, kFrame);
  Fill(p, 3, 3, kTableWidth - 3, kTableHeight - 1, kCloth);
  return p;
}

void DrawBall(platform::Picture& p, int x, int y) { p.Ellipse(x - 8, y - 8, x + 8, y + 8, kBall); }

TShownTable Shown(int width, int height, const platform::Picture& top, const platform::Picture& stat) {
  return TShownTable{width, height, false, false, &top, &stat};
}

// The client rectangle the table pixels from (left, top) to (right, bottom) occupy under the fit.
QRect ClientOf(const TTableFit& fit, double left, double top, double right, double bottom) {
  return QRectF(QPointF(fit.Left + left * fit.Scale, fit.Top + top * fit.Scale),
                QPointF(fit.Left + right * fit.Scale, fit.Top + bottom * fit.Scale))
      .toAlignedRect();
}

TEST(TableChanges, a_moved_ball_is_painted_again_at_its_old_and_new_place_and_nothing_far_from_them) {
  // A crisp double scale below a menu bar, and a smooth one.
  for (const auto& [width, height] : {std::pair{1920, 1055}, std::pair{1700, 1000}}) {
    const std::string at = std::to_string(width) + " x " + std::to_string(height);
    const TTableFit fit = FitTable(width, height);
    platform::Picture before = TablePicture(), now = TablePicture(), stat;
    DrawBall(before, 200, 150);
    DrawBall(now, 230, 160);
    const QRegion region = ChangedRegion(Shown(width, height, before, stat), Shown(width, height, now, stat));
    // Every client pixel that shows a pixel of the ball, where it was and where it is, and the
    // pixels beside it that smoothing blends with it.
    for (const QRect& ball : {ClientOf(fit, 192 - 1, 142 - 1, 208 + 1, 158 + 1),
                              ClientOf(fit, 222 - 1, 152 - 1, 238 + 1, 168 + 1)})
      EXPECT_TRUE(region.contains(ball)) << at << ": ball at " << ball.x() << ", " << ball.y();
    // The rest of the table stays as it was: the region keeps to the tiles around the two places.
    const QRect near = ClientOf(fit, 192 - kChangeTile - kScaledReach, 142 - kChangeTile - kScaledReach,
                                238 + kChangeTile + kScaledReach, 168 + kChangeTile + kScaledReach);
    EXPECT_TRUE(QRegion(near).contains(region.boundingRect())) << at;
    EXPECT_FALSE(region.contains(ClientOf(fit, 400, 300, 401, 301))) << at;
  }
}

TEST(TableChanges, an_unchanged_picture_paints_nothing_and_a_new_one_paints_the_whole_view) {
  platform::Picture before = TablePicture(), same = TablePicture(), stat;
  EXPECT_TRUE(ChangedRegion(Shown(1920, 1080, before, stat), Shown(1920, 1080, same, stat)).isEmpty());

  // A different table throughout: all the client area but the surround, which is the same colour.
  platform::Picture other(kTableWidth, kTableHeight + 2, kFrame);
  Fill(other, 3, 3, kTableWidth - 3, kTableHeight - 1, kBall);
  const QRegion region = ChangedRegion(Shown(1920, 1080, before, stat), Shown(1920, 1080, other, stat));
  const TTableFit fit = FitTable(1920, 1080);
  EXPECT_TRUE(region.contains(ClientOf(fit, 0, 0, kTableWidth, kTableHeight)));
}

TEST(TableChanges, a_change_of_size_screen_or_surround_paints_the_whole_view) {
  const platform::Picture table = TablePicture(), stat;
  platform::Picture reframed = TablePicture();
  Fill(reframed, 0, 0, kTableWidth, 3, kCloth);  // the frame's colour, and with it the surround's
  const QRegion all(0, 0, 1920, 1080);
  const TShownTable shown = Shown(1920, 1080, table, stat);
  TShownTable resized = shown, menu = shown, result = shown, nothing = shown, surround = shown;
  resized.Width = 1700;
  menu.Menu = true;
  result.Result = true;
  nothing.Top = nullptr;
  surround.Top = &reframed;
  EXPECT_EQ(ChangedRegion(resized, shown), all) << "after a resize";
  EXPECT_EQ(ChangedRegion(menu, shown), all) << "leaving the level-select screen";
  EXPECT_EQ(ChangedRegion(shown, menu), all) << "opening the level-select screen";
  EXPECT_EQ(ChangedRegion(result, shown), all) << "the result picture hidden";
  EXPECT_EQ(ChangedRegion(nothing, shown), all) << "the first paint";
  EXPECT_EQ(ChangedRegion(shown, surround), all) << "the surround's colour changed";
}

TEST(TableChanges, a_change_on_the_result_picture_is_painted_at_its_place_on_the_table) {
  const IntRect& r = kStatImageRect;
  const platform::Picture table = TablePicture();
  platform::Picture before(r.right - r.left, r.bottom - r.top, kFrame), now = before;
  Fill(now, 100, 40, 110, 50, kBall);
  TShownTable a = Shown(1920, 1055, table, before), b = Shown(1920, 1055, table, now);
  a.Result = b.Result = true;
  const TTableFit fit = FitTable(1920, 1055);
  const QRegion region = ChangedRegion(a, b);
  EXPECT_TRUE(region.contains(ClientOf(fit, r.left + 100, r.top + 40, r.left + 110, r.top + 50)));
  EXPECT_FALSE(region.contains(ClientOf(fit, r.left + 200, r.top + 150, r.left + 201, r.top + 151)));
}

TEST(TableChanges, tiles_that_differ_join_into_runs_along_their_row) {
  platform::Picture before(100, 40, kCloth), now = before;
  now.SetPixel(20, 5, kBall);   // tile (1, 0)
  now.SetPixel(40, 5, kBall);   // tile (2, 0), beside it
  now.SetPixel(99, 39, kBall);  // the last tile, cut short by the picture's edge
  const std::vector<IntRect> want = {{16, 0, 48, 16}, {96, 32, 100, 40}};
  EXPECT_EQ(ChangedTiles(before, now, 100, 40), want);
  EXPECT_TRUE(ChangedTiles(before, before, 100, 40).empty());
  // A picture of another size, or one smaller than the part compared, differs everywhere.
  const std::vector<IntRect> all = {{0, 0, 100, 40}};
  EXPECT_EQ(ChangedTiles(before, platform::Picture(100, 41, kCloth), 100, 40), all);
  EXPECT_EQ(ChangedTiles(before, before, 100, 48), (std::vector<IntRect>{{0, 0, 100, 48}}));
}

}  // namespace
