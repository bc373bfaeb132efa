// The settings store: defaults, odd stored values, and the level pairs as they go to the user's
// settings and come back at the next start.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <memory>

#include "match/game_setup.h"

namespace {

// This is the native user-scope store the tests write into and expect start-up to read back.
QSettings Store() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillfen", "Tarnwick"); }

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    // On Unix Qt places user settings under XDG_CONFIG_HOME. Clearing before and after each test
    // makes every test begin as a first run.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) << "tests must not touch the real settings";
    Store().clear();
  }
  void TearDown() override { Store().clear(); }
};

// A game as start-up leaves it: the stored settings taken over and the level-select screen shown.
std::unique_ptr<GameState> Read() {
  // This is the start-up path: stored values read, then applied to a fresh state.
  auto s = std::make_unique<GameState>();
  ApplySettings(*s, ReadStoredSettings());
  return s;
}

int Unlocked(const GameState& s) { return HighestUnlockedLevel(s.Settings.Progress, s.Settings.Difficulty); }

TEST_F(Settings, first_run_plays_normal_with_sounds_on_and_level_0_unlocked) {
  auto s = Read();
  EXPECT_EQ(s->Settings.Difficulty, 1);
  EXPECT_TRUE(s->Controls.MSoundChecked);
  EXPECT_TRUE(s->Controls.MenuImageVisible);
  for (int d = 0; d < 3; ++d) EXPECT_EQ(HighestUnlockedLevel(s->Settings.Progress, d), 0) << d;
}

TEST_F(Settings, odd_stored_values_fall_back_to_their_defaults) {
  struct Case {
    const char* difficulty;
    const char* sound;
    int want_difficulty;
    bool want_sound;
  };
  // Difficulty outside 0 to 2, or not a number, falls back to Normal (1). Sound is off only for
  // "0"; "abc", "5" and "" all leave it on.
  for (const Case& c : {Case{"7", "0", 1, false}, Case{"-1", "abc", 1, true}, Case{"0", "1", 0, true},
                        Case{"2", "5", 2, true}, Case{"x", "", 1, true}}) {
    QSettings store = Store();
    store.setValue("1753", c.difficulty);
    store.setValue("5314", c.sound);
    store.sync();
    auto s = Read();
    EXPECT_EQ(s->Settings.Difficulty, c.want_difficulty) << c.difficulty;
    EXPECT_EQ(s->Controls.MSoundChecked, c.want_sound) << c.sound;
  }
}

// Three unlocks on Hard raise both MaxLevel and CurLevel to 3. After the write and a fresh read,
// only Hard's progress has moved.
TEST_F(Settings, unlocked_levels_survive_a_restart_per_difficulty) {
  auto s = Read();
  s->Settings.Difficulty = 2;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(UnlockNextLevel(s->Settings, s->Match, s->Random));
  EXPECT_EQ(s->Settings.MaxLevel, 3);
  EXPECT_EQ(s->Match.CurLevel, 3);
  WriteSettings(*s);

  auto again = Read();
  EXPECT_EQ(again->Settings.Difficulty, 2);
  EXPECT_EQ(again->Settings.MaxLevel, 3);
  EXPECT_EQ(Unlocked(*again), 3);
  for (int d : {0, 1}) {
    EXPECT_EQ(HighestUnlockedLevel(again->Settings.Progress, d), 0)
        << "unlocking on Hard leaves difficulty " << d << " alone";
  }
}

TEST_F(Settings, a_pair_that_does_not_agree_reads_as_level_0) {
  auto s = Read();
  s->Settings.Difficulty = 0;
  for (int i = 0; i < 5; ++i) UnlockNextLevel(s->Settings, s->Match, s->Random);
  ASSERT_EQ(Unlocked(*s), 5);
  WriteSettings(*s);
  ASSERT_EQ(Unlocked(*Read()), 5);

  // Changing one integer of Easy's stored pair breaks the whole pair. That difficulty then reads
  // as level 0, and MaxLevel follows.
  QSettings store = Store();
  store.setValue("4092", "123456");  // a hand-edited second integer of Easy
  store.sync();
  auto edited = Read();
  ASSERT_EQ(edited->Settings.Difficulty, 0);
  EXPECT_EQ(Unlocked(*edited), 0);
  EXPECT_EQ(edited->Settings.MaxLevel, 0);
}

TEST_F(Settings, the_last_level_cannot_be_unlocked_further) {
  {
    auto s = Read();
    // Seventeen unlocks reach level 17, the last of the eighteen.
    for (int i = 0; i < 17; ++i) ASSERT_TRUE(UnlockNextLevel(s->Settings, s->Match, s->Random));
    EXPECT_EQ(Unlocked(*s), 17);
    WriteSettings(*s);
  }
  // After a restart the level-select screen stands on the last level.
  auto s = Read();
  EXPECT_EQ(Unlocked(*s), 17);
  const int32_t before[6] = {s->Settings.Progress[0], s->Settings.Progress[1], s->Settings.Progress[2],
                             s->Settings.Progress[3], s->Settings.Progress[4], s->Settings.Progress[5]};
  ASSERT_EQ(s->Match.CurLevel, 17);
  // A further unlock fails and changes neither the levels nor any of the six progress integers,
  // two per difficulty.
  EXPECT_FALSE(UnlockNextLevel(s->Settings, s->Match, s->Random));
  EXPECT_EQ(s->Settings.MaxLevel, 17);
  EXPECT_EQ(s->Match.CurLevel, 17);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s->Settings.Progress[i], before[i]);
}

TEST_F(Settings, the_same_level_is_stored_as_different_integers_in_different_runs) {
  // Each run wins level 0 on Normal, then closes; the stored first integer of Normal is compared.
  QString stored[2];
  int level[2] = {};
  for (int run = 0; run < 2; ++run) {
    Store().clear();
    auto s = Read();
    // Seeds 1 and 2 make the generator differ between the runs. Both runs still read back level 1,
    // yet the stored integer differs.
    s->Random.Seed(uint32_t(run + 1));
    UnlockNextLevel(s->Settings, s->Match, s->Random);
    WriteSettings(*s);
    stored[run] = Store().value("4852").toString();
    level[run] = Unlocked(*Read());
  }
  EXPECT_EQ(level[0], 1);
  EXPECT_EQ(level[0], level[1]);
  EXPECT_NE(stored[0], stored[1]);
}

}  // namespace
