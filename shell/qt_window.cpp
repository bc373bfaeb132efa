#include "shell/qt_window.h"

#include "match/timer_events.h"
#include "platform/app.h"
#include "platform/data_folder.h"
#include "state/sounds.h"
#include "table/zones.h"

TQtWindow::TQtWindow(GameState& state, std::function<void()> after_event) {
  for (int t = 0; t < kGameTimerCount; ++t) {
    timers_[t]->SetHandler([&state, t, after_event] {
      FireTimer(state, GameTimer(t));
      if (after_event) after_event();
    });
  }
}

bool TQtWindow::PlayWave(const char* name, float loudness) { return Sound.Play(name, loudness); }

bool TQtWindow::SetMusic(MusicChange change) {
  if (!music_loaded_) {
    music_wanted_ = change == MusicChange::Resume;
    return true;
  }
  if (change == MusicChange::Pause) {
    Music.Pause();
    return true;
  }
  // A resume goes on where the music paused, or plays the piece from the start when it never
  // started or has ended. Only a failure of the first start counts; later ones go unreported.
  const bool playing = Music.Resume();
  if (playing) music_started_ = true;
  return playing || music_started_;
}

void TQtWindow::StartTimer(GameTimer t) { TimerOf(t).SetEnabled(true); }
void TQtWindow::StopTimer(GameTimer t) { TimerOf(t).SetEnabled(false); }
bool TQtWindow::TimerEnabled(GameTimer t) const { return timers_[int(t)]->Enabled(); }
void TQtWindow::ProcessPendingEvents() { platform::ProcessPendingEvents(); }

// The first zone file marks the data folder; the rest, the music and the manual are taken from there.
void TQtWindow::LocateDataFolder() {
  data_folder_ = platform::FindDataFolder(platform::DataFolderCandidates(), ZoneFileName(1));
}

void OpenMenuMusic(TQtWindow& window, GameState& /*state*/, const std::string& folder) {
  window.music_path_ = platform::PathIn(folder, "sndMenu.mid");
}

void LoadMenuMusic(TQtWindow& window, GameState& state) {
  if (window.music_loaded_ || !state.Controls.MenuMediaEnabled) return;
  window.music_loaded_ = true;
  if (!window.Music.Open(window.music_path_)) {
    state.Controls.MenuMediaEnabled = false;
    return;
  }
  if (window.music_wanted_) SetMusic(state, MusicChange::Resume);
}
