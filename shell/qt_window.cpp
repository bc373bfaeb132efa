#include "shell/qt_window.h"

#include "match/turn_flow.h"
#include "platform/app.h"
#include "platform/data_folder.h"
#include "table/zones.h"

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

// There is no music player yet: the game runs as it does when the piece cannot be opened.
void TQtWindow::SetMusic(bool /*pause*/) {}

void TQtWindow::StartTimer(GameTimer t) { TimerOf(t).SetEnabled(true); }
void TQtWindow::StopTimer(GameTimer t) { TimerOf(t).SetEnabled(false); }
bool TQtWindow::TimerEnabled(GameTimer t) const { return timers_[int(t)]->Enabled(); }
void TQtWindow::ProcessPendingEvents() { platform::ProcessPendingEvents(); }

// The first zone file marks the data folder; the rest, the music and the manual are taken from there.
void TQtWindow::LocateDataFolder() {
  data_folder_ = platform::FindDataFolder(platform::DataFolderCandidates(), ZoneFileName(1));
}

void OpenMenuMusic(GameState& state) { state.Controls.MenuMediaEnabled = false; }
