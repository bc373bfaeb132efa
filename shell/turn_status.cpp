#include "shell/turn_status.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace {

constexpr int kSideGap = 10;  // before each side's picture
constexpr int kSpacing = 3;   // between a picture and its count
constexpr int kRightGap = 6;  // after the last count, before the window's edge

bool SameStatus(const TStatus& a, const TStatus& b) {
  return a.Kind == b.Kind && a.ShowSides == b.ShowSides && a.Zone == b.Zone && a.Sides[0] == b.Sides[0] &&
         a.Sides[1] == b.Sides[1] && a.BallsLeft[0] == b.BallsLeft[0] && a.BallsLeft[1] == b.BallsLeft[1];
}

}  // namespace

int MenuBarCornerHeight(const QWidget& bar) {
  // The bar is as tall as its items, or as a corner widget plus these margins.
  const QStyle* style = bar.style();
  const int margins = 2 * style->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, &bar) +
                      2 * style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar) +
                      style->styleHint(QStyle::SH_MainWindow_SpaceBelowMenuBar, nullptr, &bar);
  return bar.sizeHint().height() - margins;
}

TTurnStatus::TTurnStatus(const TView& view, int height, QWidget* parent)
    : QWidget(parent), view_(view), height_(height) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, kRightGap, 0);
  row->setSpacing(kSpacing);
  row->addStretch(1);  // the status keeps to the right end of the bar
  text_ = new QLabel(this);
  row->addWidget(text_);
  // Room for the largest count a side can have, so that the pictures never shift.
  const int count_width = fontMetrics().horizontalAdvance(QString::number(kZoneMaxBallsPerTeam));
  for (int i = 0; i < 2; ++i) {
    row->addSpacing(kSideGap);
    ball_[i] = new QLabel(this);
    ball_[i]->setFixedSize(height_, height_);
    count_[i] = new QLabel(this);
    count_[i]->setFixedWidth(count_width);
    row->addWidget(ball_[i]);
    row->addWidget(count_[i]);
  }
  for (QLabel* label : {text_, ball_[0], count_[0], ball_[1], count_[1]}) label->setFixedHeight(height_);
  // A fixed size, room for the longest status: the bar places a corner widget by its size only when
  // it lays itself out, so the status never grows afterwards, nor does the window.
  int text_width = 0;
  for (const char* text : kStatusTexts) {
    text_width =
        std::max(text_width, fontMetrics().horizontalAdvance(QCoreApplication::translate("Status", text)));
  }
  const int sides_width = 2 * (kSideGap + 2 * kSpacing + height_ + count_width);
  setFixedSize(text_width + sides_width + kRightGap, height_);
  Show(TStatus{});
}

void TTurnStatus::Show(const TStatus& status) {
  if (shown_once_ && SameStatus(status, shown_)) return;
  shown_ = status;
  shown_once_ = true;
  text_->setText(QCoreApplication::translate("Status", status.Text));
  for (int i = 0; i < 2; ++i) {
    ball_[i]->setVisible(status.ShowSides);
    count_[i]->setVisible(status.ShowSides);
    if (!status.ShowSides) continue;
    ball_[i]->setPixmap(BallPixmap(status.Sides[i]));
    count_[i]->setText(QString::number(status.BallsLeft[i]));
  }
}

QString TTurnStatus::Text() const { return text_->text(); }

QString TTurnStatus::BallsLeftText(int i) const {
  return count_[i]->isVisibleTo(this) ? count_[i]->text() : QString();
}

QPixmap TTurnStatus::SidePicture(int i) const {
  return ball_[i]->isVisibleTo(this) ? ball_[i]->pixmap() : QPixmap();
}

// The ball sprite of the zone on the table, transparent where the table shows through, scaled to
// the status's height.
QPixmap TTurnStatus::BallPixmap(Team team) const {
  const platform::ImageList& balls = view_.BallImages;
  std::vector<uint32_t> argb = balls.Argb(team);
  if (argb.empty()) return QPixmap();
  const QImage image(reinterpret_cast<const uchar*>(argb.data()), balls.Width(), balls.Height(),
                     balls.Width() * 4, QImage::Format_ARGB32);
  // Drawn at the screen's own pixel density, so that it stays sharp on a scaled screen.
  const qreal ratio = devicePixelRatioF();
  const int side = qRound(height_ * ratio);
  QPixmap pixmap =
      QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}
