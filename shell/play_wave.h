// The one way the game makes a wave sound, governed by the "Sounds" switch.
#pragma once

#include "shell/game_state.h"

// Plays the built-in wave `name` when sounds are on; returns whether it started. A sound that
// cannot be played switches sounds off for the rest of the run and hides the switch.
bool PlayWave(GameState& state, const char* name);
