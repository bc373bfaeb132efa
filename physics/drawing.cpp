/*
 * Ball sprites on the display picture: erasing copies the ball's square back from the clean
 * background, and drawing places the team's sprite there.
 */
#include "physics/drawing.h"

#include "table/table_objects.h"

void EraseBall(GameState& state, const Ball& ball) {
  const IntRect r = BallRect(ball);
  state.AreaImage.CopyRect(state.BackImage, r.left, r.top, r.right, r.bottom);
}

void DrawBall(GameState& state, const Ball& ball) {
  // Top-left corner is centre minus radius, truncated toward zero: X 10.7, Radius 5 gives 5.
  state.BallImages.Draw(state.AreaImage, ball.Team, int32_t(ball.X - ball.Radius),
                        int32_t(ball.Y - ball.Radius));
}

void RedrawBalls(GameState& state) {
  for (int i = 0; i < state.BallCount; ++i) DrawBall(state, state.Balls[i]);
}
