// The settings store: the stored progress, difficulty and sound switch as texts in the user's
// settings (the registry on Windows, an XDG file on Linux) under "Quillfen\Tarnwick". The rules of
// what they mean live in match/progress.h.
#pragma once

#include <string>

#include "match/progress.h"
#include "state/game_state.h"

TSettings ReadStoredSettings();
// Returns false when the store could not be written, with the store's file (or registry key) in
// *where.
bool WriteSettings(const GameState& state, std::string* where = nullptr);
