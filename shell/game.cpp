/*
 * Connects the game state's timers and shell hooks to the subsystems' handlers, and passes mouse
 * events to whichever picture is on top.
 */
#include "shell/game.h"

#include "input/aiming.h"
#include "match/result_screen.h"
#include "match/turn_flow.h"
#include "opponent/plan.h"
#include "physics/holes_bumpers.h"
#include "physics/tick.h"
#include "shell/level_menu.h"
#include "shell/settings.h"
#include "table/table_objects.h"

void DrawTimerTimer(GameState& state) {
  AdvanceTable(state);
  ShotFinished(state);
}

void InstallTimerHandlers(GameState& state, std::function<void()> after_event) {
  // The handlers capture the state by reference, so it must outlive its timers; the main window
  // stops them in its destructor. An empty after_event is skipped.
  auto wrap = [&state, after_event](void (*handler)(GameState&)) {
    return [&state, after_event, handler] {
      handler(state);
      if (after_event) after_event();
    };
  };
  state.DrawTimer.SetHandler(wrap(DrawTimerTimer));
  state.InHoleTimer.SetHandler(wrap(InHoleTimerTimer));
  state.BlinkTimer.SetHandler(wrap(BlinkTimerTimer));
  state.AnalyzTimer.SetHandler(wrap(AnalyzTimerTimer));
  state.Hooks.RedrawLevelMenu = RedrawLevelMenu;
  state.Hooks.HighestUnlockedLevel = HighestUnlockedLevel;
  state.Hooks.UnlockNextLevel = UnlockNextLevel;
}

namespace {

bool OnStatImage(int x, int y) {
  return x >= kStatImageLeft && x < kStatImageLeft + kStatImageWidth && y >= kStatImageTop &&
         y < kStatImageTop + kStatImageHeight;
}

}  // namespace

void RouteMouseDown(GameState& s, MouseButton button, int x, int y) {
  const TControls& c = s.Controls;
  if (c.MenuImageVisible) {
    MenuImageMouseDown(s, x, y);
    return;
  }
  // A press over the result picture while it is shown never reaches the table, even when the
  // picture is disabled.
  if (c.StatImageVisible && OnStatImage(x, y)) {
    if (c.StatImageEnabled) StatImageMouseDown(s);
    return;
  }
  if (c.AreaImageEnabled) AreaImageMouseDown(s, button, x, y);
}

void RouteMouseMove(GameState& s, int x, int y) {
  const TControls& c = s.Controls;
  if (c.MenuImageVisible) {
    MenuImageMouseMove(s, x, y);
    return;
  }
  if (c.AreaImageEnabled) AreaImageMouseMove(s, x, y);
}

void RouteMouseUp(GameState& s, MouseButton button) {
  // Releases are not checked against the result picture, so a release over it still goes to the
  // table.
  if (s.Controls.AreaImageEnabled && !s.Controls.MenuImageVisible) AreaImageMouseUp(s, button);
}
