// What the player is told and what Escape does in each state of the game: the menu bar's status
// through a level's turns, and Escape against the "Menu" and "Continue" items.
#include <gtest/gtest.h>

#include <cstring>

#include "match/game_setup.h"
#include "match/level_menu.h"
#include "match/result_screen.h"
#include "match/routing.h"
#include "match/status.h"
#include "match/turn_flow.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::TestGame;

constexpr int kLevelButtonX = 187, kLevelButtonY = 37;  // inside level 0's button

void RunUntilRest(TestGame& s) {
  for (int ticks = 0; s.Timer(GameTimer::Draw) && ticks < 5000; ++ticks) FireTimer(s, GameTimer::Draw);
  ASSERT_FALSE(s.Timer(GameTimer::Draw)) << "the balls never came to rest";
}

// The game as it opens: the level-select screen of a first run, zone 0 with the test pictures.
std::unique_ptr<TestGame> StartScreen() {
  auto s = testing_support::MakeTable();
  testing_support::InstallTestZone(*s, 0);
  s->Random.Seed(7);
  InitGame(*s);
  ShowStartScreen(*s);
  return s;
}

// Level 0 chosen with the mouse, as the player chooses it; its balls settling.
std::unique_ptr<TestGame> Settling() {
  auto s = StartScreen();
  RouteMouseMove(*s, kLevelButtonX, kLevelButtonY);
  RouteMouseDown(*s, MouseButton::Left, kLevelButtonX, kLevelButtonY);
  return s;
}

// Settled: the user's opening shot, with any ball.
std::unique_ptr<TestGame> OpeningShot() {
  auto s = Settling();
  RunUntilRest(*s);
  return s;
}

// The user presses on the first ball of `team` and pulls 100 pixels away from it.
void Aim(TestGame& s, Team team) {
  for (int i = 0; i < s.Table.BallCount; ++i) {
    const Ball& b = s.Table.Balls[i];
    if (b.Team != team) continue;
    const int x = int(b.X), y = int(b.Y);
    RouteMouseDown(s, MouseButton::Left, x, y);
    RouteMouseMove(s, x < 400 ? x + 100 : x - 100, y);
    ASSERT_EQ(s.Aim.SelectedBall, i);
    return;
  }
  FAIL() << "no ball of team " << team;
}

// The opening shot released with a ball of `team`: it rolls, and `team` is the user's side.
std::unique_ptr<TestGame> OpeningShotRolling(Team team) {
  auto s = OpeningShot();
  Aim(*s, team);
  RouteMouseUp(*s, MouseButton::Left);
  return s;
}

// The user plays team 0; a shot of `shooter` has just come to rest having sunk `sunk` balls of the
// other side; the referee judges it.
std::unique_ptr<TestGame> AfterShot(Team shooter, int sunk) {
  auto s = OpeningShot();
  s->Match.FirstShot = false;
  s->Match.HumanTeam = 0;
  s->Match.ComputerTeam = 1;
  s->Match.TeamToShoot = shooter;
  s->Match.ShotCaptures[shooter] = 0;
  s->Match.ShotCaptures[1 - shooter] = sunk;
  s->Match.BallsLeft[1 - shooter] -= sunk;
  // As the shot's release left it: the table shut to the mouse, the balls rolling.
  s->Controls.AreaImageEnabled = false;
  s->View.StartTimer(GameTimer::Draw);
  ShotFinished(*s);
  return s;
}

// The computer's shot shown with its aim, waiting for AnalyzTimer.
std::unique_ptr<TestGame> ComputerAiming() {
  auto s = AfterShot(0, 0);
  EXPECT_TRUE(s->Timer(GameTimer::Analyz));
  return s;
}

// The computer's last ball fell in the user's shot: the result screen.
std::unique_ptr<TestGame> Result() {
  auto s = AfterShot(0, 6);
  EXPECT_TRUE(s->Controls.StatImageVisible);
  return s;
}

// ---- The status -----------------------------------------------------------------------------

struct Said {
  TStatusKind kind;
  std::string text;
  bool sides;
};

void ExpectSays(const GameState& s, const Said& want, const char* where) {
  const TStatus got = StatusOf(s.Controls, s.Match, s.Players, s.Hint);
  EXPECT_EQ(got.Kind, want.kind) << where;
  EXPECT_EQ(std::string(got.Text), want.text) << where;
  EXPECT_EQ(got.ShowSides, want.sides) << where;
}

const Said kNothing{TStatusKind::None, "", false};
const Said kSettling{TStatusKind::Settling, "Balls settling\u2026", false};
const Said kOpening{TStatusKind::OpeningShot, "Your shot: take a ball of either colour; it becomes your side",
                    false};
const Said kYours{TStatusKind::YourTurn, "Your turn", true};
const Said kComputers{TStatusKind::ComputersTurn, "Computer's turn", true};

TEST(Status, follows_a_level_from_the_level_select_screen_to_the_opening_shot) {
  auto s = StartScreen();
  ExpectSays(*s, kNothing, "level-select screen");
  RouteMouseMove(*s, kLevelButtonX, kLevelButtonY);
  RouteMouseDown(*s, MouseButton::Left, kLevelButtonX, kLevelButtonY);
  ExpectSays(*s, kSettling, "balls settling");
  FireTimer(*s, GameTimer::Draw);
  ExpectSays(*s, kSettling, "still settling");
  RunUntilRest(*s);
  ExpectSays(*s, kOpening, "opening shot");
  Aim(*s, 1);
  ExpectSays(*s, kOpening, "aiming the opening shot");
}

TEST(Status, the_opening_shot_makes_the_balls_colour_the_users_side_named_first) {
  for (Team team : {0, 1}) {
    auto s = OpeningShotRolling(team);
    ExpectSays(*s, kYours, "opening shot rolling");
    const TStatus st = StatusOf(s->Controls, s->Match, s->Players, s->Hint);
    EXPECT_EQ(st.Sides[0], team) << "the user's side first";
    EXPECT_EQ(st.Sides[1], 1 - team);
    EXPECT_EQ(st.BallsLeft[0], 6);
    EXPECT_EQ(st.BallsLeft[1], 6);
    EXPECT_EQ(st.Zone, 0);
  }
}

TEST(Status, after_each_shot_names_the_side_whose_turn_it_is_and_the_balls_left) {
  struct Case {
    const char* name;
    Team shooter;
    int sunk;
    Said said;
    int32_t users_left, computers_left;
  };
  const Case cases[] = {
      {"the user pots one and shoots again", 0, 1, kYours, 6, 5},
      {"the user pots two and shoots again", 0, 2, kYours, 6, 4},
      {"the user misses: the computer's turn", 0, 0, kComputers, 6, 6},
      {"the computer pots one of the user's and shoots again", 1, 1, kComputers, 5, 6},
      {"the computer misses: the user's turn", 1, 0, kYours, 6, 6},
  };
  for (const Case& c : cases) {
    auto s = AfterShot(c.shooter, c.sunk);
    ExpectSays(*s, c.said, c.name);
    const TStatus st = StatusOf(s->Controls, s->Match, s->Players, s->Hint);
    EXPECT_EQ(st.Sides[0], 0) << c.name;
    EXPECT_EQ(st.Sides[1], 1) << c.name;
    EXPECT_EQ(st.BallsLeft[0], c.users_left) << c.name;
    EXPECT_EQ(st.BallsLeft[1], c.computers_left) << c.name;
  }
}

TEST(Status, the_computers_shot_is_its_turn_until_the_balls_rest) {
  auto s = ComputerAiming();
  ExpectSays(*s, kComputers, "computer aiming");
  FireTimer(*s, GameTimer::Analyz);
  ASSERT_TRUE(s->Timer(GameTimer::Draw));
  ExpectSays(*s, kComputers, "computer's shot rolling");
}

TEST(Status, says_nothing_on_the_result_and_level_select_screens) {
  auto s = Result();
  ExpectSays(*s, kNothing, "result screen");
  MMenuClick(*s);
  ExpectSays(*s, kNothing, "level-select screen after the result");

  auto t = AfterShot(0, 1);
  MMenuClick(*t);
  ExpectSays(*t, kNothing, "level suspended");
  MContinueClick(*t);
  ExpectSays(*t, kYours, "level resumed");
}

// ---- Escape ---------------------------------------------------------------------------------

// What the menu items and the table show, to compare Escape with the items' own clicks.
struct Seen {
  bool menu_shown, result_shown, table_input, menu_item, continue_item;
  bool timers[kGameTimerCount];
  int32_t selected;
  int32_t aim_line_pixels;
  std::vector<std::string> music;
  bool operator==(const Seen& o) const {
    return menu_shown == o.menu_shown && result_shown == o.result_shown && table_input == o.table_input &&
           menu_item == o.menu_item && continue_item == o.continue_item &&
           std::memcmp(timers, o.timers, sizeof timers) == 0 && selected == o.selected &&
           aim_line_pixels == o.aim_line_pixels && music == o.music;
  }
};

Seen SeenIn(const TestGame& s) {
  const TControls& c = s.Controls;
  Seen seen{c.MenuImageVisible, c.StatImageVisible,       c.AreaImageEnabled,
            c.MMenuEnabled,     c.MContinueEnabled,       {},
            s.Aim.SelectedBall, s.View.AimLineSave.Count, s.View.Music};
  for (int t = 0; t < kGameTimerCount; ++t) seen.timers[t] = s.Timer(GameTimer(t));
  return seen;
}

enum class Item { None, Menu, Continue };

TEST(EscapeKey, chooses_the_enabled_item_of_each_screen_exactly_as_a_click_on_it) {
  struct Case {
    const char* name;
    std::unique_ptr<TestGame> (*make)();
    bool then_menu;  // "Menu" chosen after make: the level-select screen over that state
    Item item;       // the item Escape stands for here
  };
  const Case cases[] = {
      {"level-select screen, nothing suspended", StartScreen, false, Item::None},
      {"balls settling", Settling, false, Item::Menu},
      {"level-select screen, settling suspended", Settling, true, Item::Continue},
      {"opening shot", OpeningShot, false, Item::Menu},
      {"user's shot rolling", [] { return OpeningShotRolling(0); }, false, Item::Menu},
      {"computer aiming", ComputerAiming, false, Item::Menu},
      {"level-select screen, computer's aim suspended", ComputerAiming, true, Item::Continue},
      {"result screen", Result, false, Item::Menu},
      {"level-select screen after the result", Result, true, Item::None},
  };
  for (const Case& c : cases) {
    auto pressed = c.make();
    auto clicked = c.make();
    if (c.then_menu) MMenuClick(*pressed), MMenuClick(*clicked);
    const Seen before = SeenIn(*pressed);
    // The item Escape stands for is the one enabled; where none is, Escape does nothing.
    EXPECT_EQ(clicked->Controls.MMenuEnabled, c.item == Item::Menu) << c.name;
    EXPECT_EQ(clicked->Controls.MContinueEnabled, c.item == Item::Continue) << c.name;
    EscapeKeyDown(*pressed);
    if (c.item == Item::Menu) MMenuClick(*clicked);
    if (c.item == Item::Continue) MContinueClick(*clicked);
    EXPECT_TRUE(SeenIn(*pressed) == SeenIn(*clicked)) << c.name;
    EXPECT_EQ(SeenIn(*pressed) == before, c.item == Item::None) << c.name;
  }
}

TEST(EscapeKey, while_aiming_the_first_press_lets_go_of_the_ball_as_a_right_press_the_next_chooses_menu) {
  auto pressed = OpeningShot();
  auto clicked = OpeningShot();
  Aim(*pressed, 0);
  Aim(*clicked, 0);
  ASSERT_GT(pressed->View.AimLineSave.Count, 0);
  EscapeKeyDown(*pressed);
  RouteMouseDown(*clicked, MouseButton::Right, 0, 0);
  EXPECT_TRUE(SeenIn(*pressed) == SeenIn(*clicked)) << "the first Escape is a right press, nothing more";
  EXPECT_EQ(pressed->Aim.SelectedBall, -1);
  EXPECT_EQ(pressed->View.AimLineSave.Count, 0) << "the aim line is taken off the table";
  EXPECT_TRUE(pressed->View.AreaImage == clicked->View.AreaImage);
  EXPECT_FALSE(pressed->Controls.MenuImageVisible) << "the table stays for a new aim";
  EXPECT_TRUE(pressed->Controls.MMenuEnabled);

  // The button still held is let go: it shoots nothing, and the opening shot waits for a new aim.
  RouteMouseUp(*pressed, MouseButton::Left);
  EXPECT_TRUE(pressed->Match.FirstShot);
  EXPECT_TRUE(pressed->Controls.AreaImageEnabled);
  EXPECT_FALSE(pressed->Timer(GameTimer::Draw));

  // The next Escape chooses "Menu", and the one after it "Continue", back to the same table.
  EscapeKeyDown(*pressed);
  MMenuClick(*clicked);
  EXPECT_TRUE(SeenIn(*pressed) == SeenIn(*clicked));
  EXPECT_TRUE(pressed->Controls.MenuImageVisible);
  EscapeKeyDown(*pressed);
  EXPECT_FALSE(pressed->Controls.MenuImageVisible);
  EXPECT_TRUE(pressed->Controls.AreaImageEnabled);
  EXPECT_TRUE(pressed->View.AreaImage == clicked->View.AreaImage);
}

TEST(EscapeKey, the_computers_shown_aim_is_kept_and_fires_after_continue) {
  auto s = ComputerAiming();
  const int32_t ball = s->Aim.SelectedBall;
  EscapeKeyDown(*s);
  EXPECT_FALSE(s->Timer(GameTimer::Analyz));
  EXPECT_EQ(s->Aim.SelectedBall, ball) << "the computer's aim is not the user's to cancel";
  EscapeKeyDown(*s);
  ASSERT_TRUE(s->Timer(GameTimer::Analyz));
  FireTimer(*s, GameTimer::Analyz);
  EXPECT_TRUE(s->Timer(GameTimer::Draw)) << "the computer's shot is released";
}

// ---- Input queued while a change lets the window handle waiting events ---------------------

// Delivers `input` from the window's `pump`-th handling of waiting events from now on (1 for the
// next), once, as input the player queued during a change would run there.
void DeliverAt(TestGame& s, int pump, void (*input)(TestGame&)) {
  const int at = s.View.PendingEventCalls + pump;
  s.View.DuringPendingEvents = [&s, at, input] {
    if (s.View.PendingEventCalls == at) input(s);
  };
}

void PressEscape(TestGame& s) { EscapeKeyDown(s); }
void ClickLevel0Button(TestGame& s) {
  RouteMouseMove(s, kLevelButtonX, kLevelButtonY);
  RouteMouseDown(s, MouseButton::Left, kLevelButtonX, kLevelButtonY);
}
void ClickResult(TestGame& s) {
  RouteMouseDown(s, MouseButton::Left, kStatImageRect.left + 20, kStatImageRect.top + 20);
}
void ClickDifficulty(TestGame& s) {
  RouteMouseMove(s, 640, 200);
  RouteMouseDown(s, MouseButton::Left, 640, 200);
}
// "Menu" during the settle phase: the level-select screen with "Continue" enabled.
std::unique_ptr<TestGame> SettlingSuspended() {
  auto s = Settling();
  MMenuClick(*s);
  return s;
}

bool SameBalls(const TestGame& a, const TestGame& b) {
  if (a.Table.BallCount != b.Table.BallCount) return false;
  for (int i = 0; i < a.Table.BallCount; ++i) {
    const Ball &p = a.Table.Balls[i], &q = b.Table.Balls[i];
    if (p.X != q.X || p.Y != q.Y || p.VX != q.VX || p.VY != q.VY || p.Team != q.Team) return false;
  }
  return true;
}

// StartLevel lets the window paint twice: inside the level-select redraw and before the first tick;
// the difficulty badge and a won level's result redraw the level-select picture too. Input queued
// there waits or is refused: the change ends exactly as it would without it.
TEST(QueuedInput, a_change_that_lets_the_window_handle_events_ends_as_without_the_input) {
  struct Case {
    const char* name;
    std::unique_ptr<TestGame> (*make)();
    void (*change)(TestGame&);  // the player's action that starts the change
    int pump;                   // the handling of waiting events the input arrives in
    void (*input)(TestGame&);
  };
  const Case cases[] = {
      {"Escape in the level-select redraw of a level's start", StartScreen, ClickLevel0Button, 1,
       PressEscape},
      {"Escape before a level's first tick", StartScreen, ClickLevel0Button, 2, PressEscape},
      {"Escape in a level's start, a level suspended", SettlingSuspended, ClickLevel0Button, 1, PressEscape},
      {"Escape before the first tick, a level suspended", SettlingSuspended, ClickLevel0Button, 2,
       PressEscape},
      {"Escape in a start from the result picture", Result, ClickResult, 1, PressEscape},
      {"a level button clicked in the level-select redraw of a level's start", StartScreen, ClickLevel0Button,
       1, ClickLevel0Button},
      {"a level button clicked before a level's first tick", StartScreen, ClickLevel0Button, 2,
       ClickLevel0Button},
      {"the result picture clicked in a start from it", Result, ClickResult, 1, ClickResult},
      {"a level button clicked in the difficulty's redraw", StartScreen, ClickDifficulty, 1,
       ClickLevel0Button},
      {"Escape in the difficulty's redraw, a level suspended", SettlingSuspended, ClickDifficulty, 1,
       PressEscape},
  };
  for (const Case& c : cases) {
    auto quiet = c.make();
    auto queued = c.make();
    c.change(*quiet);
    DeliverAt(*queued, c.pump, c.input);
    c.change(*queued);
    EXPECT_GE(queued->View.PendingEventCalls, c.pump) << c.name;
    EXPECT_TRUE(SeenIn(*queued) == SeenIn(*quiet)) << c.name;
    EXPECT_EQ(queued->View.Played, quiet->View.Played) << c.name;
    EXPECT_EQ(queued->View.TimerStarts[int(GameTimer::Draw)], quiet->View.TimerStarts[int(GameTimer::Draw)])
        << c.name;
    EXPECT_EQ(queued->Match.CurLevel, quiet->Match.CurLevel) << c.name;
    EXPECT_EQ(queued->Settings.Difficulty, quiet->Settings.Difficulty) << c.name;
    EXPECT_TRUE(SameBalls(*queued, *quiet)) << c.name << ": the level is laid out once";
  }
}

// A won level redraws the level-select picture before its result is shown: an Escape queued there
// must not open the level-select screen with "Continue" offered for a finished level.
TEST(QueuedInput, escape_queued_while_a_won_level_redraws_leaves_the_result_shown) {
  auto quiet = OpeningShot();
  auto queued = OpeningShot();
  for (TestGame* s : {quiet.get(), queued.get()}) {
    s->Match.FirstShot = false;
    s->Match.HumanTeam = 0;
    s->Match.ComputerTeam = 1;
    s->Match.TeamToShoot = 0;
    s->Match.ShotCaptures[0] = 0;
    s->Match.ShotCaptures[1] = s->Match.BallsLeft[1];
    s->Match.BallsLeft[1] = 0;
    s->Controls.AreaImageEnabled = false;
    s->View.StartTimer(GameTimer::Draw);
  }
  ShotFinished(*quiet);
  DeliverAt(*queued, 1, PressEscape);
  ShotFinished(*queued);
  EXPECT_GE(queued->View.PendingEventCalls, 1);
  EXPECT_TRUE(queued->Controls.StatImageVisible);
  EXPECT_FALSE(queued->Controls.MenuImageVisible);
  EXPECT_FALSE(queued->Controls.MContinueEnabled);
  EXPECT_TRUE(SeenIn(*queued) == SeenIn(*quiet));
}

}  // namespace
