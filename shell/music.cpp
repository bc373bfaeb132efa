#include "shell/music.h"

// There is no music player yet: the game runs as it does when the piece cannot be opened.
void OpenMenuMusic(GameState& state) { state.Controls.MenuMediaEnabled = false; }

void SetMusic(GameState& state, bool /*pause*/) {
  if (!state.Controls.MenuMediaEnabled || !state.Controls.MSoundChecked) return;
}
