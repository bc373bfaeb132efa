// Playing with the keys: a shot aimed by keys is the drag to the same points; Tab, the arrows and
// Escape on the table, beside the mouse; the level-select focus and Enter on the result screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "input/aiming.h"
#include "input/key_aim.h"
#include "input/shoot.h"
#include "match/level_buttons.h"
#include "match/level_menu.h"
#include "match/result_screen.h"
#include "match/routing.h"
#include "match/turn_flow.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::InstallTestZone;
using testing_support::MakeTable;
using testing_support::TestBall;
using testing_support::TestGame;

// Level 1 of the test zone, seeded, settled and open for the player's opening shot.
std::unique_ptr<TestGame> OpeningShot(uint32_t seed) {
  auto s = MakeTable();
  InstallTestZone(*s, 0);
  s->Random.Seed(seed);
  StartLevel(*s, 0);
  while (s->Timer(GameTimer::Draw)) FireTimer(*s, GameTimer::Draw);
  EXPECT_TRUE(s->Controls.AreaImageEnabled);
  return s;
}

// Plays on from a released shot through the computer's turns until the player may shoot again or
// the level ends.
void PlayOn(TestGame& s) {
  for (int shots = 0; shots < 40; ++shots) {
    while (s.Timer(GameTimer::Draw)) FireTimer(s, GameTimer::Draw);
    if (s.Timer(GameTimer::InHole)) FireTimer(s, GameTimer::InHole);
    if (!s.Timer(GameTimer::Analyz)) return;
    FireTimer(s, GameTimer::Analyz);
  }
}

void Press(GameState& s, std::initializer_list<GameKey> keys, bool shift = false) {
  for (GameKey k : keys) KeyDown(s, k, shift);
}

// The player's turn on the test table with team 0's balls in slots 0, 2 and 3 and one of team 1.
std::unique_ptr<TestGame> PlayerTurn() {
  return testing_support::UserTurn(
      {TestBall(200, 150), TestBall(600, 400, 0, 0, 1), TestBall(300, 300), TestBall(100, 450)});
}

void ExpectSameGame(const TestGame& a, const TestGame& b, const char* what) {
  ASSERT_EQ(a.Table.BallCount, b.Table.BallCount) << what;
  for (int i = 0; i < a.Table.BallCount; ++i) {
    const Ball &p = a.Table.Balls[i], &q = b.Table.Balls[i];
    EXPECT_TRUE(p.X == q.X && p.Y == q.Y && p.VX == q.VX && p.VY == q.VY && p.Team == q.Team)
        << what << ": ball " << i << " at (" << p.X << ", " << p.Y << ") by keys, (" << q.X << ", " << q.Y
        << ") by the mouse";
  }
  EXPECT_EQ(a.Match.HumanTeam, b.Match.HumanTeam) << what;
  EXPECT_EQ(a.Match.TeamToShoot, b.Match.TeamToShoot) << what;
  EXPECT_EQ(a.Match.MatchStats.Strikes[0] + a.Match.MatchStats.Strikes[1],
            b.Match.MatchStats.Strikes[0] + b.Match.MatchStats.Strikes[1]);
  EXPECT_EQ(a.Match.MatchStats.Goals[a.Match.HumanTeam], b.Match.MatchStats.Goals[b.Match.HumanTeam]) << what;
  EXPECT_TRUE(a.View.AreaImage == b.View.AreaImage) << what << ": the tables look different";
}

TEST(KeyShot, is_the_drag_to_the_same_points_and_plays_the_same_game) {
  using K = GameKey;
  struct Case {
    const char* what;
    std::function<void(GameState&)> keys;
  };
  const Case cases[] = {
      {"the first ball as it comes", [](GameState& s) { Press(s, {K::Tab}); }},
      {"turned and pulled",
       [](GameState& s) {
         Press(s, {K::Tab, K::Tab, K::Right, K::Right, K::Right, K::Up, K::Up});
         Press(s, {K::Left, K::Down}, true);
       }},
      {"the last ball, turned far, pulled full",
       [](GameState& s) {
         Press(s, {K::BackTab});
         for (int i = 0; i < 30; ++i) Press(s, {K::Left, K::Up});
       }},
      {"pulled short, finely turned",
       [](GameState& s) {
         Press(s, {K::Tab, K::Tab, K::Tab});
         for (int i = 0; i < 20; ++i) Press(s, {K::Down});
         for (int i = 0; i < 7; ++i) Press(s, {K::Right}, true);
       }},
  };
  for (uint32_t seed : {3u, 11u}) {
    for (const Case& c : cases) {
      auto keys = OpeningShot(seed);
      auto mouse = OpeningShot(seed);
      c.keys(*keys);
      ASSERT_NE(keys->Aim.SelectedBall, -1) << c.what;
      const FloatPoint press = keys->Aim.PressPoint, aim = keys->Aim.AimPoint;
      EXPECT_EQ(aim.x, std::round(aim.x)) << "a mouse gives whole pixels";
      EXPECT_EQ(aim.y, std::round(aim.y));
      const Ball& ball = keys->Table.Balls[keys->Aim.SelectedBall];
      EXPECT_TRUE(press.x == ball.X && press.y == ball.Y) << "the press point is the ball's centre";
      Press(*keys, {c.what[0] == 'p' ? K::Space : K::Enter});
      ASSERT_TRUE(keys->Timer(GameTimer::Draw)) << c.what << ": the keys shot nothing";

      RouteMouseDown(*mouse, MouseButton::Left, int(press.x), int(press.y));
      RouteMouseMove(*mouse, int(aim.x), int(aim.y));
      ASSERT_TRUE(mouse->Aim.PressPoint.x == press.x && mouse->Aim.PressPoint.y == press.y);
      RouteMouseUp(*mouse, MouseButton::Left);
      ASSERT_TRUE(mouse->Timer(GameTimer::Draw));

      ExpectSameGame(*keys, *mouse, c.what);  // the shot's velocity and the picture with it
      PlayOn(*keys);
      PlayOn(*mouse);
      ExpectSameGame(*keys, *mouse, c.what);  // after the roll and the computer's answers
    }
  }
}

TEST(KeyAim, tab_steps_round_the_players_own_balls_keeping_the_aim) {
  auto s = PlayerTurn();
  const platform::Picture before = s->View.AreaImage;
  std::vector<int> taken;
  for (int i = 0; i < 4; ++i) {
    KeyDown(*s, GameKey::Tab, false);
    taken.push_back(s->Aim.SelectedBall);
  }
  // Left to right: (100, 450), (200, 150), (300, 300), and round.
  EXPECT_EQ(taken, (std::vector<int>{3, 0, 2, 3}));
  KeyDown(*s, GameKey::BackTab, false);
  EXPECT_EQ(s->Aim.SelectedBall, 2);
  KeyDown(*s, GameKey::Tab, true);  // Shift+Tab as some keyboards send it
  EXPECT_EQ(s->Aim.SelectedBall, 0);
  // The first ball of the turn aimed at the table's centre, (395, 260); the aim stays as it steps on.
  const FloatPoint dir = s->Aim.KeyAim.Dir;
  EXPECT_NEAR(dir.x, (395 - 100) / std::hypot(295.f, -190.f), 1e-6);
  EXPECT_NEAR(dir.y, (260 - 450) / std::hypot(295.f, -190.f), 1e-6);
  EXPECT_EQ(s->Aim.AimPoint.x, std::round(200 - kStartPull * dir.x));
  EXPECT_EQ(s->Aim.AimPoint.y, std::round(150 - kStartPull * dir.y));
  // Each step took the last ball's mark and line away: letting go leaves the table as it was.
  KeyDown(*s, GameKey::Escape, false);
  EXPECT_TRUE(s->View.AreaImage == before);
}

TEST(KeyAim, tab_goes_left_to_right_in_columns_a_ball_wide_each_read_top_to_bottom) {
  struct Case {
    const char* what;
    std::vector<Ball> balls;  // team 0 the player's; team 1 is never visited
    std::vector<int> order;   // slots, as Tab visits them
  };
  const auto B = [](float x, float y, Team team = 0) { return TestBall(x, y, 0, 0, team); };
  const Case cases[] = {
      {"a row, given right to left", {B(700, 260), B(400, 260), B(100, 260)}, {2, 1, 0}},
      {"one column, given bottom to top", {B(300, 480), B(300, 60), B(300, 250)}, {1, 2, 0}},
      {"nearly one above the other: one column, read downwards",
       {B(219, 400), B(201, 100), B(210, 250)},
       {1, 2, 0}},
      {"a column further right comes later, however high", {B(245, 30), B(235, 490)}, {1, 0}},
      {"the other side's balls are left out", {B(50, 50, 1), B(600, 100), B(60, 400, 1), B(80, 300)}, {3, 1}},
      {"the same column and height: by x, then by slot", {B(130, 200), B(125, 200), B(130, 200)}, {1, 0, 2}},
  };
  for (const Case& c : cases) {
    auto s = MakeTable();
    s->Match.FirstShot = false;
    s->Match.HumanTeam = 0;
    for (const Ball& b : c.balls) testing_support::AddBall(*s, b);
    int32_t order[kMaxBalls];
    const int32_t n = TabOrder(s->Table, s->Players, s->Match, order);
    EXPECT_EQ(std::vector<int>(order, order + n), c.order) << c.what;
  }
}

TEST(KeyAim, tab_with_none_aimed_takes_the_first_and_shift_tab_the_last) {
  auto s = PlayerTurn();
  KeyDown(*s, GameKey::BackTab, false);
  EXPECT_EQ(s->Aim.SelectedBall, 2) << "the rightmost ball, at (300, 300)";
  KeyDown(*s, GameKey::Escape, false);
  KeyDown(*s, GameKey::Tab, false);
  EXPECT_EQ(s->Aim.SelectedBall, 3) << "the leftmost ball, at (100, 450)";
}

TEST(PullGauge, shows_the_shots_strength_as_a_share_of_the_strongest) {
  struct Case {
    float pull;  // pixels from the ball's centre to the aim point
    float share;
  };
  const Case cases[] = {
      {0, 0},      {20, 0},  // a release this close calls the shot off
      {21, 0.14f}, {25, 1.0f / 6}, {50, 1.0f / 3}, {75, 0.5f}, {100, 2.0f / 3}, {149, 149.0f / 150},
      {150, 1},    {400, 1},  // full strength from 150 pixels on
  };
  auto s = PlayerTurn();
  EXPECT_EQ(PullShare(s->Table, s->Aim), 0) << "no ball aimed";
  for (const Case& c : cases) {
    RouteMouseDown(*s, MouseButton::Left, 300, 300);
    RouteMouseMove(*s, 300, int(300 + c.pull));
    EXPECT_TRUE(PersonAims(s->Controls, s->Aim));
    EXPECT_NEAR(PullShare(s->Table, s->Aim), c.share, 1e-6) << c.pull << " pixels";
    RouteMouseDown(*s, MouseButton::Right, 0, 0);
  }
  // The keys' pull, the same way.
  KeyDown(*s, GameKey::Tab, false);
  for (int i = 0; i < 20; ++i) KeyDown(*s, GameKey::Down, false);
  EXPECT_NEAR(PullShare(s->Table, s->Aim), DragLength(s->Aim) / 150, 1e-6);
  EXPECT_NEAR(PullShare(s->Table, s->Aim), kMinKeyPull / 150, 0.01f);
  // The computer's aim is no person's: the table is shut while it shows.
  s->Controls.AreaImageEnabled = false;
  EXPECT_FALSE(PersonAims(s->Controls, s->Aim));
}

TEST(KeyAim, turns_in_steps_and_pulls_within_the_mouses_range) {
  auto s = PlayerTurn();
  KeyDown(*s, GameKey::Tab, false);
  const FloatPoint start = s->Aim.AimPoint;
  for (int i = 0; i < 72; ++i) KeyDown(*s, GameKey::Right, false);  // 72 x 5 degrees
  EXPECT_TRUE(s->Aim.AimPoint.x == start.x && s->Aim.AimPoint.y == start.y) << "a full turn comes back";
  for (int i = 0; i < 10; ++i) KeyDown(*s, GameKey::Left, true);  // 10 x 0.5 degrees
  const float turned =
      std::atan2(s->Aim.KeyAim.Dir.y, s->Aim.KeyAim.Dir.x) - std::atan2((260.f - 450.f), (395.f - 100.f));
  EXPECT_NEAR(turned * 180 / 3.14159265f, -5.0f, 1e-3) << "Left turns anticlockwise";

  for (int i = 0; i < 40; ++i) KeyDown(*s, GameKey::Up, false);
  EXPECT_EQ(s->Aim.KeyAim.Pull, kMaxKeyPull);
  EXPECT_NEAR(DragLength(s->Aim), 150.0f, 0.8f) << "full strength, as a drag of 150 pixels";
  for (int i = 0; i < 40; ++i) KeyDown(*s, GameKey::Down, false);
  EXPECT_EQ(s->Aim.KeyAim.Pull, kMinKeyPull);
  EXPECT_TRUE(DragIsShot(s->Table, s->Aim)) << "the shortest pull still shoots";
  KeyDown(*s, GameKey::Up, true);
  EXPECT_EQ(s->Aim.KeyAim.Pull, kMinKeyPull + kFinePullStep);
}

TEST(KeyAim, escape_lets_go_and_the_mouse_works_beside_the_keys) {
  auto s = PlayerTurn();
  const platform::Picture before = s->View.AreaImage;
  KeyDown(*s, GameKey::Tab, false);
  const FloatPoint aim = s->Aim.AimPoint;
  // The mouse passing over the table leaves a ball aimed by keys alone; a stray release too.
  RouteMouseMove(*s, 500, 100);
  RouteMouseUp(*s, MouseButton::Left);
  EXPECT_EQ(s->Aim.SelectedBall, 3);
  EXPECT_TRUE(s->Aim.AimPoint.x == aim.x && s->Aim.AimPoint.y == aim.y);
  // The first Escape lets go of the ball only; the picture is as before the aim.
  KeyDown(*s, GameKey::Escape, false);
  EXPECT_EQ(s->Aim.SelectedBall, -1);
  EXPECT_FALSE(s->Controls.MenuImageVisible);
  EXPECT_TRUE(s->View.AreaImage == before);
  // A press on a ball takes over from the keys: the keys' mark and line go, the drag follows.
  KeyDown(*s, GameKey::Tab, false);
  RouteMouseDown(*s, MouseButton::Left, 300, 300);
  EXPECT_EQ(s->Aim.SelectedBall, 2);
  EXPECT_FALSE(KeyAiming(s->Aim));
  RouteMouseMove(*s, 250, 300);
  EXPECT_EQ(s->Aim.AimPoint.x, 250.0f);
  RouteMouseDown(*s, MouseButton::Right, 250, 300);
  EXPECT_TRUE(s->View.AreaImage == before);
  // Keys do nothing while the table is shut (a shot rolls, the computer aims).
  s->Controls.AreaImageEnabled = false;
  KeyDown(*s, GameKey::Tab, false);
  EXPECT_EQ(s->Aim.SelectedBall, -1);
  // The second Escape of the turn chooses "Menu".
  s->Controls.AreaImageEnabled = true;
  KeyDown(*s, GameKey::Escape, false);
  EXPECT_TRUE(s->Controls.MenuImageVisible);
}

TEST(KeyAim, a_key_aim_left_with_a_level_given_up_leaves_the_next_levels_mouse_alone) {
  auto s = OpeningShot(9);
  KeyDown(*s, GameKey::Tab, false);
  ASSERT_TRUE(KeyAiming(s->Aim));
  MMenuClick(*s);
  PlayLevel(*s, 0);
  while (s->Timer(GameTimer::Draw)) FireTimer(*s, GameTimer::Draw);
  const Ball& b = s->Table.Balls[0];
  RouteMouseDown(*s, MouseButton::Left, int(b.X), int(b.Y));
  RouteMouseMove(*s, int(b.X) - 60, int(b.Y));
  EXPECT_EQ(s->Aim.AimPoint.x, float(int(b.X) - 60)) << "the drag aims";
  RouteMouseUp(*s, MouseButton::Left);
  EXPECT_TRUE(s->Timer(GameTimer::Draw)) << "the release shoots";
}

// The level-select screen with levels 0 to `max_level` unlocked.
std::unique_ptr<TestGame> LevelSelect(int max_level) {
  auto s = MakeTable();
  for (int z = 0; z < kZoneCount; ++z) InstallTestZone(*s, z);
  for (int z = 0; z < kZoneCount; ++z) s->LevelSelect.ZoneAnchors[z] = kZoneAnchors[z];
  s->Settings.Difficulty = 1;
  s->Settings.MaxLevel = s->Match.CurLevel = max_level;
  RedrawLevelMenu(*s);
  s->Controls.MenuImageVisible = true;
  return s;
}

TEST(LevelFocus, moves_over_the_unlocked_buttons_as_they_lie) {
  using M = GameKey;
  struct Case {
    int max_level, from;
    GameKey key;
    int to;
  };
  const Case cases[] = {
      {10, 5, M::Right, 6}, {10, 8, M::Right, 9}, {10, 10, M::Right, 10},  // the end of a row runs on
      {10, 5, M::Left, 4},  {10, 0, M::Left, 0},  {10, 9, M::Left, 8},
      {10, 5, M::Down, 10}, {17, 5, M::Down, 14}, {8, 5, M::Down, 5},  // the nearest unlocked below
      {17, 14, M::Up, 5},   {17, 3, M::Up, 3},    {17, 12, M::Down, 12},
  };
  for (const Case& c : cases) {
    auto s = LevelSelect(c.max_level);
    EXPECT_EQ(s->LevelSelect.LevelFocus.Level, c.max_level) << "the focus starts on the current level";
    s->LevelSelect.LevelFocus.Level = c.from;
    KeyDown(*s, c.key, false);
    EXPECT_EQ(s->LevelSelect.LevelFocus.Level, c.to)
        << "from " << c.from << " with " << c.max_level << " unlocked";
    EXPECT_TRUE(s->LevelSelect.LevelFocus.Shown);
  }
}

TEST(LevelFocus, enter_plays_its_level_and_d_turns_the_dial) {
  auto s = LevelSelect(4);
  KeyDown(*s, GameKey::Enter, false);  // no focus shown yet: the current level
  EXPECT_EQ(s->Match.CurLevel, 4);
  EXPECT_FALSE(s->Controls.MenuImageVisible);

  s = LevelSelect(4);
  KeyDown(*s, GameKey::Left, false);
  KeyDown(*s, GameKey::Left, false);
  KeyDown(*s, GameKey::Enter, false);
  EXPECT_EQ(s->Match.CurLevel, 2);
  EXPECT_TRUE(s->Match.SettlePhase);
  EXPECT_EQ(s->View.Music.back(), "pause");

  s = LevelSelect(4);
  KeyDown(*s, GameKey::D, false);
  EXPECT_EQ(s->Settings.Difficulty, 2);
  EXPECT_TRUE(s->Controls.MenuImageVisible);
  EXPECT_EQ(s->LevelSelect.LevelFocus.Level, s->Match.CurLevel)
      << "the focus goes to the new difficulty's current level";
}

// Pixels of the level-select picture that differ between two pictures, outside `except`.
int DifferOutside(const platform::Picture& a, const platform::Picture& b, const IntRect& except) {
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y) &&
          !(x >= except.left && x < except.right && y >= except.top && y < except.bottom))
        ++n;
  return n;
}

TEST(LevelFocus, its_ring_stands_around_the_button_and_goes_without_a_trace) {
  auto s = LevelSelect(5);
  // A patterned menu picture, plain buttons and a plain ring as wide as the margin.
  TView& v = s->View;
  v.Stored.MenuJpgImage.SetSize(kTableWidth, kTableHeight + 2);
  for (int y = 0; y < kTableHeight + 2; ++y)
    for (int x = 0; x < kTableWidth; ++x)
      v.Stored.MenuJpgImage.SetPixel(x, y, testing_support::BackgroundAt(x, y));
  for (platform::Color c : {platform::RGB(0, 200, 0), platform::RGB(90, 90, 90), platform::RGB(250, 200, 0)})
    v.MenuBtnImages.Add(platform::Picture(kButtonSize, kButtonSize, c));
  const platform::Color ring = platform::RGB(60, 220, 255);
  platform::Picture mask(kFocusSize, kFocusSize, platform::kBlack);  // drawn in the margin only
  for (int y = kFocusMargin; y < kFocusMargin + kButtonSize; ++y)
    for (int x = kFocusMargin; x < kFocusMargin + kButtonSize; ++x) mask.SetPixel(x, y, platform::kWhite);
  v.FocusImages.Add(platform::Picture(kFocusSize, kFocusSize, ring), &mask);
  RedrawLevelMenu(*s);
  const platform::Picture plain = v.MenuImage;

  KeyDown(*s, GameKey::Left, false);  // from level 6 to level 5
  const HPos b = s->LevelSelect.LevelButtons[4];
  const IntRect around = {b.x - kFocusMargin, b.y - kFocusMargin, b.x + kButtonSize + kFocusMargin,
                          b.y + kButtonSize + kFocusMargin};
  EXPECT_EQ(DifferOutside(plain, v.MenuImage, around), 0) << "the ring reaches no further than its margin";
  EXPECT_EQ(v.MenuImage.Pixel(around.left, around.top + 12), ring);
  EXPECT_EQ(v.MenuImage.Pixel(b.x, b.y), plain.Pixel(b.x, b.y)) << "the button stays itself";
  FireTimer(*s, GameTimer::Blink);  // level 6 blinks beside it: the ring stays
  EXPECT_EQ(v.MenuImage.Pixel(around.right - 1, around.top + 12), ring);

  KeyDown(*s, GameKey::Right, false);
  KeyDown(*s, GameKey::Right, false);  // level 6 is the last open one: the ring stays on it
  const HPos c = s->LevelSelect.LevelButtons[5];
  EXPECT_EQ(s->LevelSelect.LevelFocus.Level, 5);
  EXPECT_EQ(v.MenuImage.Pixel(around.left, around.top + 12), plain.Pixel(around.left, around.top + 12))
      << "the ring's old place shows the picture again";
  const IntRect blink_and_ring = {c.x - kFocusMargin, c.y - kFocusMargin, c.x + kButtonSize + kFocusMargin,
                                  c.y + kButtonSize + kFocusMargin};
  EXPECT_EQ(DifferOutside(plain, v.MenuImage, blink_and_ring), 0);
}

TEST(ResultScreen, enter_goes_on_as_a_click_does) {
  auto s = OpeningShot(5);
  ShowResult(*s, kLost);
  KeyDown(*s, GameKey::Space, false);
  EXPECT_TRUE(s->Controls.StatImageVisible) << "only Enter goes on";
  KeyDown(*s, GameKey::Enter, false);
  EXPECT_FALSE(s->Controls.StatImageVisible);
  EXPECT_TRUE(s->Match.SettlePhase) << "the same level again";

  // The last level won: nothing follows, and Enter does nothing.
  s = OpeningShot(5);
  s->Controls.StatImageEnabled = false;
  s->Controls.StatImageVisible = true;
  s->Controls.AreaImageEnabled = false;
  KeyDown(*s, GameKey::Enter, false);
  EXPECT_TRUE(s->Controls.StatImageVisible);
}

}  // namespace
