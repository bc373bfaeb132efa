// The quiet sound-and-timer side of a window, over any picture side: sounds and music recorded
// instead of played, timers that only keep their flags (whoever drives the game fires them),
// pending events counted (and whatever the driver queues for them run there) and the last outcome
// shown noted. Headless play puts it over no pictures at all (TNullPictures, for play at full
// speed); the tests and the manual's pictures put it over the view's real pictures.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "state/window.h"

template <class PictureSide>
class TQuietWindow : public PictureSide {
  static_assert(std::is_base_of_v<TWindow, PictureSide>, "a picture side of the window interface");

 public:
  // Room for a long game's contact sounds, so that recording them allocates nothing while a test
  // counts the game's allocations. A window that draws nothing serves long runs (the soak): it only
  // counts them.
  TQuietWindow() {
    if (kKeepsContactSounds) ContactSounds.reserve(4096);
  }

  bool PlayWave(const char* name, float loudness) override {
    if (!SoundAvailable) return false;
    Played.emplace_back(name);
    WaveLoudness.push_back(loudness);
    return true;
  }
  bool SetMusic(MusicChange change) override {
    Music.emplace_back(change == MusicChange::Pause ? "pause" : "resume");
    return MusicAvailable;
  }
  void PlayContactSound(const char* name, float loudness, TContactMix mix) override {
    if (!SoundAvailable) return;
    ++ContactSoundCount;
    if (kKeepsContactSounds) ContactSounds.push_back({name, loudness, mix});
  }
  void StartTimer(GameTimer t) override {
    if (!enabled_[int(t)]) ++TimerStarts[int(t)];
    enabled_[int(t)] = true;
  }
  void StopTimer(GameTimer t) override { enabled_[int(t)] = false; }
  bool TimerEnabled(GameTimer t) const override { return enabled_[int(t)]; }
  void ProcessPendingEvents() override {
    ++PendingEventCalls;
    if (DuringPendingEvents) DuringPendingEvents();
  }
  void DrawResult(const TMatch& match, const TZoneColors& colors, ::Outcome outcome) override {
    Outcome = outcome;
    PictureSide::DrawResult(match, colors, outcome);
  }

  std::vector<std::string> Played;        // every wave asked for that started, in order
  std::vector<float> WaveLoudness;        // the loudness of each of them
  std::vector<std::string> Music;         // "pause" / "resume", in order
  bool SoundAvailable = true;             // false: every wave is refused, as with no sound device
  bool MusicAvailable = true;             // false: the music refuses to play
  int TimerStarts[kGameTimerCount] = {};  // starts of a stopped timer, by timer
  int PendingEventCalls = 0;
  struct ContactSound {
    std::string Name;
    float Loudness;
    TContactMix Mix;
  };
  std::vector<ContactSound> ContactSounds;  // every contact sound asked for, in order
  long ContactSoundCount = 0;
  int Outcome = -1;  // the outcome of the last result shown, or -1
  // Runs each time the game lets the window handle waiting events, as queued input would run there.
  std::function<void()> DuringPendingEvents;

 private:
  static constexpr bool kKeepsContactSounds = !std::is_same_v<PictureSide, TNullPictures>;
  bool enabled_[kGameTimerCount] = {};
};
