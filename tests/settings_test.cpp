// Stored settings and progress: defaults, odd stored values, and the level pairs.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "tests/support/fixtures.h"

namespace {

QSettings Store() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillfen", "Tarnwick"); }

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) << "tests must not touch the real settings";
    Store().clear();
  }
  void TearDown() override { Store().clear(); }
};

std::unique_ptr<GameState> Read() {
  auto s = testing_support::MakeTable();
  ReadSettings(*s);
  return s;
}

TEST_F(Settings, first_run_plays_normal_with_sounds_on_and_level_0_unlocked) {
  auto s = Read();
  EXPECT_EQ(s->Difficulty, 1);
  EXPECT_TRUE(s->Controls.MSoundChecked);
  EXPECT_TRUE(s->Controls.MenuImageVisible);
  for (int d = 0; d < 3; ++d) {
    s->Difficulty = d;
    EXPECT_EQ(HighestUnlockedLevel(*s), 0) << d;
  }
}

TEST_F(Settings, odd_stored_values_fall_back_to_their_defaults) {
  struct Case {
    const char* difficulty;
    const char* sound;
    int want_difficulty;
    bool want_sound;
  };
  for (const Case& c : {Case{"7", "0", 1, false}, Case{"-1", "abc", 1, true}, Case{"0", "1", 0, true},
                        Case{"2", "5", 2, true}, Case{"x", "", 1, true}}) {
    QSettings store = Store();
    store.setValue("1753", c.difficulty);
    store.setValue("5314", c.sound);
    store.sync();
    auto s = Read();
    EXPECT_EQ(s->Difficulty, c.want_difficulty) << c.difficulty;
    EXPECT_EQ(s->Controls.MSoundChecked, c.want_sound) << c.sound;
  }
}

TEST_F(Settings, unlocked_levels_survive_a_restart_per_difficulty) {
  auto s = Read();
  s->Difficulty = 2;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(UnlockNextLevel(*s));
  EXPECT_EQ(s->MaxLevel, 3);
  EXPECT_EQ(s->CurLevel, 3);
  WriteSettings(*s);

  auto again = Read();
  EXPECT_EQ(again->Difficulty, 2);
  EXPECT_EQ(again->MaxLevel, 3);
  EXPECT_EQ(HighestUnlockedLevel(*again), 3);
  for (int d : {0, 1}) {
    again->Difficulty = d;
    EXPECT_EQ(HighestUnlockedLevel(*again), 0) << "unlocking on Hard leaves difficulty " << d << " alone";
  }
}

TEST_F(Settings, a_pair_that_does_not_agree_reads_as_level_0) {
  auto s = Read();
  s->Difficulty = 0;
  for (int i = 0; i < 5; ++i) UnlockNextLevel(*s);
  ASSERT_EQ(HighestUnlockedLevel(*s), 5);
  s->Progress[3] = 123456;  // a hand-edited second integer
  EXPECT_EQ(HighestUnlockedLevel(*s), 0);
}

TEST_F(Settings, the_last_level_cannot_be_unlocked_further) {
  auto s = Read();
  for (int i = 0; i < 17; ++i) ASSERT_TRUE(UnlockNextLevel(*s));
  EXPECT_EQ(HighestUnlockedLevel(*s), 17);
  const int32_t before[6] = {s->Progress[0], s->Progress[1], s->Progress[2],
                             s->Progress[3], s->Progress[4], s->Progress[5]};
  s->CurLevel = 17;
  EXPECT_FALSE(UnlockNextLevel(*s));
  EXPECT_EQ(s->MaxLevel, 17);
  EXPECT_EQ(s->CurLevel, 17);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s->Progress[i], before[i]);
}

TEST_F(Settings, the_same_level_is_stored_as_different_integers_in_different_runs) {
  auto a = Read(), b = Read();
  a->Random.Seed(1);
  b->Random.Seed(2);
  UnlockNextLevel(*a);
  UnlockNextLevel(*b);
  EXPECT_EQ(HighestUnlockedLevel(*a), HighestUnlockedLevel(*b));
  EXPECT_NE(a->Progress[1], b->Progress[1]);
}

}  // namespace
