/*
 * Sends wave sounds, contact sounds and music changes to the window, but only while the Sounds
 * switch is checked and visible (music needs MenuMedia enabled). A wave or music change the window
 * refuses turns its switch off for the run.
 */
#include "state/sounds.h"

bool PlayWave(GameState& state, const char* name, float loudness) {
  TControls& c = state.Controls;
  if (!c.MSoundVisible || !c.MSoundChecked) return false;
  if (!state.Window->PlayWave(name, loudness)) {
    // Clearing MSoundChecked also silences later contact sounds and music.
    c.MSoundChecked = false;
    c.MSoundVisible = false;
    return false;
  }
  return true;
}

void PlayContactSound(GameState& state, const char* name, float loudness, TContactMix mix) {
  const TControls& c = state.Controls;
  if (c.MSoundVisible && c.MSoundChecked) state.Window->PlayContactSound(name, loudness, mix);
}

void SetMusic(GameState& state, MusicChange change) {
  if (!state.Controls.MenuMediaEnabled || !state.Controls.MSoundChecked) return;
  // Music that cannot be played at its first start is dropped for the run, silently.
  if (!state.Window->SetMusic(change)) state.Controls.MenuMediaEnabled = false;
}
