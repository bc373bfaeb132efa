#include "shell/table_view.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "match/level_menu.h"
#include "match/result_screen.h"
#include "match/routing.h"

namespace {

QImage View(const platform::Picture& p) {
  if (p.Empty()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(p.Scanline(0)), p.Width(), p.Height(), p.Width() * 4,
                QImage::Format_RGB32);
}

// The colour of the picture's frame: the mean of its outermost pixels.
QColor FrameColour(const platform::Picture& p) {
  if (p.Empty()) return Qt::black;
  uint64_t sum[3] = {};
  int64_t n = 0;
  auto add = [&](int x, int y) {
    const platform::Color c = p.Pixel(x, y);
    sum[0] += c & 0xff, sum[1] += (c >> 8) & 0xff, sum[2] += (c >> 16) & 0xff;
    ++n;
  };
  for (int x = 0; x < p.Width(); ++x) add(x, 0), add(x, p.Height() - 1);
  for (int y = 1; y + 1 < p.Height(); ++y) add(0, y), add(p.Width() - 1, y);
  return QColor(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
}

MouseButton ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    default:
      return MouseButton::Middle;
  }
}

}  // namespace

TTableView::TTableView(GameState& state, const TView& view, std::function<void()> after_event,
                       QWidget* parent)
    : QWidget(parent), state_(state), view_(view), after_event_(std::move(after_event)) {
  // Today's size is the smallest; the picture grows with the window.
  setMinimumSize(kTableWidth, kTableHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TTableView::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  const auto* help = static_cast<QHelpEvent*>(e);
  const QPoint at = TablePoint(help->pos());
  const int level = state_.Controls.MenuImageVisible
                        ? LockedLevelAt(state_.LevelSelect, state_.Settings, at.x(), at.y())
                        : -1;
  if (level == -1) {
    QToolTip::hideText();
    return QWidget::event(e);
  }
  // The tip stays while the mouse is on the same button. Where the mouse would put it, it would
  // cover the ball counts or the name of a zone: it is moved over the small view of the locked
  // level's table on its card, a picture with nothing to read.
  const HPos& tl = state_.LevelSelect.LevelButtons[level];
  const HPos& br = state_.LevelSelect.LevelButtons[kLevelCount + level];
  const TTableFit fit = Fit();
  const QRectF button(fit.Left + tl.x * fit.Scale, fit.Top + tl.y * fit.Scale, (br.x - tl.x) * fit.Scale,
                      (br.y - tl.y) * fit.Scale);
  QToolTip::showText(help->globalPos(), QString::fromStdString(LockedLevelHint(level)), this,
                     button.toAlignedRect());
  const IntRect v = ZoneTableView(state_.LevelSelect, level / kLevelsPerZone);
  const QPoint centre = mapToGlobal(
      QPointF(fit.Left + (v.left + v.right) / 2.0 * fit.Scale, fit.Top + (v.top + v.bottom) / 2.0 * fit.Scale)
          .toPoint());
  for (QWidget* tip : QApplication::topLevelWidgets()) {
    if (tip->inherits("QTipLabel") && tip->isVisible()) tip->move(centre - tip->rect().center());
  }
  return true;
}

int TurnSide(const GameState& state) {
  const TControls& c = state.Controls;
  const TMatch& m = state.Match;
  if (!state.Players.TwoPlayers || c.MenuImageVisible || c.StatImageVisible || m.SettlePhase || m.FirstShot)
    return -1;
  return m.TeamToShoot;
}

void PaintTableArea(QPainter& painter, int width, int height, const GameState& state, const TView& view) {
  const TTableFit fit = FitTable(width, height);
  const platform::Picture& picture = state.Controls.MenuImageVisible ? view.MenuImage : view.AreaImage;
  const QRectF table(fit.Left, fit.Top, fit.Width, fit.Height);
  // The surround, in four bands around the picture; with two players, in the colour of the side
  // whose turn it is.
  const int side = TurnSide(state);
  const platform::Color turn = side == -1 ? 0 : state.Colors.TeamColor[side];
  const QColor frame =
      side == -1 ? FrameColour(picture)
                 : QColor(int(platform::Red(turn)), int(platform::Green(turn)), int(platform::Blue(turn)));
  const QRectF area(0, 0, width, height);
  painter.fillRect(QRectF(0, 0, width, table.top()), frame);
  painter.fillRect(QRectF(0, table.bottom(), width, area.bottom() - table.bottom()), frame);
  painter.fillRect(QRectF(0, table.top(), table.left(), table.height()), frame);
  painter.fillRect(QRectF(table.right(), table.top(), area.right() - table.right(), table.height()), frame);
  // A whole scale keeps every table pixel a sharp square (also on a scaled screen); any other scale
  // is smoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !fit.Crisp);
  // The pictures may run a little beyond the table (the backgrounds are 522 high): only the table
  // part is shown.
  painter.drawImage(table, View(picture), QRectF(0, 0, kTableWidth, kTableHeight));
  if (side != -1) {
    // The side's colour runs on inside the table's edge, with a dark line on its inner side, so that
    // it is seen when the table fills the window too.
    const qreal band = kTurnBand * fit.Scale;
    painter.setPen(Qt::NoPen);
    painter.setBrush(frame);
    QPainterPath ring;
    ring.addRect(table);
    ring.addRect(table.adjusted(band, band, -band, -band));
    painter.drawPath(ring);
    painter.setPen(QPen(QColor(16, 16, 16), std::max<qreal>(1.0, fit.Scale)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(table.adjusted(band, band, -band, -band));
  }
  if (!state.Controls.MenuImageVisible && state.Controls.StatImageVisible) {
    const IntRect& r = kStatImageRect;
    painter.drawImage(QRectF(fit.Left + r.left * fit.Scale, fit.Top + r.top * fit.Scale,
                             (r.right - r.left) * fit.Scale, (r.bottom - r.top) * fit.Scale),
                      View(view.StatImage));
  }
}

void TTableView::paintEvent(QPaintEvent*) {
  if (after_first_paint_) QTimer::singleShot(0, this, std::exchange(after_first_paint_, {}));
  if (!presenting_) shown_.Top = nullptr;
  // Qt clips the painter to the region asked for: the scalers fill only its spans.
  QPainter painter(this);
  PaintTableArea(painter, width(), height(), state_, view_);
}

TShownTable ShownTable(int width, int height, const GameState& state, const TView& view) {
  const TControls& c = state.Controls;
  const int side = TurnSide(state);
  return TShownTable{width,
                     height,
                     c.MenuImageVisible,
                     !c.MenuImageVisible && c.StatImageVisible,
                     c.MenuImageVisible ? &view.MenuImage : &view.AreaImage,
                     &view.StatImage,
                     side,
                     side == -1 ? 0 : state.Colors.TeamColor[side]};
}

std::vector<IntRect> ChangedTiles(const platform::Picture& before, const platform::Picture& now, int width,
                                  int height) {
  if (before.Width() != now.Width() || before.Height() != now.Height() || now.Width() < width ||
      now.Height() < height)
    return {IntRect{0, 0, width, height}};
  std::vector<IntRect> runs;
  for (int top = 0; top < height; top += kChangeTile) {
    const int bottom = std::min(top + kChangeTile, height);
    int run = -1;  // the left edge of the run of changed tiles being joined
    for (int left = 0; left < width; left += kChangeTile) {
      const int right = std::min(left + kChangeTile, width);
      bool changed = false;
      for (int y = top; y < bottom && !changed; ++y)
        changed = std::memcmp(before.Scanline(y) + left, now.Scanline(y) + left,
                              size_t(right - left) * sizeof(platform::Color)) != 0;
      if (changed && run == -1) run = left;
      if (!changed && run != -1) runs.push_back(IntRect{run, top, left, bottom}), run = -1;
    }
    if (run != -1) runs.push_back(IntRect{run, top, width, bottom});
  }
  return runs;
}

QRegion ChangedRegion(const TShownTable& before, const TShownTable& now) {
  const QRegion all(0, 0, now.Width, now.Height);
  if (!before.Top || !now.Top || before.Width != now.Width || before.Height != now.Height ||
      before.Menu != now.Menu || before.Result != now.Result || before.TurnSide != now.TurnSide ||
      before.TurnColour != now.TurnColour || FrameColour(*before.Top) != FrameColour(*now.Top))
    return all;
  const TTableFit fit = FitTable(now.Width, now.Height);
  QRegion region;
  auto add = [&](const IntRect& t) {
    const IntRect c = fit.ClientRect(t);
    region += QRect(c.left, c.top, c.right - c.left, c.bottom - c.top);
  };
  for (const IntRect& t : ChangedTiles(*before.Top, *now.Top, kTableWidth, kTableHeight)) add(t);
  if (now.Result) {
    // The result picture covers its place exactly; a picture of another size changes all of it.
    const IntRect& r = kStatImageRect;
    const bool fits = now.Stat->Width() == r.right - r.left && now.Stat->Height() == r.bottom - r.top;
    for (const IntRect& t : ChangedTiles(*before.Stat, *now.Stat, now.Stat->Width(), now.Stat->Height()))
      add(fits ? IntRect{r.left + t.left, r.top + t.top, r.left + t.right, r.top + t.bottom} : r);
  }
  return region;
}

void TTableView::Present() {
  const TShownTable now = ShownTable(width(), height(), state_, view_);
  const QRegion changed = ChangedRegion(shown_, now);
  if (changed.isEmpty()) return;
  presenting_ = true;
  repaint(changed);
  presenting_ = false;
  shown_top_.Assign(*now.Top);
  shown_stat_.Assign(*now.Stat);
  shown_ = now;
  shown_.Top = &shown_top_;
  shown_.Stat = &shown_stat_;
}

QPoint TTableView::TablePoint(const QPointF& p) const {
  const HPos h = Fit().TablePixel(p.x(), p.y());
  return QPoint(h.x, h.y);
}

void TTableView::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  QWindow* w = window()->windowHandle();
  if (w == watched_window_) return;
  if (watched_window_) watched_window_->removeEventFilter(this);
  watched_window_ = w;
  if (w) w->installEventFilter(this);
}

bool TTableView::eventFilter(QObject* watched, QEvent* e) {
  if (watched == watched_window_ &&
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)) {
    window_position_ = static_cast<QMouseEvent*>(e)->position();
  }
  return false;
}

QPointF TTableView::Position(const QMouseEvent& e) const {
  const QPointF p = window_position_ - QPointF(mapTo(window(), QPoint(0, 0)));
  // The window's own position of this same event rounds to the one the view was given; anything
  // else (an event that did not come through the window) keeps the view's.
  const QPointF rounded = e.position();
  return std::abs(p.x() - rounded.x()) <= 0.5 && std::abs(p.y() - rounded.y()) <= 0.5 ? p : rounded;
}

void TTableView::mousePressEvent(QMouseEvent* e) {
  const QPoint p = TablePoint(Position(*e));
  RouteMouseDown(state_, ButtonOf(e->button()), p.x(), p.y());
  after_event_();
}

void TTableView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = TablePoint(Position(*e));
  RouteMouseMove(state_, p.x(), p.y());
  after_event_();
}

void TTableView::mouseReleaseEvent(QMouseEvent* e) {
  RouteMouseUp(state_, ButtonOf(e->button()));
  after_event_();
}
