// Turn flow and scoring: starting a level, judging every shot, won / lost / draw and the turn rule.
#include "match/turn_flow.h"

#include <gtest/gtest.h>

#include <cstring>

#include "shell/game.h"
#include "table/table_objects.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::AddBall;
using testing_support::InstallTestZone;
using testing_support::kResultColor;
using testing_support::MakeTable;
using testing_support::TestBall;

std::unique_ptr<GameState> LevelTable() {
  auto s = MakeTable();
  InstallTestZone(*s, 0);
  InstallTimerHandlers(*s);
  s->Random.Seed(7);
  return s;
}

TEST(StartLevel, lays_out_the_level_and_starts_its_settle_phase) {
  struct Case {
    int level;
    bool duel;
    int balls;
  };
  for (const Case& c : {Case{0, false, 12}, Case{2, false, 48}, Case{1, true, 4}}) {
    auto s = LevelTable();
    s->DuelNext = c.duel;
    s->Controls.MenuImageVisible = true;
    s->Controls.StatImageVisible = true;
    s->MatchStats.Goals[1] = 5;
    StartLevel(*s, c.level);
    EXPECT_EQ(s->BallCount, c.balls) << c.level;
    EXPECT_EQ(s->BallsLeft[0], c.balls / 2);
    EXPECT_FALSE(s->DuelNext);
    EXPECT_TRUE(s->SettlePhase);
    EXPECT_EQ(s->CurLevel, c.level);
    EXPECT_EQ(s->HoleCount, 0) << "holes stand in Bumpers while the level settles";
    EXPECT_EQ(s->BumperCount, 2);
    EXPECT_EQ(s->BallClearance2, 1594);
    EXPECT_EQ(s->HumanTeam, 1);
    EXPECT_EQ(s->ComputerTeam, 0);
    EXPECT_EQ(s->TeamToShoot, 1);
    EXPECT_TRUE(s->FirstShot);
    EXPECT_EQ(s->MatchStats.Goals[1], 0);
    EXPECT_TRUE(s->DrawTimer.Enabled());
    EXPECT_FALSE(s->Controls.AreaImageEnabled);
    EXPECT_FALSE(s->Controls.MenuImageVisible);
    EXPECT_FALSE(s->Controls.StatImageVisible);
    EXPECT_TRUE(s->Controls.MMenuEnabled);
    EXPECT_FALSE(s->Controls.MContinueEnabled);
    EXPECT_TRUE(s->AreaImage == s->BackImage);
    ASSERT_FALSE(s->Sound.Played().empty());
    EXPECT_EQ(s->Sound.Played()[0], "SND_STRIKE");
  }
}

TEST(StartLevel, the_third_level_of_a_zone_takes_its_third_ball_count) {
  auto s = LevelTable();
  InstallTestZone(*s, 1);
  s->Zones[1].BallsPerTeam[2] = 17;
  StartLevel(*s, 5);
  EXPECT_EQ(s->BallCount, 34);
}

TEST(SettlePhase, first_rest_makes_the_holes_live_and_gives_the_user_the_first_shot) {
  auto s = LevelTable();
  StartLevel(*s, 0);
  int ticks = 0;
  while (s->DrawTimer.Enabled() && ticks++ < 5000) s->DrawTimer.Fire();
  ASSERT_FALSE(s->DrawTimer.Enabled());
  EXPECT_FALSE(s->SettlePhase);
  EXPECT_EQ(s->HoleCount, 2);
  EXPECT_EQ(s->BumperCount, 0);
  EXPECT_EQ(s->BallCount, 12) << "nothing falls while the holes act as bumpers";
  EXPECT_EQ(s->TeamToShoot, s->HumanTeam);
  EXPECT_TRUE(s->FirstShot);
  EXPECT_TRUE(s->Controls.AreaImageEnabled);
  EXPECT_EQ(s->SelectableBalls.Count, 12) << "the first shot may take a ball of either side";
  const TMatchStats zero{};
  EXPECT_EQ(0, std::memcmp(&s->MatchStats, &zero, sizeof zero)) << "the settle phase counts nothing";
}

// A table whose shot has just rolled out: the user plays team 0, two balls of each side rest.
std::unique_ptr<GameState> AfterShot(int32_t shooter, int32_t own_captured, int32_t other_captured,
                                     int32_t human_left, int32_t computer_left) {
  auto s = LevelTable();
  s->HumanTeam = 0;
  s->ComputerTeam = 1;
  s->FirstShot = false;
  s->TeamToShoot = shooter;
  s->ShotCaptures[shooter] = own_captured;
  s->ShotCaptures[1 - shooter] = other_captured;
  s->BallsLeft[0] = human_left;
  s->BallsLeft[1] = computer_left;
  if (human_left) AddBall(*s, TestBall(300, 200, 0, 0, 0)), AddBall(*s, TestBall(500, 300, 0, 0, 0));
  if (computer_left) AddBall(*s, TestBall(200, 400, 0, 0, 1)), AddBall(*s, TestBall(600, 100, 0, 0, 1));
  s->DrawTimer.SetEnabled(true);
  return s;
}

TEST(ShotFinished, judges_the_shot_and_applies_the_turn_rule) {
  struct Case {
    const char* name;
    int32_t shooter, own, other;
    int32_t misses, doubles, triples;
    int32_t next;  // who shoots next
  };
  const Case cases[] = {
      {"miss passes the turn", 0, 0, 0, 1, 0, 0, 1},
      {"one pot keeps the turn", 0, 0, 1, 0, 0, 0, 0},
      {"double with an own goal passes it", 0, 1, 2, 0, 1, 0, 1},
      {"own goal alone passes it", 0, 1, 0, 1, 0, 0, 1},
      {"three is a triple", 0, 0, 3, 0, 0, 1, 0},
      {"four is a triple too", 0, 0, 4, 0, 0, 1, 0},
      {"computer sinking a user ball shoots again", 1, 0, 1, 0, 0, 0, 1},
      {"computer miss gives the user the turn", 1, 0, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto s = AfterShot(c.shooter, c.own, c.other, 5, 5);
    ShotFinished(*s);
    const TMatchStats& m = s->MatchStats;
    EXPECT_FALSE(s->DrawTimer.Enabled()) << c.name;
    EXPECT_EQ(m.Misses[c.shooter], c.misses) << c.name;
    EXPECT_EQ(m.Doubles[c.shooter], c.doubles) << c.name;
    EXPECT_EQ(m.Triples[c.shooter], c.triples) << c.name;
    EXPECT_EQ(m.Misses[1 - c.shooter] + m.Doubles[1 - c.shooter] + m.Triples[1 - c.shooter], 0) << c.name;
    EXPECT_EQ(s->TeamToShoot, c.next) << c.name;
    // The user's turn opens the table to the mouse; the computer's shows its aim and waits.
    EXPECT_EQ(s->Controls.AreaImageEnabled, c.next == 0) << c.name;
    EXPECT_EQ(s->AnalyzTimer.Enabled(), c.next == 1) << c.name;
    if (c.next == 1) {
      ASSERT_NE(s->SelectedBall, nullptr) << c.name;
      EXPECT_EQ(s->SelectedBall->Team, 1) << c.name;
      EXPECT_GT(s->AimLineSave.Count, 0) << c.name;
    }
  }
}

TEST(ShotFinished, ends_the_level_looking_at_the_user_side_first) {
  struct Case {
    const char* name;
    int32_t shooter, human_left, computer_left;
    platform::Color picture;
    bool duel_next;
  };
  const Case cases[] = {
      {"user sinks own last ball", 0, 0, 3, kResultColor[2], false},
      {"computer sinks the user's last ball", 1, 0, 3, kResultColor[2], false},
      {"both last balls fall", 1, 0, 0, kResultColor[3], true},
      {"computer's last ball falls", 0, 2, 0, kResultColor[0], false},
  };
  for (const Case& c : cases) {
    auto s = AfterShot(c.shooter, 0, 1, c.human_left, c.computer_left);
    ShotFinished(*s);
    EXPECT_TRUE(s->Controls.StatImageVisible) << c.name;
    EXPECT_EQ(s->StatImage.Pixel(340, 5), c.picture) << c.name;
    EXPECT_EQ(s->DuelNext, c.duel_next) << c.name;
    EXPECT_FALSE(s->Controls.AreaImageEnabled) << c.name;
    EXPECT_FALSE(s->AnalyzTimer.Enabled()) << c.name;
  }
}

TEST(ShotFinished, a_draw_is_replayed_as_a_duel_from_the_result_picture) {
  auto s = AfterShot(0, 1, 1, 0, 0);
  ShotFinished(*s);
  ASSERT_TRUE(s->DuelNext);
  RouteMouseDown(*s, MouseButton::Left, 300, 200);  // on the result picture
  EXPECT_EQ(s->BallCount, 4);
  EXPECT_FALSE(s->DuelNext);
  EXPECT_FALSE(s->Controls.StatImageVisible);
}

TEST(ShotFinished, keeps_the_tick_going_while_any_ball_moves) {
  auto s = AfterShot(0, 0, 0, 5, 5);
  s->Balls[3].VY = 0.5f;
  ShotFinished(*s);
  EXPECT_TRUE(s->DrawTimer.Enabled());
  EXPECT_EQ(s->MatchStats.Misses[0], 0);
}

}  // namespace
