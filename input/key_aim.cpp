// The aim held by keys or a controller, turned into the press point and the aim point a drag would
// leave.
#include "input/key_aim.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "input/clear_hint.h"
#include "input/selection.h"
#include "input/shoot.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The aim line comes and goes with AimPoint: a whole pixel, as the mouse gives.
void ShowAim(GameState& state) {
  const FloatPoint p = state.Aim.PressPoint;
  const TKeyAim& k = state.Aim.KeyAim;
  const FloatPoint aim = {std::round(p.x - k.Pull * k.Dir.x), std::round(p.y - k.Pull * k.Dir.y)};
  if (aim.x == state.Aim.AimPoint.x && aim.y == state.Aim.AimPoint.y) return;
  state.Window->EraseAimLine();
  state.Aim.AimPoint = aim;
  state.Window->DrawAimLine(state.Table, state.Aim, state.Colors);
}

void Take(GameState& state, int32_t ball) {
  if (state.Aim.SelectedBall != -1) CancelAim(state);
  HintOnAct(state, ball);
  TKeyAim& k = state.Aim.KeyAim;
  const Ball& b = state.Table.Balls[ball];
  if (k.Fresh || k.Pull == 0) {
    // The first ball of the turn aims at the table's centre (rightwards from the centre itself).
    const FloatRect& w = state.Table.Walls;
    const float dx = (w.left + w.right) / 2 - b.X, dy = (w.top + w.bottom) / 2 - b.Y;
    const float length = std::sqrt(dx * dx + dy * dy);
    k.Dir = length > 0 ? FloatPoint{dx / length, dy / length} : FloatPoint{1, 0};
    if (k.Pull == 0) k.Pull = kStartPull;
    k.Fresh = false;
  }
  k.Active = true;
  state.Aim.SelectedBall = ball;
  state.Aim.PressPoint = {b.X, b.Y};
  state.Aim.AimPoint = state.Aim.PressPoint;  // no line yet: ShowAim draws it
  state.Window->DrawSelectionMark(state.Table, state.Aim, state.Colors);
  ShowAim(state);
}

}  // namespace

bool KeyAiming(const TAim& aim) { return aim.SelectedBall != -1 && aim.KeyAim.Active; }

int32_t TabOrder(const Table& table, const TPlayers& players, const TMatch& match,
                 int32_t (&order)[kMaxBalls]) {
  int32_t n = 0;
  for (int32_t i = 0; i < table.BallCount; ++i)
    if (MayTake(players, match, table.Balls[i])) order[n++] = i;
  const auto key = [&table](int32_t i) {
    const Ball& b = table.Balls[i];
    return std::tuple(int(std::floor(b.X / kTabColumn)), b.Y, b.X, i);
  };
  std::sort(order, order + n, [&key](int32_t a, int32_t b) { return key(a) < key(b); });
  return n;
}

void StepBall(GameState& state, int step) {
  int32_t order[kMaxBalls];
  const int32_t n = TabOrder(state.Table, state.Players, state.Match, order);
  if (n == 0) return;
  // From the ball aimed by keys; with none, the first step lands on the first (or last) ball.
  const int32_t* at = KeyAiming(state.Aim) ? std::find(order, order + n, state.Aim.SelectedBall) : order + n;
  int32_t next;
  if (at == order + n)
    next = step > 0 ? 0 : n - 1;
  else
    next = int32_t((at - order) + step + n) % n;
  Take(state, order[next]);
}

void TurnAim(GameState& state, float degrees) {
  if (!KeyAiming(state.Aim)) return;
  FloatPoint& d = state.Aim.KeyAim.Dir;
  const double a = degrees * kRadiansPerDegree;
  // With y downwards, a positive angle turns clockwise as the table is seen.
  const double x = d.x * std::cos(a) - d.y * std::sin(a), y = d.x * std::sin(a) + d.y * std::cos(a);
  const double length = std::sqrt(x * x + y * y);  // kept at 1 over any number of turns
  d = {float(x / length), float(y / length)};
  ShowAim(state);
}

void PointAim(GameState& state, float x, float y) {
  const float length = std::sqrt(x * x + y * y);
  if (!KeyAiming(state.Aim) || length == 0) return;
  state.Aim.KeyAim.Dir = {x / length, y / length};
  ShowAim(state);
}

void ChangePull(GameState& state, float pixels) {
  if (!KeyAiming(state.Aim)) return;
  float& pull = state.Aim.KeyAim.Pull;
  pull = std::clamp(pull + pixels, kMinKeyPull, kMaxKeyPull);
  ShowAim(state);
}

void ShootKeyAim(GameState& state) {
  if (!KeyAiming(state.Aim) || !DragIsShot(state.Table, state.Aim)) return;
  state.Aim.KeyAim.Active = false;
  ReleaseShot(state);
}

void TakeKeyAim(GameState& state, int32_t ball, FloatPoint dir, float pull) {
  TKeyAim& k = state.Aim.KeyAim;
  k.Dir = dir;
  k.Pull = std::clamp(pull, kMinKeyPull, kMaxKeyPull);
  k.Fresh = false;
  Take(state, ball);
}

void CancelAim(GameState& state) {
  state.Window->EraseAimLine();
  state.Window->EraseSelectionMark(state.Table, state.Aim);
  if (state.Hint.Shown) {
    // The mark's square came back from the clean table: the hint under it is drawn again.
    state.Window->EraseHint();
    state.Window->DrawHint(state.Table, state.Hint, state.Colors);
  }
  state.Aim.SelectedBall = -1;
  state.Aim.KeyAim.Active = false;
}
