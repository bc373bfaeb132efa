// Which balls the user may take, and the ball under a press.
#include "input/selection.h"

#include "input/persons.h"
#include "table/table_objects.h"

bool MayTake(const TPlayers& players, const TMatch& match, const Ball& b) {
  return match.FirstShot || b.Team == PersonsSide(players, match);
}

bool PickBall(TAim& aim, const Table& table, const TPlayers& players, const TMatch& match, int32_t x,
              int32_t y) {
  aim.SelectedBall = -1;
  // Where discs overlap, the ball earlier in Balls wins.
  for (int32_t i = 0; i < table.BallCount; ++i) {
    if (PointOnBall(table.Balls[i], x, y) && MayTake(players, match, table.Balls[i])) {
      aim.SelectedBall = i;
      break;
    }
  }
  return aim.SelectedBall != -1;
}

void ListSelectableBalls(TAim& aim, const Table& table, const TPlayers& players, const TMatch& match) {
  TSelectableBalls& list = aim.SelectableBalls;
  list.Count = 0;
  // A turn starts with no ball aimed: a key aim left from a level given up is gone.
  aim.KeyAim.Fresh = true;
  aim.KeyAim.Active = false;
  for (int32_t i = 0; i < table.BallCount; ++i) {
    if (MayTake(players, match, table.Balls[i])) list.Rects[list.Count++] = BallRect(table.Balls[i]);
  }
}
