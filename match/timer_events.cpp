#include "match/timer_events.h"

#include "match/turn_flow.h"

void InHoleTimerTimer(GameState& state) {
  TWindow& w = *state.Window;
  // A hint asked for while the in-hole pictures still showed lies over them, and the aim over it:
  // they are taken off first, in the reverse order of drawing, and put back after, so that taking
  // them off later gives back the table without the pictures.
  const bool hint = state.Hint.Shown;
  const bool aim = hint && state.Aim.SelectedBall != -1;
  if (aim) {
    w.EraseAimLine();
    w.EraseSelectionMark(state.Table, state.Aim);
  }
  if (hint) w.EraseHint();
  w.RemoveInHolePictures(state.Table);
  if (hint) w.DrawHint(state.Table, state.Hint, state.Colors);
  if (aim) {
    w.DrawSelectionMark(state.Table, state.Aim, state.Colors);
    w.DrawAimLine(state.Table, state.Aim, state.Colors);
  }
  w.StopTimer(GameTimer::InHole);
}

void BlinkTimerTimer(GameState& state) {
  state.Window->BlinkLevelButton(state.LevelSelect, state.Match.CurLevel);
}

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
