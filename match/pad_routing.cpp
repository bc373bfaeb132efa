/*
 * Hands one controller reading to the screen on top. Start comes first on every screen. After it,
 * the level-select screen, then the result screen, and last the table, which is reached only when
 * its area is enabled and this controller may play the turn. Each branch returns whether it acted.
 * While InputRefused is set, no branch runs.
 */
#include "match/pad_routing.h"

#include <cmath>

#include "input/key_aim.h"
#include "match/level_menu.h"
#include "match/players_option.h"
#include "match/result_screen.h"
#include "match/routing.h"
#include "match/turn_flow.h"

namespace {

using platform::PadReading;

// Every pressed direction moves the focus, so two directions in one reading move it twice. Y is
// checked before A, so A is ignored when both come in the same reading.
bool LevelMenuPad(GameState& state, const PadReading& pad) {
  constexpr struct {
    uint32_t button;
    FocusMove move;
  } kMoves[] = {{platform::kPadLeft, FocusMove::Left},
                {platform::kPadRight, FocusMove::Right},
                {platform::kPadUp, FocusMove::Up},
                {platform::kPadDown, FocusMove::Down}};
  bool acted = false;
  for (const auto& m : kMoves) {
    if (pad.Pressed & m.button) {
      MoveLevelFocus(state, m.move);
      acted = true;
    }
  }
  if (pad.Pressed & platform::kPadY) {
    ShowLevelMenu(state);
    return true;
  }
  if (pad.Pressed & platform::kPadA) {
    StartFocusedLevel(state);
    return true;
  }
  return acted;
}

// A value whose magnitude is below the dead zone becomes 0; a value exactly at the dead zone is
// kept.
float Beyond(float v, float dead_zone) { return std::fabs(v) < dead_zone ? 0.0f : v; }

// The result compares only the selected ball and the aim point with their values on entry.
bool TablePad(GameState& state, const PadReading& pad, float seconds) {
  const FloatPoint before = state.Aim.AimPoint;
  const int32_t selected = state.Aim.SelectedBall;
  if (pad.Pressed & platform::kPadLeftShoulder) StepBall(state, -1);
  if (pad.Pressed & platform::kPadRightShoulder) StepBall(state, 1);
  if (std::hypot(pad.LeftX, pad.LeftY) >= kStickAimDeflection) {
    // When no ball is under key aim, the stick first steps to the next ball, so pointing the stick
    // can take a ball.
    if (!KeyAiming(state.Aim)) StepBall(state, 1);
    PointAim(state, pad.LeftX, pad.LeftY);
  }
  if (pad.Pressed & platform::kPadLeft) TurnAim(state, -kFineTurnStep);
  if (pad.Pressed & platform::kPadRight) TurnAim(state, kFineTurnStep);
  if (pad.Pressed & platform::kPadUp) ChangePull(state, kPullStep);
  if (pad.Pressed & platform::kPadDown) ChangePull(state, -kPullStep);
  // Up on the right stick lengthens the pull, as the right trigger does.
  const float rate = -Beyond(pad.RightY, kStickDeadZone) + Beyond(pad.TriggerRight, kTriggerDeadZone) -
                     Beyond(pad.TriggerLeft, kTriggerDeadZone);
  // For example, the right stick fully up (RightY = -1) with no trigger pressed gives rate 1. Over
  // a 0.016 s reading this adds 1 * 100 * 0.016 = 1.6 pixels of pull.
  if (rate != 0) ChangePull(state, rate * kPadPullRate * seconds);
  if (pad.Pressed & platform::kPadA) ShootKeyAim(state);
  // B lets go only while a ball is selected.
  if ((pad.Pressed & platform::kPadB) && state.Aim.SelectedBall != -1) CancelAim(state);
  return state.Aim.SelectedBall != selected || state.Aim.AimPoint.x != before.x ||
         state.Aim.AimPoint.y != before.y;
}

}  // namespace

bool RoutePad(GameState& state, int slot, int pads, const PadReading& pad, float seconds) {
  const TControls& c = state.Controls;
  if (state.InputRefused) return false;
  if (pad.Pressed & platform::kPadStart) {
    // A ball held by the mouse is let go of first: its release would come to the level-select screen.
    if (!c.MenuImageVisible && c.AreaImageEnabled && state.Aim.SelectedBall != -1 && !KeyAiming(state.Aim))
      CancelAim(state);
    MenuOrContinue(state);
    return true;
  }
  // The level-select screen takes precedence over the result screen when both flags are set.
  if (c.MenuImageVisible) return LevelMenuPad(state, pad);
  if (c.StatImageVisible) {
    // On the result screen, only A counts, and only while the screen is enabled.
    if (!(pad.Pressed & platform::kPadA) || !c.StatImageEnabled) return false;
    StatImageMouseDown(state);
    return true;
  }
  if (!c.AreaImageEnabled || !PadPlaysTurn(state.Players, state.Match, slot, pads)) return false;
  return TablePad(state, pad, seconds);
}
