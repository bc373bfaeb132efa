/*
 * Plays a wave only while sounds are shown and on; a failed play switches both off.
 */
#include "shell/play_wave.h"

bool PlayWave(GameState& state, const char* name) {
  TControls& c = state.Controls;
  if (!c.MSoundVisible || !c.MSoundChecked) return false;
  if (!state.Sound.Play(name)) {
    c.MSoundChecked = false;
    c.MSoundVisible = false;
    return false;
  }
  return true;
}
