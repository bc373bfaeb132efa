// Start-up steps of the main window that are not window making.
#pragma once

#include <QtGlobal>

#include "shell/qt_window.h"
#include "state/game_state.h"

class TQtWindow;

constexpr int kMinDesktopWidth = 800;
// No-break spaces keep "800 x 600" on one line wherever the message box wraps the text.
inline constexpr char kNarrowDesktopMessage[] =
    QT_TRANSLATE_NOOP("Startup",
                      "The minimal resolution for game - 800\u00a0x\u00a0"
                      "600");

// Raises "The minimal resolution for game - 800 x 600" (its spaces inside "800 x 600" no-break
// ones), in the player's language, when the desktop is narrower than 800 pixels; only the width
// counts.
void CheckDesktopWidth(int width);

// The game's start-up once the splash window is up: the data folder, walls, the music, the stored
// settings, the level-select screen, then the zone data files.
void BuildGame(TQtWindow& window, GameState& state);
