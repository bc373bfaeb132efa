// The settings store: the stored progress, difficulty and sound switch as texts in the user's
// settings (the registry on Windows, an XDG file on Linux) under "Quillfen\Tarnwick". The rules of
// what they mean live in match/progress.h.
#pragma once

#include <string>

#include "match/progress.h"
#include "state/game_state.h"

TSettings ReadStoredSettings();

// The main window as it was left, under keys of their own beside the stored values: its size while
// neither maximized nor full screen (0 when none was stored), and whether it was either.
struct TWindowPlacement {
  int Width = 0;
  int Height = 0;
  bool Maximized = false;
  bool FullScreen = false;
};
TWindowPlacement ReadWindowPlacement();
// Written to the store that WriteSettings then saves.
void WriteWindowPlacement(const TWindowPlacement& placement);

// Returns false when the store could not be written, with the store's file (or registry key) in
// *where.
bool WriteSettings(const GameState& state, std::string* where = nullptr);
