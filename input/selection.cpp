// Which balls the user may take, and the ball under a press.
#include "input/aiming.h"
#include "table/table_objects.h"

bool MayTake(const GameState& state, const Ball& b) { return state.FirstShot || b.Team == state.HumanTeam; }

bool PickBall(GameState& state, int32_t x, int32_t y) {
  state.SelectedBall = -1;
  // Where discs overlap, the ball earlier in Balls wins.
  const Table& t = state.Table;
  for (int32_t i = 0; i < t.BallCount; ++i) {
    if (PointOnBall(t.Balls[i], x, y) && MayTake(state, t.Balls[i])) {
      state.SelectedBall = i;
      break;
    }
  }
  return state.SelectedBall != -1;
}

void ListSelectableBalls(GameState& state) {
  TSelectableBalls& list = state.SelectableBalls;
  list.Count = 0;
  // A turn starts with no ball aimed: a key aim left from a level given up is gone.
  state.KeyAim.Fresh = true;
  state.KeyAim.Active = false;
  const Table& t = state.Table;
  for (int32_t i = 0; i < t.BallCount; ++i) {
    if (MayTake(state, t.Balls[i])) list.Rects[list.Count++] = BallRect(t.Balls[i]);
  }
}
