#include "physics/tick.h"

#include <cmath>

#include "physics/holes_bumpers.h"

namespace {

bool Moving(const Ball& b) { return b.VX != 0 || b.VY != 0; }

// A ball put back on a wall line strikes the cushion when it moves into it (a bumper can push a
// ball beyond the line as it moves away). The cushion is touched one ball radius beyond the wall
// line, level with the ball's centre.
void NoteCushion(TTickReport& report, const Ball& a, Cushion c, float into) {
  if (into <= 0) return;
  const float r = (c == Cushion::Left || c == Cushion::Top) ? -a.Radius : a.Radius;
  const bool across_x = c == Cushion::Left || c == Cushion::Right;
  NoteContact(report, {ContactKind::Cushion, a.Team, int32_t(c), across_x ? a.X + r : a.X,
                       across_x ? a.Y : a.Y + r, into});
}

// Moves the ball in slot j one substep and applies holes, bumpers, walls and slowing down.
// Returns true when the ball fell into a hole: its slot now holds the former last ball.
bool PerBallStep(Table& table, int j, TTickReport& report) {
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
      const float into = BounceOffBumper(a, p);
      if (into > 0) {
        // The touching point lies on the bumper's edge, on the line to the ball's centre.
        const float share = p.Radius / p.Reach;
        NoteContact(report, {k < table.BumperHoleCount ? ContactKind::Hole : ContactKind::Bumper, a.Team, k,
                             p.X + (a.X - p.X) * share, p.Y + (a.Y - p.Y) * share, into});
      }
    }
  }

  // Walls come after the bumpers, so a ball a bumper pushed beyond a wall is put back at once.
  const FloatRect& w = table.Walls;
  if (a.X < w.left) {
    a.X = w.left;
    NoteCushion(report, a, Cushion::Left, -a.VX);
    a.VX = -a.VX;
  } else if (a.X > w.right) {
    a.X = w.right;
    NoteCushion(report, a, Cushion::Right, a.VX);
    a.VX = -a.VX;
  }
  if (a.Y < w.top) {
    a.Y = w.top;
    NoteCushion(report, a, Cushion::Top, -a.VY);
    a.VY = -a.VY;
  } else if (a.Y > w.bottom) {
    a.Y = w.bottom;
    NoteCushion(report, a, Cushion::Bottom, a.VY);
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

}  // namespace

float CollideBalls(Ball& a, Ball& b) {
  float nx = b.X - a.X;
  float ny = b.Y - a.Y;
  // Quick test first; a pair with exactly equal x or y is skipped even when the discs overlap.
  const float ax = std::fabs(nx), ay = std::fabs(ny);
  if (!(ax > 0 && ax < kContact && ay > 0 && ay < kContact)) return 0;
  const float d2 = nx * nx + ny * ny;
  if (d2 >= kContact2) return 0;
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
  // Overlapping balls that already move apart exchange all the same, but they do not strike.
  const float closing = an - bn;
  return closing > 0 ? closing : 0;
}

void RunSubstep(Table& table, TTickReport& report) {
  int j = 0;
  while (j < table.BallCount) {  // captures lower the count
    // A captured ball's slot now holds the former last ball: treat it next, from its move.
    if (Moving(table.Balls[j]) && PerBallStep(table, j, report)) continue;
    Ball& a = table.Balls[j];
    for (int m = j + 1; m < table.BallCount; ++m) {
      Ball& b = table.Balls[m];
      const float closing = CollideBalls(a, b);
      // After the exchange the centres lie 40 apart: the balls touch halfway between them.
      if (closing > 0)
        NoteContact(report, {ContactKind::Ball, a.Team, b.Team, (a.X + b.X) / 2, (a.Y + b.Y) / 2, closing});
    }
    ++j;
  }
}

void AdvanceTable(Table& table, TTickReport& report) {
  report.CaptureCount = 0;
  report.ContactCount = 0;
  report.ContactsOverflow = 0;
  for (int step = 0; step < kSubsteps; ++step) RunSubstep(table, report);
  report.Moving = false;
  for (int i = 0; i < table.BallCount; ++i) {
    if (Moving(table.Balls[i])) report.Moving = true;
  }
}
