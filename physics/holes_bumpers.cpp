#include "physics/holes_bumpers.h"

#include <cmath>

#include "physics/drawing.h"
#include "shell/play_wave.h"

void BounceOffBumper(Ball& ball, const RoundObject& p) {
  const float dx = p.X - ball.X;
  const float dy = p.Y - ball.Y;
  const float d2 = dx * dx + dy * dy;
  if (d2 >= p.Reach2) return;
  const float d = std::sqrt(d2);
  float nx, ny;
  if (d > 0) {
    nx = dx / d;
    ny = dy / d;
  } else if (ball.VX != 0 || ball.VY != 0) {
    // The centres coincide, so there is no line through them: treat the hit as head-on along the
    // ball's travel, which sends it back the way it came.
    const float v = std::sqrt(ball.VX * ball.VX + ball.VY * ball.VY);
    nx = ball.VX / v;
    ny = ball.VY / v;
  } else {
    nx = 0;
    ny = 1;  // a resting ball is lifted out upwards
  }
  const float push = p.Reach - d;
  ball.X = ball.X - nx * push;
  ball.Y = ball.Y - ny * push;
  const float tx = -ny, ty = nx;
  const float vt = ball.VX * tx + ball.VY * ty;
  const float vn = ball.VX * nx + ball.VY * ny;
  ball.VX = -vn * nx + vt * tx;
  ball.VY = -vn * ny + vt * ty;
  ball.Speed = std::sqrt(ball.VX * ball.VX + ball.VY * ball.VY);
}

void CaptureBall(GameState& state, Ball& ball, const RoundObject& hole) {
  EraseBall(state, ball);
  state.InHoleImages.Draw(state.AreaImage, ball.Team, int32_t(hole.X - 20), int32_t(hole.Y - 20));
  const int32_t shooter = state.TeamToShoot;
  if (ball.Team == shooter) {
    state.MatchStats.OwnGoals[shooter] += 1;
    PlayWave(state, "SND_INHOLE2");
  } else {
    state.MatchStats.Goals[shooter] += 1;
    PlayWave(state, "SND_INHOLE1");
  }
  // The in-hole pictures stay until 500 ms after the latest capture.
  state.InHoleTimer.SetEnabled(false);
  state.InHoleTimer.SetEnabled(true);
  state.ShotCaptures[ball.Team] += 1;
  state.BallsLeft[ball.Team] -= 1;
  ball = state.Balls[state.BallCount - 1];
  state.BallCount -= 1;
}

void InHoleTimerTimer(GameState& state) {
  for (int k = 0; k < state.HoleCount; ++k) {
    const IntRect& r = state.Holes[k].SpriteRect;
    state.AreaImage.CopyRect(state.BackImage, r.left, r.top, r.right, r.bottom);
  }
  RedrawBalls(state);
  state.InHoleTimer.SetEnabled(false);
}
