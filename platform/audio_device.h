// The one sound output the wave sounds and the music share. It is opened when the first player
// needs it and closed when the last player that opened it is gone, so a player made later (or a
// test) gets a freshly opened device that follows the environment of that moment.
#pragma once

namespace platform {

// The output format the device is opened with, whatever the hardware does: signed 16-bit samples
// in the machine's byte order, two interleaved channels.
constexpr int kAudioFrequency = 44100;
constexpr int kAudioChannels = 2;

// Mixer channels: the first is reserved for the wave sounds, the rest form the contact sounds' group.
constexpr int kReservedChannels = 1;
constexpr int kContactChannels = 7;
constexpr int kContactGroup = 1;

// A player's claim on the shared device.
class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice() { Close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the device for this claim, or joins the claims that already have it. False when there is
  // no usable device; that is found out within milliseconds, never by waiting.
  bool Open();
  bool IsOpen() const { return open_; }
  // Drops this claim; the last one closes the device.
  void Close();

 private:
  bool open_ = false;
};

}  // namespace platform
