#include "match/timer_events.h"

#include "match/turn_flow.h"

void InHoleTimerTimer(GameState& state) {
  state.Window->RemoveInHolePictures(state.Table);
  state.Window->StopTimer(GameTimer::InHole);
}

void BlinkTimerTimer(GameState& state) { state.Window->BlinkLevelButton(state); }

void FireTimer(GameState& state, GameTimer timer) {
  switch (timer) {
    case GameTimer::Draw:
      DrawTimerTimer(state);
      return;
    case GameTimer::Analyz:
      AnalyzTimerTimer(state);
      return;
    case GameTimer::InHole:
      InHoleTimerTimer(state);
      return;
    case GameTimer::Blink:
      BlinkTimerTimer(state);
      return;
  }
}
