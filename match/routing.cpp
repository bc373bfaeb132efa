#include "match/routing.h"

#include "input/players.h"
#include "match/level_menu.h"
#include "match/result_screen.h"
#include "match/turn_flow.h"

void RouteMouseDown(GameState& state, MouseButton button, int x, int y) {
  const TControls& c = state.Controls;
  if (state.InputRefused) return;
  if (c.MenuImageVisible) {
    MenuImageMouseDown(state, x, y);
    return;
  }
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
  if (state.Controls.AreaImageEnabled && !state.Controls.MenuImageVisible) AreaImageMouseUp(state, button);
}

void RouteMenuClick(GameState& state, void (*click)(GameState&)) {
  if (!state.InputRefused) click(state);
}

void EscapeKeyDown(GameState& state) {
  const TControls& c = state.Controls;
  if (state.InputRefused) return;
  if (c.MenuImageVisible) {
    if (c.MContinueEnabled) MContinueClick(state);
    return;
  }
  if (!c.MMenuEnabled) return;
  // A ball the user is aiming is let go of, as a right press lets it go; that is all this press does.
  if (c.AreaImageEnabled && IsPerson(state, state.Match.TeamToShoot) && state.Aim.SelectedBall != -1) {
    AreaImageMouseDown(state, MouseButton::Right, int(state.Aim.AimPoint.x), int(state.Aim.AimPoint.y));
    return;
  }
  MMenuClick(state);
}
