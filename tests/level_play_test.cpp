// Whole levels played headless through the real handlers: the settle phase, the user's drags through
// the mouse routing, the computer's turns on its timer, until the result picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "match/game_setup.h"
#include "match/routing.h"
#include "match/turn_flow.h"
#include "table/table_objects.h"
#include "table/zones.h"
#include "tests/support/fixtures.h"
#include "tests/support/level_driver.h"
#include "tests/support/windows.h"

namespace {

using testing_support::InstallTestZone;
using testing_support::MakeTable;
using testing_support::SavePicture;

constexpr float kPull = 120.0f;  // the scripted user's drag length

// The scripted user: takes its first ball in Balls order and slings it at the nearest ball of the
// other side, moving the mouse there in a few steps.
void UserShot(GameState& s, const std::function<void(const char*)>& snapshot = {}) {
  const Table& t = s.Table;
  const Ball* mine = nullptr;
  for (int i = 0; i < t.BallCount && !mine; ++i) {
    if (s.Match.FirstShot || t.Balls[i].Team == s.Match.HumanTeam) mine = &t.Balls[i];
  }
  ASSERT_NE(mine, nullptr);
  const Ball* target = nullptr;
  float best = 0;
  for (int i = 0; i < t.BallCount; ++i) {
    const Ball& b = t.Balls[i];
    const float d = std::hypot(b.X - mine->X, b.Y - mine->Y);
    if (b.Team != mine->Team && (!target || d < best)) target = &b, best = d;
  }
  ASSERT_NE(target, nullptr);
  const float ux = (target->X - mine->X) / best, uy = (target->Y - mine->Y) / best;
  const int cx = int(mine->X), cy = int(mine->Y);
  RouteMouseDown(s, MouseButton::Left, cx, cy);
  ASSERT_NE(s.Aim.SelectedBall, -1);
  for (float k : {0.3f, 0.7f, 1.0f}) {
    RouteMouseMove(s, int(mine->X - k * kPull * ux), int(mine->Y - k * kPull * uy));
  }
  if (snapshot) snapshot("aiming");
  RouteMouseUp(s, MouseButton::Left);
}

struct ShotRecord {
  int32_t shooter = 0;
  int32_t fell[2] = {};
};

struct PlayResult {
  std::vector<ShotRecord> shots;
  std::vector<uint64_t> table_per_tick;  // a fingerprint of Balls after every tick
  int captured = 0;
};

uint64_t Fingerprint(const GameState& s) {
  uint64_t h = 1469598103934665603ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.Table.Balls);
  for (size_t i = 0; i < sizeof(Ball) * size_t(s.Table.BallCount); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

// Lays out the level and plays it to its result through the headless driver, the scripted user
// against the computer.
PlayResult PlayLevel(GameState& s, int level, const std::function<void(const char*)>& snapshot = {}) {
  PlayResult r;
  StartLevel(s, level);
  const int start_balls = s.Table.BallCount;
  ShotRecord shot;
  int32_t left[2] = {};
  testing_support::LevelPlay play;
  play.MaxShots = 4000;
  play.UserShot = [&](int) {
    shot = ShotRecord{};
    UserShot(s, r.shots.empty() ? snapshot : std::function<void(const char*)>());
    shot.shooter = s.Match.TeamToShoot;
    return !::testing::Test::HasFatalFailure();
  };
  play.ComputerShot = [&](int) {
    shot = ShotRecord{};
    shot.shooter = s.Table.Balls[s.Aim.SelectedBall].Team;
  };
  play.AfterTick = [&](int, int, int fell) {
    r.table_per_tick.push_back(Fingerprint(s));
    for (int t = 0; t < 2; ++t)
      shot.fell[t] += left[t] - s.Match.BallsLeft[t], left[t] = s.Match.BallsLeft[t];
    if (snapshot && fell > 0) snapshot("capture");
  };
  play.AtRest = [&](int n) {
    if (n > 0) r.shots.push_back(shot);
    if (n == 0 && snapshot) snapshot("settled");
  };
  left[0] = s.Match.BallsLeft[0], left[1] = s.Match.BallsLeft[1];
  const testing_support::PlayEnd end = testing_support::PlayToResult(s, play);
  EXPECT_EQ(end, testing_support::PlayEnd::Result) << testing_support::Describe(end);
  r.captured = start_balls - s.Table.BallCount;
  return r;
}

TEST(LevelPlay, a_whole_level_ends_with_statistics_that_match_what_fell) {
  // The built-in zone with its real pictures, so the saved pictures show the game as it looks.
  auto s = MakeTable();
  LoadBuiltinPictures(s->View, s->Zones);
  s->Random.Seed(20261212);
  const PlayResult r = PlayLevel(*s, 0, [&](const char* moment) {
    static std::set<std::string> saved;
    if (saved.insert(moment).second) SavePicture(s->View.AreaImage, std::string("level_play_") + moment);
  });
  ASSERT_TRUE(s->Controls.StatImageVisible) << "the level did not end";
  ASSERT_FALSE(r.shots.empty());

  TMatchStats want{};
  for (const ShotRecord& shot : r.shots) {
    const int32_t t = shot.shooter, o = 1 - t;
    want.Strikes[t] += 1;
    want.Goals[t] += shot.fell[o];
    want.OwnGoals[t] += shot.fell[t];
    if (shot.fell[o] == 0) want.Misses[t] += 1;
    if (shot.fell[o] == 2) want.Doubles[t] += 1;
    if (shot.fell[o] >= 3) want.Triples[t] += 1;
  }
  const TMatchStats& m = s->Match.MatchStats;
  for (int t = 0; t < 2; ++t) {
    EXPECT_EQ(m.Strikes[t], want.Strikes[t]) << t;
    EXPECT_EQ(m.Goals[t], want.Goals[t]) << t;
    EXPECT_EQ(m.OwnGoals[t], want.OwnGoals[t]) << t;
    EXPECT_EQ(m.Misses[t], want.Misses[t]) << t;
    EXPECT_EQ(m.Doubles[t], want.Doubles[t]) << t;
    EXPECT_EQ(m.Triples[t], want.Triples[t]) << t;
  }
  EXPECT_EQ(m.Goals[0] + m.Goals[1] + m.OwnGoals[0] + m.OwnGoals[1], r.captured);
  EXPECT_TRUE(s->Match.BallsLeft[s->Match.HumanTeam] == 0 || s->Match.BallsLeft[s->Match.ComputerTeam] == 0);
  SavePicture(s->View.StatImage, "level_play_result");
}

TEST(LevelPlay, same_seed_and_same_drags_give_the_same_table_at_every_tick) {
  PlayResult runs[2];
  for (PlayResult& run : runs) {
    auto s = MakeTable();
    InstallTestZone(*s, 0);
    s->Random.Seed(99);
    run = PlayLevel(*s, 1);
  }
  ASSERT_GT(runs[0].table_per_tick.size(), 100u);
  ASSERT_EQ(runs[0].table_per_tick.size(), runs[1].table_per_tick.size());
  for (size_t i = 0; i < runs[0].table_per_tick.size(); ++i) {
    ASSERT_EQ(runs[0].table_per_tick[i], runs[1].table_per_tick[i]) << "tick " << i;
  }
}

// The built-in zone in a game behind a window that draws nothing, seeded.
void StartHeadless(GameState& s, testing_support::HeadlessWindow& window, uint32_t seed) {
  s.Window = &window;
  InitGame(s);
  MakeBuiltinZone(s.Zones[0]);
  s.Zones[0].BackgroundWidth = kTableWidth;  // its pictures are the window's, and there is none
  s.Zones[0].BackgroundHeight = kTableHeight;
  s.Zones[0].BallPicturesComplete = true;
  s.Random.Seed(seed);
}

TEST(LevelPlay, a_whole_level_plays_headless_with_no_pictures) {
  testing_support::HeadlessWindow window;
  GameState s;
  StartHeadless(s, window, 4242);
  const PlayResult r = PlayLevel(s, 0);
  EXPECT_TRUE(s.Controls.StatImageVisible) << "the level reached its result";
  EXPECT_TRUE(s.Match.BallsLeft[s.Match.HumanTeam] == 0 || s.Match.BallsLeft[s.Match.ComputerTeam] == 0);
  EXPECT_GT(r.captured, 0);
  ASSERT_FALSE(window.Played.empty());
  EXPECT_EQ(window.Played.front(), "SND_STRIKE");
}

// The computer's planner against the scripted user, on each difficulty and on the levels with the
// most balls, all the way to the result.
TEST(LevelPlay, the_computer_plays_whole_levels_to_their_result_on_every_difficulty) {
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    for (int level = 0; level < kLevelsPerZone; ++level) {
      SCOPED_TRACE("difficulty " + std::to_string(difficulty) + ", level " + std::to_string(level));
      testing_support::HeadlessWindow window;
      auto s = std::make_unique<GameState>();
      StartHeadless(*s, window, 77u + uint32_t(3 * difficulty + level));
      s->Settings.Difficulty = difficulty;
      const PlayResult r = PlayLevel(*s, level);
      EXPECT_TRUE(s->Controls.StatImageVisible) << "the level reached its result";
      EXPECT_TRUE(s->Match.BallsLeft[s->Match.HumanTeam] == 0 ||
                  s->Match.BallsLeft[s->Match.ComputerTeam] == 0);
      int computer_shots = 0;
      for (const ShotRecord& shot : r.shots) computer_shots += shot.shooter == s->Match.ComputerTeam;
      EXPECT_GT(computer_shots, 0);
    }
  }
}

}  // namespace
