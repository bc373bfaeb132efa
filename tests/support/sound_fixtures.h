// Small sound files made by the tests themselves: wave files of a pure tone (8-bit PCM, or MPEG
// layer 3 encoded with LAME inside a wave file) and a short MIDI piece; a reader for the raw output
// of SDL's disk audio driver, and a fixture that sends the sound there.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio_device.h"

namespace testing_support {

using Bytes = std::vector<uint8_t>;

struct Tone {
  int frequency = 22050;  // samples a second
  double seconds = 0.25;
  double pitch = 440;  // Hz
  int level = 100;     // peak distance from the 8-bit midpoint, at most 127
};

// A RIFF wave file of the given chunks, in order: pairs of four-letter id and body.
Bytes RiffWave(const std::vector<std::pair<std::string, Bytes>>& chunks);

// The 16-byte format chunk body of PCM.
Bytes PcmFormat(int channels, int frequency, int bits);

// A mono 8-bit PCM wave of the tone.
Bytes PcmWave(const Tone& tone);

// A mono wave whose data is the tone encoded as MPEG layer 3 at 16 kbit/s, format tag 0x55.
Bytes Mp3Wave(const Tone& tone);
// The raw MP3 frames alone.
Bytes Mp3Frames(const Tone& tone);

// A one-track MIDI file: a piano plays the notes one after another, each `seconds` long.
Bytes MidiPiece(const std::vector<int>& notes, double seconds);

bool WriteFile(const std::string& path, const Bytes& bytes);

// Raw output of the disk driver: signed 16-bit samples, interleaved channels.
class DiskOutput {
 public:
  static constexpr int kFrameBytes = 4;  // two channels of 16 bits

  explicit DiskOutput(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  // Bytes written so far (the driver's own buffering may hold back a few kilobytes).
  int64_t Written() const;
  // Waits until at least `bytes` have been written. The driver runs much faster than real time;
  // the bound only stops a broken device from hanging the test.
  bool WaitFor(int64_t bytes) const;

  // Frames for a span of time at the output rate.
  static constexpr int64_t Frames(double seconds) { return int64_t(seconds * platform::kAudioFrequency); }
  static int64_t Bytes(double seconds) { return Frames(seconds) * kFrameBytes; }

  // Loudest sample, over both channels, in frames [from, to) (read from the file; frames not yet
  // written count as silence).
  int Peak(int64_t from_frame, int64_t to_frame) const;
  // The first and the last frame in [from, to) louder than `threshold`; -1 when there is none.
  std::pair<int64_t, int64_t> Sounding(int64_t from_frame, int64_t to_frame, int threshold) const;
  // Which of the pitches (Hz) sounds loudest on the left channel, every 10 ms from `from_frame` up to
  // `to_frame`, heard over 50 ms: one letter a step, 'a' for the first pitch, '.' for quiet.
  std::string Notes(int64_t from_frame, int64_t to_frame, const std::vector<double>& pitches) const;
  // The left channel's frequency in Hz over frames [from, to), from its zero crossings.
  double Pitch(int64_t from_frame, int64_t to_frame) const;

 private:
  std::vector<int16_t> Read(int64_t from_frame, int64_t to_frame) const;
  std::string path_;
};

// Output quieter than this is silence: the synthesizer leaves a hiss of a unit or two.
constexpr int kSilence = 16;
// How far the output may have run on, beyond the bytes in the file, by the time a call returns: the
// driver's file buffer and the mixing buffers in flight.
constexpr int64_t kLag = DiskOutput::Frames(0.15);

constexpr double Seconds(int64_t frames) { return double(frames) / platform::kAudioFrequency; }

// Every device opened during a test writes to a file of its own, as fast as it can. Positions in
// the output are bytes written, never wall time. The players of a test must be gone by its end, so
// that the next test opens the device anew.
class DiskAudio : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  int64_t Now() const { return out_.Written() / DiskOutput::kFrameBytes; }
  bool WaitUntil(int64_t frame) const { return out_.WaitFor(frame * DiskOutput::kFrameBytes); }

  QTemporaryDir dir_;
  DiskOutput out_{(dir_.path() + "/output.raw").toStdString()};
};

}  // namespace testing_support
