#include "shell/pull_gauge.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int kWidth = 64;  // the bar's length, in the window's pixels
constexpr int kGap = 4;     // after the status
constexpr qreal kBarHeight = 10;
constexpr qreal kRadius = 3;
constexpr int kThirds = 3;  // marks at a third and two thirds of the strongest shot

// The table frame's dark wood, its brass rim, and the fill from a soft shot's cream to a full
// shot's glowing amber.
const QColor kWood(52, 31, 15);
const QColor kBrass(196, 144, 47);
const QColor kSoft(240, 232, 200);
const QColor kFull(236, 140, 36);

}  // namespace

TPullGauge::TPullGauge(int height, QWidget* parent) : QWidget(parent) {
  setFixedSize(kWidth + kGap, height);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TPullGauge::Show(bool aiming, float share) {
  share = aiming ? std::clamp(share, 0.0f, 1.0f) : 0.0f;
  if (aiming == aiming_ && share == share_) return;
  aiming_ = aiming;
  share_ = share;
  update();
}

void TPullGauge::paintEvent(QPaintEvent*) {
  if (!aiming_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF bar(kGap + 0.5, (height() - kBarHeight) / 2, kWidth - 1, kBarHeight);
  QPainterPath track;
  track.addRoundedRect(bar, kRadius, kRadius);
  p.fillPath(track, kWood);
  if (share_ > 0) {
    QLinearGradient glow(bar.topLeft(), bar.topRight());
    glow.setColorAt(0, kSoft);
    glow.setColorAt(1, kFull);
    QRectF filled = bar;
    filled.setWidth(bar.width() * share_);
    p.save();
    p.setClipPath(track);
    p.fillRect(filled, glow);
    p.restore();
  }
  p.setPen(QPen(kBrass, 1));
  for (int i = 1; i < kThirds; ++i) {
    const qreal x = bar.left() + bar.width() * i / kThirds;
    p.drawLine(QPointF(x, bar.top() + 2), QPointF(x, bar.bottom() - 2));
  }
  p.setBrush(Qt::NoBrush);
  p.drawPath(track);
}
