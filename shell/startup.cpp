/*
 * Checks the desktop's width and runs the game's start-up steps in a fixed order.
 */
#include "shell/startup.h"

#include <QCoreApplication>

#include "match/game_setup.h"
#include "platform/error.h"
#include "shell/qt_window.h"
#include "shell/settings.h"

void CheckDesktopWidth(int width) {
  if (width < kMinDesktopWidth)
    throw platform::Exception(QCoreApplication::translate("Startup", kNarrowDesktopMessage).toStdString());
}

void BuildGame(TQtWindow& window, GameState& state) {
  // Comes first because the music and zone files below are read from window.DataFolder().
  window.LocateDataFolder();
  InitGame(state);
  OpenMenuMusic(window, state, window.DataFolder());
  ApplySettings(state, ReadStoredSettings());
  ShowStartScreen(state);
  LoadZoneFiles(window, state.Zones, window.DataFolder());
}
