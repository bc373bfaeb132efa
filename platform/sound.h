// Plays the game's built-in wave sounds by name, asynchronously, one at a time: a new sound cuts
// off the one still playing. Beside them it plays the contact sounds, several at once at the
// loudness asked for, on mixer channels of their own. Everything goes through the mix bus, which
// keeps the sum below full scale. The sounds are complete wave files compiled
// into the program as Qt resources ":/sounds/<name>"; each is decoded once, when first played, and
// kept.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_device.h"

namespace platform {

// The bytes of the complete wave file called `name`; empty when there is none.
using WaveSource = std::function<std::vector<uint8_t>(const std::string& name)>;

class SoundPlayer {
 public:
  // Plays the built-in waves.
  SoundPlayer();
  // Plays the waves the source hands out (tests give their own).
  explicit SoundPlayer(WaveSource source);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Opens the audio device now rather than at the first sound. False when there is none.
  bool Open();

  // Starts the wave `name` at `loudness` (0 to 1, 1 the wave's own level) and returns at once; true
  // when it started. False, without throwing, when the device cannot be opened, the wave is missing
  // or damaged, or the mixer refuses it.
  bool Play(const char* name, float loudness = 1.0f);

  // Starts the contact sound `name` at `loudness` (0 to 1) on a contact channel, never on the wave
  // channel. With `voices` 0, when every contact channel is busy the one that started first makes
  // way; otherwise at most that many contact sounds sound at once and one that finds them all busy
  // is left out. Only while the device is open: a contact sound never tries to open it.
  void PlayContact(const char* name, float loudness, int voices = 0);

 private:
  struct Chunk;
  // Decoded waves by name; a wave that failed to decode is kept as null and not tried again.
  using ChunkMap = std::map<std::string, std::unique_ptr<Chunk>, std::less<>>;

  Chunk* Load(const std::string& name);

  WaveSource source_;
  AudioDevice device_;  // declared before the waves: they are freed first
  ChunkMap chunks_;
};

}  // namespace platform
