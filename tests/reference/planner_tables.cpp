#include "tests/reference/planner_tables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "assets/gen/zone_designs.h"
#include "input/aiming.h"
#include "match/game_setup.h"
#include "match/turn_flow.h"
#include "opponent/plan.h"
#include "platform/error.h"
#include "platform/picture.h"
#include "table/table_objects.h"
#include "table/zones.h"
#include "tests/reference/plain_shot_choice.h"
#include "tests/support/level_driver.h"
#include "tests/support/windows.h"

namespace planner_tables {

namespace {

constexpr float kAimErrorOf[kDifficultyCount] = {15.0f, 7.0f, 0.0f};  // Easy, Normal, Hard
const char* const kDifficultyNames[kDifficultyCount] = {"easy", "normal", "hard"};

// A level that does not come to rest or to an end within these is a fault of the game.
constexpr int kMaxTicksPerShot = 100000;
constexpr int kMaxShotsPerLevel = 400;

// The user's scripted drag: toward the nearest ball of the other side, 30 to 160 pixels long.
constexpr int kMinUserDrag = 30;
constexpr int kUserDragSpread = 131;

// Keeps a copy of the watched state each time the simulation stops: that moment, once NextTurn has
// set AimError, is what the planner sees.
class RestRecorder : public testing_support::HeadlessWindow {
 public:
  explicit RestRecorder(GameState& watched) : watched_(watched) {}
  void StopTimer(GameTimer timer) override {
    testing_support::HeadlessWindow::StopTimer(timer);
    if (timer != GameTimer::Draw) return;
    if (!atRest_) atRest_ = std::make_unique<GameState>();
    *atRest_ = watched_;
    atRest_->Window = &NullWindow;
    fresh_ = true;
  }
  // The state of the last stop, once; null when the simulation has not stopped since.
  std::unique_ptr<GameState> TakeRest() {
    if (!fresh_) return nullptr;
    fresh_ = false;
    return std::make_unique<GameState>(*atRest_);
  }

 private:
  GameState& watched_;
  std::unique_ptr<GameState> atRest_;
  bool fresh_ = false;
};

// What the tables' games may take: a level that does not come to rest or to an end within these
// is a fault of the game.
testing_support::LevelPlay Limits() {
  testing_support::LevelPlay play;
  play.MaxShots = kMaxShotsPerLevel;
  play.MaxTicksPerShot = kMaxTicksPerShot;
  return play;
}

// Lays the level out from the seed and lets it settle, behind the window given or a headless one.
void StartAndSettle(GameState& s, int level, uint32_t seed) {
  testing_support::HeadlessWindow headless;
  TWindow* const window = s.Window;
  if (window == &NullWindow) s.Window = &headless;
  s.Random.Seed(seed);
  s.Match.DuelNext = false;
  StartLevel(s, level);
  testing_support::LevelPlay settle = Limits();
  settle.MayShoot = [] { return false; };
  const testing_support::PlayEnd end = testing_support::PlayToResult(s, settle);
  s.Window = window;
  if (end == testing_support::PlayEnd::NoRest) throw platform::Exception("the table never came to rest");
  if (s.Match.SettlePhase) throw platform::Exception("the level did not settle");
}

// The user's turn as a mouse would take it: press on a ball of the user's side (any ball on the
// opening shot), drag away from the nearest ball of the other side, release.
void ScriptedUserShot(GameState& s, std::mt19937& script) {
  const Table& t = s.Table;
  int ball = -1;
  const int start = int(script() % uint32_t(t.BallCount));
  for (int k = 0; k < t.BallCount && ball == -1; ++k) {
    const int i = (start + k) % t.BallCount;
    if (s.Match.FirstShot || t.Balls[i].Team == s.Match.HumanTeam) ball = i;
  }
  const Ball& b = t.Balls[ball];
  float tx = float(kTableWidth) / 2, ty = float(kTableHeight) / 2, best = -1;
  for (int i = 0; i < t.BallCount; ++i) {
    if (t.Balls[i].Team == b.Team) continue;
    const float dx = t.Balls[i].X - b.X, dy = t.Balls[i].Y - b.Y;
    if (best < 0 || dx * dx + dy * dy < best) tx = t.Balls[i].X, ty = t.Balls[i].Y, best = dx * dx + dy * dy;
  }
  float ux = tx - b.X, uy = ty - b.Y;
  const float len = std::sqrt(ux * ux + uy * uy);
  if (len > 0)
    ux /= len, uy /= len;
  else
    ux = 1, uy = 0;
  const float drag = float(kMinUserDrag + int(script() % kUserDragSpread));
  const int px = int(b.X), py = int(b.Y);
  AreaImageMouseDown(s, MouseButton::Left, px, py);
  if (s.Aim.SelectedBall != ball) throw platform::Exception("the scripted press missed its ball");
  AreaImageMouseMove(s, int(b.X - drag * ux), int(b.Y - drag * uy));
  AreaImageMouseUp(s, MouseButton::Left);
  if (s.Aim.SelectedBall != -1) throw platform::Exception("the scripted drag did not shoot");
}

std::string LevelName(int level) {
  return "zone " + std::to_string(level / kLevelsPerZone) + " level " +
         std::to_string(level % kLevelsPerZone);
}

std::unique_ptr<GameState> Copy(const GameState& s) { return std::make_unique<GameState>(s); }

// --- Tables built by hand ---------------------------------------------------------------------

// A line of bumpers across the table at height y that no ball path crosses: reach 52, 100 apart,
// so every point of the line lies within 50 of a bumper centre.
void AddFence(GameState& s, float y) {
  for (int k = 0; k < 8; ++k) AddBumper(s, 45 + 100 * float(k), y, 32);
}

// 24 balls a side; the computer's behind the fence at the bottom (the lower row on the wall
// line), the user's spread over the open upper part among 8 holes, with many pots and many
// balls that can drive one another, but no computer ball that reaches any of them. The upper part
// was arranged by a search for the layout on which the reference search takes longest.
std::unique_ptr<GameState> SearchedFenceTable(int computer, uint32_t seed) {
  auto s = EmptyTable(seed, computer);
  AddFence(*s, 390);
  const float holes[8][3] = {{744, 245, 29}, {466, 46, 32},  {329, 295, 29}, {206, 103, 29},
                             {281, 202, 26}, {484, 122, 24}, {399, 175, 34}, {64, 163, 30}};
  for (const auto& h : holes) AddHole(*s, h[0], h[1], h[2]);
  for (int k = 0; k < 24; ++k) AddBall(*s, 40 + 60 * float(k % 12), k < 12 ? 460 : 500, computer);
  const float users[24][2] = {{47, 98},   {199, 225}, {662, 40},  {282, 115}, {618, 149}, {157, 316},
                              {142, 121}, {545, 31},  {173, 258}, {578, 294}, {105, 261}, {402, 316},
                              {524, 241}, {365, 35},  {227, 304}, {35, 291},  {133, 34},  {339, 212},
                              {49, 245},  {627, 219}, {691, 296}, {566, 215}, {471, 212}, {768, 71}};
  for (const auto& u : users) AddBall(*s, u[0], u[1], 1 - computer);
  return s;
}

// Holes and bumpers crowding every path: 8 of each scattered across the middle, 24 balls a side
// interleaved between them.
std::unique_ptr<GameState> CrowdedTable(int computer, uint32_t seed) {
  auto s = EmptyTable(seed, computer);
  const float holes[8][2] = {{110, 90}, {330, 140}, {560, 90},  {700, 230},
                             {90, 330}, {330, 400}, {560, 330}, {700, 450}};
  const float bumpers[8][2] = {{220, 110}, {450, 120}, {200, 250}, {420, 260},
                               {610, 210}, {200, 430}, {450, 420}, {600, 460}};
  for (const auto& h : holes) AddHole(*s, h[0], h[1], 28);
  for (const auto& b : bumpers) AddBumper(*s, b[0], b[1], 22);
  for (int k = 0; k < 48; ++k) {
    const float x = 40 + 46 * float(k % 16) + (k / 16 == 1 ? 23 : 0);
    const float y = 40 + 210 * float(k / 16) + (k % 2 ? 40 : 0);
    AddBall(*s, x, y, (k % 2) ^ computer);
  }
  return s;
}

// Balls resting on the wall lines and in the corners, and holes whose target points lie exactly on
// a wall line: one-wall steps with no first leg and with no mirror image.
std::unique_ptr<GameState> WallLineTable(int computer, uint32_t seed) {
  auto s = EmptyTable(seed, computer);
  const FloatRect& w = s->Table.Walls;
  AddHole(*s, 41, 200, 30);   // rim point 3 on the left wall line
  AddHole(*s, 400, 41, 30);   // rim point 2 on the top wall line
  AddHole(*s, 749, 330, 30);  // rim point 1 on the right wall line
  AddHole(*s, 250, 479, 30);  // rim point 4 on the bottom wall line
  AddBumper(*s, 400, 260, 30);
  const float spots[][2] = {{w.left, w.top},    {w.right, w.bottom}, {w.left, 300}, {w.right, 150},
                            {560, w.top},       {120, w.bottom},     {w.left, 420}, {w.right, w.top},
                            {w.left, w.bottom}, {600, w.bottom},     {w.left, 100}, {w.right, 450}};
  int k = 0;
  for (const auto& p : spots) AddBall(*s, p[0], p[1], (k++ % 2) ^ computer);
  AddBall(*s, 300, 200, 1 - computer);
  AddBall(*s, 520, 300, 1 - computer);
  AddBall(*s, 160, 330, computer);
  AddBall(*s, 620, 120, computer);
  return s;
}

// More pots than the list holds. On the table itself the balls block one another long before
// that (a ring of 50 along the walls around 16 holes finds about 5500), so the user's balls stand
// on a wide circle far beyond the walls, where nothing lies between them and the holes; one of
// them lies on the table in front of a hole with a computer ball behind it, so the first pot
// tried is shot.
std::unique_ptr<GameState> FullListTable(int computer, uint32_t seed) {
  auto s = EmptyTable(seed, computer);
  const float holes[8][2] = {{45, 45},   {395, 42},  {745, 45}, {45, 475},
                             {395, 478}, {745, 475}, {42, 260}, {748, 260}};
  for (const auto& h : holes) AddHole(*s, h[0], h[1], 34);
  AddBall(*s, 395, 150, 1 - computer);
  AddBall(*s, 395, 260, computer);
  constexpr int kFar = 60;
  constexpr float kFarRadius = 3000;
  for (int k = 0; k < kFar; ++k) {
    const float a = 6.2831853f * float(k) / float(kFar);
    AddBall(*s, 395 + kFarRadius * std::cos(a), 260 + kFarRadius * std::sin(a), 1 - computer);
  }
  return s;
}

// No pot and no attack corridor: the user's balls behind the fence, the holes on the computer's
// side. The computer falls back to its weak shot.
std::unique_ptr<GameState> NoPotTable(int computer, uint32_t seed) {
  auto s = EmptyTable(seed, computer);
  AddFence(*s, 300);
  AddHole(*s, 200, 120, 30);
  AddHole(*s, 600, 120, 30);
  for (int k = 0; k < 10; ++k) AddBall(*s, 60 + 75 * float(k), 200, computer);
  for (int k = 0; k < 10; ++k) AddBall(*s, 60 + 75 * float(k), 420, 1 - computer);
  return s;
}

constexpr int kRandomLayouts = 24;
constexpr uint32_t kSeedSearchLimit = 100000;
constexpr int kPlacementTries = 4000;

// How many of each a random layout gets, each count drawn between its bounds.
struct TLayoutRange {
  int Holes[2];
  int Bumpers[2];
  int UserBalls[2];
  int ComputerBalls[2];
};
constexpr TLayoutRange kZoneLike = {{1, kZoneMaxHoles}, {0, kZoneMaxBumpers}, {2, 24}, {2, 24}};
// Few balls among many bumpers: the search often has to go through the user's balls or give up.
constexpr TLayoutRange kSparse = {{1, 3}, {4, kZoneMaxBumpers}, {2, 6}, {1, 2}};

// Zone-like holes and bumpers (whole pixels, 20 to 40 in radius) and balls of both sides on free
// spots, at least 40 apart; about one ball in three lies exactly on a wall line, one in three on
// whole pixels.
std::unique_ptr<GameState> RandomLayout(int computer, uint32_t seed, const TLayoutRange& range) {
  auto s = EmptyTable(seed, computer);
  const Table& t = s->Table;
  const FloatRect& w = t.Walls;
  std::mt19937 r(seed);
  auto pick = [&](int lo, int hi) { return lo + int(r() % uint32_t(hi - lo + 1)); };
  auto apart = [](float ax, float ay, float bx, float by, float d) {
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by) >= d * d;
  };
  auto freeOf = [&](const RoundObject* objects, int count, float x, float y, float r) {
    for (int k = 0; k < count; ++k) {
      if (!apart(objects[k].X, objects[k].Y, x, y, objects[k].Radius + r)) return false;
    }
    return true;
  };
  const int holes = pick(range.Holes[0], range.Holes[1]);
  const int bumpers = pick(range.Bumpers[0], range.Bumpers[1]);
  int users = pick(range.UserBalls[0], range.UserBalls[1]);
  int computers = pick(range.ComputerBalls[0], range.ComputerBalls[1]);
  for (int tries = 0; t.HoleCount < holes && tries < kPlacementTries; ++tries) {
    const float x = float(pick(40, 750)), y = float(pick(40, 480)), radius = float(pick(20, 40));
    if (freeOf(t.Holes, t.HoleCount, x, y, radius + 40)) AddHole(*s, x, y, radius);
  }
  for (int tries = 0; t.BumperCount < bumpers && tries < kPlacementTries; ++tries) {
    const float x = float(pick(40, 750)), y = float(pick(40, 480)), radius = float(pick(20, 40));
    if (freeOf(t.Holes, t.HoleCount, x, y, radius + 40) &&
        freeOf(t.Bumpers, t.BumperCount, x, y, radius + 40)) {
      AddBumper(*s, x, y, radius);
    }
  }
  for (int tries = 0; users + computers > 0 && tries < kPlacementTries; ++tries) {
    float x = float(pick(20, 770)), y = float(pick(20, 500));
    switch (pick(0, 5)) {
      case 0:
        x = pick(0, 1) ? w.left : w.right;
        break;
      case 1:
        y = pick(0, 1) ? w.top : w.bottom;
        break;
      case 2:
      case 3:
        x += float(pick(1, 999)) / 1000;
        y += float(pick(1, 999)) / 1000;
        break;
      default:
        break;
    }
    bool free = freeOf(t.Holes, t.HoleCount, x, y, kBallRadius) &&
                freeOf(t.Bumpers, t.BumperCount, x, y, kBallRadius);
    for (int k = 0; k < t.BallCount && free; ++k)
      free = apart(t.Balls[k].X, t.Balls[k].Y, x, y, 2 * kBallRadius);
    if (!free) continue;
    // The two sides take turns while both still need balls.
    const bool user = computers == 0 || (users > 0 && t.BallCount % 2 == 0);
    AddBall(*s, x, y, user ? 1 - computer : computer);
    (user ? users : computers) -= 1;
  }
  return s;
}

// --- Tables built in a few lines ---------------------------------------------------------------

int Uniform(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
float UniformF(std::mt19937& rng, float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(rng);
}

bool FreeSpot(const GameState& s, float x, float y) {
  const Table& t = s.Table;
  for (int k = 0; k < t.BallCount; ++k) {
    const float dx = t.Balls[k].X - x, dy = t.Balls[k].Y - y;
    if (dx * dx + dy * dy < 1600) return false;
  }
  for (int k = 0; k < t.HoleCount; ++k) {
    const float dx = t.Holes[k].X - x, dy = t.Holes[k].Y - y;
    if (dx * dx + dy * dy < t.Holes[k].Reach2) return false;
  }
  for (int k = 0; k < t.BumperCount; ++k) {
    const float dx = t.Bumpers[k].X - x, dy = t.Bumpers[k].Y - y;
    if (dx * dx + dy * dy < t.Bumpers[k].Reach2) return false;
  }
  return true;
}

// A ball centre somewhere in [x0, x1] x [y0, y1]: on a whole pixel, on a wall line, or anywhere.
bool PlaceBall(GameState& s, std::mt19937& rng, Team team, float x0, float x1, float y0, float y1) {
  const FloatRect& w = s.Table.Walls;
  for (int attempt = 0; attempt < 400; ++attempt) {
    float x = UniformF(rng, x0, x1), y = UniformF(rng, y0, y1);
    switch (Uniform(rng, 0, 9)) {
      case 0:
        x = float(int(x)), y = float(int(y));
        break;
      case 1:
        x = x < (w.left + w.right) / 2 ? w.left : w.right;
        break;
      case 2:
        y = y < (w.top + w.bottom) / 2 ? w.top : w.bottom;
        break;
      default:
        break;
    }
    if (x < x0 || x > x1 || y < y0 || y > y1 || !FreeSpot(s, x, y)) continue;
    AddBall(s, x, y, team);
    return true;
  }
  return false;
}

void AddRound(GameState& s, std::mt19937& rng, bool hole) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int r = Uniform(rng, 15, 45);
    int x = Uniform(rng, 20, 770), y = Uniform(rng, 20, 500);
    // Now and then a hole whose rim point lies exactly on a wall line.
    if (hole && Uniform(rng, 0, 3) == 0) {
      if (Uniform(rng, 0, 1) == 0) {
        x = Uniform(rng, 0, 1) == 0 ? 20 + (r - 9) : 770 - (r - 9);
      } else {
        y = Uniform(rng, 0, 1) == 0 ? 20 + (r - 9) : 500 - (r - 9);
      }
    }
    bool apart = true;
    for (int k = 0; k < s.Table.HoleCount; ++k) {
      apart = apart && std::abs(s.Table.Holes[k].X - float(x)) + std::abs(s.Table.Holes[k].Y - float(y)) > 90;
    }
    for (int k = 0; k < s.Table.BumperCount; ++k) {
      apart =
          apart && std::abs(s.Table.Bumpers[k].X - float(x)) + std::abs(s.Table.Bumpers[k].Y - float(y)) > 90;
    }
    if (!apart) continue;
    if (hole) {
      AddHole(s, float(x), float(y), float(r));
    } else {
      AddBumper(s, float(x), float(y), float(r));
    }
    return;
  }
}

}  // namespace

std::unique_ptr<GameState> EmptyTable(uint32_t seed, Team computer) {
  auto s = std::make_unique<GameState>();
  s->Table.Walls = kTableWalls;
  s->Match.ComputerTeam = computer;
  s->Match.HumanTeam = 1 - computer;
  s->Match.TeamToShoot = computer;
  s->PlannerSettings.BallClearance2 = kBallClearance2;
  s->Match.SettlePhase = false;
  s->Match.FirstShot = false;
  s->Random.Seed(seed);
  return s;
}

void AddHole(GameState& s, float x, float y, float radius) {
  s.Table.Holes[s.Table.HoleCount++] = MakeRoundObject(x, y, radius, s.Table.Walls);
}

void AddBumper(GameState& s, float x, float y, float radius) {
  s.Table.Bumpers[s.Table.BumperCount++] = MakeRoundObject(x, y, radius, s.Table.Walls);
}

int AddBall(GameState& s, float x, float y, Team team) {
  s.Table.Balls[s.Table.BallCount] = MakeBall(x, y, 0, 0, kBallMass, kBallRadius, team);
  return s.Table.BallCount++;
}

void RandomTable(GameState& s, std::mt19937& rng, const TLayout& layout) {
  for (int k = 0; k < layout.Holes; ++k) AddRound(s, rng, true);
  for (int k = 0; k < layout.Bumpers; ++k) AddRound(s, rng, false);
  const FloatRect& w = s.Table.Walls;
  int human = layout.HumanBalls, computer = layout.ComputerBalls;
  while (human > 0 || computer > 0) {
    const bool h = computer == 0 || (human > 0 && Uniform(rng, 0, 1) == 0);
    if (!PlaceBall(s, rng, h ? s.Match.HumanTeam : s.Match.ComputerTeam, w.left, w.right, w.top, w.bottom))
      break;
    (h ? human : computer) -= 1;
  }
}

void ZoneZeroTable(GameState& s, std::mt19937& rng, int perTeam) {
  AddHole(s, 144, 129, 38);
  AddHole(s, 641, 388, 38);
  RandomTable(s, rng, {perTeam, perTeam, 0, 0});
}

void LevelTable(GameState& s, std::mt19937& rng, int level) {
  const gen::Zone& z = gen::Zones()[level / kLevelsPerZone];
  for (const gen::Circle& h : z.holes) AddHole(s, float(h.x), float(h.y), float(h.r));
  for (const gen::Circle& b : z.bumpers) AddBumper(s, float(b.x), float(b.y), float(b.r));
  const int n = z.balls_per_team[level % kLevelsPerZone];
  RandomTable(s, rng, {n, n, 0, 0});
}

void FencedTable(GameState& s, std::mt19937& rng, int perTeam, int fenceX) {
  // Eight bumpers whose reaches overlap along the whole height.
  if (fenceX == 0) fenceX = Uniform(rng, 170, 230);
  const int radius = Uniform(rng, 24, 30);
  // From one wall line to the other, since paths may run beyond the walls: a strike point can lie
  // up to 40 pixels outside.
  for (int k = 0; k < 8; ++k) AddBumper(s, float(fenceX), float(20 + 480 * k / 7), float(radius));
  const float fenceFar = float(fenceX + radius + 20);
  for (int k = 0; k < 8; ++k) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      const int x = Uniform(rng, std::min(int(fenceFar) + 60, 740), 760), y = Uniform(rng, 30, 490);
      bool apart = true;
      for (int j = 0; j < s.Table.HoleCount; ++j) {
        apart =
            apart && std::abs(s.Table.Holes[j].X - float(x)) + std::abs(s.Table.Holes[j].Y - float(y)) > 100;
      }
      if (!apart) continue;
      AddHole(s, float(x), float(y), float(Uniform(rng, 22, 32)));
      break;
    }
  }
  const FloatRect& w = s.Table.Walls;
  for (int k = 0; k < perTeam; ++k)
    PlaceBall(s, rng, s.Match.ComputerTeam, w.left, float(fenceX - radius - 20), w.top, w.bottom);
  for (int k = 0; k < perTeam; ++k)
    PlaceBall(s, rng, s.Match.HumanTeam, fenceFar + 20, w.right, w.top, w.bottom);
}

const char* DifficultyName(int difficulty) { return kDifficultyNames[difficulty]; }

std::unique_ptr<GameState> NewGame(const std::string& runDir) {
  static std::unique_ptr<GameState> loaded;
  if (!loaded) {
    loaded = std::make_unique<GameState>();
    InitGame(*loaded);
    // Zone 0's pictures are built into the window; a headless game needs only their sizes.
    ZonePictures builtin;
    builtin.Background = std::make_unique<platform::Picture>(kTableWidth, kTableHeight + 2);
    for (auto* sprite : {&builtin.BallPicture[0], &builtin.BallPicture[1], &builtin.InHolePicture[0],
                         &builtin.InHolePicture[1], &builtin.BallMask}) {
      *sprite = std::make_unique<platform::Picture>(kSpriteSize, kSpriteSize);
    }
    MakeBuiltinZone(loaded->Zones[0]);
    NotePictures(loaded->Zones[0], builtin);
    for (int n = 1; n < kZoneCount; ++n) {
      ZonePictures pictures;
      ReadZoneFile(runDir, n, loaded->Zones[n], pictures);
    }
  }
  return Copy(*loaded);
}

void SetDifficulty(GameState& s, int difficulty) {
  s.Settings.Difficulty = difficulty;
  s.PlannerSettings.AimError = kAimErrorOf[difficulty];
}

std::vector<PlanTable> SettledLevel(const GameState& game, int level, uint32_t seed) {
  auto s = Copy(game);
  StartAndSettle(*s, level, seed);
  // The computer plans as if the user had passed: StartLevel's provisional sides stand.
  s->Match.TeamToShoot = s->Match.ComputerTeam;
  std::vector<PlanTable> tables;
  for (int d = 0; d < kDifficultyCount; ++d) {
    auto t = Copy(*s);
    SetDifficulty(*t, d);
    tables.push_back({LevelName(level) + " settled, " + DifficultyName(d), false, std::move(t)});
  }
  return tables;
}

void PlayLevel(const GameState& game, int level, int difficulty, uint32_t seed, int maxPlans,
               const std::function<void(const GameState&)>& onPlan) {
  auto s = Copy(game);
  RestRecorder recorder(*s);
  s->Window = &recorder;
  s->Settings.Difficulty = difficulty;
  StartAndSettle(*s, level, seed);
  std::mt19937 script(seed);
  int plans = 0;
  testing_support::LevelPlay play = Limits();
  play.MayShoot = [&] { return plans < maxPlans; };
  play.UserShot = [&](int) {
    ScriptedUserShot(*s, script);
    recorder.TakeRest();
    return true;
  };
  play.ComputerShot = [&](int) { recorder.TakeRest(); };
  play.AtRest = [&](int shot) {
    if (shot == 0) return;  // settled already
    std::unique_ptr<GameState> rest = recorder.TakeRest();
    if (!rest) throw platform::Exception("the shot never stopped the simulation");
    if (s->Controls.StatImageVisible || s->Controls.AreaImageEnabled) return;
    // The computer has planned: what it saw is the table at rest with its AimError.
    rest->PlannerSettings.AimError = s->PlannerSettings.AimError;
    rest->Match.TeamToShoot = s->Match.TeamToShoot;
    // That state must give the shot the game has just shown, or it is not what the planner saw.
    auto replan = Copy(*rest);
    const TPlannedShot again = PlanOnState(*replan);
    if (again.Ball != s->Aim.SelectedBall ||
        std::memcmp(&again.PressPoint, &s->Aim.PressPoint, sizeof(FloatPoint)) != 0 ||
        std::memcmp(&again.AimPoint, &s->Aim.AimPoint, sizeof(FloatPoint)) != 0) {
      throw platform::Exception("the recorded table does not give the computer's shot again");
    }
    onPlan(*rest);
    ++plans;
  };
  const testing_support::PlayEnd end = testing_support::PlayToResult(*s, play);
  s->Window = &NullWindow;
  if (end == testing_support::PlayEnd::NoRest) throw platform::Exception("the table never came to rest");
  if (end == testing_support::PlayEnd::NobodyShoots) throw platform::Exception("nobody has the turn");
}

std::vector<PlanTable> RealisticTables(const GameState& game, int playPlansPerLevel) {
  std::vector<PlanTable> tables;
  for (int level = 0; level < kLevelCount; ++level) {
    const uint32_t seed = 1000u + uint32_t(level);
    for (PlanTable& t : SettledLevel(game, level, seed)) tables.push_back(std::move(t));
    const int difficulty = level % kDifficultyCount;
    int n = 0;
    PlayLevel(game, level, difficulty, seed, playPlansPerLevel, [&](const GameState& s) {
      tables.push_back(
          {LevelName(level) + " play plan " + std::to_string(n++) + ", " + DifficultyName(difficulty), false,
           Copy(s)});
    });
  }
  return tables;
}

std::vector<PlanTable> AdversarialTables() {
  using Maker = std::unique_ptr<GameState> (*)(int, uint32_t);
  const struct {
    const char* name;
    Maker make;
  } kinds[] = {{"fenced", SearchedFenceTable},
               {"crowded", CrowdedTable},
               {"wall lines", WallLineTable},
               {"full pot list", FullListTable},
               {"no pot", NoPotTable}};
  std::vector<PlanTable> tables;
  for (const auto& kind : kinds) {
    for (int d = 0; d < kDifficultyCount; ++d) {
      const int computer = d % 2;
      auto s = kind.make(computer, 7u + uint32_t(d));
      SetDifficulty(*s, d);
      tables.push_back({std::string(kind.name) + ", " + DifficultyName(d), true, std::move(s)});
    }
  }
  for (int k = 0; k < kRandomLayouts; ++k) {
    const int d = k % kDifficultyCount;
    auto s = RandomLayout(k % 2, 100u + uint32_t(k), kZoneLike);
    SetDifficulty(*s, d);
    tables.push_back(
        {"random layout, seed " + std::to_string(100 + k) + ", " + DifficultyName(d), true, std::move(s)});
  }
  // Sparse layouts that lead the search through one and two of the user's balls, and to an attack:
  // the first seed that does each.
  for (const Way way : {Way::ThroughOneBall, Way::ThroughTwoBalls, Way::Attack}) {
    for (int d = 0; d < kDifficultyCount; ++d) {
      int found = 0;
      for (uint32_t seed = 0; found <= d; ++seed) {
        if (seed == kSeedSearchLimit)
          throw platform::Exception(std::string("no sparse layout leads to ") + WayName(way));
        auto s = RandomLayout(int(seed % 2), seed, kSparse);
        SetDifficulty(*s, d);
        auto probe = Copy(*s);
        const reference::Shot shot = reference::PlanComputerShot(*probe);
        if (!Reaches(way, *probe, shot) || found++ < d) continue;
        tables.push_back({std::string("sparse, ") + WayName(way) + ", seed " + std::to_string(seed) + ", " +
                              DifficultyName(d),
                          true, std::move(s)});
      }
    }
  }
  // On Hard the weak fallback shot can come out with no drag at all: find a generator that does it.
  for (uint32_t seed = 0;; ++seed) {
    auto s = NoPotTable(0, seed);
    SetDifficulty(*s, 2);
    auto probe = Copy(*s);
    const reference::Shot shot = reference::PlanComputerShot(*probe);
    if (Reaches(Way::FallbackWithNoDrag, *probe, shot)) {
      tables.push_back({"no pot, no drag, hard", true, std::move(s)});
      break;
    }
  }
  return tables;
}

namespace {

constexpr int kDrawsCompared = 4;

std::string Bits(float f) {
  char text[48];
  std::snprintf(text, sizeof text, "%.9g (0x%08x)", double(f), std::bit_cast<uint32_t>(f));
  return text;
}

}  // namespace

std::string StepDifference(const ShotStep& a, const ShotStep& b) {
  if (a.Mover != b.Mover) return "Mover " + std::to_string(a.Mover) + " vs " + std::to_string(b.Mover);
  const struct {
    const char* name;
    float ShotStep::*field;
  } fields[] = {{"DirX", &ShotStep::DirX},       {"DirY", &ShotStep::DirY},   {"StrikeX", &ShotStep::StrikeX},
                {"StrikeY", &ShotStep::StrikeY}, {"HeadX", &ShotStep::HeadX}, {"HeadY", &ShotStep::HeadY},
                {"Length", &ShotStep::Length},   {"Need", &ShotStep::Need}};
  for (const auto& f : fields) {
    if (std::bit_cast<uint32_t>(a.*f.field) != std::bit_cast<uint32_t>(b.*f.field)) {
      return std::string(f.name) + " " + Bits(a.*f.field) + " vs " + Bits(b.*f.field);
    }
  }
  if (a.Bank != b.Bank)
    return std::string("Bank ") + (a.Bank ? "true" : "false") + " vs " + (b.Bank ? "true" : "false");
  return "";
}

namespace {

std::string PointDifference(const char* name, FloatPoint a, FloatPoint b) {
  if (std::bit_cast<uint32_t>(a.x) != std::bit_cast<uint32_t>(b.x))
    return std::string(name) + ".x " + Bits(a.x) + " vs " + Bits(b.x);
  if (std::bit_cast<uint32_t>(a.y) != std::bit_cast<uint32_t>(b.y))
    return std::string(name) + ".y " + Bits(a.y) + " vs " + Bits(b.y);
  return "";
}

}  // namespace

const char* WayName(Way way) {
  switch (way) {
    case Way::StraightPotStruckStraight:
      return "a straight pot struck straight";
    case Way::OneWallPot:
      return "a one-wall pot";
    case Way::StrikerOffWall:
      return "a striker off a wall";
    case Way::ThroughOneBall:
      return "a chain through one ball";
    case Way::ThroughTwoBalls:
      return "a chain through two balls";
    case Way::Attack:
      return "an attack";
    case Way::Fallback:
      return "a fallback";
    case Way::FallbackWithNoDrag:
      return "a fallback with no drag";
    case Way::FullPotList:
      return "a full pot list";
  }
  return "";
}

bool Reaches(Way way, const GameState& after, const reference::Shot& shot) {
  using reference::Strategy;
  // A chain holds the pot ball's step, one step per ball between, and the striker's.
  const bool chain = shot.FoundBy == Strategy::Chain;
  const bool fallback = shot.FoundBy == Strategy::Fallback;
  switch (way) {
    case Way::StraightPotStruckStraight:
      return chain && after.Planner.ChainDepth == 1 && !after.Planner.StepChain[0].Bank &&
             !after.Planner.StepChain[1].Bank;
    case Way::OneWallPot:
      return chain && after.Planner.StepChain[0].Bank;
    case Way::StrikerOffWall:
      return chain && after.Planner.StepChain[after.Planner.ChainDepth].Bank;
    case Way::ThroughOneBall:
      return chain && after.Planner.ChainDepth == 2;
    case Way::ThroughTwoBalls:
      return chain && after.Planner.ChainDepth == 3;
    case Way::Attack:
      return shot.FoundBy == Strategy::Attack;
    case Way::Fallback:
      return fallback;
    case Way::FallbackWithNoDrag:
      return fallback && shot.AimPoint.x == shot.PressPoint.x && shot.AimPoint.y == shot.PressPoint.y;
    case Way::FullPotList:
      return after.Planner.PotCount == kPotListCapacity;
  }
  return false;
}

std::string PlanDifference(const GameState& before) {
  auto game = Copy(before);
  auto ref = Copy(before);
  const TPlannedShot g = PlanOnState(*game);
  const reference::Shot r = reference::PlanComputerShot(*ref);
  const std::string is = " (planner vs reference)";

  if (g.Ball != r.Ball) return "ball slot " + std::to_string(g.Ball) + " vs " + std::to_string(r.Ball) + is;
  if (auto d = PointDifference("PressPoint", g.PressPoint, r.PressPoint); !d.empty()) return d + is;
  if (auto d = PointDifference("AimPoint", g.AimPoint, r.AimPoint); !d.empty()) return d + is;

  for (int k = 0; k < kDrawsCompared; ++k) {
    const int32_t a = game->Random.Next(), b = ref->Random.Next();
    if (a != b)
      return "generator draw " + std::to_string(k) + " afterwards " + std::to_string(a) + " vs " +
             std::to_string(b) + is;
  }

  const Table& gt = game->Table;
  const Table& rt = ref->Table;
  if (gt.BallCount != rt.BallCount) return "BallCount" + is;
  for (int i = 0; i < gt.BallCount; ++i) {
    if (std::memcmp(&gt.Balls[i], &rt.Balls[i], sizeof(Ball)) != 0)
      return "Balls[" + std::to_string(i) + "]" + is;
  }
  if (gt.HoleCount != rt.HoleCount) return "HoleCount" + is;
  for (int i = 0; i < gt.HoleCount; ++i) {
    if (std::memcmp(&gt.Holes[i], &rt.Holes[i], sizeof(RoundObject)) != 0)
      return "Holes[" + std::to_string(i) + "]" + is;
  }

  if (game->Planner.ChainDepth != ref->Planner.ChainDepth) {
    return "ChainDepth " + std::to_string(game->Planner.ChainDepth) + " vs " +
           std::to_string(ref->Planner.ChainDepth) + is;
  }
  for (int i = 0; i < 2; ++i) {
    if (auto d = StepDifference(game->Planner.StepChain[i], ref->Planner.StepChain[i]); !d.empty()) {
      return "StepChain[" + std::to_string(i) + "] " + d + is;
    }
  }
  if (game->Planner.PotCount != ref->Planner.PotCount) {
    return "PotCount " + std::to_string(game->Planner.PotCount) + " vs " +
           std::to_string(ref->Planner.PotCount) + is;
  }
  for (int i = 0; i < game->Planner.PotCount; ++i) {
    if (auto d = StepDifference(game->Planner.PotList[i], ref->Planner.PotList[i]); !d.empty()) {
      return "PotList[" + std::to_string(i) + "] " + d + is;
    }
  }
  return "";
}

}  // namespace planner_tables
