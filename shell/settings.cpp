#include "shell/settings.h"

#include "shell/level_menu.h"

// Settings are not stored yet: every run starts as a first run (Normal, sounds on, level 0).
void ReadSettings(GameState& state) {
  state.Controls.MSoundChecked = true;
  state.Difficulty = 1 - 1;  // ShowLevelMenu advances it to the stored value
  ShowLevelMenu(state);
}

void WriteSettings(GameState& /*state*/) {}

int HighestUnlockedLevel(const GameState& /*state*/) { return 0; }
