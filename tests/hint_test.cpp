// The hint: the shot the computer's search would choose for the player (one that sends no ball over
// another hole where there is one), shown on the player's turn with one player on Easy and Normal
// as the ways of its balls and the hole it aims for, until the shot or another ball is taken; taken
// with H as the keys would aim it; planned on a copy with a generator of its own, so the game's
// table, generator and planner's memory are untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "input/aiming.h"
#include "input/key_aim.h"
#include "input/selection.h"
#include "input/shoot.h"
#include "match/hint_offer.h"
#include "match/routing.h"
#include "match/status.h"
#include "match/timer_events.h"
#include "match/turn_flow.h"
#include "opponent/geometry.h"
#include "opponent/hint_plan.h"
#include "opponent/plan.h"
#include "physics/holes_bumpers.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::AddBall;
using testing_support::InstallTestZone;
using testing_support::MakeTable;
using testing_support::PlainTable;
using testing_support::TestBall;
using testing_support::TestGame;
using testing_support::TestRoundObject;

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
    for (int x = 0; x < p.Width(); ++x) n += p.Pixel(x, y) == kHintCore;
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
      EXPECT_GT(HintPixels(*s), 20) << "no way drawn in the hint's colour";
      EXPECT_TRUE(HintAvailable(*s)) << "H cannot take the hint shown";
      // A press that takes no ball leaves it; taking another ball takes it off first, and the
      // cancelled aim leaves every pixel as it was.
      RouteMouseDown(*s, MouseButton::Right, 5, 5);
      EXPECT_TRUE(s->Hint.Shown) << "a press on no ball took the hint off";
      int other = 0;
      while (other == s->Hint.Ball || !MayTake(s->Players, s->Match, s->Table.Balls[other])) ++other;
      RouteMouseDown(*s, MouseButton::Left, int(s->Table.Balls[other].X), int(s->Table.Balls[other].Y));
      ASSERT_EQ(s->Aim.SelectedBall, other);
      EXPECT_FALSE(s->Hint.Shown) << "another ball taken, the hint stayed";
      RouteMouseDown(*s, MouseButton::Right, 5, 5);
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
  EXPECT_EQ(s->View.AreaImage.Pixel(int(b.X) + 25, int(b.Y)), kHintCore) << "no ring around the struck ball";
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

// The plan as it is drawn: the struck ball's way to where it meets the next ball, each ball's way on
// from there, and the last one's into the hole marked; on tables whose hint is a chain too.
TEST(Hint, shows_the_way_of_every_ball_of_its_plan_and_the_hole_it_aims_for) {
  for (uint32_t seed = 10; seed < 30; ++seed) {
    auto s = PlayersTurn(seed, seed % 2 == 0);
    RouteMenuClick(*s, MHintClick);
    if (!s->Hint.Shown) continue;
    const THint& h = s->Hint;
    ASSERT_GE(h.PathCount, 2) << "seed " << seed << ": no struck ball and pot ball";
    EXPECT_EQ(h.Paths[0].From.x, s->Table.Balls[h.Ball].X)
        << "seed " << seed << ": not the hinted ball's way";
    EXPECT_EQ(h.Paths[0].From.y, s->Table.Balls[h.Ball].Y);
    for (int k = 0; k + 1 < h.PathCount; ++k) {
      // A ball meets the next one with their centres two radii apart.
      const float d =
          std::hypot(h.Paths[k].To.x - h.Paths[k + 1].From.x, h.Paths[k].To.y - h.Paths[k + 1].From.y);
      EXPECT_NEAR(d, 40.0f, 0.05f) << "seed " << seed << ": way " << k << " does not meet the next ball";
    }
    const FloatPoint end = h.Paths[h.PathCount - 1].To;
    EXPECT_LE(std::hypot(end.x - h.HoleCentre.x, end.y - h.HoleCentre.y), h.HoleRadius + 0.05f)
        << "seed " << seed << ": the pot ball's way ends outside the hole marked";
    // The ring around the hole, in the hint's light core.
    const float r = h.HoleRadius + 6;
    EXPECT_EQ(s->View.AreaImage.Pixel(int(h.HoleCentre.x), int(h.HoleCentre.y - r)), kHintCore)
        << "seed " << seed << ": the hole is not marked";
  }
}

// A chain of three balls whose pot ball goes off the top cushion: a way for every ball, each ending
// where it meets the next, the last in the hole after the cushion.
TEST(Hint, lays_out_every_step_of_a_chain_and_a_pot_off_a_cushion) {
  Table t = PlainTable();
  t.Holes[t.HoleCount++] = TestRoundObject(500, 200, 30);
  t.Holes[t.HoleCount++] = TestRoundObject(100, 450, 30);
  AddBall(t, TestBall(300, 200));  // the pot ball, off the top wall into the first hole
  AddBall(t, TestBall(300, 350));  // sent on by the striker into the pot ball
  AddBall(t, TestBall(300, 450));  // the striker
  auto memory = std::make_unique<TPlannerMemory>();
  FloatPoint bank;
  ASSERT_TRUE(BankPoint(t.Walls, kWallTop, t.Balls[0], {500, 200}, bank));
  memory->StepChain[0] = BankStep(t.Balls[0], 0, bank, {500, 200});
  memory->StepChain[1] = StraightStep(t, 1, {memory->StepChain[0].StrikeX, memory->StepChain[0].StrikeY});
  memory->StepChain[2] = StraightStep(t, 2, {memory->StepChain[1].StrikeX, memory->StepChain[1].StrikeY});
  memory->ChainDepth = 2;
  THintPlan plan;
  ASSERT_TRUE(ChainPaths(t, *memory, plan));
  ASSERT_EQ(plan.PathCount, 3);
  const FloatPoint from[3] = {{300, 450}, {300, 350}, {300, 200}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(plan.Paths[k].From.x, from[k].x) << "way " << k;
    EXPECT_EQ(plan.Paths[k].From.y, from[k].y) << "way " << k;
  }
  EXPECT_FALSE(plan.Paths[0].Banked);
  EXPECT_TRUE(plan.Paths[2].Banked);
  EXPECT_EQ(plan.Paths[2].Bank.y, t.Walls.top);
  EXPECT_NEAR(plan.Paths[2].To.x, 500, 0.05f) << "the pot ball's way off the cushion misses its point";
  EXPECT_NEAR(plan.Paths[2].To.y, 200, 0.05f);
  EXPECT_EQ(plan.HoleCentre.x, 500);
  EXPECT_FALSE(PathOverOtherHole(t, plan.Paths[2], 20, plan.HoleCentre));
}

// A table made for the preference: the shortest pot, which the computer plays, is struck along a
// way that passes 38 pixels from another hole's centre (its disc runs over the hole, its centre
// clear of it); a longer pot into the same hole runs clear of every other hole.
TEST(Hint, prefers_a_pot_whose_balls_run_over_no_other_hole) {
  auto s = std::make_unique<GameState>();
  Table& t = s->Table;
  t = PlainTable();
  t.Holes[t.HoleCount++] = TestRoundObject(600, 260, 30);  // the target of both pots
  t.Holes[t.HoleCount++] = TestRoundObject(200, 222, 30);  // beside the first pot's striker's way
  const Team player = 1, other = 0;
  AddBall(t, TestBall(100, 260, 0, 0, player));  // strikes the shortest pot, past the second hole
  AddBall(t, TestBall(450, 260, 0, 0, other));   // 120 from the target's rim
  AddBall(t, TestBall(600, 480, 0, 0, player));
  AddBall(t, TestBall(600, 420, 0, 0, other));  // 130 from the target's rim
  s->PlannerSettings.BallClearance2 = kBallClearance2;

  for (uint32_t seed : {1u, 2u, 3u}) {
    // The computer's own choice for the player's side, with the same draws.
    auto computer = std::make_unique<GameState>(*s);
    computer->Random.Seed(seed);
    const TPlannedShot shot = PlanComputerShot(computer->Table, other, player, computer->Planner,
                                               computer->PlannerSettings, computer->Random);
    ASSERT_EQ(shot.Pass, 0) << "seed " << seed;
    THintPlan chosen;
    ASSERT_TRUE(ChainPaths(computer->Table, computer->Planner, chosen));
    bool over = false;
    for (int k = 0; k < chosen.PathCount; ++k)
      over = over || PathOverOtherHole(computer->Table, chosen.Paths[k], 20, chosen.HoleCentre);
    ASSERT_TRUE(over) << "seed " << seed << ": the table does not make the computer's pot cross a hole";

    platform::Random r;
    r.Seed(seed);
    const auto scratch = MakeHintScratch();
    const THintPlan hint = PlanHint(t, s->Planner, s->PlannerSettings, player, r, *scratch);
    ASSERT_TRUE(hint.Pot) << "seed " << seed;
    EXPECT_TRUE(hint.Clear) << "seed " << seed << ": the hint crosses a hole where a clear pot exists";
    for (int k = 0; k < hint.PathCount; ++k)
      EXPECT_FALSE(PathOverOtherHole(t, hint.Paths[k], 20, hint.HoleCentre))
          << "seed " << seed << ", way " << k;
    EXPECT_NE(t.Balls[hint.Shot.Ball].X, 100) << "seed " << seed << ": the hint strikes the crossing pot";
  }
}

// H again takes the hint: its ball, aimed as the keys would aim it, for Space to shoot; the hint
// stays under the aim until the shot.
TEST(Hint, taken_with_H_aims_its_ball_as_the_keys_would_and_stays_under_the_aim) {
  auto s = PlayersTurn(5, true);
  RouteMenuClick(*s, MHintClick);
  ASSERT_TRUE(s->Hint.Shown);
  const THint h = s->Hint;
  RouteMenuClick(*s, MHintClick);
  ASSERT_EQ(s->Aim.SelectedBall, h.Ball);
  EXPECT_TRUE(KeyAiming(s->Aim));
  EXPECT_TRUE(s->Hint.Shown) << "taking the hint took it off";
  const float dx = h.PressPoint.x - h.AimPoint.x, dy = h.PressPoint.y - h.AimPoint.y;
  const float drag = std::hypot(dx, dy);
  const float pull = std::clamp(drag, kMinKeyPull, kMaxKeyPull);
  EXPECT_EQ(s->Aim.PressPoint.x, h.PressPoint.x);
  EXPECT_EQ(s->Aim.AimPoint.x, std::round(h.PressPoint.x - pull * (dx / drag)));
  EXPECT_EQ(s->Aim.AimPoint.y, std::round(h.PressPoint.y - pull * (dy / drag)));
  EXPECT_NEAR(ShotPower(DragLength(s->Aim)), ShotPower(drag), 0.02f) << "not the hint's strength";
  // Turning the aim keeps the hint under it; a mouse aim on the same ball too.
  TurnAim(*s, kTurnStep);
  EXPECT_TRUE(s->Hint.Shown);
  const Ball& b = s->Table.Balls[h.Ball];
  RouteMouseDown(*s, MouseButton::Left, int(b.X), int(b.Y));
  RouteMouseMove(*s, int(b.X) - 60, int(b.Y));
  EXPECT_TRUE(s->Hint.Shown) << "aiming the hinted ball with the mouse took the hint off";
  RouteMouseDown(*s, MouseButton::Right, 5, 5);
  RouteMenuClick(*s, MHintClick);
  ASSERT_TRUE(KeyAiming(s->Aim));
  KeyDown(*s, GameKey::Space, false);
  EXPECT_EQ(s->Aim.SelectedBall, -1) << "Space did not shoot the hint taken";
  EXPECT_FALSE(s->Hint.Shown);
  EXPECT_EQ(HintPixels(*s), 0) << "the shot left the hint behind";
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
  RouteMenuClick(*s, MHintClick);  // taken: the aim lies over it
  InHoleTimerTimer(*s);
  EXPECT_TRUE(s->Hint.Shown);
  EXPECT_GT(HintPixels(*s), 20) << "the hint went with the in-hole pictures";
  RouteMouseDown(*s, MouseButton::Right, 5, 5);
  s->View.EraseHint();  // as the shot takes it off
  s->Hint.Shown = false;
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
