// The pull gauge beside the status: while a person aims, a small bar in the table frame's wood and
// brass filled as far as the pull's share of the strongest shot, with a mark at each third. It keeps
// its place in the menu bar when empty, so that nothing beside it moves as an aim comes and goes.
#pragma once

#include <QWidget>

class TPullGauge : public QWidget {
 public:
  // height: the menu bar's content height, which the gauge keeps to.
  TPullGauge(int height, QWidget* parent);

  // Shows the share (0 to 1) while `aiming`, nothing otherwise; repaints only on a change.
  void Show(bool aiming, float share);

  bool Aiming() const { return aiming_; }
  float Share() const { return share_; }

  QSize sizeHint() const override { return minimumSize(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool aiming_ = false;
  float share_ = 0;
};
