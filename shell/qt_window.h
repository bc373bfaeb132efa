// The window side of the game's window interface: the view's pictures, plus the real timers, the
// sound player and the event loop. Each timer's event runs its game handler, then after_event (the
// main window mirrors the controls and repaints).
#pragma once

#include <functional>
#include <string>

#include "platform/music.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "view/view.h"

class TQtWindow : public TView {
 public:
  TQtWindow(GameState& state, std::function<void()> after_event);

  bool PlayWave(const char* name) override;
  bool SetMusic(bool pause) override;
  void StartTimer(GameTimer timer) override;
  void StopTimer(GameTimer timer) override;
  bool TimerEnabled(GameTimer timer) const override;
  void ProcessPendingEvents() override;

  platform::Timer& TimerOf(GameTimer timer) { return *timers_[int(timer)]; }
  platform::SoundPlayer Sound;
  platform::MusicPlayer Music;  // the menu music, "sndMenu.mid"

 private:
  platform::Timer DrawTimer{25};
  platform::Timer AnalyzTimer{1500};
  platform::Timer InHoleTimer{500};
  platform::Timer BlinkTimer{200};
  platform::Timer* timers_[kGameTimerCount] = {&DrawTimer, &AnalyzTimer, &InHoleTimer, &BlinkTimer};
  bool music_started_ = false;  // the music has played once
};

// Opens the menu music from the folder: "sndMenu.mid"; when it cannot be opened the music is
// switched off for the run (MenuMedia disabled), silently.
void OpenMenuMusic(TQtWindow& window, GameState& state, const std::string& folder);
