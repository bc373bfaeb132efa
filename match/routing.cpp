/*
 * Hands each mouse event, key and menu click to the screen on top, checked in a fixed order: the
 * level-select picture, then the result picture, then the table. Every entry point returns at once
 * while state.InputRefused is set. Escape goes through EscapeKeyDown, which may let go of an aimed
 * ball instead of choosing a menu item. The unnamed helpers turn keys into focus moves on the
 * level-select screen or aiming actions on the table.
 */
#include "match/routing.h"

#include "input/key_aim.h"
#include "input/persons.h"
#include "match/level_menu.h"
#include "match/players_option.h"
#include "match/result_screen.h"
#include "match/turn_flow.h"

namespace {

void LevelMenuKey(GameState& state, GameKey key) {
  switch (key) {
    case GameKey::Left:
      return MoveLevelFocus(state, FocusMove::Left);
    case GameKey::Right:
      return MoveLevelFocus(state, FocusMove::Right);
    case GameKey::Up:
      return MoveLevelFocus(state, FocusMove::Up);
    case GameKey::Down:
      return MoveLevelFocus(state, FocusMove::Down);
    case GameKey::Enter:
      return StartFocusedLevel(state);
    case GameKey::D:
      return ShowLevelMenu(state);
    default:
      return;
  }
}

// Shift chooses the fine turn and pull steps. Tab with Shift and BackTab both step one ball back,
// so either way the keyboard reports Shift+Tab works.
void TableKey(GameState& state, GameKey key, bool shift) {
  const float turn = shift ? kFineTurnStep : kTurnStep;
  const float pull = shift ? kFinePullStep : kPullStep;
  switch (key) {
    case GameKey::Tab:
      return StepBall(state, shift ? -1 : 1);
    case GameKey::BackTab:
      return StepBall(state, -1);
    case GameKey::Left:
      return TurnAim(state, -turn);
    case GameKey::Right:
      return TurnAim(state, turn);
    case GameKey::Up:
      return ChangePull(state, pull);
    case GameKey::Down:
      return ChangePull(state, -pull);
    case GameKey::Enter:
    case GameKey::Space:
      return ShootKeyAim(state);
    default:
      return;
  }
}

}  // namespace

void RouteMouseDown(GameState& state, MouseButton button, int x, int y) {
  const TControls& c = state.Controls;
  if (state.InputRefused) return;
  if (c.MenuImageVisible) {
    MenuImageMouseDown(state, x, y);
    return;
  }
  // The result picture takes only presses inside kStatImageRect. While it is disabled (the last
  // level won), such a press is swallowed instead of reaching the table; presses outside it fall
  // through to the table.
  if (c.StatImageVisible && OnStatImage(x, y)) {
    if (c.StatImageEnabled) StatImageMouseDown(state);
    return;
  }
  if (c.AreaImageEnabled) AreaImageMouseDown(state, button, x, y);
}

void RouteMouseMove(GameState& state, int x, int y) {
  const TControls& c = state.Controls;
  if (state.InputRefused) return;
  if (c.MenuImageVisible) {
    MenuImageMouseMove(state, x, y);
    return;
  }
  if (c.AreaImageEnabled) AreaImageMouseMove(state, x, y);
}

void RouteMouseUp(GameState& state, MouseButton button) {
  if (state.InputRefused) return;
  // A release has no result-picture check: it reaches the table whenever the table takes input and
  // the level-select picture is hidden.
  if (state.Controls.AreaImageEnabled && !state.Controls.MenuImageVisible) AreaImageMouseUp(state, button);
}

void RouteMenuClick(GameState& state, void (*click)(GameState&)) {
  if (!state.InputRefused) click(state);
}

void KeyDown(GameState& state, GameKey key, bool shift) {
  const TControls& c = state.Controls;
  if (state.InputRefused) return;
  if (key == GameKey::Escape) {
    EscapeKeyDown(state);
  } else if (c.MenuImageVisible) {
    LevelMenuKey(state, key);
  } else if (c.StatImageVisible) {
    // On the result screen only Enter acts, and only while the picture takes clicks; every other
    // key is ignored.
    if (key == GameKey::Enter && c.StatImageEnabled) StatImageMouseDown(state);
  } else if (c.AreaImageEnabled) {
    TableKey(state, key, shift);
  }
}

void MenuOrContinue(GameState& state) {
  const TControls& c = state.Controls;
  if (state.InputRefused) return;
  if (c.MenuImageVisible) {
    if (c.MContinueEnabled) MContinueClick(state);
  } else if (c.MMenuEnabled) {
    MMenuClick(state);
  }
}

void EscapeKeyDown(GameState& state) {
  const TControls& c = state.Controls;
  if (state.InputRefused) return;
  // A ball the user is aiming is let go of, as a right press lets it go; that is all this press does.
  if (!c.MenuImageVisible && c.MMenuEnabled && c.AreaImageEnabled &&
      IsPerson(state.Players, state.Match, state.Match.TeamToShoot) && state.Aim.SelectedBall != -1) {
    // The release reuses the right-button press path at the current aim point, so Escape and a
    // right click let go of the ball the same way.
    AreaImageMouseDown(state, MouseButton::Right, int(state.Aim.AimPoint.x), int(state.Aim.AimPoint.y));
    return;
  }
  MenuOrContinue(state);
}
