#include "physics/holes_bumpers.h"

#include <cmath>

float BounceOffBumper(Ball& ball, const RoundObject& p) {
  const float dx = p.X - ball.X;
  const float dy = p.Y - ball.Y;
  const float d2 = dx * dx + dy * dy;
  if (d2 >= p.Reach2) return 0;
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
  return vn > 0 ? vn : 0;  // n points from the ball to the bumper
}

void CaptureBall(Table& table, int j, int k, TTickReport& report) {
  TCapture& c = report.Captures[report.CaptureCount++];
  c.Fallen = table.Balls[j];
  c.Hole = k;
  table.Balls[j] = table.Balls[table.BallCount - 1];
  table.BallCount -= 1;
}
