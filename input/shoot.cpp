// The drag's length, the release rule, the release that shoots, and Shoot, which turns the drag into
// the ball's velocity.
#include "input/shoot.h"

#include <algorithm>
#include <cmath>

#include "input/clear_hint.h"
#include "state/sounds.h"

namespace {

// Strength in pixels per substep for each pixel of drag; 150 pixels or more give full strength.
constexpr double kPowerPerPixel = 0.02;
constexpr float kMaxPower = 3.0f;

}  // namespace

float ShotPower(float drag) {
  // The product is formed exactly and rounded once, not with 0.02 first rounded to a float.
  return std::min(float(kPowerPerPixel * double(drag)), kMaxPower);
}

float StrikeLoudness(float drag) { return ShotPower(drag) / kMaxPower; }

float DragLength(const TAim& aim) {
  const float dx = aim.PressPoint.x - aim.AimPoint.x;
  const float dy = aim.PressPoint.y - aim.AimPoint.y;
  return std::sqrt(dx * dx + dy * dy);
}

bool DragIsShot(const Table& table, const TAim& aim) {
  return DragLength(aim) > table.Balls[aim.SelectedBall].Radius;
}

bool PersonAims(const TControls& controls, const TAim& aim) {
  return aim.SelectedBall != -1 && controls.AreaImageEnabled && !controls.MenuImageVisible &&
         !controls.StatImageVisible;
}

float PullShare(const Table& table, const TAim& aim) {
  if (aim.SelectedBall == -1 || !DragIsShot(table, aim)) return 0;
  return StrikeLoudness(DragLength(aim));
}

void ReleaseShot(GameState& state) {
  if (state.Match.FirstShot) {
    // The opening shot decides which side the user plays for the rest of the level.
    state.Match.FirstShot = false;
    state.Match.HumanTeam = state.Table.Balls[state.Aim.SelectedBall].Team;
    state.Match.ComputerTeam = state.Match.HumanTeam == 0 ? 1 : 0;
    state.Match.TeamToShoot = state.Match.HumanTeam;
  }
  Shoot(state);
}

void Shoot(GameState& state) {
  Ball& ball = state.Table.Balls[state.Aim.SelectedBall];
  state.Match.MatchStats.Strikes[ball.Team] += 1;

  const float d = DragLength(state.Aim);
  if (d > 0) {
    const float ux = (state.Aim.PressPoint.x - state.Aim.AimPoint.x) / d;
    const float uy = (state.Aim.PressPoint.y - state.Aim.AimPoint.y) / d;
    const float power = ShotPower(d);
    ball.VX = ux * power;
    ball.VY = uy * power;
    ball.Speed = power;
  } else {
    // The computer's planner can leave no drag at all: the shot has no direction, so it is
    // released without motion and ends at the next tick as a miss.
    ball.VX = 0;
    ball.VY = 0;
    ball.Speed = 0;
  }

  state.Window->EraseAimLine();
  state.Window->EraseSelectionMark(state.Table, state.Aim);
  // Taken off in the reverse order of drawing: a hint shown still lies under the aim.
  ClearHint(state);
  state.Aim.SelectedBall = -1;
  state.Match.ShotCaptures[0] = 0;
  state.Match.ShotCaptures[1] = 0;
  // The mouse is shut out before the simulation starts, so no event is handled while balls move.
  state.Controls.AreaImageEnabled = false;
  state.Window->StartTimer(GameTimer::Draw);
  PlayWave(state, "SND_STRIKE", StrikeLoudness(d));
}
