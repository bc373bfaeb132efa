/*
 * Builds wave and MIDI files byte by byte and measures what SDL's disk audio driver writes. A tone
 * becomes samples in ToneSamples. Those samples become either 8-bit PCM (PcmWave) or LAME-encoded
 * MP3 frames (Mp3Frames, wrapped by Mp3Wave), and RiffWave assembles the chunks. DiskOutput reads
 * the raw output file by frame: Peak, Sounding, Notes and Pitch all go through Read. DiskAudio
 * points SDL at that file in SetUp and switches the driver back to dummy in TearDown.
 */
#include "tests/support/sound_fixtures.h"

#include <lame/lame.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>

namespace testing_support {

namespace {

// Wave files are little-endian, MIDI files big-endian.
void PutLittle(Bytes& out, uint32_t v, int bytes) {
  // The lowest byte goes first, so Put32 of 0x12345678 appends 78 56 34 12.
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> 8 * i));
}
void PutBig(Bytes& out, uint32_t v, int bytes) {
  // The highest byte goes first, as the MIDI header fields need.
  for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(v >> 8 * i));
}
void Put16(Bytes& out, int v) { PutLittle(out, uint32_t(v), 2); }
void Put32(Bytes& out, uint32_t v) { PutLittle(out, v, 4); }
void PutText(Bytes& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }
void PutBig16(Bytes& out, int v) { PutBig(out, uint32_t(v), 2); }
void PutBig32(Bytes& out, uint32_t v) { PutBig(out, v, 4); }

// A midpoint-centred sine, -1 to 1 times the level.
std::vector<double> ToneSamples(const Tone& tone) {
  // The sample count is truncated: 0.25 s at 22050 gives 5512 samples.
  const int count = int(tone.seconds * tone.frequency);
  std::vector<double> s(size_t(count), 0.0);
  for (int i = 0; i < count; ++i) {
    s[size_t(i)] = tone.level * std::sin(2 * std::numbers::pi * tone.pitch * i / tone.frequency);
  }
  return s;
}

// MIDI numbers are written as variable-length quantities, seven bits a byte, high bytes first.
void PutVarLength(Bytes& out, uint32_t v) {
  // The low seven bits are stored first without the continuation bit; each further group is set
  // with 0x80 and the bytes are reversed. For example, 192 becomes 0x81 0x40, and 0 becomes a
  // single zero byte.
  Bytes rev{uint8_t(v & 0x7f)};
  while (v >>= 7) rev.push_back(uint8_t(0x80 | (v & 0x7f)));
  out.insert(out.end(), rev.rbegin(), rev.rend());
}

}  // namespace

Bytes RiffWave(const std::vector<std::pair<std::string, Bytes>>& chunks) {
  Bytes body;
  PutText(body, "WAVE");
  for (const auto& [id, data] : chunks) {
    PutText(body, id);
    Put32(body, uint32_t(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    // An odd-sized body gets a zero pad byte, which counts in the RIFF size but not in the chunk's
    // own size.
    if (data.size() % 2) body.push_back(0);
  }
  Bytes out;
  PutText(out, "RIFF");
  // The RIFF size covers everything after this field, starting with "WAVE".
  Put32(out, uint32_t(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes PcmFormat(int channels, int frequency, int bits) {
  Bytes f;
  // Format tag 1 marks plain PCM. For mono 8-bit at 22050 Hz, the byte rate is 22050 and the block
  // alignment is 1.
  Put16(f, 1);
  Put16(f, channels);
  Put32(f, uint32_t(frequency));
  Put32(f, uint32_t(frequency * channels * bits / 8));
  Put16(f, channels * bits / 8);
  Put16(f, bits);
  return f;
}

Bytes PcmWave(const Tone& tone) {
  Bytes data;
  // 8-bit PCM is unsigned around 128, so level 100 spans 28 to 228.
  for (double v : ToneSamples(tone)) data.push_back(uint8_t(128 + std::lround(v)));
  return RiffWave({{"fmt ", PcmFormat(1, tone.frequency, 8)}, {"data", data}});
}

Bytes Mp3Frames(const Tone& tone) {
  std::vector<short> pcm;
  // Scaling by 256 lifts the 8-bit level to 16-bit samples: level 100 peaks at 25600.
  for (double v : ToneSamples(tone)) pcm.push_back(short(std::lround(v * 256)));
  lame_global_flags* lame = lame_init();
  lame_set_in_samplerate(lame, tone.frequency);
  lame_set_out_samplerate(lame, tone.frequency);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 16);
  lame_set_bWriteVbrTag(lame, 0);
  Bytes out;
  // If LAME rejects the settings, the result stays empty.
  if (lame_init_params(lame) == 0) {
    out.resize(pcm.size() * 5 / 4 + 7200 * 2);  // LAME's own worst case, and room for the flush
    const int n =
        lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    // The flush writes after the n encoded bytes. Any negative return from either call leaves the
    // output empty.
    const int m = n < 0 ? -1 : lame_encode_flush(lame, out.data() + n, int(out.size()) - n);
    out.resize(n < 0 || m < 0 ? 0 : size_t(n + m));
  }
  lame_close(lame);
  return out;
}

Bytes Mp3Wave(const Tone& tone) {
  // 16 kbit/s is 2000 bytes a second, the same rate given to lame_set_brate.
  const int bytes_per_second = 16000 / 8;
  Bytes f;  // the MPEG layer 3 format record
  Put16(f, 0x55);
  Put16(f, 1);
  Put32(f, uint32_t(tone.frequency));
  Put32(f, bytes_per_second);
  Put16(f, 1);                            // block alignment
  Put16(f, 0);                            // bits per sample
  Put16(f, 12);                           // bytes that follow
  Put16(f, 1);                            // MPEG layer 3 id
  Put32(f, 2);                            // no padding
  // The integer division gives 52 at 22050 Hz.
  Put16(f, 72 * 16000 / tone.frequency);  // frame bytes
  Put16(f, 1);                            // frames a block
  Put16(f, 1393);                         // encoder delay
  const Bytes frames = Mp3Frames(tone);
  Bytes fact;
  // The fact chunk holds the sample count, truncated like ToneSamples: 5512 for the default tone.
  Put32(fact, uint32_t(tone.seconds * tone.frequency));
  return RiffWave({{"fmt ", f}, {"fact", fact}, {"data", frames}});
}

Bytes MidiPiece(const std::vector<int>& notes, double seconds) {
  constexpr int kTicksPerQuarter = 96;  // at the default 120 beats a minute: 0.5 s a quarter
  // At 0.5 s per 96-tick quarter, a 0.25 s note lasts 48 ticks.
  const uint32_t ticks = uint32_t(std::lround(seconds / 0.5 * kTicksPerQuarter));
  Bytes track = {0x00, 0xc0, 0x00};  // piano
  for (int n : notes) {
    // Each note-on (velocity 100) comes at delta 0, right after the previous note's end, and its
    // note-off (velocity 64) follows `ticks` later.
    track.insert(track.end(), {0x00, 0x90, uint8_t(n), 100});
    PutVarLength(track, ticks);
    track.insert(track.end(), {0x80, uint8_t(n), 64});
  }
  // The end-of-track meta event closes the track.
  track.insert(track.end(), {0x00, 0xff, 0x2f, 0x00});
  Bytes out;
  PutText(out, "MThd");
  PutBig32(out, 6);
  PutBig16(out, 0);  // format 0: a single track
  PutBig16(out, 1);
  // This is the division: ticks per quarter note, matching the durations above.
  PutBig16(out, kTicksPerQuarter);
  PutText(out, "MTrk");
  PutBig32(out, uint32_t(track.size()));
  out.insert(out.end(), track.begin(), track.end());
  return out;
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
  QFile f(QString::fromStdString(path));
  // True only when the file opens and every byte is written.
  return f.open(QIODevice::WriteOnly) &&
         f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

// Written is the file's current size on disk, not a count kept here.
int64_t DiskOutput::Written() const { return QFileInfo(QString::fromStdString(path_)).size(); }

bool DiskOutput::WaitFor(int64_t bytes) const {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (Written() < bytes) {
    // The 60-second bound is wall time, checked between yields.
    if (std::chrono::steady_clock::now() > give_up) return false;
    // The driver writes a quarter second of sound in a millisecond: a sleep would overshoot.
    std::this_thread::yield();
  }
  return true;
}

std::vector<int16_t> DiskOutput::Read(int64_t from_frame, int64_t to_frame) const {
  // A negative start is clamped to the first frame.
  from_frame = std::max<int64_t>(from_frame, 0);
  std::vector<int16_t> s;
  QFile f(QString::fromStdString(path_));
  // The result is empty when the span is empty, the file will not open or the seek fails. Frames
  // past the end of the file simply do not come back.
  if (to_frame <= from_frame || !f.open(QIODevice::ReadOnly) || !f.seek(from_frame * kFrameBytes)) return s;
  const QByteArray bytes = f.read((to_frame - from_frame) * kFrameBytes);
  // A trailing odd byte from a short read is dropped.
  s.resize(size_t(bytes.size()) / 2);
  std::memcpy(s.data(), bytes.data(), s.size() * 2);
  return s;
}

int DiskOutput::Peak(int64_t from_frame, int64_t to_frame) const {
  int peak = 0;
  for (int16_t v : Read(from_frame, to_frame)) peak = std::max(peak, std::abs(int(v)));
  return peak;
}

std::string DiskOutput::Notes(int64_t from_frame, int64_t to_frame,
                              const std::vector<double>& pitches) const {
  // Windows of 50 ms start every 10 ms, so they overlap. One letter is written per window that
  // fits wholly inside the frames read, and the result is empty when fewer than `heard` frames
  // were read.
  const int64_t step = Frames(0.01), heard = Frames(0.05);
  constexpr int kQuiet = 200;  // loudest sample of a step's window
  const std::vector<int16_t> s = Read(from_frame, to_frame);
  const int64_t frames = int64_t(s.size()) / platform::kAudioChannels;
  std::string notes;
  for (int64_t at = 0; at + heard <= frames; at += step) {
    int peak = 0;
    for (int64_t i = at; i < at + heard; ++i)
      peak = std::max(peak, std::abs(int(s[size_t(i * platform::kAudioChannels)])));
    char loudest = '.';
    double best = 0;
    // When the window's peak is at most kQuiet, no pitch is tried and the step stays '.'.
    for (size_t p = 0; p < pitches.size() && peak > kQuiet; ++p) {
      // Goertzel's filter: the power of one frequency over the window.
      const double k = 2 * std::cos(2 * std::numbers::pi * pitches[p] / platform::kAudioFrequency);
      double s1 = 0, s2 = 0;
      for (int64_t i = at; i < at + heard; ++i) {
        const double s0 = s[size_t(i * platform::kAudioChannels)] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
      }
      const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
      // The comparison is strict, so on equal power the earlier pitch keeps the letter.
      if (power > best) best = power, loudest = char('a' + p);
    }
    notes += loudest;
  }
  return notes;
}

std::pair<int64_t, int64_t> DiskOutput::Sounding(int64_t from_frame, int64_t to_frame, int threshold) const {
  const std::vector<int16_t> s = Read(from_frame, to_frame);
  int64_t first = -1, last = -1;
  for (size_t i = 0; i < s.size(); ++i) {
    if (std::abs(int(s[i])) <= threshold) continue;
    // The frame number comes from the clamped start plus the sample index divided by the channel
    // count.
    const int64_t frame = std::max<int64_t>(from_frame, 0) + int64_t(i) / platform::kAudioChannels;
    if (first < 0) first = frame;
    last = frame;
  }
  // Both values are -1 when no sample exceeds the threshold.
  return {first, last};
}

double DiskOutput::Pitch(int64_t from_frame, int64_t to_frame) const {
  const std::vector<int16_t> s = Read(from_frame, to_frame);
  int crossings = 0;
  bool above = false;
  for (size_t i = 0; i < s.size(); i += platform::kAudioChannels) {
    // A little hysteresis so that resampling ripple near zero is not counted.
    if (!above && s[i] > 64) above = true, ++crossings;
    if (above && s[i] < -64) above = false, ++crossings;
  }
  const double seconds = double(s.size() / platform::kAudioChannels) / platform::kAudioFrequency;
  // With no frames read, the pitch is 0.
  return seconds > 0 ? crossings / 2.0 / seconds : 0;
}

void DiskAudio::SetUp() {
  // A failed assertion here ends SetUp before the driver variables are set.
  ASSERT_TRUE(dir_.isValid());
  // These variables have to be in place before the test opens a device. A delay of 0 lets the disk
  // driver write without pausing.
  qputenv("SDL_AUDIODRIVER", "disk");
  qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(QString::fromStdString(out_.Path())));
  qputenv("SDL_DISKAUDIODELAY", "0");
}

// Only the driver is reset; the output-file variable keeps the old path.
void DiskAudio::TearDown() { qputenv("SDL_AUDIODRIVER", "dummy"); }

}  // namespace testing_support
