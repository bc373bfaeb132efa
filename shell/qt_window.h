// The window side of the game's window interface: the view's pictures, plus the real timers, the
// sound player and the event loop. Each timer's event runs its game handler, then after_event (the
// main window mirrors the controls and repaints).
#pragma once

#include <functional>
#include <string>

#include "platform/sound.h"
#include "platform/timer.h"
#include "view/view.h"

class TQtWindow : public TView {
 public:
  TQtWindow(GameState& state, std::function<void()> after_event);

  bool PlayWave(const char* name) override;
  void SetMusic(bool pause) override;
  void StartTimer(GameTimer timer) override;
  void StopTimer(GameTimer timer) override;
  bool TimerEnabled(GameTimer timer) const override;
  void ProcessPendingEvents() override;

  platform::Timer& TimerOf(GameTimer timer) { return *timers_[int(timer)]; }
  platform::SoundPlayer Sound;

  // Looks once, at start-up, for the folder that holds the game's data (zone files, music, manual);
  // raises when no folder does.
  void LocateDataFolder();
  // The folder found at start-up, whatever the current folder is now.
  const std::string& DataFolder() const { return data_folder_; }

 private:
  platform::Timer DrawTimer{25};
  platform::Timer AnalyzTimer{1500};
  platform::Timer InHoleTimer{500};
  platform::Timer BlinkTimer{200};
  platform::Timer* timers_[kGameTimerCount] = {&DrawTimer, &AnalyzTimer, &InHoleTimer, &BlinkTimer};
  std::string data_folder_;
};

// Opens the menu music; on failure the music is switched off for the run (MenuMedia disabled),
// silently.
void OpenMenuMusic(GameState& state);
