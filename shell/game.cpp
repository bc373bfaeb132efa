#include "shell/game.h"

#include "match/turn_flow.h"
#include "physics/holes_bumpers.h"
#include "physics/tick.h"

void DrawTimerTimer(GameState& state) {
  AdvanceTable(state);
  ShotFinished(state);
}

void InstallTimerHandlers(GameState& state) {
  state.DrawTimer.SetHandler([&state] { DrawTimerTimer(state); });
  state.InHoleTimer.SetHandler([&state] { InHoleTimerTimer(state); });
}
