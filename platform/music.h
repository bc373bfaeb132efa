// Plays one piece of music from a file (the menu's MIDI piece goes through the FluidSynth
// synthesizer and the soundfont the system provides). The piece plays once, never looped, and can be
// paused and resumed.
#pragma once

#include <memory>
#include <string>

#include "platform/audio_device.h"

namespace platform {

class MusicPlayer {
 public:
  MusicPlayer();
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Loads the piece, opening the audio device if it is not open yet; a piece opened before is
  // dropped. False when there is no device or the file cannot be read or played (with no soundfont
  // a MIDI file cannot be played).
  bool Open(const std::string& path);
  bool IsOpen() const;

  // Plays the piece from the start. False when nothing is open or the mixer refuses.
  bool Play();
  // Stops the piece where it is; nothing when it is not playing.
  void Pause();
  // Continues where it was paused. When it cannot (never started, or the piece has ended, paused
  // or not), plays it from the start instead. False when nothing is open or the mixer refuses.
  bool Resume();

 private:
  struct Impl;
  AudioDevice device_;  // declared before the piece: the piece is freed first
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
