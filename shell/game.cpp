#include "shell/game.h"

#include "match/turn_flow.h"
#include "physics/holes_bumpers.h"
#include "physics/tick.h"
#include "shell/level_menu.h"

void DrawTimerTimer(GameState& state) {
  AdvanceTable(state);
  ShotFinished(state);
}

void InstallTimerHandlers(GameState& state, std::function<void()> after_event) {
  auto wrap = [&state, after_event](void (*handler)(GameState&)) {
    return [&state, after_event, handler] {
      handler(state);
      if (after_event) after_event();
    };
  };
  state.DrawTimer.SetHandler(wrap(DrawTimerTimer));
  state.InHoleTimer.SetHandler(wrap(InHoleTimerTimer));
  state.BlinkTimer.SetHandler(wrap(BlinkTimerTimer));
}

void RouteMouseDown(GameState& /*state*/, GameButton /*button*/, int /*x*/, int /*y*/) {}

void RouteMouseMove(GameState& /*state*/, int /*x*/, int /*y*/) {}

void RouteMouseUp(GameState& /*state*/, GameButton /*button*/) {}
