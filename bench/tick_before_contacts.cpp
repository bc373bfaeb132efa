// The simulation tick as it was before it reported contacts, kept unchanged as the measure the
// contact reporting is held to: the benchmark runs both, interleaved, in one program.
#include "bench/tick_before_contacts.h"

#include <cmath>

namespace before_contacts {

namespace {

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

void CaptureBall(Table& table, int j, int k, Report& report) {
  TCapture& c = report.Captures[report.CaptureCount++];
  c.Fallen = table.Balls[j];
  c.Hole = k;
  table.Balls[j] = table.Balls[table.BallCount - 1];
  table.BallCount -= 1;
}

bool Moving(const Ball& b) { return b.VX != 0 || b.VY != 0; }

// Moves the ball in slot j one substep and applies holes, bumpers, walls and slowing down.
// Returns true when the ball fell into a hole: its slot now holds the former last ball.
bool PerBallStep(Table& table, int j, Report& report) {
  Ball& a = table.Balls[j];
  a.X = a.X + a.VX;
  a.Y = a.Y + a.VY;

  for (int k = 0; k < table.HoleCount; ++k) {
    const RoundObject& h = table.Holes[k];
    if (a.X > h.Box.left && a.X < h.Box.right && a.Y > h.Box.top && a.Y < h.Box.bottom) {
      const float dx = a.X - h.X;
      const float dy = a.Y - h.Y;
      if (dx * dx + dy * dy < h.CaptureRadius2) {
        CaptureBall(table, j, k, report);
        return true;
      }
    }
  }

  for (int k = 0; k < table.BumperCount; ++k) {
    const RoundObject& p = table.Bumpers[k];
    if (a.X > p.ReachBox.left && a.X < p.ReachBox.right && a.Y > p.ReachBox.top && a.Y < p.ReachBox.bottom) {
      BounceOffBumper(a, p);
    }
  }

  // Walls come after the bumpers, so a ball a bumper pushed beyond a wall is put back at once.
  const FloatRect& w = table.Walls;
  if (a.X < w.left) {
    a.X = w.left;
    a.VX = -a.VX;
  } else if (a.X > w.right) {
    a.X = w.right;
    a.VX = -a.VX;
  }
  if (a.Y < w.top) {
    a.Y = w.top;
    a.VY = -a.VY;
  } else if (a.Y > w.bottom) {
    a.Y = w.bottom;
    a.VY = -a.VY;
  }

  if (a.Speed > kStopSpeed) {
    const float f = 1 - a.Decel / a.Speed;
    a.VX = f * a.VX;
    a.VY = f * a.VY;
    a.Speed = a.Speed - a.Decel;
  } else {
    a.VX = 0;
    a.VY = 0;
    a.Speed = 0;
  }
  return false;
}

void Collide(Ball& a, Ball& b) {
  float nx = b.X - a.X;
  float ny = b.Y - a.Y;
  // Quick test first; a pair with exactly equal x or y is skipped even when the discs overlap.
  const float ax = std::fabs(nx), ay = std::fabs(ny);
  if (!(ax > 0 && ax < kContact && ay > 0 && ay < kContact)) return;
  const float d2 = nx * nx + ny * ny;
  if (d2 >= kContact2) return;
  const float d = std::sqrt(d2);
  nx = nx / d;
  ny = ny / d;

  const float h = (kContact - d) * kOverlapShare;
  const float ox = nx * h, oy = ny * h;
  b.X = b.X + ox;
  b.Y = b.Y + oy;
  a.X = a.X - ox;
  a.Y = a.Y - oy;

  const float tx = -ny, ty = nx;
  const float at = a.VX * tx + a.VY * ty;
  const float an = a.VX * nx + a.VY * ny;
  const float bt = b.VX * tx + b.VY * ty;
  const float bn = b.VX * nx + b.VY * ny;
  const float ma = a.Mass, mb = b.Mass;
  const float an2 = ((ma - mb) * an + 2 * mb * bn) / (ma + mb);
  const float bn2 = (2 * ma * an - (ma - mb) * bn) / (ma + mb);
  a.VX = an2 * nx + at * tx;
  a.VY = an2 * ny + at * ty;
  b.VX = bn2 * nx + bt * tx;
  b.VY = bn2 * ny + bt * ty;
  a.Speed = std::sqrt(a.VX * a.VX + a.VY * a.VY);
  b.Speed = std::sqrt(b.VX * b.VX + b.VY * b.VY);
}

void RunSubstep(Table& table, Report& report) {
  int j = 0;
  while (j < table.BallCount) {  // captures lower the count
    // A captured ball's slot now holds the former last ball: treat it next, from its move.
    if (Moving(table.Balls[j]) && PerBallStep(table, j, report)) continue;
    Ball& a = table.Balls[j];
    for (int m = j + 1; m < table.BallCount; ++m) Collide(a, table.Balls[m]);
    ++j;
  }
}

}  // namespace

void AdvanceTable(Table& table, Report& report) {
  report.CaptureCount = 0;
  for (int step = 0; step < kSubsteps; ++step) RunSubstep(table, report);
  report.Moving = false;
  for (int i = 0; i < table.BallCount; ++i) {
    if (Moving(table.Balls[i])) report.Moving = true;
  }
}

}  // namespace before_contacts
