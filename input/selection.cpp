// Which balls the user may take, and the ball under a press.
#include "input/aiming.h"
#include "input/persons.h"
#include "table/table_objects.h"

bool MayTake(const GameState& state, const Ball& b) {
  return state.Match.FirstShot || b.Team == PersonsSide(state);
}

bool PickBall(GameState& state, int32_t x, int32_t y) {
  state.Aim.SelectedBall = -1;
  // Where discs overlap, the ball earlier in Balls wins.
  const Table& t = state.Table;
  for (int32_t i = 0; i < t.BallCount; ++i) {
    if (PointOnBall(t.Balls[i], x, y) && MayTake(state, t.Balls[i])) {
      state.Aim.SelectedBall = i;
      break;
    }
  }
  return state.Aim.SelectedBall != -1;
}

void ListSelectableBalls(GameState& state) {
  TSelectableBalls& list = state.Aim.SelectableBalls;
  list.Count = 0;
  // A turn starts with no ball aimed: a key aim left from a level given up is gone.
  state.Aim.KeyAim.Fresh = true;
  state.Aim.KeyAim.Active = false;
  const Table& t = state.Table;
  for (int32_t i = 0; i < t.BallCount; ++i) {
    if (MayTake(state, t.Balls[i])) list.Rects[list.Count++] = BallRect(t.Balls[i]);
  }
}
