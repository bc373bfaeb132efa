// The status at the right end of the menu bar: whose turn it is, with each side's ball picture and
// balls left. It takes no pixel of the table and no height beyond the menu bar's own.
#pragma once

#include <QWidget>

#include "match/status.h"
#include "view/view.h"

class QLabel;

class TTurnStatus : public QWidget {
 public:
  // height: the menu bar's content height, which the status and its ball pictures keep to.
  TTurnStatus(const TView& view, int height, QWidget* parent);

  // Shows the game's status; changes nothing when it says the same as before.
  void Show(const TStatus& status);

  // Always the fixed size, whatever the status says now: the bar places its corner widget by it.
  QSize sizeHint() const override { return minimumSize(); }

  QString Text() const;
  // The balls-left count shown beside side i's picture (user's side first), "" when none is shown.
  QString BallsLeftText(int i) const;
  // Side i's ball picture as shown, null when none is.
  QPixmap SidePicture(int i) const;

 private:
  QPixmap BallPixmap(Team team) const;

  const TView& view_;
  int height_;
  QLabel* text_;
  QLabel* ball_[2];
  QLabel* count_[2];
  TStatus shown_;
  bool shown_once_ = false;
};

// The largest height a widget in the menu bar's corner may have without making the bar taller.
int MenuBarCornerHeight(const QWidget& menu_bar);
