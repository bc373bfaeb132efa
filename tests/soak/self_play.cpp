// Self-play soak: the computer's planner takes both sides' shots, released through Shoot like a
// user's drag, over all 18 levels and the three difficulties, with no pictures at all. After every
// tick it checks what must always hold: finite balls on the table, the ball count, the statistics
// against the captures it saw, and that every level that ends ends with the right outcome. It also
// counts the computer's shots by how its plan found them, and how many of them sank a user ball.
//
// Usage: self_play SHOTS [SEED]   (runs until SHOTS shots were played; prints a summary line, then
// a line a difficulty of the computer's shots by plan)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "input/shoot.h"
#include "match/game_setup.h"
#include "match/level_setup.h"
#include "match/progress.h"
#include "match/result_screen.h"
#include "match/turn_flow.h"
#include "opponent/plan.h"
#include "table/zones.h"
#include "tests/reference/planner_tables.h"
#include "tests/support/level_driver.h"
#include "tests/support/windows.h"

namespace {

constexpr int kDifficulties = planner_tables::kDifficultyCount;

// How the computer's plan found its shot: a pot at pass 0, 1 or 2 of the chain search (a direct
// pot, or a chain through one or two user balls), or none (an attack or the fallback).
constexpr int kPlanKinds = 4;
constexpr int kNoPot = 3;
constexpr const char* kPlanNames[kPlanKinds] = {"pass 0", "pass 1", "pass 2", "attack or fallback"};

// A level that has no result after this many shots is left; a shot that rolls this long is a fault.
constexpr int kMaxShotsPerLevel = 601;
constexpr int kMaxTicksPerShot = 20001;

struct Soak {
  long shots = 0, ticks = 0, levels = 0, breaks = 0;
  long outcomes[5] = {};
  // The computer's shots by difficulty and plan, and those of them that sank a user ball; and the
  // same for every plan that left ChainDepth at 1, which a failed search does too.
  long planned[kDifficulties][kPlanKinds] = {};
  long sank[kDifficulties][kPlanKinds] = {};
  long depth_one[kDifficulties] = {}, depth_one_sank[kDifficulties] = {};
  // The computer's own goals: by difficulty and zone, its shots, the balls of its own that fell in
  // them and the shots that sank at least one; by difficulty and plan, the shots that sank one.
  long zone_shots[kDifficulties][kZoneCount] = {};
  long own_goals[kDifficulties][kZoneCount] = {};
  long own_goal_shots[kDifficulties][kZoneCount] = {};
  long own_goal_by_plan[kDifficulties][kPlanKinds] = {};
  std::unique_ptr<GameState> scratch = std::make_unique<GameState>();

  void Break(const std::string& what) {
    if (++breaks <= 20) std::fprintf(stderr, "invariant break: %s\n", what.c_str());
  }
};

bool Finite(const Ball& b) {
  for (float f : {b.Mass, b.Radius, b.X, b.Y, b.VX, b.VY, b.Speed, b.Decel}) {
    if (!std::isfinite(f)) return false;
  }
  return true;
}

void CheckTable(const GameState& s, Soak& soak, const char* when) {
  const Table& t = s.Table;
  const FloatRect& w = t.Walls;
  constexpr float kDiameter = 40.0f;  // a collision may push a ball past a wall until its next move
  for (int i = 0; i < t.BallCount; ++i) {
    const Ball& b = t.Balls[i];
    if (!Finite(b)) soak.Break(std::string(when) + ": a ball holds NaN or infinity");
    if (b.X < w.left - kDiameter || b.X > w.right + kDiameter || b.Y < w.top - kDiameter ||
        b.Y > w.bottom + kDiameter) {
      soak.Break(std::string(when) + ": a ball beyond a wall at (" + std::to_string(b.X) + ", " +
                 std::to_string(b.Y) + ")");
    }
  }
  if (!s.Match.SettlePhase && t.BallCount != s.Match.BallsLeft[0] + s.Match.BallsLeft[1]) {
    soak.Break(std::string(when) + ": BallCount " + std::to_string(t.BallCount) + " is not BallsLeft " +
               std::to_string(s.Match.BallsLeft[0]) + " + " + std::to_string(s.Match.BallsLeft[1]));
  }
}

// Plans a shot for `team` with the game's planner and releases it through Shoot, as the user's
// drag would: the opening shot takes that ball's side for the user.
void UserShot(GameState& s, Team team) {
  const Team human = s.Match.HumanTeam, computer = s.Match.ComputerTeam;
  s.Match.HumanTeam = 1 - team;
  s.Match.ComputerTeam = team;
  const TPlannedShot shot = PlanOnState(s);
  s.Match.HumanTeam = human;
  s.Match.ComputerTeam = computer;
  s.Aim.SelectedBall = shot.Ball;
  s.Aim.PressPoint = shot.PressPoint;
  s.Aim.AimPoint = shot.AimPoint;
  if (s.Match.FirstShot) {
    s.Match.FirstShot = false;
    s.Match.HumanTeam = s.Table.Balls[shot.Ball].Team;
    s.Match.ComputerTeam = 1 - s.Match.HumanTeam;
    s.Match.TeamToShoot = s.Match.HumanTeam;
  }
  Shoot(s);
}

// How the plan that NextTurn made found its shot, one of kPlanKinds. ChainDepth alone cannot
// tell: a search that fails leaves it at 1 for the attack. The reference chooses again on a
// copy of the state as the plan left it (shuffled, nothing moved since); its search draws nothing
// until it has its shot, so it must end where the game's did.
int PlanKind(const GameState& s, Soak& soak) {
  GameState& again = *soak.scratch;
  again = s;
  const reference::Shot shot = reference::ChooseShot(again);
  const bool pot = shot.FoundBy == reference::Strategy::Chain;
  if (again.Planner.ChainDepth != s.Planner.ChainDepth || (pot && shot.Ball != s.Aim.SelectedBall)) {
    soak.Break("the reference does not find the computer's plan again");
  }
  return pot ? again.Planner.ChainDepth - 1 : kNoPot;
}

// Plays the level that StartLevel laid out to its result (a draw's duel included), checking after
// every tick; false when the shot limit cut it short.
bool PlayLevel(GameState& s, const testing_support::HeadlessWindow& w, Soak& soak, long max_shots,
               int level) {
  TMatchStats before;
  Team shooter = 0;
  int plan = -1;  // on the computer's shots, how its plan found the shot
  bool depth_one = false;
  int32_t fell[2] = {};
  testing_support::LevelPlay play;
  play.MaxShots = kMaxShotsPerLevel;
  play.MaxTicksPerShot = kMaxTicksPerShot;
  play.MayShoot = [&] { return soak.shots < max_shots; };
  play.UserShot = [&](int) {
    before = s.Match.MatchStats;
    plan = -1;
    UserShot(s, s.Match.FirstShot ? Team(s.Random.Next() % 2) : s.Match.HumanTeam);
    shooter = s.Match.TeamToShoot;  // after the opening shot has chosen the user's side
    ++soak.shots;
    return true;
  };
  play.ComputerShot = [&](int) {
    before = s.Match.MatchStats;
    plan = PlanKind(s, soak);
    depth_one = s.Planner.ChainDepth == 1;
    shooter = s.Match.TeamToShoot;
    ++soak.shots;
  };
  play.AfterTick = [&](int shot, int, int fallen) {
    if (shot == 0 && fallen > 0) soak.Break("a ball fell while the level settled");
    ++soak.ticks;
    CheckTable(s, soak, "after a tick");
  };
  int32_t left[2] = {};
  play.AtRest = [&](int shot) {
    // Each side's balls that fell in the shot, against the statistics.
    for (int t = 0; t < 2; ++t) fell[t] = left[t] - s.Match.BallsLeft[t], left[t] = s.Match.BallsLeft[t];
    if (shot == 0) return;
    if (plan >= 0) {
      const int d = DifficultyIndex(s.Settings.Difficulty);
      const bool user_ball = fell[s.Match.HumanTeam] > 0;
      soak.planned[d][plan] += 1;
      soak.sank[d][plan] += user_ball;
      soak.depth_one[d] += depth_one;
      soak.depth_one_sank[d] += depth_one && user_ball;
      const int z = level / kLevelsPerZone;
      const int32_t own = fell[s.Match.ComputerTeam];
      soak.zone_shots[d][z] += 1;
      soak.own_goals[d][z] += own;
      soak.own_goal_shots[d][z] += own > 0;
      soak.own_goal_by_plan[d][plan] += own > 0;
    }
    const TMatchStats& m = s.Match.MatchStats;
    const Team other = 1 - shooter;
    const bool ok = m.Strikes[shooter] == before.Strikes[shooter] + 1 &&
                    m.Goals[shooter] == before.Goals[shooter] + fell[other] &&
                    m.OwnGoals[shooter] == before.OwnGoals[shooter] + fell[shooter] &&
                    m.Misses[shooter] == before.Misses[shooter] + (fell[other] == 0 ? 1 : 0) &&
                    m.Doubles[shooter] == before.Doubles[shooter] + (fell[other] == 2 ? 1 : 0) &&
                    m.Triples[shooter] == before.Triples[shooter] + (fell[other] >= 3 ? 1 : 0);
    if (!ok) soak.Break("statistics disagree with the captures of a shot on level " + std::to_string(level));
  };
  for (;;) {
    left[0] = s.Match.BallsLeft[0], left[1] = s.Match.BallsLeft[1];
    const testing_support::PlayEnd end = testing_support::PlayToResult(s, play);
    if (end != testing_support::PlayEnd::Result) {
      if (end != testing_support::PlayEnd::Stopped && end != testing_support::PlayEnd::ShotLimit)
        soak.Break(std::string("level ") + std::to_string(level) + ": " + testing_support::Describe(end));
      return false;
    }
    const int o = w.Outcome;
    const bool human_out = s.Match.BallsLeft[s.Match.HumanTeam] == 0,
               computer_out = s.Match.BallsLeft[s.Match.ComputerTeam] == 0;
    const int want = human_out && computer_out ? kDraw : human_out ? kLost : computer_out ? kWon : -1;
    const bool won = o == kWon || o == kZoneComplete || o == kLastLevelWon;
    if (!(want == kWon ? won : o == want)) soak.Break("level " + std::to_string(level) + " ended wrongly");
    if (o == kDraw && !s.Match.DuelNext) soak.Break("a draw did not lead to its duel");
    ++soak.levels;
    soak.outcomes[o] += 1;
    if (o != kDraw) return true;
    StatImageMouseDown(s);  // the duel
    if (s.Table.BallCount != 4) soak.Break("the duel does not have two balls a side");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: self_play SHOTS [SEED]\n");
    return 2;
  }
  const long max_shots = std::atol(argv[1]);
  const uint32_t seed = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : 1;
  testing_support::HeadlessWindow window;
  GameState s;
  s.Window = &window;
  s.Random.Seed(seed);
  InitGame(s);
  MakeBuiltinZone(s.Zones[0]);
  s.Zones[0].BackgroundWidth = kTableWidth;  // zone 0's pictures are built in; none are needed here
  s.Zones[0].BackgroundHeight = kTableHeight;
  s.Zones[0].BallPicturesComplete = true;
  for (int n = 1; n < kZoneCount; ++n) {
    ZonePictures pictures;  // read for the layout, then dropped
    ReadZoneFile(".", n, s.Zones[n], pictures);
  }
  Soak soak;
  const auto start = std::chrono::steady_clock::now();
  long unfinished = 0;
  while (soak.shots < max_shots) {
    for (int d = 0; d < 3 && soak.shots < max_shots; ++d) {
      for (int level = 0; level < kLevelCount && soak.shots < max_shots; ++level) {
        s.Settings.Difficulty = d;
        s.Match.DuelNext = false;
        StartLevel(s, level);
        if (!PlayLevel(s, window, soak, max_shots, level) && soak.shots < max_shots) ++unfinished;
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "self-play: %ld shots, %ld levels ended (won %ld, zone complete %ld, last level %ld, lost %ld, draw "
      "%ld), "
      "%ld left unfinished, %ld ticks, %.1f s, invariant breaks: %ld\n",
      soak.shots, soak.levels, soak.outcomes[kWon], soak.outcomes[kZoneComplete],
      soak.outcomes[kLastLevelWon], soak.outcomes[kLost], soak.outcomes[kDraw], unfinished, soak.ticks,
      seconds, soak.breaks);
  auto share = [](long part, long whole) { return whole > 0 ? 100.0 * double(part) / double(whole) : 0.0; };
  for (int d = 0; d < kDifficulties; ++d) {
    std::printf("computer's shots that sank a user ball, %s:", planner_tables::DifficultyName(d));
    for (int k = 0; k < kPlanKinds; ++k) {
      std::printf(" %s %ld of %ld (%.1f%%);", kPlanNames[k], soak.sank[d][k], soak.planned[d][k],
                  share(soak.sank[d][k], soak.planned[d][k]));
    }
    std::printf(" ChainDepth 1 %ld of %ld (%.1f%%)\n", soak.depth_one_sank[d], soak.depth_one[d],
                share(soak.depth_one_sank[d], soak.depth_one[d]));
  }
  for (int d = 0; d < kDifficulties; ++d) {
    std::printf("computer's own goals, %s:", planner_tables::DifficultyName(d));
    for (int z = 0; z < kZoneCount; ++z) {
      std::printf(" zone %d %ld in %ld shots (%.1f per 100; %.1f%% of shots);", z + 1, soak.own_goals[d][z],
                  soak.zone_shots[d][z], share(soak.own_goals[d][z], soak.zone_shots[d][z]),
                  share(soak.own_goal_shots[d][z], soak.zone_shots[d][z]));
    }
    std::printf(" by plan:");
    for (int k = 0; k < kPlanKinds; ++k) {
      std::printf(" %s %.1f%%;", kPlanNames[k], share(soak.own_goal_by_plan[d][k], soak.planned[d][k]));
    }
    std::printf("\n");
  }
  return soak.breaks == 0 ? 0 : 1;
}
