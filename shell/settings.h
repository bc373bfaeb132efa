// The settings store: the stored progress, difficulty and sound switch as texts in the user's
// settings (the registry on Windows, an XDG file on Linux) under "Quillfen\Tarnwick". The rules of
// what they mean live in match/progress.h.
#pragma once

#include "match/progress.h"
#include "state/game_state.h"

TSettings ReadStoredSettings();
void WriteSettings(const GameState& state);
