// The game's own sounds on the real mixer: every built-in wave plays for about the length it is
// made to have, and the menu music beside the program plays.
#include <gtest/gtest.h>

#include "platform/music.h"
#include "platform/sound.h"
#include "tests/support/sound_fixtures.h"

namespace {

using testing_support::DiskOutput;
using testing_support::kLag;
using testing_support::kSilence;
using testing_support::Seconds;

class BuiltInSounds : public testing_support::DiskAudio {};

TEST_F(BuiltInSounds, every_wave_plays_for_its_length) {
  struct Case {
    const char* name;
    double seconds;  // the length the wave is made to have
  };
  // Each sound fades in and out: its audible part is somewhat shorter than the wave, and the MP3
  // frames of the draw sound round it up.
  const Case cases[] = {{"SND_STRIKE", 0.03}, {"SND_INHOLE1", 0.6}, {"SND_INHOLE2", 0.22},
                        {"SND_WON", 3.5},     {"SND_LOST", 1.45},   {"SND_DRAW", 2.1}};
  platform::SoundPlayer player;
  ASSERT_TRUE(player.Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t start = Now();
    ASSERT_TRUE(player.Play(c.name));
    const int64_t end = Now() + kLag + DiskOutput::Frames(c.seconds + 1.0);
    ASSERT_TRUE(WaitUntil(end));
    const auto [first, last] = out_.Sounding(start, end, kSilence);
    ASSERT_GE(first, start) << "nothing came out";
    EXPECT_GT(Seconds(last - first), c.seconds * 0.5);
    EXPECT_LT(Seconds(last - first), c.seconds + 0.15);
  }
}

TEST_F(BuiltInSounds, the_menu_music_plays) {
  platform::MusicPlayer music;
  ASSERT_TRUE(music.Open(TARNWICK_RUN_DIR "/sndMenu.mid"));
  const int64_t start = Now();
  ASSERT_TRUE(music.Play());
  const int64_t end = Now() + kLag + DiskOutput::Frames(5.0);
  ASSERT_TRUE(WaitUntil(end));
  const auto [first, last] = out_.Sounding(start, end, kSilence);
  ASSERT_GE(first, start) << "nothing came out";
  EXPECT_LT(first - start, kLag + DiskOutput::Frames(1.0)) << "the piece starts within a second";
}

}  // namespace
