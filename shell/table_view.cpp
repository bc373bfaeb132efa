#include "shell/table_view.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <cmath>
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

// Mouse positions arrive in device-independent pixels, fractions on a scaled screen; the table takes
// whole pixels, truncated toward zero as every float the game turns into an integer.
QPoint TablePixel(const QPointF& p) { return QPoint(int(p.x()), int(p.y())); }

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
  setFixedSize(kTableWidth, kTableHeight);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TTableView::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  const auto* help = static_cast<QHelpEvent*>(e);
  const int level =
      state_.Controls.MenuImageVisible ? LockedLevelAt(state_, help->pos().x(), help->pos().y()) : -1;
  if (level == -1) {
    QToolTip::hideText();
    return QWidget::event(e);
  }
  // The tip stays while the mouse is on the same button. Where the mouse would put it, it would
  // cover the ball counts or the name of a zone: it is moved over the small view of the locked
  // level's table on its card, a picture with nothing to read.
  const HPos& tl = state_.LevelButtons[level];
  const HPos& br = state_.LevelButtons[kLevelCount + level];
  QToolTip::showText(help->globalPos(), QString::fromStdString(LockedLevelHint(level)), this,
                     QRect(QPoint(tl.x, tl.y), QPoint(br.x, br.y)));
  const IntRect v = ZoneTableView(state_, level / kLevelsPerZone);
  const QPoint centre = mapToGlobal(QPoint((v.left + v.right) / 2, (v.top + v.bottom) / 2));
  for (QWidget* tip : QApplication::topLevelWidgets()) {
    if (tip->inherits("QTipLabel") && tip->isVisible()) tip->move(centre - tip->rect().center());
  }
  return true;
}

void TTableView::paintEvent(QPaintEvent*) {
  if (after_first_paint_) QTimer::singleShot(0, this, std::exchange(after_first_paint_, {}));
  QPainter painter(this);
  // Whole device pixels per table pixel on a scaled screen: nearest neighbour keeps the table sharp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (state_.Controls.MenuImageVisible) {
    painter.drawImage(QPoint(0, 0), View(view_.MenuImage));
    return;
  }
  painter.drawImage(QPoint(0, 0), View(view_.AreaImage));
  if (state_.Controls.StatImageVisible) {
    painter.drawImage(QPoint(kStatImageRect.left, kStatImageRect.top), View(view_.StatImage));
  }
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
  const QPoint p = TablePixel(Position(*e));
  RouteMouseDown(state_, ButtonOf(e->button()), p.x(), p.y());
  after_event_();
}

void TTableView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = TablePixel(Position(*e));
  RouteMouseMove(state_, p.x(), p.y());
  after_event_();
}

void TTableView::mouseReleaseEvent(QMouseEvent* e) {
  RouteMouseUp(state_, ButtonOf(e->button()));
  after_event_();
}
