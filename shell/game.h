// The game's timer events, wired to the operations of the subsystems. The window owns a GameState
// and installs these once; tests call them directly.
#pragma once

#include "shell/game_state.h"

// One simulation tick: erase, 7 substeps, then ShotFinished.
void DrawTimerTimer(GameState& state);

// Sets the handlers of the record's timers.
void InstallTimerHandlers(GameState& state);
