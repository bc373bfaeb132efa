// Turn flow and scoring: starting a level, judging every shot, won / lost / draw and the turn rule.
#include "match/turn_flow.h"

#include <gtest/gtest.h>

#include <cstring>

#include "match/routing.h"
#include "physics/holes_bumpers.h"
#include "table/table_objects.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::AddBall;
using testing_support::InstallTestZone;
using testing_support::kBallColor;
using testing_support::kInHoleColor;
using testing_support::kResultColor;
using testing_support::MakeTable;
using testing_support::TestBall;
using testing_support::TestRoundObject;

using testing_support::TestGame;

std::unique_ptr<TestGame> LevelTable() {
  auto s = MakeTable();
  InstallTestZone(*s, 0);
  // The fixed seed makes each level's layout the same on every run.
  s->Random.Seed(7);
  return s;
}

// Takes the ball in slot j into hole 0 as a tick does, and lets the referee apply the capture.
void Capture(TestGame& s, int j) {
  // A fresh report per call keeps the single capture at index 0, the entry ApplyCapture is given.
  TTickReport report;
  CaptureBall(s.Table, j, 0, report);
  ApplyCapture(s, report.Captures[0]);
}

TEST(StartLevel, lays_out_the_level_and_starts_its_settle_phase) {
  struct Case {
    int level;
    bool duel;
    int balls;
  };
  // Level 0 has 12 balls and level 2 has 48. With DuelNext set, level 1 is expected to start as a
  // duel of 4 balls, and the flag is cleared.
  for (const Case& c : {Case{0, false, 12}, Case{2, false, 48}, Case{1, true, 4}}) {
    auto s = LevelTable();
    s->Match.DuelNext = c.duel;
    // Both pictures are shown and a goal count is set beforehand, so the checks below prove that
    // StartLevel hides them and resets the match statistics.
    s->Controls.MenuImageVisible = true;
    s->Controls.StatImageVisible = true;
    s->Match.MatchStats.Goals[1] = 5;
    StartLevel(*s, c.level);
    EXPECT_EQ(s->Table.BallCount, c.balls) << c.level;
    EXPECT_EQ(s->Match.BallsLeft[0], c.balls / 2);
    EXPECT_FALSE(s->Match.DuelNext);
    EXPECT_TRUE(s->Match.SettlePhase);
    EXPECT_EQ(s->Match.CurLevel, c.level);
    // Until the first rest, the two holes are expected to sit in Bumpers, so balls bounce off them
    // instead of falling.
    EXPECT_EQ(s->Table.HoleCount, 0) << "holes stand in Bumpers while the level settles";
    EXPECT_EQ(s->Table.BumperCount, 2);
    EXPECT_EQ(s->PlannerSettings.BallClearance2, 1594);
    EXPECT_EQ(s->Match.HumanTeam, 1);
    EXPECT_EQ(s->Match.ComputerTeam, 0);
    EXPECT_EQ(s->Match.TeamToShoot, 1);
    EXPECT_TRUE(s->Match.FirstShot);
    EXPECT_EQ(s->Match.MatchStats.Goals[1], 0);
    EXPECT_TRUE(s->Timer(GameTimer::Draw));
    EXPECT_FALSE(s->Controls.AreaImageEnabled);
    EXPECT_FALSE(s->Controls.MenuImageVisible);
    EXPECT_FALSE(s->Controls.StatImageVisible);
    EXPECT_TRUE(s->Controls.MMenuEnabled);
    EXPECT_FALSE(s->Controls.MContinueEnabled);
    EXPECT_TRUE(s->View.AreaImage == s->View.BackImage);
    ASSERT_FALSE(s->View.Played.empty());
    EXPECT_EQ(s->View.Played[0], "SND_STRIKE");
  }
}

// Level 5 is zone 1's third level, so it takes BallsPerTeam[2]. Set to 17, that gives 34 balls on
// the table.
TEST(StartLevel, the_third_level_of_a_zone_takes_its_third_ball_count) {
  auto s = LevelTable();
  InstallTestZone(*s, 1);
  s->Zones[1].BallsPerTeam[2] = 17;
  StartLevel(*s, 5);
  EXPECT_EQ(s->Table.BallCount, 34);
}

TEST(SettlePhase, first_rest_makes_the_holes_live_and_gives_the_user_the_first_shot) {
  auto s = LevelTable();
  StartLevel(*s, 0);
  int ticks = 0;
  while (s->Timer(GameTimer::Draw) && ticks++ < 5000) FireTimer(*s, GameTimer::Draw);
  ASSERT_FALSE(s->Timer(GameTimer::Draw));
  EXPECT_FALSE(s->Match.SettlePhase);
  EXPECT_EQ(s->Table.HoleCount, 2);
  EXPECT_EQ(s->Table.BumperCount, 0);
  EXPECT_EQ(s->Table.BallCount, 12) << "nothing falls while the holes act as bumpers";
  EXPECT_EQ(s->Match.TeamToShoot, s->Match.HumanTeam);
  EXPECT_TRUE(s->Match.FirstShot);
  EXPECT_TRUE(s->Controls.AreaImageEnabled);
  EXPECT_EQ(s->Aim.SelectableBalls.Count, 12) << "the first shot may take a ball of either side";
  // A value-initialised TMatchStats is all zeros, so memcmp checks every counter at once.
  const TMatchStats zero{};
  EXPECT_EQ(0, std::memcmp(&s->Match.MatchStats, &zero, sizeof zero)) << "the settle phase counts nothing";
}

// A table whose shot has just rolled out: the user plays team 0, two balls of each side rest.
std::unique_ptr<TestGame> AfterShot(int32_t shooter, int32_t own_captured, int32_t other_captured,
                                    int32_t human_left, int32_t computer_left) {
  auto s = LevelTable();
  s->Match.HumanTeam = 0;
  s->Match.ComputerTeam = 1;
  s->Match.FirstShot = false;
  s->Match.TeamToShoot = shooter;
  // own_captured is the number of the shooter's own balls that fell during the shot;
  // other_captured is the number of the opponent's.
  s->Match.ShotCaptures[shooter] = own_captured;
  s->Match.ShotCaptures[1 - shooter] = other_captured;
  s->Match.BallsLeft[0] = human_left;
  s->Match.BallsLeft[1] = computer_left;
  // The comma operator adds two balls in one statement. BallsLeft, not the number of balls on the
  // table, says how many each side has left.
  if (human_left) AddBall(*s, TestBall(300, 200, 0, 0, 0)), AddBall(*s, TestBall(500, 300, 0, 0, 0));
  if (computer_left) AddBall(*s, TestBall(200, 400, 0, 0, 1)), AddBall(*s, TestBall(600, 100, 0, 0, 1));
  // The draw timer runs as it would at the end of a shot, so ShotFinished has a running tick to
  // stop.
  s->View.StartTimer(GameTimer::Draw);
  return s;
}

TEST(ShotFinished, judges_the_shot_and_applies_the_turn_rule) {
  struct Case {
    const char* name;
    int32_t shooter, own, other;
    int32_t misses, doubles, triples;
    int32_t next;  // who shoots next
  };
  // Team 0 is the user. One of the opponent's balls keeps the turn. Any own goal passes it, even
  // alongside a double, and an own goal alone counts as a miss. Three or more of the opponent's
  // balls count as a triple. The same rule holds for the computer as team 1.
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
    const TMatchStats& m = s->Match.MatchStats;
    EXPECT_FALSE(s->Timer(GameTimer::Draw)) << c.name;
    EXPECT_EQ(m.Misses[c.shooter], c.misses) << c.name;
    EXPECT_EQ(m.Doubles[c.shooter], c.doubles) << c.name;
    EXPECT_EQ(m.Triples[c.shooter], c.triples) << c.name;
    EXPECT_EQ(m.Misses[1 - c.shooter] + m.Doubles[1 - c.shooter] + m.Triples[1 - c.shooter], 0) << c.name;
    EXPECT_EQ(s->Match.TeamToShoot, c.next) << c.name;
    // The user's turn opens the table to the mouse; the computer's shows its aim and waits.
    EXPECT_EQ(s->Controls.AreaImageEnabled, c.next == 0) << c.name;
    // On the computer's turn, the analysis timer runs with one of team 1's balls selected and its
    // aim line saved for drawing.
    EXPECT_EQ(s->Timer(GameTimer::Analyz), c.next == 1) << c.name;
    if (c.next == 1) {
      ASSERT_NE(s->Aim.SelectedBall, -1) << c.name;
      EXPECT_EQ(s->Table.Balls[s->Aim.SelectedBall].Team, 1) << c.name;
      EXPECT_GT(s->View.AimLineSave.Count, 0) << c.name;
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
  // The pixel at (340, 5) tells the result pictures apart. Index 2 means the user has no balls
  // left, whoever shot. Index 3 means both sides are empty, which also sets up a duel. Index 0
  // means only the computer has no balls left.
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
    EXPECT_EQ(s->View.StatImage.Pixel(340, 5), c.picture) << c.name;
    EXPECT_EQ(s->Match.DuelNext, c.duel_next) << c.name;
    EXPECT_FALSE(s->Controls.AreaImageEnabled) << c.name;
    EXPECT_FALSE(s->Timer(GameTimer::Analyz)) << c.name;
  }
}

TEST(ShotFinished, a_draw_is_replayed_as_a_duel_from_the_result_picture) {
  // Neither side has balls left, so the level ends in a draw; a left click on the result picture
  // then starts the duel with 4 balls.
  auto s = AfterShot(0, 1, 1, 0, 0);
  ShotFinished(*s);
  ASSERT_TRUE(s->Match.DuelNext);
  RouteMouseDown(*s, MouseButton::Left, 300, 200);  // on the result picture
  EXPECT_EQ(s->Table.BallCount, 4);
  EXPECT_FALSE(s->Match.DuelNext);
  EXPECT_FALSE(s->Controls.StatImageVisible);
}

TEST(ShotFinished, keeps_the_tick_going_while_any_ball_moves) {
  auto s = AfterShot(0, 0, 0, 5, 5);
  // One ball still moving means the shot is not over: the tick keeps running and no miss is
  // counted yet.
  s->Table.Balls[3].VY = 0.5f;
  ShotFinished(*s);
  EXPECT_TRUE(s->Timer(GameTimer::Draw));
  EXPECT_EQ(s->Match.MatchStats.Misses[0], 0);
}

struct CaptureCase {
  const char* name;
  int32_t shooter;
  int32_t fallen_team;
  const char* sound;
  bool own_goal;
};

// Lets GoogleTest print a case by its name in failure messages.
void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

class CaptureEffects : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureEffects, counts_plays_and_shows_the_ball_in_the_hole) {
  const CaptureCase& c = GetParam();
  auto s = MakeTable();
  // The hole's fractional centre, truncated to (400, 300), places its sprite square at (380,
  // 280)-(420, 320).
  const RoundObject hole = TestRoundObject(400.6f, 300.2f, 30);
  s->Table.Holes[0] = hole;
  s->Table.HoleCount = 1;
  s->Match.TeamToShoot = c.shooter;
  s->Match.BallsLeft[0] = s->Match.BallsLeft[1] = 3;
  AddBall(*s, TestBall(100, 100, 0, 0, c.fallen_team));
  // The ball is drawn at (405, 303), so its sprite reaches past the hole's square to x 425. The
  // check at (422, 303) uses that overhang.
  AddBall(*s, TestBall(405, 303, 1, 1, c.fallen_team));
  s->View.DrawBall(s->Table.Balls[1]);
  Capture(*s, 1);

  EXPECT_EQ(s->Table.BallCount, 1);
  EXPECT_EQ(s->Match.ShotCaptures[c.fallen_team], 1);
  EXPECT_EQ(s->Match.ShotCaptures[1 - c.fallen_team], 0);
  EXPECT_EQ(s->Match.BallsLeft[c.fallen_team], 2);
  // An own goal is a fallen ball of the shooter's team. Either way, the goal or own goal is
  // credited to the shooter.
  EXPECT_EQ(s->Match.MatchStats.OwnGoals[c.shooter], c.own_goal ? 1 : 0);
  EXPECT_EQ(s->Match.MatchStats.Goals[c.shooter], c.own_goal ? 0 : 1);
  ASSERT_EQ(s->View.Played.size(), 1u);
  EXPECT_EQ(s->View.Played[0], c.sound);
  EXPECT_TRUE(s->Timer(GameTimer::InHole));
  // The in-hole picture covers the hole's sprite square, (380, 280)-(420, 320).
  for (auto [x, y] : {std::pair{380, 280}, {419, 319}, {400, 300}}) {
    EXPECT_EQ(s->View.AreaImage.Pixel(x, y), kInHoleColor[c.fallen_team]) << x << "," << y;
  }
  EXPECT_EQ(s->View.AreaImage.Pixel(379, 300), s->View.BackImage.Pixel(379, 300));
  // Where the ball was drawn outside the hole's square, its sprite is erased.
  EXPECT_EQ(s->View.AreaImage.Pixel(422, 303), s->View.BackImage.Pixel(422, 303));
}

// The first case sinks one of the opponent's balls and plays SND_INHOLE1. The second sinks the
// shooter's own ball and plays SND_INHOLE2.
INSTANTIATE_TEST_SUITE_P(Teams, CaptureEffects,
                         ::testing::Values(CaptureCase{"other side falls", 0, 1, "SND_INHOLE1", false},
                                           CaptureCase{"own ball falls", 0, 0, "SND_INHOLE2", true},
                                           CaptureCase{"team 1 shoots, team 0 falls", 1, 0, "SND_INHOLE1",
                                                       false}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so the names are built from a word and the index instead of
                           // the case names with spaces.
                           return std::string(info.param.own_goal ? "own" : "other") +
                                  std::to_string(info.index);
                         });

TEST(Capture, sounds_switched_off_play_nothing_and_a_failed_sound_turns_them_off) {
  auto s = MakeTable();
  const RoundObject hole = TestRoundObject(400, 300, 30);
  AddBall(*s, TestBall(400, 300, 1, 0));
  AddBall(*s, TestBall(400, 300, 1, 0));
  s->Table.Holes[0] = hole;
  s->Table.HoleCount = 1;
  // The first capture, made while sound cannot play, is expected to untick and hide the sound menu
  // item. The second is expected to stay silent even though sound is available again, because it
  // is still switched off.
  s->View.SoundAvailable = false;
  Capture(*s, 1);
  EXPECT_FALSE(s->Controls.MSoundChecked);
  EXPECT_FALSE(s->Controls.MSoundVisible);
  s->View.SoundAvailable = true;
  Capture(*s, 0);
  EXPECT_TRUE(s->View.Played.empty());
  EXPECT_EQ(s->Table.BallCount, 0);
}

TEST(Referee, resting_ball_inside_a_hole_is_not_captured) {
  auto s = MakeTable();
  s->Table.Holes[0] = TestRoundObject(400, 300, 30);
  s->Table.HoleCount = 1;
  // The ball rests at the hole's centre; three ticks later it is still on the table.
  AddBall(*s, TestBall(400, 300));
  for (int i = 0; i < 3; ++i) DrawTimerTimer(*s);
  EXPECT_EQ(s->Table.BallCount, 1);
}

TEST(Referee, empty_table_tick_only_ends_the_shot) {
  auto s = MakeTable();
  s->View.StartTimer(GameTimer::Draw);
  // With no balls, one tick ends the shot and leaves the area picture identical to the background.
  DrawTimerTimer(*s);
  EXPECT_FALSE(s->Timer(GameTimer::Draw));
  EXPECT_TRUE(s->View.AreaImage == s->View.BackImage);
}

TEST(Referee, draw_timer_stops_only_when_every_ball_rests) {
  auto s = MakeTable();
  AddBall(*s, TestBall(100, 100, 0.5f, 0));
  AddBall(*s, TestBall(300, 300));
  s->View.StartTimer(GameTimer::Draw);
  int ticks = 0;
  while (s->Timer(GameTimer::Draw) && ticks < 1000) {
    DrawTimerTimer(*s);
    ++ticks;
  }
  // 0.5 at 0.002 per substep lasts 240 substeps: 35 ticks.
  EXPECT_EQ(ticks, 35);
  // The ball stops with its velocity exactly zero, not merely small.
  EXPECT_EQ(s->Table.Balls[0].VX, 0.0f);
}

TEST(Referee, stepping_a_copy_of_the_table_leaves_the_game_and_its_picture_alone) {
  auto s = LevelTable();
  StartLevel(*s, 1);
  // Ten ticks into the settle phase, balls are still moving, so stepping a copy to rest has real
  // work to do.
  for (int i = 0; i < 10; ++i) DrawTimerTimer(*s);  // the settle phase rolls
  const Table before = s->Table;
  // An independent copy of the area picture, taken before the copy of the table is stepped.
  const platform::Picture display_before = [&] {
    platform::Picture p;
    p.Assign(s->View.AreaImage);
    return p;
  }();
  Table copy = s->Table;
  TTickReport report;
  // report.Moving has no value before the first call, so i == 0 forces that call; after it, the
  // loop runs until the copy rests or 2000 ticks pass.
  for (int i = 0; i < 2000 && (i == 0 || report.Moving); ++i) AdvanceTable(copy, report);
  EXPECT_FALSE(report.Moving);
  // The original table and its picture are expected to be unchanged, byte for byte, after the copy
  // has been stepped to rest.
  EXPECT_EQ(std::memcmp(&before, &s->Table, sizeof(Table)), 0);
  EXPECT_TRUE(s->View.AreaImage == display_before);
}

}  // namespace
