#include "shell/music.h"

// There is no music player yet: the game runs as it does when the piece cannot be opened.
void OpenMenuMusic(GameState& state) { state.Controls.MenuMediaEnabled = false; }

void SetMusic(GameState& state, bool /*pause*/) {
  if (!state.Controls.MenuMediaEnabled || !state.Controls.MSoundChecked) return;
}

void MSoundClick(GameState& state) {
  TControls& c = state.Controls;
  if (c.MSoundChecked) SetMusic(state, true);
  c.MSoundChecked = !c.MSoundChecked;
  if (c.MSoundChecked && c.MenuImageVisible) SetMusic(state, false);
}
