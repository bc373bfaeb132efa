// Contact sounds through the real mixer into SDL's disk driver: they play beside a wave without
// cutting it off, at the loudness asked for, and nothing is attempted without an open device.
#include <gtest/gtest.h>

#include <map>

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

TEST(ContactSoundFiles, nothing_is_attempted_while_no_device_is_open) {
  Source source{{{"CLICK", testing_support::PcmWave({22050, 0.1, 1200, 100})}}};
  SoundPlayer player(source.Get());
  player.PlayContact("CLICK", 1.0f);
  EXPECT_EQ(source.asked, 0) << "a contact sound does not open the device, nor read its wave";
  player.PlayContact(nullptr, 1.0f);
}

}  // namespace
