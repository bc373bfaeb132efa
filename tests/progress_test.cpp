// The rules of stored progress, without the store: stored texts in, progress, difficulty and sound
// switch out and back; the highest unlocked level; unlocking after a win.
#include "match/progress.h"

#include <gtest/gtest.h>

#include "match/game_setup.h"
#include "match/result_screen.h"
#include "tests/support/windows.h"

namespace {

// Progress of a fresh game, then `wins` unlocks on difficulty d.
void Unlock(GameState& s, int d, int wins) {
  // Difficulty is set first because UnlockNextLevel works on these settings; each call adds one
  // level to that difficulty's pair, so `wins` calls take level 0 to level `wins`.
  s.Settings.Difficulty = d;
  for (int i = 0; i < wins; ++i) UnlockNextLevel(s.Settings, s.Match, s.Random);
}

TEST(StoredTexts, missing_and_odd_texts_read_as_their_defaults) {
  struct Case {
    const char* name;
    std::optional<std::string> sound, difficulty, progress0;
    bool want_sounds;
    int want_difficulty;
    int32_t want_progress0;
  };
  // Defaults are sounds on, difficulty 1 and progress 0. A sound text of 0 turns sounds off and
  // other numbers leave them on. Difficulty outside 0..2, and any text that is not a whole 32-bit
  // integer, read as the default, while white space and a leading sign are accepted, as INT32_MIN
  // shows.
  const Case cases[] = {
      {"first run: nothing stored", {}, {}, {}, true, 1, 0},
      {"sounds off, Easy", "0", "0", "77", false, 0, 77},
      {"Hard", "1", "2", "-5", true, 2, -5},
      {"difficulty 7 and -1 read as Normal", "5", "7", "x", true, 1, 0},
      {"difficulty -1", "1", "-1", "", true, 1, 0},
      {"text that is not a number", "abc", "1.5", "12 3", true, 1, 0},
      {"white space and sign around a number", " 0\n", "+2", "\t-2147483648 ", false, 2, INT32_MIN},
      {"beyond 32 bits", "4294967296", "2147483648", "2147483648", true, 1, 0},
  };
  for (const Case& c : cases) {
    TStoredTexts texts;
    texts[kSoundValue] = c.sound;
    texts[kDifficultyValue] = c.difficulty;
    // Slots 0..5 hold the progress integers; only slot 0 is filled here, so slots 1..5 must read
    // as 0.
    texts[0] = c.progress0;
    const TSettings s = ReadStoredTexts(texts);
    EXPECT_EQ(s.Sounds, c.want_sounds) << c.name;
    EXPECT_EQ(s.Difficulty, c.want_difficulty) << c.name;
    EXPECT_EQ(s.Progress[0], c.want_progress0) << c.name;
    for (int i = 1; i < 6; ++i) EXPECT_EQ(s.Progress[i], 0) << c.name;
  }
}

TEST(StoredTexts, what_the_game_writes_reads_back_the_same) {
  GameState s;
  s.Random.Seed(5);
  // Four wins on Easy and 17 on Hard leave Normal untouched, so the round trip covers a partly
  // filled pair, an empty pair and a full pair.
  Unlock(s, 0, 4);
  Unlock(s, 2, 17);
  s.Settings.Difficulty = 2;
  s.Controls.MSoundChecked = false;
  // The Sounds text comes from the sound check box in Controls, not from Settings, so clearing it
  // must write "0".
  const TStoredTexts texts = StoredTextsOf(SettingsOf(s.Settings, s.Controls, s.Players));
  EXPECT_EQ(texts[kSoundValue], "0");
  EXPECT_EQ(texts[kDifficultyValue], "2");
  const TSettings back = ReadStoredTexts(texts);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(back.Progress[i], s.Settings.Progress[i]) << i;
  EXPECT_EQ(HighestUnlockedLevel(back.Progress, 0), 4);
  EXPECT_EQ(HighestUnlockedLevel(back.Progress, 1), 0);
  EXPECT_EQ(HighestUnlockedLevel(back.Progress, 2), 17);
}

TEST(Progress, first_run_has_level_0_unlocked_on_every_difficulty) {
  const int32_t none[6] = {};
  // The out-of-range difficulties -1 and 3 also read as level 0.
  for (int d : {0, 1, 2, -1, 3}) EXPECT_EQ(HighestUnlockedLevel(none, d), 0) << d;
}

TEST(Progress, each_difficulty_keeps_its_own_pair) {
  for (int d = 0; d < 3; ++d) {
    GameState s;
    s.Random.Seed(uint32_t(d + 1));
    Unlock(s, d, 5);
    for (int other = 0; other < 3; ++other) {
      // Difficulty d's pair is Progress[d] and Progress[d + 3], and unlocking on d writes only
      // that pair.
      EXPECT_EQ(HighestUnlockedLevel(s.Settings.Progress, other), other == d ? 5 : 0) << d << " " << other;
      if (other != d) {
        EXPECT_EQ(s.Settings.Progress[other], 0);
        EXPECT_EQ(s.Settings.Progress[other + 3], 0);
      }
    }
  }
}

TEST(Progress, a_win_moves_on_and_unlocks_only_at_the_highest_unlocked_level) {
  struct Case {
    const char* name;
    int unlocked;   // highest unlocked level before the win
    int cur_level;  // the level won
    int want_cur_level, want_unlocked;
    bool want_click;  // whether the result picture takes a click
    int want_outcome;
  };
  // A win below the highest unlocked level moves CurLevel on without unlocking. A win at it also
  // unlocks the next level. At level 17 nothing moves and the result picture takes no click. Level
  // 16 with 17 unlocked reports kWon.
  const Case cases[] = {
      {"below the highest unlocked level", 6, 2, 3, 6, true, kZoneComplete},
      {"at the highest unlocked level", 6, 6, 7, 7, true, kWon},
      {"the last level", 17, 17, 17, 17, false, kLastLevelWon},
      {"level 16 with 17 unlocked", 17, 16, 17, 17, true, kWon},
  };
  for (const Case& c : cases) {
    // The headless window keeps the outcome that ShowResult reports, which is read back as
    // Outcome.
    testing_support::HeadlessWindow window;
    GameState s;
    s.Window = &window;
    s.Random.Seed(11);
    Unlock(s, 1, c.unlocked);
    s.Match.CurLevel = c.cur_level;
    ShowResult(s, kWon);
    EXPECT_EQ(s.Match.CurLevel, c.want_cur_level) << c.name;
    EXPECT_EQ(HighestUnlockedLevel(s.Settings.Progress, 1), c.want_unlocked) << c.name;
    EXPECT_EQ(s.Controls.StatImageEnabled, c.want_click) << c.name;
    EXPECT_EQ(window.Outcome, c.want_outcome) << c.name;
  }
}

TEST(Progress, changing_one_integer_of_a_pair_by_hand_falls_back_to_level_0) {
  for (int d = 0; d < 3; ++d) {
    GameState s;
    s.Random.Seed(uint32_t(30 + d));
    Unlock(s, d, 9);
    Unlock(s, (d + 1) % 3, 4);
    ASSERT_EQ(HighestUnlockedLevel(s.Settings.Progress, d), 9);
    // Every change of -60..60 except 0, to either integer of d's pair, must make the pair read as
    // level 0, while the next difficulty's pair still reads as 4.
    for (int which : {d, d + 3}) {
      for (int32_t delta = -60; delta <= 60; ++delta) {
        if (delta == 0) continue;
        int32_t edited[6];
        std::copy(std::begin(s.Settings.Progress), std::end(s.Settings.Progress), edited);
        edited[which] += delta;
        EXPECT_EQ(HighestUnlockedLevel(edited, d), 0)
            << "difficulty " << d << ", value " << which << " + " << delta;
        EXPECT_EQ(HighestUnlockedLevel(edited, (d + 1) % 3), 4) << "the other difficulties keep their levels";
      }
    }
  }
}

TEST(Progress, a_pair_that_agrees_but_lies_outside_the_codes_the_game_draws_reads_as_level_0) {
  // Level 5 from a code below the base, and one above the drawn range, both exact multiples.
  for (int32_t v : {5 + 23 * 999, 5 + 23 * 1050}) {
    // Both integers come from the same v, so they agree with each other; level 0 is expected only
    // because v lies outside the codes the game draws.
    const int32_t pair[6] = {(v - 2203) * 11, 0, 0, 0, (v + 809) * 19, 0};
    // The two values go into slots 1 and 4, which are Normal's pair.
    const int32_t normal[6] = {0, pair[0], 0, 0, pair[4], 0};
    EXPECT_EQ(HighestUnlockedLevel(normal, 1), 0) << v;
  }
}

TEST(Progress, the_last_level_cannot_be_unlocked_further) {
  GameState s;
  Unlock(s, 0, 17);
  const int32_t before[6] = {s.Settings.Progress[0], s.Settings.Progress[1], s.Settings.Progress[2],
                             s.Settings.Progress[3], s.Settings.Progress[4], s.Settings.Progress[5]};
  // MaxLevel is set to 3 first; the refused unlock still sets it back to 17 and changes none of
  // the six integers.
  s.Settings.MaxLevel = 3;
  EXPECT_FALSE(UnlockNextLevel(s.Settings, s.Match, s.Random));
  EXPECT_EQ(s.Settings.MaxLevel, 17);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Settings.Progress[i], before[i]);
}

}  // namespace
