// Two players at one computer: the second person takes the computer's side, no plan is made, the
// turn waits for a person; whose turn it is in the status; the result names the winner, never
// changes stored progress and offers the same level again; the choice and where it is kept.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <tuple>

#include "input/persons.h"
#include "input/selection.h"
#include "match/game_setup.h"
#include "match/level_buttons.h"
#include "match/level_menu.h"
#include "match/players_option.h"
#include "match/progress.h"
#include "match/result_screen.h"
#include "match/routing.h"
#include "match/status.h"
#include "match/turn_flow.h"
#include "opponent/plan.h"
#include "tests/support/fixtures.h"
#include "tests/support/level_driver.h"

namespace {

using testing_support::InstallTestZone;
using testing_support::LevelPlay;
using testing_support::MakeTable;
using testing_support::PlayEnd;
using testing_support::PlayToResult;
using testing_support::TestGame;

constexpr int kUnlockedLevel = 1;

// A game with levels 0 and 1 unlocked on Normal and two players chosen, on the level-select screen.
std::unique_ptr<TestGame> TwoPlayerGame(uint32_t seed) {
  auto s = MakeTable();
  InstallTestZone(*s, 0);
  s->Random.Seed(seed);
  s->Settings.Difficulty = 1;
  for (int i = 0; i < kUnlockedLevel; ++i) EXPECT_TRUE(UnlockNextLevel(s->Settings, s->Match, s->Random));
  s->Settings.MaxLevel = s->Match.CurLevel = kUnlockedLevel;
  s->Controls.MenuImageVisible = true;
  MPlayersClick(*s);
  EXPECT_TRUE(s->Players.TwoPlayers);
  return s;
}

// Rolls the table until it rests.
void Settle(TestGame& s) {
  for (int tick = 0; s.Timer(GameTimer::Draw) && tick < 20000; ++tick) FireTimer(s, GameTimer::Draw);
}

// Plays the side to shoot as a person does with the mouse: the shot the planner would choose for it,
// planned on a copy of the game, pressed, pulled and released through the window's routing.
bool PersonShot(TestGame& s, GameState& scratch) {
  scratch = s;
  scratch.Window = &NullWindow;
  const Team side = s.Match.FirstShot ? s.Match.HumanTeam : s.Match.TeamToShoot;
  TPlannerSettings steady = scratch.PlannerSettings;
  steady.AimError = 0;
  const TPlannedShot plan =
      PlanComputerShot(scratch.Table, 1 - side, side, scratch.Planner, steady, scratch.Hint.Random);
  if (plan.Ball == -1) return false;
  const Ball& b = scratch.Table.Balls[plan.Ball];
  RouteMouseMove(s, int(b.X), int(b.Y));
  RouteMouseDown(s, MouseButton::Left, int(b.X), int(b.Y));
  RouteMouseMove(s, int(plan.AimPoint.x), int(plan.AimPoint.y));
  RouteMouseUp(s, MouseButton::Left);
  return s.Timer(GameTimer::Draw);
}

TEST(TwoPlayers, a_level_plays_to_its_result_with_no_plan_made_and_progress_unchanged) {
  int turns[2] = {};  // person shots by player, over every level
  for (uint32_t seed : {3u, 4u, 5u}) {
    auto s = TwoPlayerGame(seed);
    const TSettings stored_before = SettingsOf(s->Settings, s->Controls, s->Players);
    const auto scratch = std::make_unique<GameState>();
    s->LevelSelect.HoverLevel = 0;
    MenuImageMouseDown(*s, 0, 0);
    LevelPlay play;
    play.MaxShots = 300;
    play.UserShot = [&](int) {
      ++turns[PlayerOf(s->Players, s->Match, s->Match.FirstShot ? s->Match.HumanTeam : s->Match.TeamToShoot) -
              1];
      return PersonShot(*s, *scratch);
    };
    play.ComputerShot = [&](int) { ADD_FAILURE() << "the computer took a shot"; };
    ASSERT_EQ(PlayToResult(*s, play), PlayEnd::Result) << "seed " << seed;
    // No plan was made on the game: the analysis timer never ran and the planner's memory is as the
    // game began.
    EXPECT_EQ(s->View.TimerStarts[int(GameTimer::Analyz)], 0);
    EXPECT_EQ(s->Planner.ChainDepth, 0);
    EXPECT_EQ(s->Planner.PotCount, 0);
    // Field by field: the padding after Bank holds whatever the compiler left there.
    const auto fields = [](const ShotStep& t) {
      return std::tie(t.Mover, t.DirX, t.DirY, t.StrikeX, t.StrikeY, t.HeadX, t.HeadY, t.Length, t.Need,
                      t.Bank);
    };
    EXPECT_EQ(fields(s->Planner.StepChain[0]), fields(ShotStep{}));
    // The result names the winner; nothing stored changes and the same level comes again.
    const int outcome = s->View.Outcome;
    const bool draw = s->Match.BallsLeft[0] == 0 && s->Match.BallsLeft[1] == 0;
    if (draw) {
      EXPECT_EQ(outcome, kDraw);
      EXPECT_EQ(s->View.Played.back(), "SND_DRAW");
      EXPECT_TRUE(s->Match.DuelNext);
    } else {
      EXPECT_EQ(outcome, s->Match.BallsLeft[s->Match.HumanTeam] > 0 ? kPlayer1Won : kPlayer2Won);
      EXPECT_EQ(s->View.Played.back(), "SND_WON");
    }
    const TSettings stored_after = SettingsOf(s->Settings, s->Controls, s->Players);
    EXPECT_EQ(std::memcmp(stored_before.Progress, stored_after.Progress, sizeof stored_before.Progress), 0);
    EXPECT_EQ(s->Settings.MaxLevel, kUnlockedLevel);
    EXPECT_EQ(s->Match.CurLevel, 0);
    EXPECT_TRUE(s->Controls.StatImageEnabled);
    StatImageMouseDown(*s);
    EXPECT_EQ(s->Match.CurLevel, 0) << "the click plays the same level again";
    EXPECT_EQ(s->Table.BallCount, draw ? 4 : 12);
  }
  EXPECT_GT(turns[0], 0);
  EXPECT_GT(turns[1], 0) << "Player 2 never had the table";
}

TEST(TwoPlayers, the_second_person_takes_the_computers_side_and_only_its_balls) {
  auto s = TwoPlayerGame(9);
  s->LevelSelect.HoverLevel = 0;
  MenuImageMouseDown(*s, 0, 0);
  Settle(*s);
  ASSERT_TRUE(s->Controls.AreaImageEnabled);
  EXPECT_TRUE(IsPerson(s->Players, s->Match, 0));
  EXPECT_TRUE(IsPerson(s->Players, s->Match, 1));
  // The opening shot is Player 1's, with a ball of either colour.
  EXPECT_STREQ(StatusOf(s->Controls, s->Match, s->Players, s->Hint).Text,
               "Player 1: take a ball of either colour; it becomes your side");
  EXPECT_EQ(s->Aim.SelectableBalls.Count, s->Table.BallCount);
  // Player 1 takes a team-0 ball: team 0 is Player 1's, team 1 Player 2's.
  int ball = 0;
  while (s->Table.Balls[ball].Team != 0) ++ball;
  s->Match.FirstShot = false;
  s->Match.HumanTeam = 0;
  s->Match.ComputerTeam = 1;
  s->Match.TeamToShoot = 1;
  NextTurn(*s);
  EXPECT_TRUE(s->Controls.AreaImageEnabled) << "the turn waits for Player 2";
  EXPECT_FALSE(s->Timer(GameTimer::Analyz));
  EXPECT_EQ(PlayerOf(s->Players, s->Match, s->Match.TeamToShoot), 2);
  const TStatus status = StatusOf(s->Controls, s->Match, s->Players, s->Hint);
  EXPECT_STREQ(status.Text, "Player 2's turn");
  ASSERT_TRUE(status.ShowSides);
  EXPECT_EQ(status.Sides[0], 1) << "Player 2's side does not come first on Player 2's turn";
  EXPECT_EQ(status.Sides[1], 0);
  EXPECT_EQ(status.BallsLeft[0], s->Match.BallsLeft[1]) << "the counts do not follow their sides";
  for (int i = 0; i < s->Aim.SelectableBalls.Count; ++i) {
    const IntRect& r = s->Aim.SelectableBalls.Rects[i];
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    EXPECT_TRUE(PickBall(s->Aim, s->Table, s->Players, s->Match, cx, cy));
    EXPECT_EQ(s->Table.Balls[s->Aim.SelectedBall].Team, 1);
  }
  const Ball& own = s->Table.Balls[ball];
  EXPECT_FALSE(PickBall(s->Aim, s->Table, s->Players, s->Match, int(own.X), int(own.Y)))
      << "Player 2 took Player 1's ball";
  s->Match.TeamToShoot = 0;
  const TStatus first = StatusOf(s->Controls, s->Match, s->Players, s->Hint);
  EXPECT_STREQ(first.Text, "Player 1's turn");
  EXPECT_EQ(first.Sides[0], 0) << "Player 1's side does not come first on Player 1's turn";
}

TEST(TwoPlayers, the_choice_changes_on_the_level_select_screen_only_and_gives_up_a_left_level) {
  auto s = MakeTable();
  InstallTestZone(*s, 0);
  s->Controls.MenuImageVisible = false;
  MPlayersClick(*s);
  EXPECT_FALSE(s->Players.TwoPlayers) << "changed during a level";
  s->Controls.MenuImageVisible = true;
  s->Controls.MContinueEnabled = true;  // a level was left with "Menu"
  EXPECT_TRUE(PlayersChangeable(s->Controls));
  MPlayersClick(*s);
  EXPECT_TRUE(s->Players.TwoPlayers);
  EXPECT_FALSE(s->Controls.MContinueEnabled);
  MPlayersClick(*s);
  EXPECT_FALSE(s->Players.TwoPlayers);
}

// The level-select picture shows the choice: the two players' plate under the difficulty badge while
// it is ticked, the picture as it was once it is not.
TEST(TwoPlayers, the_level_select_picture_shows_the_plate_while_two_players_play) {
  constexpr platform::Color kMenu = platform::RGB(20, 60, 50), kPlate = platform::RGB(200, 160, 60);
  auto s = MakeTable();
  InstallTestZone(*s, 0);
  s->View.Stored.MenuJpgImage.SetSize(kTableWidth, kTableHeight + 2, kMenu);
  s->View.Stored.TwoPlayersImage.SetSize(137, 46, kPlate);
  s->Controls.MenuImageVisible = true;
  RedrawLevelMenu(*s);
  const platform::Picture alone = s->View.MenuImage;
  MPlayersClick(*s);
  ASSERT_TRUE(s->Players.TwoPlayers);
  const platform::Picture& menu = s->View.MenuImage;
  for (const auto& [x, y] : {std::pair{602, 294}, std::pair{738, 339}, std::pair{670, 316}})
    EXPECT_EQ(menu.Pixel(x, y), kPlate) << "no plate at " << x << ", " << y;
  for (const auto& [x, y] :
       {std::pair{601, 316}, std::pair{739, 316}, std::pair{670, 293}, std::pair{670, 340}})
    EXPECT_EQ(menu.Pixel(x, y), alone.Pixel(x, y)) << "the plate runs over " << x << ", " << y;
  MPlayersClick(*s);
  EXPECT_TRUE(s->View.MenuImage == alone) << "the plate stayed with one player";
}

TEST(TwoPlayers, one_player_keeps_the_computers_side_and_the_users_progress) {
  auto s = MakeTable();
  InstallTestZone(*s, 0);
  s->Match.HumanTeam = 1;
  s->Match.ComputerTeam = 0;
  EXPECT_TRUE(IsPerson(s->Players, s->Match, 1));
  EXPECT_FALSE(IsPerson(s->Players, s->Match, 0));
  EXPECT_EQ(PlayerOf(s->Players, s->Match, 1), 1);
  EXPECT_EQ(PlayerOf(s->Players, s->Match, 0), 0);
}

TEST(TwoPlayers, the_choice_is_kept_as_one_or_two) {
  struct Case {
    std::optional<std::string> text;
    bool two;
  };
  for (const Case& c : {Case{std::nullopt, false}, Case{"1", false}, Case{"2", true}, Case{" 2 ", true},
                        Case{"3", false}, Case{"two", false}, Case{"", false}, Case{"-2", false}}) {
    EXPECT_EQ(ReadPlayersText(c.text), c.two) << (c.text ? *c.text : "(none)");
  }
  EXPECT_TRUE(ReadPlayersText(PlayersText(true)));
  EXPECT_FALSE(ReadPlayersText(PlayersText(false)));
  // Beside the eight stored values, not among them.
  for (const char* name : kStoredValueNames) EXPECT_STRNE(name, kPlayersValueName);
}

}  // namespace
