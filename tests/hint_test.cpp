// The hint: the shot the computer's search would choose for the player, shown on the player's turn
// with one player on Easy and Normal, in a colour of its own, until the player acts; planned on a
// copy with a generator of its own, so the game's table, generator and planner's memory are untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "input/aiming.h"
#include "input/selection.h"
#include "match/hint_offer.h"
#include "match/routing.h"
#include "match/status.h"
#include "match/timer_events.h"
#include "match/turn_flow.h"
#include "opponent/hint_plan.h"
#include "physics/holes_bumpers.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::AddBall;
using testing_support::InstallTestZone;
using testing_support::MakeTable;
using testing_support::TestBall;
using testing_support::TestGame;

constexpr int kNormal = 1, kHard = 2;

// Level 1 of the test zone (12 balls a side) laid out from `seed` and settled: the player's opening
// shot. With `opened`, the player has taken team 1 and it is their turn again.
std::unique_ptr<TestGame> PlayersTurn(uint32_t seed, bool opened) {
  auto s = MakeTable();
  InstallTestZone(*s, 0);
  s->Settings.Difficulty = kNormal;
  s->Random.Seed(seed);
  s->Hint.Random.Seed(seed + 100);
  StartLevel(*s, 1);
  for (int tick = 0; s->Timer(GameTimer::Draw) && tick < 20000; ++tick) FireTimer(*s, GameTimer::Draw);
  if (opened) {
    s->Match.FirstShot = false;
    s->Match.HumanTeam = 1;
    s->Match.ComputerTeam = 0;
  }
  return s;
}

int HintPixels(const TestGame& s) {
  int n = 0;
  const platform::Picture& p = s.View.AreaImage;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) n += p.Pixel(x, y) == HintColor(s.Colors.LineColor);
  return n;
}

// Ten draws of a copy of the generator: the same when the generator is where it was.
std::vector<int32_t> NextDraws(const platform::Random& r) {
  platform::Random copy = r;
  std::vector<int32_t> draws;
  for (int i = 0; i < 10; ++i) draws.push_back(copy.Next());
  return draws;
}

TEST(Hint, leaves_the_games_generator_table_and_planners_memory_untouched) {
  for (bool opened : {false, true}) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
      auto s = PlayersTurn(seed, opened);
      // Earlier plans leave a chain behind, which the next plan's drag reads.
      s->Planner.StepChain[1].Bank = true;
      s->Planner.ChainDepth = 1;
      const Table table = s->Table;
      const std::vector<int32_t> draws = NextDraws(s->Random);
      const auto memory = std::make_unique<GameState>();
      std::memcpy(memory->Planner.StepChain, s->Planner.StepChain, sizeof s->Planner.StepChain);
      const platform::Picture before = s->View.AreaImage;
      ASSERT_TRUE(HintAvailable(*s));
      RouteMenuClick(*s, MHintClick);
      ASSERT_TRUE(s->Hint.Shown || s->Hint.NoPot);
      EXPECT_EQ(std::memcmp(&table, &s->Table, sizeof table), 0) << "the hint moved the table";
      EXPECT_EQ(NextDraws(s->Random), draws) << "the hint drew from the game's generator";
      EXPECT_EQ(std::memcmp(memory->Planner.StepChain, s->Planner.StepChain, sizeof s->Planner.StepChain), 0);
      EXPECT_EQ(s->Planner.ChainDepth, 1);
      EXPECT_EQ(s->Planner.PotCount, 0);
      if (!s->Hint.Shown) continue;
      EXPECT_GT(HintPixels(*s), 20) << "no mark or line in the hint's colour";
      EXPECT_FALSE(HintAvailable(*s)) << "asked again while shown";
      // The player acts: a press on the table takes the hint off first, every pixel as it was.
      RouteMouseDown(*s, MouseButton::Right, 5, 5);
      EXPECT_FALSE(s->Hint.Shown);
      EXPECT_TRUE(s->View.AreaImage == before) << "the hint left pixels behind";
    }
  }
}

TEST(Hint, shows_the_shot_the_search_would_choose_for_the_player_with_a_steady_hand) {
  auto s = PlayersTurn(5, true);
  RouteMenuClick(*s, MHintClick);
  ASSERT_TRUE(s->Hint.Shown);
  const Ball& b = s->Table.Balls[s->Hint.Ball];
  EXPECT_EQ(b.Team, s->Match.HumanTeam) << "the hint takes a ball the player may not";
  EXPECT_EQ(s->Hint.PressPoint.x, b.X);
  EXPECT_EQ(s->Hint.PressPoint.y, b.Y);
  EXPECT_EQ(s->View.AreaImage.Pixel(int(b.X), int(b.Y)), HintColor(s->Colors.LineColor))
      << "no mark on the ball's centre";
  // The same search on a copy with the same generator: the shot, with no aim error on Normal.
  platform::Random r;
  r.Seed(105);
  const auto scratch = MakeHintScratch();
  const THintPlan plan = PlanHint(s->Table, s->Planner, s->PlannerSettings, s->Match.HumanTeam, r, *scratch);
  EXPECT_EQ(plan.Shot.Ball, s->Hint.Ball);
  EXPECT_EQ(plan.Shot.AimPoint.x, s->Hint.AimPoint.x);
  EXPECT_EQ(plan.Shot.AimPoint.y, s->Hint.AimPoint.y);
  const float dx = plan.Shot.AimPoint.x - plan.Shot.PressPoint.x,
              dy = plan.Shot.AimPoint.y - plan.Shot.PressPoint.y;
  const float drag = std::sqrt(dx * dx + dy * dy);
  EXPECT_NEAR(drag, std::round(drag), 1e-3f) << "the drag carries an aim error";
}

TEST(Hint, is_offered_on_the_players_turn_alone_on_easy_and_normal) {
  struct Case {
    const char* what;
    void (*change)(GameState&);
    bool available;
  };
  const Case cases[] = {
      {"Normal", [](GameState&) {}, true},
      {"Easy", [](GameState& s) { s.Settings.Difficulty = 0; }, true},
      {"Hard", [](GameState& s) { s.Settings.Difficulty = kHard; }, false},
      {"two players", [](GameState& s) { s.Players.TwoPlayers = true; }, false},
      {"the computer's turn", [](GameState& s) { s.Controls.AreaImageEnabled = false; }, false},
      {"a ball chosen", [](GameState& s) { s.Aim.SelectedBall = 0; }, false},
      {"the level-select screen", [](GameState& s) { s.Controls.MenuImageVisible = true; }, false},
      {"the result screen", [](GameState& s) { s.Controls.StatImageVisible = true; }, false},
  };
  for (const Case& c : cases) {
    auto s = PlayersTurn(6, true);
    c.change(*s);
    EXPECT_EQ(HintAvailable(*s), c.available) << c.what;
    const platform::Picture before = s->View.AreaImage;
    MHintClick(*s);
    if (!c.available) {
      EXPECT_FALSE(s->Hint.Shown || s->Hint.NoPot) << c.what;
      EXPECT_TRUE(s->View.AreaImage == before) << c.what;
    }
  }
}

TEST(Hint, its_colour_is_light_where_the_zones_line_is_light_and_deep_where_it_is_dark) {
  // Every zone's line colour, as the zones give it.
  struct Case {
    platform::Color line, hint;
  };
  for (const Case& c :
       {Case{platform::kWhite, kHintColorLight}, Case{platform::RGB(200, 250, 255), kHintColorLight},
        Case{platform::RGB(140, 0, 36), kHintColorDeep}, Case{platform::RGB(0, 48, 140), kHintColorDeep},
        Case{platform::RGB(72, 24, 0), kHintColorDeep}}) {
    EXPECT_EQ(HintColor(c.line), c.hint) << c.line;
    EXPECT_NE(HintColor(c.line), c.line);
  }
}

TEST(Hint, says_in_the_status_when_the_search_finds_no_pot) {
  auto s = PlayersTurn(7, true);
  s->Table.HoleCount = 0;  // nothing can be sunk
  const platform::Picture before = s->View.AreaImage;
  MHintClick(*s);
  EXPECT_FALSE(s->Hint.Shown);
  EXPECT_TRUE(s->Hint.NoPot);
  EXPECT_TRUE(s->View.AreaImage == before) << "an attack was drawn as a hint";
  EXPECT_STREQ(StatusOf(s->Controls, s->Match, s->Players, s->Hint).Text, "Hint: no pot to be found");
  EXPECT_TRUE(StatusOf(s->Controls, s->Match, s->Players, s->Hint).ShowSides);
  RouteMouseDown(*s, MouseButton::Left, 1, 1);  // the player acts
  EXPECT_STREQ(StatusOf(s->Controls, s->Match, s->Players, s->Hint).Text, "Your turn");
}

// Two balls on the test zone's table in line with its upper hole at (144, 129): team 0's ball at
// 300 drives team 1's at 220 straight in. Team 1 has no straight pot of team 0's ball.
TEST(Hint, on_the_opening_shot_shows_a_straight_pot_of_either_side) {
  auto s = PlayersTurn(8, false);
  Table& t = s->Table;
  t.BallCount = 0;
  AddBall(*s, TestBall(300, 129, 0, 0, 0));
  AddBall(*s, TestBall(220, 129, 0, 0, 1));
  s->View.DrawBalls(t);
  ASSERT_TRUE(s->Match.FirstShot);
  ASSERT_EQ(s->Match.HumanTeam, 1) << "the opening plans HumanTeam's side first";
  MHintClick(*s);
  ASSERT_TRUE(s->Hint.Shown);
  EXPECT_EQ(s->Hint.Ball, 0) << "not team 0's straight pot";
  EXPECT_GT(s->Hint.AimPoint.x, s->Hint.PressPoint.x) << "not pulled back away from the hole";
}

TEST(Hint, survives_the_in_hole_pictures_going_and_then_goes_cleanly) {
  auto s = PlayersTurn(9, true);
  // A ball fell in the last shot: its in-hole picture still shows when the hint is drawn.
  TTickReport report;
  int victim = 0;
  while (s->Table.Balls[victim].Team != s->Match.ComputerTeam) ++victim;
  CaptureBall(s->Table, victim, 0, report);
  s->View.ShowCapture(report.Captures[0].Fallen, s->Table.Holes[report.Captures[0].Hole]);
  ListSelectableBalls(s->Aim, s->Table, s->Players, s->Match);
  MHintClick(*s);
  ASSERT_TRUE(s->Hint.Shown);
  InHoleTimerTimer(*s);
  EXPECT_TRUE(s->Hint.Shown);
  EXPECT_GT(HintPixels(*s), 20) << "the hint went with the in-hole pictures";
  RouteMouseDown(*s, MouseButton::Right, 5, 5);
  // What remains is the table with its balls, no in-hole picture, no hint pixel.
  EXPECT_EQ(HintPixels(*s), 0);
  const RoundObject& hole = s->Table.Holes[0];
  bool in_hole_colour = false;
  for (int y = hole.SpriteRect.top; y < hole.SpriteRect.bottom; ++y)
    for (int x = hole.SpriteRect.left; x < hole.SpriteRect.right; ++x)
      in_hole_colour = in_hole_colour || s->View.AreaImage.Pixel(x, y) == testing_support::kInHoleColor[0] ||
                       s->View.AreaImage.Pixel(x, y) == testing_support::kInHoleColor[1];
  EXPECT_FALSE(in_hole_colour) << "erasing the hint brought the in-hole picture back";
}

}  // namespace
