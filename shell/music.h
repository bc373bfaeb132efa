// The menu music: a MIDI piece beside the program, played while the level-select screen is up.
#pragma once

#include "shell/game_state.h"

// Opens "sndMenu.mid" and starts it when sounds are on; on failure the music is switched off for
// the run (MenuMedia disabled), silently.
void OpenMenuMusic(GameState& state);

// Pauses (true) or resumes (false) the music; nothing while MenuMedia is disabled or sounds are off.
void SetMusic(GameState& state, bool pause);

// "Sounds" clicked: switching off silences the music; switching on resumes it only on the
// level-select screen.
void MSoundClick(GameState& state);
