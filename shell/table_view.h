// The picture boxes of the main window's client area: the table (AreaImage), the result picture
// (StatImage) over it and the level-select picture (MenuImage) over everything. One widget paints
// them in that order, scaled to fit the client area on a surround of the table frame's colour, and
// hands each mouse event, at the table pixel it lies in, to the picture that is on top at that point.
// A locked level's button says in a tooltip which level unlocks it.
#pragma once

#include <QWidget>
#include <functional>

#include "shell/table_fit.h"
#include "state/game_state.h"
#include "view/view.h"

class QPainter;

// Paints the client area of `width` x `height`: the picture on top, fitted, on its surround.
void PaintTableArea(QPainter& painter, int width, int height, const GameState& state, const TView& view);

class TTableView : public QWidget {
 public:
  TTableView(GameState& state, const TView& view, std::function<void()> after_event, QWidget* parent);

  // Runs once, from the event loop, after the first picture is painted.
  void AfterFirstPaint(std::function<void()> action) { after_first_paint_ = std::move(action); }

  // Where the table picture stands now, and the table pixel under a position in the view.
  TTableFit Fit() const { return FitTable(width(), height()); }
  QPoint TablePoint(const QPointF& p) const;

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
};
