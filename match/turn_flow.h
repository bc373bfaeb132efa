// The referee of a level: ShotFinished ends every simulation tick.
#pragma once

#include "shell/game_state.h"

// Draws every ball; once every ball rests, stops DrawTimer and judges what happened.
void ShotFinished(GameState& state);
