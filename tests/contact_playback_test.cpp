// Contact sounds through the real mixer into SDL's disk driver: they play beside a wave without
// cutting it off, at the loudness asked for, no more of them at once than asked, and nothing is
// attempted without an open device. However many sound at once, the mix never clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/mix_bus.h"
#include "platform/sound.h"
#include "tests/support/sound_fixtures.h"

namespace {

using platform::SoundPlayer;
using testing_support::Bytes;
using testing_support::DiskAudio;
using testing_support::DiskOutput;
using testing_support::kLag;
using testing_support::kSilence;

// The waves of these tests, and how often the player asked the source for one.
struct Source {
  std::map<std::string, Bytes> waves;
  int asked = 0;
  platform::WaveSource Get() {
    return [this](const std::string& name) {
      ++asked;
      auto it = waves.find(name);
      return it == waves.end() ? Bytes{} : it->second;
    };
  }
};

constexpr int kAttempts = 20;

TEST_F(DiskAudio, contact_sounds_play_beside_a_wave_and_never_cut_it_off) {
  // The wave is quiet and long; the contact sounds loud and short, more of them than their channels.
  Source source{{{"LONG", testing_support::PcmWave({11025, 10.0, 300, 20})},
                 {"CLICK", testing_support::PcmWave({22050, 0.1, 1200, 100})}}};
  SoundPlayer player(source.Get());
  ASSERT_TRUE(player.Open());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    ASSERT_TRUE(player.Play("LONG"));
    ASSERT_TRUE(WaitUntil(Now() + kLag + DiskOutput::Frames(0.3)));
    const int64_t clicks = Now();
    for (int i = 0; i < 12; ++i) player.PlayContact("CLICK", 1.0f);
    const int64_t end = Now() + kLag + DiskOutput::Frames(1.0);
    ASSERT_TRUE(WaitUntil(end));
    const auto [loud_first, loud_last] = out_.Sounding(clicks, end, 20 * 256 + 256);
    ASSERT_GE(loud_first, clicks) << "no contact sound came out";
    if (out_.Peak(loud_first - DiskOutput::Frames(0.05), loud_first) <= kSilence) continue;  // too late
    EXPECT_GT(out_.Peak(loud_last + DiskOutput::Frames(0.02), end), kSilence)
        << "the wave stopped when the contact sounds did";
    return;
  }
  FAIL() << "the wave never sounded up to the contact sounds";
}

TEST_F(DiskAudio, a_contact_sound_plays_at_the_loudness_asked_for) {
  Source source{{{"CLICK", testing_support::PcmWave({22050, 0.1, 1200, 100})}}};
  SoundPlayer player(source.Get());
  ASSERT_TRUE(player.Open());
  int peaks[2] = {};
  const float loudness[2] = {1.0f, 0.25f};
  for (int i = 0; i < 2; ++i) {
    const int64_t start = Now();
    player.PlayContact("CLICK", loudness[i]);
    const int64_t end = Now() + kLag + DiskOutput::Frames(0.5);
    ASSERT_TRUE(WaitUntil(end));
    peaks[i] = out_.Peak(start, end);
  }
  ASSERT_GT(peaks[0], kSilence);
  EXPECT_NEAR(double(peaks[1]) / peaks[0], 0.25, 0.03);
}

TEST_F(DiskAudio, a_wave_plays_at_the_loudness_asked_for_and_at_its_own_level_alone) {
  // Almost full scale, as the loudest of the game's own waves.
  Source source{{{"LOUD", testing_support::PcmWave({22050, 0.1, 440, 122})}}};
  SoundPlayer player(source.Get());
  ASSERT_TRUE(player.Open());
  const float loudness[] = {1.0f, 0.5f, 0.15f};
  int peaks[3] = {};
  for (int i = 0; i < 3; ++i) {
    const int64_t start = Now();
    ASSERT_TRUE(player.Play("LOUD", loudness[i]));
    const int64_t end = Now() + kLag + DiskOutput::Frames(0.4);
    ASSERT_TRUE(WaitUntil(end));
    peaks[i] = out_.Peak(start, end);
  }
  EXPECT_NEAR(peaks[0], 122 * 256, 256) << "alone, a loud wave passes the limiter untouched";
  for (int i = 1; i < 3; ++i) EXPECT_NEAR(double(peaks[i]) / peaks[0], loudness[i], 0.01) << loudness[i];
}

TEST_F(DiskAudio, no_more_contact_sounds_sound_at_once_than_their_voices) {
  // A tone whose period divides the mixing buffer: sounds started in different buffers still add
  // up in phase, so the peak counts the sounds.
  const double pitch = 16.0 * platform::kAudioFrequency / 1024;
  Source source{{{"HUM", testing_support::PcmWave({22050, 1.0, pitch, 25})}}};
  SoundPlayer player(source.Get());
  ASSERT_TRUE(player.Open());
  const auto peak_of = [&](int requests, int voices) {
    for (int i = 0; i < requests; ++i) player.PlayContact("HUM", 1.0f, voices);
    const int64_t from = Now() + kLag;
    const int64_t to = from + DiskOutput::Frames(0.4);
    EXPECT_TRUE(WaitUntil(to + DiskOutput::Frames(1.0)));  // and until they have all ended
    return out_.Peak(from, to);
  };
  const double one = peak_of(1, 0);
  ASSERT_GT(one, kSilence);
  struct Case {
    int requests, voices;
    double sounding;
  };
  const Case cases[] = {{4, 2, 2}, {4, 0, 4}, {2, 3, 2}};
  for (const Case& c : cases) {
    EXPECT_NEAR(peak_of(c.requests, c.voices) / one, c.sounding, 0.1)
        << c.requests << " asked for with " << c.voices << " voices";
  }
}

TEST_F(DiskAudio, many_sounds_at_once_never_clip) {
  // A full-scale wave and more full-scale contact sounds than there are channels, all at once, again
  // and again: summed as they are they would reach eight times full scale.
  Source source{{{"WAVE", testing_support::PcmWave({22050, 0.5, 440, 127})},
                 {"CLICK", testing_support::PcmWave({22050, 0.3, 1200, 127})},
                 {"THUD", testing_support::PcmWave({22050, 0.3, 150, 127})}}};
  SoundPlayer player(source.Get());
  ASSERT_TRUE(player.Open());
  const int64_t start = Now();
  for (int burst = 0; burst < 6; ++burst) {
    ASSERT_TRUE(player.Play("WAVE"));
    for (int i = 0; i < 12; ++i) player.PlayContact(i % 2 ? "CLICK" : "THUD", 1.0f);
    ASSERT_TRUE(WaitUntil(Now() + DiskOutput::Frames(0.1)));
  }
  const int64_t end = Now() + kLag + DiskOutput::Frames(1.0);
  ASSERT_TRUE(WaitUntil(end));
  const int peak = out_.Peak(start, end);
  EXPECT_LT(peak, 32767) << "a sample at full scale: the mix clipped";
  EXPECT_LE(peak, int(platform::kMixCeiling) + 1);
  EXPECT_GT(peak, 0.9 * platform::kMixCeiling) << "the sounds were loud together";
}

TEST(MixLimiter, keeps_every_sample_under_the_ceiling_and_leaves_quiet_mixes_alone) {
  struct Case {
    const char* what;
    float level;  // of a 1 kHz tone, in full scales
    float peak_at_most, peak_at_least;
  };
  const float c = platform::kMixCeiling;
  const Case cases[] = {{"quiet", 0.5f * c, 0.5f * c, 0.5f * c * 0.99f},
                        {"just under the ceiling", c, c, c * 0.99f},
                        {"twice too loud", 2 * c, c, 0.5f * c},
                        {"eight times too loud", 8 * c, c, 0.5f * c}};
  for (const Case& k : cases) {
    platform::PeakLimiter limiter;
    float out_peak = 0;
    for (int block = 0; block < 20; ++block) {
      std::vector<float> mix(2 * 1024);
      for (int f = 0; f < 1024; ++f) {
        const float v = k.level * std::sin(2 * 3.14159265f * 1000 * float(block * 1024 + f) / 44100);
        mix[size_t(2 * f)] = v;
        mix[size_t(2 * f + 1)] = -v;
      }
      limiter.Process(mix.data(), 1024);
      for (float v : mix) out_peak = std::max(out_peak, std::abs(v));
    }
    EXPECT_LE(out_peak, k.peak_at_most) << k.what;
    EXPECT_GE(out_peak, k.peak_at_least) << k.what;
  }
}

TEST(ContactSoundFiles, nothing_is_attempted_while_no_device_is_open) {
  Source source{{{"CLICK", testing_support::PcmWave({22050, 0.1, 1200, 100})}}};
  SoundPlayer player(source.Get());
  player.PlayContact("CLICK", 1.0f);
  EXPECT_EQ(source.asked, 0) << "a contact sound does not open the device, nor read its wave";
  player.PlayContact(nullptr, 1.0f);
}

}  // namespace
