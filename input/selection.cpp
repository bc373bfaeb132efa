// Which balls the user may take, the ball under a press, and the selection mark on it.
#include "input/aiming.h"
#include "physics/drawing.h"
#include "table/table_objects.h"

namespace {

constexpr float kMarkHalf = 5.0f;  // the mark's box reaches this far from the ball's centre

bool MayTake(const GameState& state, const Ball& b) { return state.FirstShot || b.Team == state.HumanTeam; }

IntRect MarkBox(const Ball& b) {
  return {int32_t(b.X - kMarkHalf), int32_t(b.Y - kMarkHalf), int32_t(b.X + kMarkHalf),
          int32_t(b.Y + kMarkHalf)};
}

}  // namespace

bool PickBall(GameState& state, int32_t x, int32_t y) {
  state.SelectedBall = nullptr;
  // Where discs overlap, the ball earlier in Balls wins.
  for (int32_t i = 0; i < state.BallCount; ++i) {
    Ball& b = state.Balls[i];
    if (PointOnBall(b, x, y) && MayTake(state, b)) {
      state.SelectedBall = &b;
      break;
    }
  }
  return state.SelectedBall != nullptr;
}

void ListSelectableBalls(GameState& state) {
  TSelectableBalls& list = state.SelectableBalls;
  list.Count = 0;
  for (int32_t i = 0; i < state.BallCount; ++i) {
    if (MayTake(state, state.Balls[i])) list.Rects[list.Count++] = BallRect(state.Balls[i]);
  }
}

void DrawSelectionMark(GameState& state) {
  const IntRect r = MarkBox(*state.SelectedBall);
  state.AreaImage.Ellipse(r.left, r.top, r.right, r.bottom, state.LineColor);
}

void EraseSelectionMark(GameState& state) {
  const Ball& b = *state.SelectedBall;
  const IntRect r = MarkBox(b);  // from the ball's current centre
  state.AreaImage.CopyRect(state.BackImage, r.left, r.top, r.right, r.bottom);
  DrawBall(state, b);
}
