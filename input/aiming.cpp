// The three mouse handlers of the table picture and the cursor they leave: a left press picks a
// ball and starts the aim, moves redraw the aim line (or show the hover cursor), a release shoots
// or cancels, a right press cancels.
#include "input/aiming.h"

#include "input/clear_hint.h"
#include "input/key_aim.h"
#include "input/selection.h"
#include "input/shoot.h"

namespace {

// A ball's hover area is the circle of radius 20 around the integer centre of its square,
// whatever the ball's own radius.
constexpr int32_t kHoverRadius2 = 20 * 20;

bool OverSelectableBall(const GameState& state, int x, int y) {
  const TSelectableBalls& list = state.Aim.SelectableBalls;
  for (int32_t i = 0; i < list.Count; ++i) {
    const IntRect& r = list.Rects[i];
    if (r.left < x && x < r.right && r.top < y && y < r.bottom) {
      const int32_t cx = r.left + (r.right - r.left) / 2;
      const int32_t cy = r.top + (r.bottom - r.top) / 2;
      // Inside the square, so both differences are small: no overflow.
      if ((cx - x) * (cx - x) + (cy - y) * (cy - y) < kHoverRadius2) return true;
    }
  }
  return false;
}

}  // namespace

void AreaImageMouseDown(GameState& state, MouseButton button, int x, int y) {
  switch (button) {
    case MouseButton::Left:
      // The mouse takes over from a ball aimed by keys or a controller.
      if (KeyAiming(state.Aim)) CancelAim(state);
      PickBall(state.Aim, state.Table, state.Players, state.Match, x, y);
      HintOnAct(state, state.Aim.SelectedBall);
      if (state.Aim.SelectedBall != -1) {
        const Ball& b = state.Table.Balls[state.Aim.SelectedBall];
        state.Aim.PressPoint = {b.X, b.Y};
        state.Aim.AimPoint = {float(x), float(y)};
        state.Window->DrawSelectionMark(state.Table, state.Aim, state.Colors);
        state.Window->DrawAimLine(state.Table, state.Aim, state.Colors);
      }
      break;
    case MouseButton::Right:
      if (state.Aim.SelectedBall != -1) CancelAim(state);
      HintOnAct(state, -1);
      break;
    case MouseButton::Middle:
      HintOnAct(state, -1);
      break;
  }
}

void AreaImageMouseMove(GameState& state, int x, int y) {
  // A ball aimed by keys or a controller stays aimed while the mouse merely passes.
  if (state.Aim.SelectedBall != -1 && !KeyAiming(state.Aim)) {
    // Only the line follows the mouse; the mark stays, and nothing else is redrawn.
    state.Window->EraseAimLine();
    state.Aim.AimPoint = {float(x), float(y)};
    state.Window->DrawAimLine(state.Table, state.Aim, state.Colors);
    return;
  }
  state.Controls.AreaImageCursor = OverSelectableBall(state, x, y) ? Cursor::HandPoint : Cursor::Default;
}

void AreaImageMouseUp(GameState& state, MouseButton /*button: any release ends the aim*/) {
  if (state.Aim.SelectedBall == -1 || KeyAiming(state.Aim)) return;
  if (DragIsShot(state.Table, state.Aim)) {
    ReleaseShot(state);
  } else {
    CancelAim(state);  // released on or near the ball
  }
  ResetCursor(state.Controls, Cursor::Default);
}

void ResetCursor(TControls& controls, Cursor c) {
  // The screen-wide cursor is the desktop's: the window never changes it, so it stays the default.
  controls.AreaImageCursor = c;
}
