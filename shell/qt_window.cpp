#include "shell/qt_window.h"

#include "match/turn_flow.h"
#include "platform/app.h"

TQtWindow::TQtWindow(GameState& state, std::function<void()> after_event) {
  auto wrap = [after_event](std::function<void()> handler) {
    return [handler, after_event] {
      handler();
      if (after_event) after_event();
    };
  };
  DrawTimer.SetHandler(wrap([&state] { DrawTimerTimer(state); }));
  AnalyzTimer.SetHandler(wrap([&state] { AnalyzTimerTimer(state); }));
  InHoleTimer.SetHandler(wrap([this, &state] { InHoleTimerTimer(*this, state); }));
  BlinkTimer.SetHandler(wrap([this, &state] { BlinkTimerTimer(*this, state); }));
}

bool TQtWindow::PlayWave(const char* name) { return Sound.Play(name); }

bool TQtWindow::SetMusic(bool pause) {
  if (pause) {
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

void OpenMenuMusic(TQtWindow& window, GameState& state, const std::string& folder) {
  const std::string path = folder.empty() ? "sndMenu.mid" : folder + "/sndMenu.mid";
  if (!window.Music.Open(path)) state.Controls.MenuMediaEnabled = false;
}
