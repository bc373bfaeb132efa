// Start-up steps of the main window that are not window making.
#pragma once

#include "shell/qt_window.h"
#include "state/game_state.h"

constexpr int kMinDesktopWidth = 800;

// Raises "The minimal resolution for game - 800 x 600" when the desktop is narrower than 800
// pixels; only the width counts.
void CheckDesktopWidth(int width);

// The game's start-up once the splash window is up: walls, the music, the stored settings, the
// level-select screen, then the zone data files.
void BuildGame(TQtWindow& window, GameState& state);
