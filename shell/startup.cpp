#include "shell/startup.h"

#include "match/game_setup.h"
#include "platform/error.h"
#include "shell/qt_window.h"
#include "shell/settings.h"

void CheckDesktopWidth(int width) {
  if (width < kMinDesktopWidth) throw platform::Exception("The minimal resolution for game - 800 x 600");
}

void BuildGame(TQtWindow& window, GameState& state) {
  InitGame(state);
  OpenMenuMusic(window, state, "");
  ApplySettings(state, ReadStoredSettings());
  ShowStartScreen(state);
  LoadZoneFiles(window, state);
}
