// The picture boxes of the main window's client area: the table (AreaImage), the result picture
// (StatImage) over it and the level-select picture (MenuImage) over everything. One widget paints
// them in that order, scaled to fit the client area on a surround of the table frame's colour, and
// hands each mouse event, at the table pixel it lies in, to the picture that is on top at that point.
// A locked level's button says in a tooltip which level unlocks it. Between two presentations only the
// client pixels whose picture changed are painted again.
#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "shell/table_fit.h"
#include "state/game_state.h"
#include "view/view.h"

class QPainter;

// Paints the client area of `width` x `height`: the picture on top, fitted, on its surround.
void PaintTableArea(QPainter& painter, int width, int height, const GameState& state, const TView& view);

// What the client area shows: its size, which pictures are up, and the pictures themselves.
struct TShownTable {
  int Width = 0, Height = 0;
  bool Menu = false;                        // the level-select picture on top of everything
  bool Result = false;                      // the result picture over the table
  const platform::Picture* Top = nullptr;   // the level-select picture or the table; none: nothing shown yet
  const platform::Picture* Stat = nullptr;  // the result picture
  int TurnSide = -1;                        // two players: the side whose turn the frame shows, or -1
  platform::Color TurnColour = 0;           // that side's colour
};
TShownTable ShownTable(int width, int height, const GameState& state, const TView& view);

// With two players, the side whose turn it is while the table shows, from the first side's turn on
// (a shot rolling is the turn of the side that shot); -1 otherwise. The table's frame takes its colour.
int TurnSide(const GameState& state);
// The frame's band inside the table's edge, in table pixels.
constexpr float kTurnBand = 6.0f;

// The side of the square tiles in which two pictures are compared, in table pixels.
constexpr int kChangeTile = 16;

// The tiles of the top-left `width` x `height` pixels where `now` differs from `before`, each row of
// tiles joined into runs; all of them when the pictures' sizes differ or fall short of it.
std::vector<IntRect> ChangedTiles(const platform::Picture& before, const platform::Picture& now, int width,
                                  int height);

// The client pixels to paint again so that a client area that showed `before` shows `now`: none when
// they look alike; all when its size, a picture's place or the surround's colour changed; otherwise
// the changed tiles under the fit, grown by what smooth scaling spreads.
QRegion ChangedRegion(const TShownTable& before, const TShownTable& now);

class TTableView : public QWidget {
 public:
  TTableView(GameState& state, const TView& view, std::function<void()> after_event, QWidget* parent);

  // Runs once, from the event loop, after the first picture is painted.
  void AfterFirstPaint(std::function<void()> action) { after_first_paint_ = std::move(action); }

  // Where the table picture stands now, and the table pixel under a position in the view.
  TTableFit Fit() const { return FitTable(width(), height()); }
  QPoint TablePoint(const QPointF& p) const;

  // Paints now what changed since the last presentation, if anything: every Draw tick that changes
  // the picture gets a paint of its own, even when the next tick is already due.
  void Present();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where the event happened in the view, in device-independent pixels with their fraction.
  QPointF Position(const QMouseEvent& event) const;
  GameState& state_;
  const TView& view_;
  std::function<void()> after_event_;
  std::function<void()> after_first_paint_;
  // On a scaled screen the top-level window gets the pointer's position with its fraction, but Qt
  // rounds it to whole pixels on the way to the view; the view keeps what the window saw.
  QWindow* watched_window_ = nullptr;
  QPointF window_position_;
  // What the last presentation showed, the pictures copied; a paint the window system asks for
  // (exposure, resizing) leaves it unknown, and the next presentation paints everything.
  TShownTable shown_;
  platform::Picture shown_top_, shown_stat_;
  bool presenting_ = false;
};
