#include "match/turn_flow.h"

#include "physics/drawing.h"

void ShotFinished(GameState& state) {
  bool moving = false;
  for (int i = 0; i < state.BallCount; ++i) {
    const Ball& b = state.Balls[i];
    DrawBall(state, b);
    if (b.VX != 0 || b.VY != 0) moving = true;
  }
  if (moving) return;
  state.DrawTimer.SetEnabled(false);
  // The table rests: the end of the settle phase and the judging of a shot follow here.
}
