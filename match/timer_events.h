// The events of the main window's four timers, written once: the window's real timers and every
// headless driver of the game (tests, soak, benchmarks) fire them through FireTimer. The events
// that draw reach the pictures through the window interface, so a window that draws nothing runs
// the same events at no cost.
#pragma once

#include "state/game_state.h"

// InHoleTimer's event: the in-hole pictures are removed (every hole's square shows the clean
// background again, the balls drawn over it) and the timer stops.
void InHoleTimerTimer(GameState& state);

// BlinkTimer's event: the current level's button shows its other picture.
void BlinkTimerTimer(GameState& state);

// Runs the event of `timer` as the window does when it fires: DrawTimerTimer, AnalyzTimerTimer,
// InHoleTimerTimer or BlinkTimerTimer.
void FireTimer(GameState& state, GameTimer timer);
