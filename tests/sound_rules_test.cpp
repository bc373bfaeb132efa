// When the game asks for sounds and music: the "Sounds" switch, the music's life cycle between the
// level-select screen and a level, and what a sound or music that cannot be played leaves behind.
// The window is the recording fake: it lists the waves asked for and the music's pauses and resumes.
#include <gtest/gtest.h>

#include "match/game_setup.h"
#include "match/level_menu.h"
#include "match/progress.h"
#include "match/turn_flow.h"
#include "physics/holes_bumpers.h"
#include "platform/error.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::TestGame;
using Words = std::vector<std::string>;

// A game started as the window starts it, with the stored sound switch, on the level-select screen.
std::unique_ptr<TestGame> Started(bool sounds) {
  auto s = testing_support::MakeTable();
  testing_support::InstallTestZone(*s, 0);
  InitGame(*s);
  TSettings stored;
  stored.Sounds = sounds;
  ApplySettings(*s, stored);
  ShowStartScreen(*s);
  return s;
}

void ClickLevel0(TestGame& s) {
  s.LevelSelect.HoverLevel = 0;
  MenuImageMouseDown(s, 0, 0);
}

TEST(Music, follows_the_level_select_screen_through_a_level) {
  struct Step {
    const char* name;
    void (*act)(TestGame&);
    Words music;  // what the window was asked since the step before
  };
  const Step steps[] = {
      {"a level starts from the level-select screen", ClickLevel0, {"pause"}},
      {"\"Menu\" shows the level-select screen", [](TestGame& s) { MMenuClick(s); }, {"resume"}},
      {"\"Continue\"", [](TestGame& s) { MContinueClick(s); }, {"pause"}},
      {"\"Sounds\" switched off during the level", [](TestGame& s) { MSoundClick(s); }, {"pause"}},
      {"\"Sounds\" switched on during the level: no music yet", [](TestGame& s) { MSoundClick(s); }, {}},
      {"then the level-select screen: the music comes back", [](TestGame& s) { MMenuClick(s); }, {"resume"}},
      {"\"Sounds\" off on the level-select screen", [](TestGame& s) { MSoundClick(s); }, {"pause"}},
      {"and on again there", [](TestGame& s) { MSoundClick(s); }, {"resume"}},
  };
  auto s = Started(true);
  EXPECT_EQ(s->View.Music, Words{"resume"}) << "start-up with sounds on plays the music";
  for (const Step& step : steps) {
    s->View.Music.clear();
    step.act(*s);
    EXPECT_EQ(s->View.Music, step.music) << step.name;
  }
}

TEST(Music, a_level_whose_zone_is_refused_leaves_the_music_playing_on_the_level_select_screen) {
  auto s = Started(true);
  s->Zones[0].BallsPerTeam[0] = 0;  // damaged: the level cannot be laid out
  s->View.Music.clear();
  EXPECT_THROW(ClickLevel0(*s), platform::Exception) << "the refusal is said in a message";
  EXPECT_TRUE(s->Controls.MenuImageVisible);
  // Paused for the start as always, then playing on as before the click.
  EXPECT_EQ(s->View.Music, (Words{"pause", "resume"}));
  EXPECT_FALSE(s->Timer(GameTimer::Draw));
}

TEST(Music, starting_with_sounds_off_plays_nothing_until_they_are_switched_on_at_the_level_select_screen) {
  auto s = Started(false);
  EXPECT_TRUE(s->View.Music.empty()) << "opened, not playing";
  ClickLevel0(*s);
  MMenuClick(*s);
  EXPECT_TRUE(s->View.Music.empty()) << "with sounds off the music never resumes";
  EXPECT_TRUE(s->View.Played.empty()) << "and no wave is played";
  MSoundClick(*s);
  // Never started: the player plays the piece from its beginning.
  EXPECT_EQ(s->View.Music, Words{"resume"});
}

TEST(Music, music_that_cannot_be_played_at_its_first_start_is_dropped_for_the_run) {
  auto s = testing_support::MakeTable();
  s->View.MusicAvailable = false;
  InitGame(*s);
  ApplySettings(*s, TSettings{});
  EXPECT_FALSE(s->Controls.MenuMediaEnabled);
  s->View.MusicAvailable = true;
  s->View.Music.clear();
  MSoundClick(*s);
  MSoundClick(*s);
  MMenuClick(*s);
  EXPECT_TRUE(s->View.Music.empty()) << "a disabled player is never touched again";
  EXPECT_TRUE(s->Controls.MSoundChecked) << "wave sounds go on";
}

TEST(Waves, a_level_start_a_shot_and_two_quick_captures_ask_in_order) {
  auto s = Started(true);
  ClickLevel0(*s);
  EXPECT_EQ(s->View.Played, Words{"SND_STRIKE"});
  EXPECT_EQ(s->View.WaveLoudness, std::vector<float>{1.0f})
      << "a level starts with the wave at its own level";
  s->View.Played.clear();
  // Two captures in one tick: the second sound is asked for right after the first, which the
  // player cuts off (one wave at a time).
  s->Table.Holes[0] = testing_support::TestRoundObject(400, 300, 30);
  s->Table.HoleCount = 1;
  s->Match.TeamToShoot = 0;
  s->Match.BallsLeft[0] = s->Match.BallsLeft[1] = 5;
  TTickReport report;
  testing_support::AddBall(*s, testing_support::TestBall(400, 300, 0, 0, 1));
  testing_support::AddBall(*s, testing_support::TestBall(402, 300, 0, 0, 0));
  const int last = s->Table.BallCount - 1;
  CaptureBall(s->Table, last, 0, report);
  CaptureBall(s->Table, last - 1, 0, report);
  for (int i = 0; i < report.CaptureCount; ++i) ApplyCapture(*s, report.Captures[i]);
  EXPECT_EQ(s->View.Played, (Words{"SND_INHOLE2", "SND_INHOLE1"}));
}

TEST(Waves, sounds_switched_off_play_no_wave) {
  auto s = Started(true);
  MSoundClick(*s);
  ClickLevel0(*s);
  EXPECT_TRUE(s->View.Played.empty());
}

TEST(Waves, a_wave_that_cannot_be_played_hides_the_switch_and_the_next_run_starts_with_sounds_off) {
  auto s = Started(true);
  s->View.SoundAvailable = false;
  ClickLevel0(*s);
  EXPECT_FALSE(s->Controls.MSoundChecked);
  EXPECT_FALSE(s->Controls.MSoundVisible);
  s->View.SoundAvailable = true;
  s->View.Music.clear();
  MMenuClick(*s);
  EXPECT_TRUE(s->View.Music.empty()) << "the switch is off, so the music stays quiet too";
  EXPECT_TRUE(s->View.Played.empty()) << "no further wave is tried";

  // What the window stores at close, read by the next run.
  const TSettings next = ReadStoredTexts(StoredTextsOf(SettingsOf(s->Settings, s->Controls, s->Players)));
  EXPECT_FALSE(next.Sounds);
  auto again = Started(next.Sounds);
  EXPECT_FALSE(again->Controls.MSoundChecked);
  EXPECT_TRUE(again->Controls.MSoundVisible) << "the switch is back in the menu, off";
}

}  // namespace
