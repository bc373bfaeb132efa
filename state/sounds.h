// The only ways the game makes a sound, all governed by the "Sounds" switch: a wave sound, a contact
// sound, and the menu music's pause and resume.
#pragma once

#include "state/game_state.h"

// Plays the built-in wave `name` at `loudness` (0 to 1, 1 its own level) when sounds are on;
// returns whether it started. A sound that cannot be played switches sounds off for the rest of the
// run and hides the switch.
bool PlayWave(GameState& state, const char* name, float loudness = 1.0f);

// Plays the built-in contact sound `name` at `loudness` (0 to 1), mixed as `mix` says, when sounds
// are on.
void PlayContactSound(GameState& state, const char* name, float loudness, TContactMix mix);

// Pauses or resumes the music; nothing while MenuMedia is disabled or sounds are off.
// Music that cannot be played when first started disables MenuMedia for the rest of the run.
void SetMusic(GameState& state, MusicChange change);
