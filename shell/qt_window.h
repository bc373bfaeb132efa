// The window side of the game's window interface: the view's pictures, plus the real timers, the
// sound player and the event loop. Each timer runs its game event (FireTimer), then after_event (the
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

  bool PlayWave(const char* name, float loudness) override;
  bool SetMusic(MusicChange change) override;
  void PlayContactSound(const char* name, float loudness, TContactMix mix) override {
    Sound.PlayContact(name, loudness * mix.Level, mix.Voices);
  }
  void StartTimer(GameTimer timer) override;
  void StopTimer(GameTimer timer) override;
  bool TimerEnabled(GameTimer timer) const override;
  void ProcessPendingEvents() override;

  platform::Timer& TimerOf(GameTimer timer) { return *timers_[int(timer)]; }
  platform::SoundPlayer Sound;
  platform::MusicPlayer Music;  // the menu music, "sndMenu.mid"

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
  friend void OpenMenuMusic(TQtWindow&, GameState&, const std::string&);
  friend void LoadMenuMusic(TQtWindow&, GameState&);

  platform::Timer* timers_[kGameTimerCount] = {&DrawTimer, &AnalyzTimer, &InHoleTimer, &BlinkTimer};
  bool music_started_ = false;  // the music has played once
  // Until the piece is loaded, pauses and resumes only say whether it should play once it is.
  std::string music_path_;
  bool music_loaded_ = false;
  bool music_wanted_ = false;
  std::string data_folder_;
};

// Opens the menu music from the folder: "sndMenu.mid". Loading the piece (and the synthesizer's
// sound bank) takes a noticeable moment, so it waits for LoadMenuMusic, which the window calls once
// its first picture is painted; until then the music only notes whether it should play.
void OpenMenuMusic(TQtWindow& window, GameState& state, const std::string& folder);

// Loads the piece and plays it if a resume came before; when it cannot be opened or first played
// the music is switched off for the run (MenuMedia disabled), silently.
void LoadMenuMusic(TQtWindow& window, GameState& state);
