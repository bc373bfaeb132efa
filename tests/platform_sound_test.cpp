// The sound back end: wave sounds and music played through the real mixer into SDL's disk driver,
// whose raw output the tests read back. Positions in the output are bytes written, never wall time:
// the driver runs as fast as it can.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>

#include "platform/music.h"
#include "platform/sound.h"
#include "tests/support/sound_fixtures.h"

namespace {

using platform::MusicPlayer;
using platform::SoundPlayer;
using testing_support::Bytes;
using testing_support::DiskAudio;
using testing_support::DiskOutput;
using testing_support::kLag;
using testing_support::kSilence;
using testing_support::Seconds;
using testing_support::Tone;

platform::WaveSource Waves(std::map<std::string, Bytes> waves) {
  return [waves = std::move(waves)](const std::string& name) {
    auto it = waves.find(name);
    return it == waves.end() ? Bytes{} : it->second;
  };
}

// The driver runs hundreds of times faster than real time, so a step that a test means to take while
// something still sounds comes too late when the machine is busy elsewhere. Such a test takes its
// steps again, a bounded number of times, until the output shows they came in time.
constexpr int kAttempts = 20;

// ---- Wave sounds --------------------------------------------------------------------------------
//
// A wave is decoded by its first Play, while the driver runs on: waits count from the position after
// the call, the sound is looked for from the position before it.

struct WaveCase {
  const char* what;
  Bytes wave;
  double seconds;    // how long the tone sounds
  double pitch;      // Hz
  double tolerance;  // of the length, seconds: MP3 frames round the length up
};

TEST_F(DiskAudio, a_wave_sounds_once_for_its_length_at_its_pitch) {
  const WaveCase cases[] = {
      {"8-bit PCM", testing_support::PcmWave({22050, 0.25, 440, 100}), 0.25, 440, 0.005},
      {"8-bit PCM at 11025 Hz", testing_support::PcmWave({11025, 0.4, 300, 60}), 0.4, 300, 0.005},
      {"MP3 inside a wave", testing_support::Mp3Wave({11025, 0.5, 440, 100}), 0.5, 440, 0.1},
  };
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto player = std::make_unique<SoundPlayer>(Waves({{"TONE", c.wave}}));
    ASSERT_TRUE(player->Open());
    const int64_t start = Now();
    ASSERT_TRUE(player->Play("TONE"));
    const int64_t end = Now() + kLag + DiskOutput::Frames(c.seconds + 1.0);
    ASSERT_TRUE(WaitUntil(end));
    player.reset();  // closes the device; the output file is complete up to here

    const auto [first, last] = out_.Sounding(start, end, kSilence);
    ASSERT_GE(first, start) << "nothing came out";
    EXPECT_NEAR(Seconds(last - first), c.seconds, c.tolerance);
    const int64_t quarter = (last - first) / 4;
    EXPECT_NEAR(out_.Pitch(first + quarter, last - quarter), c.pitch, c.pitch * 0.03);
  }
}

TEST_F(DiskAudio, a_new_sound_cuts_off_the_one_still_playing) {
  // Told apart by level: the first is quiet and long, the second loud and short.
  const double short_seconds = 0.2;
  SoundPlayer player(Waves({{"LONG", testing_support::PcmWave({11025, 10.0, 300, 20})},
                            {"SHORT", testing_support::PcmWave({22050, short_seconds, 1200, 100})}}));
  constexpr int kQuietPeak = 20 * 256 + 256;  // the long sound's level on 16 bits, with room for resampling
  ASSERT_TRUE(player.Open());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int64_t start = Now();
    ASSERT_TRUE(player.Play("LONG"));
    ASSERT_TRUE(WaitUntil(Now() + kLag + DiskOutput::Frames(0.3)));
    const int64_t second = Now();
    ASSERT_TRUE(player.Play("SHORT"));
    const int64_t end = Now() + kLag + DiskOutput::Frames(1.0);
    ASSERT_TRUE(WaitUntil(end));

    const auto [loud_first, loud_last] = out_.Sounding(second, end, kQuietPeak);
    ASSERT_GE(loud_first, second) << "the second sound never started";
    if (out_.Peak(loud_first - DiskOutput::Frames(0.05), loud_first) <= kSilence) continue;  // too late

    EXPECT_LE(out_.Peak(start, second), kQuietPeak);
    EXPECT_NEAR(Seconds(loud_last - loud_first), short_seconds, 0.01);
    EXPECT_LE(out_.Peak(loud_last + DiskOutput::Frames(0.01), end), kSilence)
        << "the rest of the first sound played on after the second";
    return;
  }
  FAIL() << "the first sound never sounded up to the second";
}

// ---- Damaged and unusual wave files -------------------------------------------------------------

Bytes WithBytesAt(Bytes b, size_t at, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), b.begin() + ptrdiff_t(at));
  return b;
}
Bytes WithLe32At(const Bytes& b, size_t at, uint32_t v) {
  return WithBytesAt(b, at, {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
}
Bytes Prefix(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + std::min(n, b.size())); }

struct NamedWave {
  const char* what;
  Bytes wave;
};

// Damaged or unplayable: each one must be refused, and must not spoil the player for good sounds.
std::vector<NamedWave> DamagedWaves() {
  using testing_support::PcmFormat;
  using testing_support::RiffWave;
  const Bytes good = testing_support::PcmWave({22050, 0.1, 440, 100});  // fmt at 12, data size at 40
  const Bytes data(2205, 0x80);
  Bytes wrong_align = PcmFormat(1, 22050, 8);
  wrong_align[12] = 7;
  Bytes adpcm = PcmFormat(1, 22050, 8);
  adpcm[0] = 2;
  Bytes mp3_format = Prefix(testing_support::Mp3Wave({11025, 0.1, 440, 100}), 12 + 8 + 30);
  Bytes noise(4000);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = uint8_t(i * 7919 >> 3);
  Bytes mp3_of_noise(mp3_format.begin() + 20, mp3_format.end());
  return {
      {"empty", {}},
      {"only the RIFF id", Prefix(good, 4)},
      {"only the file header", Prefix(good, 12)},
      {"cut inside the format chunk", Prefix(good, 30)},
      {"cut short in the sound data", Prefix(good, good.size() / 2)},
      {"data chunk longer than the file", WithLe32At(good, 40, uint32_t(good.size()))},
      {"data chunk size at its largest", WithLe32At(good, 40, 0xffffffffu)},
      {"format chunk longer than the file", WithLe32At(good, 16, 100000)},
      {"format chunk too short", WithLe32At(good, 16, 8)},
      {"RIFF size beyond the file", WithLe32At(good, 4, uint32_t(good.size()))},
      {"RIFF size smaller than its own type", WithLe32At(good, 4, 2)},
      {"not RIFF",
       [&] {
         Bytes b = good;
         b[3] = 'X';
         return b;
       }()},
      {"not a wave",
       [&] {
         Bytes b = good;
         b[8] = 'A';
         return b;
       }()},
      {"no format chunk", RiffWave({{"data", data}})},
      {"data before the format", RiffWave({{"data", data}, {"fmt ", PcmFormat(1, 22050, 8)}})},
      {"no data chunk", RiffWave({{"fmt ", PcmFormat(1, 22050, 8)}})},
      {"empty data chunk", RiffWave({{"fmt ", PcmFormat(1, 22050, 8)}, {"data", {}}})},
      {"no channels", RiffWave({{"fmt ", PcmFormat(0, 22050, 8)}, {"data", data}})},
      {"24-bit samples", RiffWave({{"fmt ", PcmFormat(1, 22050, 24)}, {"data", data}})},
      {"zero frequency", RiffWave({{"fmt ", PcmFormat(1, 0, 8)}, {"data", data}})},
      {"frame size that does not fit the samples", RiffWave({{"fmt ", wrong_align}, {"data", data}})},
      {"compressed in a format the game does not use", RiffWave({{"fmt ", adpcm}, {"data", data}})},
      {"MP3 format holding no MP3 frames", RiffWave({{"fmt ", mp3_of_noise}, {"data", noise}})},
      {"noise", noise},
  };
}

// Unusual but sound: each one must play.
std::vector<NamedWave> AcceptedWaves() {
  using testing_support::PcmFormat;
  using testing_support::RiffWave;
  const Bytes data8(2205, 0x90);
  Bytes data16(8820);
  for (size_t i = 0; i < data16.size(); ++i) data16[i] = uint8_t(i % 4 < 2 ? 0x00 : 0x40);
  Bytes extended = PcmFormat(1, 22050, 8);
  extended.insert(extended.end(), {0, 0});  // the extended format record with no extra bytes
  Bytes trailing = testing_support::PcmWave({22050, 0.1, 440, 100});
  trailing.insert(trailing.end(), 100, 0xee);
  return {
      {"16-bit stereo", RiffWave({{"fmt ", PcmFormat(2, 44100, 16)}, {"data", data16}})},
      {"odd-sized chunks padded before and between",
       RiffWave(
           {{"LIST", {'a', 'b', 'c'}}, {"fmt ", PcmFormat(1, 22050, 8)}, {"junk", {1}}, {"data", data8}})},
      {"odd-sized sound data", RiffWave({{"fmt ", PcmFormat(1, 22050, 8)}, {"data", Prefix(data8, 2205)}})},
      {"extended format record", RiffWave({{"fmt ", extended}, {"data", data8}})},
      {"bytes after the RIFF chunk", trailing},
  };
}

TEST(SoundFiles, damaged_waves_are_refused_and_good_ones_still_play) {
  std::map<std::string, Bytes> waves{{"GOOD", testing_support::PcmWave({22050, 0.05, 440, 100})}};
  for (const NamedWave& w : DamagedWaves()) waves[w.what] = w.wave;
  SoundPlayer player(Waves(waves));
  for (const NamedWave& w : DamagedWaves()) {
    EXPECT_FALSE(player.Play(w.what)) << w.what;
    EXPECT_FALSE(player.Play(w.what)) << w.what << ", asked again";
    EXPECT_TRUE(player.Play("GOOD")) << "after " << w.what;
  }
  EXPECT_FALSE(player.Play("SND_NONE")) << "a name with no wave";
  EXPECT_FALSE(player.Play(nullptr));
}

TEST(SoundFiles, unusual_but_sound_waves_play) {
  std::map<std::string, Bytes> waves;
  for (const NamedWave& w : AcceptedWaves()) waves[w.what] = w.wave;
  SoundPlayer player(Waves(waves));
  for (const NamedWave& w : AcceptedWaves()) EXPECT_TRUE(player.Play(w.what)) << w.what;
}

TEST(SoundFiles, each_wave_is_read_once_and_kept) {
  std::map<std::string, int> reads;
  const Bytes good = testing_support::PcmWave({22050, 0.05, 440, 100});
  SoundPlayer player([&](const std::string& name) {
    ++reads[name];
    return name == "GOOD" ? good : Bytes{};
  });
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(player.Play("GOOD"));
    EXPECT_FALSE(player.Play("MISSING"));
  }
  EXPECT_EQ(reads, (std::map<std::string, int>{{"GOOD", 1}, {"MISSING", 1}}));
}

TEST(SoundFiles, a_source_that_throws_is_a_refused_sound) {
  SoundPlayer player([](const std::string&) -> Bytes { throw std::runtime_error("unreadable"); });
  EXPECT_FALSE(player.Play("SND_STRIKE"));
}

// ---- No sound device ----------------------------------------------------------------------------

class NoDevice : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("SDL_AUDIODRIVER", "none_such"); }
  void TearDown() override { qputenv("SDL_AUDIODRIVER", "dummy"); }
};

TEST_F(NoDevice, nothing_plays_and_nothing_is_left_half_open) {
  const Bytes good = testing_support::PcmWave({22050, 0.05, 440, 100});
  QTemporaryDir dir;
  const std::string piece = (dir.path() + "/piece.mid").toStdString();
  ASSERT_TRUE(testing_support::WriteFile(piece, testing_support::MidiPiece({60}, 0.25)));
  {
    SoundPlayer sound(Waves({{"GOOD", good}}));
    EXPECT_FALSE(sound.Open());
    EXPECT_FALSE(sound.Play("GOOD"));
    MusicPlayer music;
    EXPECT_FALSE(music.Open(piece));
    EXPECT_FALSE(music.Play());
    EXPECT_FALSE(music.Resume());
  }
  // A device that turns up later is used.
  qputenv("SDL_AUDIODRIVER", "dummy");
  SoundPlayer sound(Waves({{"GOOD", good}}));
  EXPECT_TRUE(sound.Play("GOOD"));
}

// ---- Music --------------------------------------------------------------------------------------
//
// The test piece is four piano notes of a quarter second, C, E, G, B. Whether a stretch of output is
// the piece from its start, in time, is told by which note sounds every 10 ms, against the piece
// played on a fresh player.

const std::vector<int> kPieceNotes = {60, 64, 67, 71};
const std::vector<double> kPiecePitches = {261.63, 329.63, 392.00, 493.88};
// The piece's notes and the loudest part of their fading.
constexpr double kPieceSeconds = 1.5;
// The piece, the synthesizer's tail and a stretch of silence after it.
constexpr double kListen = 6.0;
// Steps whose note differs, as a share of the piece, up to which two outputs are the same music:
// the moments between notes may fall either way.
constexpr double kSameMusic = 0.05;

struct Match {
  int64_t at = -1;  // step of the output where the piece lines up best
  double differing = 1;
};

Match FindPiece(const std::string& piece, const std::string& output) {
  Match best;
  for (size_t at = 0; at + piece.size() <= output.size(); ++at) {
    size_t differ = 0;
    for (size_t i = 0; i < piece.size(); ++i) differ += piece[i] != output[at + i];
    const double share = double(differ) / double(piece.size());
    if (share < best.differing) best = {int64_t(at), share};
  }
  return best;
}

class Music : public DiskAudio {
 protected:
  void SetUp() override {
    DiskAudio::SetUp();
    piece_ = (dir_.path() + "/piece.mid").toStdString();
    ASSERT_TRUE(testing_support::WriteFile(piece_, testing_support::MidiPiece(kPieceNotes, 0.25)));
  }

  // Frames of the output around a call: just before it, just after it returned, and `seconds` later.
  // Opening a piece anew can take a while, in which the driver runs on.
  struct Span {
    int64_t from, returned, to;
  };
  Span Around(const std::function<bool()>& call, double seconds = kListen) {
    const int64_t from = Now();
    EXPECT_TRUE(call());
    const int64_t returned = Now();
    const int64_t to = returned + kLag + DiskOutput::Frames(seconds);
    EXPECT_TRUE(WaitUntil(to));
    return {from, returned, to};
  }

  Span PauseFor(MusicPlayer& music, double seconds) {
    return Around(
        [&] {
          music.Pause();
          return true;
        },
        seconds);
  }

  std::string Notes(int64_t from, int64_t to) const { return out_.Notes(from, to, kPiecePitches); }

  // Whether a piece started just after `from` was still inside its notes at `at` (output that may
  // run on by the lag): its last note ends a second after its start.
  bool InsideNotes(int64_t from, int64_t at) const {
    const auto [first, last] = out_.Sounding(from, at, kSilence);
    return first >= from && at + kLag < first + DiskOutput::Frames(0.9);
  }

  // The notes of the piece played from the start on `music`.
  std::string Reference(MusicPlayer& music) {
    const auto [from, returned, to] = Around([&] { return music.Play(); });
    const auto [first, last] = out_.Sounding(from, to, kSilence);
    EXPECT_GE(first, from) << "the piece never sounded";
    return Notes(first, first + DiskOutput::Frames(kPieceSeconds));
  }

  std::string piece_;
};

TEST_F(Music, the_piece_plays_once_and_stops) {
  MusicPlayer music;
  ASSERT_TRUE(music.Open(piece_));
  const Span play = Around([&] { return music.Play(); });
  const auto [first, last] = out_.Sounding(play.from, play.to, kSilence);
  ASSERT_GE(first, play.from) << "the piece never sounded";
  EXPECT_LT(first, play.returned + kLag) << "it starts at once";
  EXPECT_GT(Seconds(last - first), 1.0) << "four notes of a quarter second";
  EXPECT_LT(Seconds(last - first), 2.5) << "it played on, or again";
}

TEST_F(Music, pause_holds_silence_and_resume_continues_where_it_stopped) {
  MusicPlayer music;
  ASSERT_TRUE(music.Open(piece_));
  const std::string whole = Reference(music);

  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const Span play = Around([&] { return music.Play(); }, 0.4);
    const Span pause = PauseFor(music, 1.0);
    if (!InsideNotes(play.from, pause.returned)) continue;  // paused too late
    const Span resume = Around([&] { return music.Resume(); });
    EXPECT_LE(out_.Peak(pause.returned + kLag, resume.from), kSilence) << "sound while paused";

    // The music before the pause and after it, joined, is the piece once.
    const auto [before_first, before_last] = out_.Sounding(play.from, resume.from, kSilence);
    const auto [after_first, after_last] = out_.Sounding(resume.from, resume.to, kSilence);
    ASSERT_GE(after_first, resume.from) << "the resumed piece never sounded";
    EXPECT_LT(after_first, resume.returned + kLag) << "it sounds again at once";
    // Each step hears 50 ms from its start: the steps of the last 40 ms before the pause hear some of
    // the silence after it too.
    const std::string joined = Notes(before_first, before_last + DiskOutput::Frames(0.04)) +
                               Notes(after_first, after_first + DiskOutput::Frames(kPieceSeconds));
    const Match m = FindPiece(whole, joined);
    EXPECT_TRUE(m.at <= 2 && m.differing < kSameMusic) << "the resumed piece is not the rest of the piece:\n"
                                                       << whole << " the piece\n"
                                                       << joined << " before and after the pause";
    return;
  }
  FAIL() << "never paused inside the notes";
}

TEST_F(Music, starting_again_plays_the_whole_piece_from_the_start_at_once) {
  struct Case {
    const char* what;
    std::function<bool(MusicPlayer&)> before;  // what happened to the piece; false when too late
    bool resume;                               // started again by Resume, else by Play
  };
  // Plays the piece for a while; whether it was still inside its notes when that returned.
  const auto play_for = [this](MusicPlayer& m, double seconds) {
    const Span play = Around([&] { return m.Play(); }, seconds);
    return InsideNotes(play.from, play.to);
  };
  const auto ended = [&](MusicPlayer& m) {
    play_for(m, kListen);
    return true;
  };
  const Case cases[] = {
      {"resume before any play", [](MusicPlayer&) { return true; }, true},
      {"resume after the piece ended", ended, true},
      {"resume after the piece ended while paused",
       [&](MusicPlayer& m) {
         ended(m);
         PauseFor(m, 0.5);
         return true;
       },
       true},
      {"play after the piece ended", ended, false},
      // The synthesizer carries on with the old notes for a moment unless the piece starts afresh.
      {"play while paused",
       [&](MusicPlayer& m) {
         const bool playing = play_for(m, 0.5);
         PauseFor(m, 0.5);
         return playing;
       },
       false},
      {"play while playing", [&](MusicPlayer& m) { return play_for(m, 0.5); }, false},
  };
  MusicPlayer first;
  ASSERT_TRUE(first.Open(piece_));
  const std::string whole = Reference(first);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int attempt = 0;
    auto music = std::make_unique<MusicPlayer>();
    for (; attempt < kAttempts; ++attempt) {
      music = std::make_unique<MusicPlayer>();
      ASSERT_TRUE(music->Open(piece_));
      if (c.before(*music)) break;
    }
    ASSERT_LT(attempt, kAttempts) << "never set the scene in time";
    const Span again = Around([&] { return c.resume ? music->Resume() : music->Play(); });
    const std::string heard = Notes(again.from, again.to);
    const Match m = FindPiece(whole, heard);
    ASSERT_LT(m.differing, kSameMusic) << "not the piece from its start:\n"
                                       << whole << " the piece\n"
                                       << heard << " heard";
    const int64_t piece_start = again.from + m.at * DiskOutput::Frames(0.01);
    EXPECT_LT(piece_start, again.returned + kLag)
        << "the piece started over only " << Seconds(piece_start - again.returned) << " s later:\n"
        << heard << " heard";
    EXPECT_LE(out_.Peak(piece_start + DiskOutput::Frames(kPieceSeconds + 1.0), again.to), kSilence)
        << "it played on, or again";
  }
}

TEST_F(Music, plays_beside_the_wave_sounds_on_the_one_device) {
  MusicPlayer music;
  ASSERT_TRUE(music.Open(piece_));
  const int64_t start = Now();
  ASSERT_TRUE(music.Play());
  {
    SoundPlayer sound(Waves({{"GOOD", testing_support::PcmWave({22050, 0.05, 440, 100})}}));
    ASSERT_TRUE(sound.Play("GOOD"));
  }  // the sound player lets go of the device; the music still holds it
  const int64_t end = Now() + kLag + DiskOutput::Frames(kListen);
  ASSERT_TRUE(WaitUntil(end)) << "the device closed with the sound player";
  const auto [first, last] = out_.Sounding(start, end, kSilence);
  EXPECT_GT(Seconds(last - first), 1.0) << "the music stopped with the sound player";
}

TEST(MusicFiles, what_is_not_music_is_refused) {
  const Bytes good = testing_support::MidiPiece({60, 64}, 0.25);  // header 14 bytes, then one track
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"text", {'n', 'o', 't', 'e', 's', ':', ' ', 'C', ' ', 'E', ' ', 'G'}},
      {"header only", Prefix(good, 14)},
      {"track cut short", Prefix(good, good.size() - 5)},
      {"track longer than the file", WithBytesAt(good, 18, {0x00, 0xff, 0xff, 0xff})},
  };
  QTemporaryDir dir;
  {
    MusicPlayer missing;
    EXPECT_FALSE(missing.Open((dir.path() + "/missing.mid").toStdString()));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (dir.path() + "/piece.mid").toStdString();
    ASSERT_TRUE(testing_support::WriteFile(path, c.file));
    MusicPlayer music;
    EXPECT_FALSE(music.Open(path));
    EXPECT_FALSE(music.IsOpen());
    EXPECT_FALSE(music.Play());
    music.Pause();
    EXPECT_FALSE(music.Resume());
  }
}

}  // namespace
