#include "table/table_objects.h"

#include <cmath>

namespace {

constexpr float kCaptureInset = 4.0f;   // a ball falls once its centre is this far inside the rim
constexpr float kRimInset = 5.0f;       // target points lie this far inside the capture circle
constexpr double kDiagonal = 0.707107;  // the game's own value, not the exact root of one half
constexpr float kSpriteHalf = 20.0f;    // half of the 40 x 40 sprite square

}  // namespace

Ball MakeBall(float x, float y, float vx, float vy, float mass, float radius, int32_t team) {
  Ball b;
  b.Team = team;
  b.Mass = mass;
  b.Radius = radius;
  b.X = x;
  b.Y = y;
  b.VX = vx;
  b.VY = vy;
  b.Speed = std::sqrt(vx * vx + vy * vy);
  b.Decel = mass * kDecelPerMass;
  return b;
}

void SetRimPoint(RoundObject& o, int i, float px, float py, const FloatRect& w) {
  if (w.left <= px && px <= w.right && w.top <= py && py <= w.bottom) {
    o.RimX[i] = px;
    o.RimY[i] = py;
  } else {
    o.RimX[i] = o.RimX[0];
    o.RimY[i] = o.RimY[0];
  }
}

// Formed exactly and rounded once, not with the constant first rounded to a float.
float RimDiagonal(float h) { return float(double(h) * kDiagonal); }

RoundObject MakeRoundObject(float x, float y, float radius, const FloatRect& walls) {
  RoundObject o;
  o.X = x;
  o.Y = y;
  o.Radius = radius;
  const float r = o.Radius;
  o.Box = {o.X - r, o.Y - r, o.X + r, o.Y + r};
  o.ReachBox = {(o.X - r) - kBallRadius, (o.Y - r) - kBallRadius, (o.X + r) + kBallRadius,
                (o.Y + r) + kBallRadius};
  o.CaptureRadius = r - kCaptureInset;
  o.CaptureRadius2 = o.CaptureRadius * o.CaptureRadius;
  o.Radius2 = r * r;
  o.Reach = r + kBallRadius;
  o.Reach2 = o.Reach * o.Reach;
  o.RimX[0] = o.X;
  o.RimY[0] = o.Y;
  const float h = o.CaptureRadius - kRimInset;
  SetRimPoint(o, 1, o.X + h, o.Y, walls);
  SetRimPoint(o, 2, o.X, o.Y - h, walls);
  SetRimPoint(o, 3, o.X - h, o.Y, walls);
  SetRimPoint(o, 4, o.X, o.Y + h, walls);
  const float g = RimDiagonal(h);
  SetRimPoint(o, 5, o.X + g, o.Y - g, walls);
  SetRimPoint(o, 6, o.X - g, o.Y - g, walls);
  SetRimPoint(o, 7, o.X - g, o.Y + g, walls);
  SetRimPoint(o, 8, o.X + g, o.Y + g, walls);
  o.SpriteRect = {int32_t(o.X - kSpriteHalf), int32_t(o.Y - kSpriteHalf), int32_t(o.X + kSpriteHalf),
                  int32_t(o.Y + kSpriteHalf)};
  return o;
}

bool PointOnBall(const Ball& ball, int32_t px, int32_t py) {
  const int32_t dx = int32_t(float(px) - ball.X);
  const int32_t dy = int32_t(float(py) - ball.Y);
  return double(ball.Radius * ball.Radius) > double(int64_t(dx) * dx + int64_t(dy) * dy);
}

IntRect BallRect(const Ball& ball) {
  return {int32_t(ball.X - ball.Radius), int32_t(ball.Y - ball.Radius), int32_t(ball.X + ball.Radius),
          int32_t(ball.Y + ball.Radius)};
}
