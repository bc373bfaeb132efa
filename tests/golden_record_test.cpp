// Golden record, in two parts that fail apart:
// - the behaviour record (tests/golden/behaviour.txt): seeded levels of every zone played through
//   the window's own event routing on the real zone files, with every ball after every tick, every
//   ball in full at each rest and each capture, the sounds (the contact sounds at their ticks, with their
//   loudness), the timers, whose turn it is and the computer's shot, and each outcome. It holds no pixel, so
//   art, fonts and decoders leave it alone.
// - the picture check (tests/golden/pictures.txt): one level on the test fixtures' plain sprites,
//   with the display picture at each aim, rest, capture and in-hole removal. The sprites are made in
//   code and no text is drawn, so only the table drawing itself can change it.
// Each test compares a fresh run with its record and prints the first line where they part; with
// TARNWICK_GOLDEN_REWRITE=1 it writes the record anew instead.
//
// The file has three pieces that know nothing of each other's insides: the driver (every call into
// the game), the record (lines, hashes, compare), and the play script (the levels and the scripted
// user, played through the tests' one headless level driver, which fires the timers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "match/game_setup.h"
#include "match/hint_offer.h"
#include "match/level_menu.h"
#include "match/progress.h"
#include "match/result_screen.h"
#include "match/routing.h"
#include "match/turn_flow.h"
#include "tests/support/fixtures.h"
#include "tests/support/level_driver.h"
#include "view/view.h"

namespace {

std::string HexFloat(float f);  // exact, as %a writes it

// ---------------------------------------------------------------------------------------------
// The driver: the only piece that touches the game.

// A ball's fields, in the order the record writes them.
struct BallFields {
  int32_t team;
  float mass, radius, x, y, vx, vy, speed, decel;
};

struct Circle {
  float x, y, radius;
};

struct Point {
  int x, y;
};

// A picture's pixels as 0xRRGGBB, row by row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
};

class GameDriver {
 public:
  // Starts the game as the main window does, in the folder that holds the zone files, with the
  // stored progress unlocking levels 0 to unlocked (won one by one by the game's own progress rule).
  void Start(int unlocked, uint32_t seed) {
    TSettings stored;
    {
      GameState earlier_run;
      earlier_run.Settings.Difficulty = 1;  // Normal, a new player's difficulty
      earlier_run.Random.Seed(seed);
      for (int i = 0; i < unlocked; ++i)
        ASSERT_TRUE(UnlockNextLevel(earlier_run.Settings, earlier_run.Match, earlier_run.Random));
      stored = SettingsOf(earlier_run.Settings, earlier_run.Controls, earlier_run.Players);
    }
    game_ = std::make_unique<testing_support::TestGame>();
    testing_support::TestGame& s = *game_;
    LoadBuiltinPictures(s.View, s.Zones);
    s.Random.Seed(seed);
    InitGame(s);
    s.Controls.MenuMediaEnabled = false;  // no menu music
    ApplySettings(s, stored);
    ShowStartScreen(s);
    LoadZoneFiles(s.View, s.Zones, TARNWICK_RUN_DIR);
  }

  // Zone 0 as the test fixtures give it, level `level` laid out from `seed`: plain sprites made in
  // code, no picture files.
  void StartOnTestTable(int level, uint32_t seed) {
    game_ = testing_support::MakeTable();
    testing_support::InstallTestZone(*game_, 0);
    game_->Random.Seed(seed);
    StartLevel(*game_, level);
  }

  void Seed(uint32_t seed) { game_->Random.Seed(seed); }

  void MouseDown(Point p) { RouteMouseDown(*game_, MouseButton::Left, p.x, p.y); }
  void MouseMove(Point p) { RouteMouseMove(*game_, p.x, p.y); }
  void MouseUp() { RouteMouseUp(*game_, MouseButton::Left); }
  void ChooseMenu() { MMenuClick(*game_); }
  // H on the player's turn: whether a hint is shown (or the status says no pot was found).
  bool AskForHint() {
    RouteMenuClick(*game_, MHintClick);
    return game_->Hint.Shown || game_->Hint.NoPot;
  }

  bool Enabled(GameTimer t) const { return game_->Timer(t); }
  GameState& State() { return *game_; }

  std::vector<BallFields> Balls() const {
    std::vector<BallFields> out;
    const Table& table = game_->Table;
    for (int i = 0; i < table.BallCount; ++i) {
      const Ball& b = table.Balls[i];
      out.push_back({b.Team, b.Mass, b.Radius, b.X, b.Y, b.VX, b.VY, b.Speed, b.Decel});
    }
    return out;
  }
  std::vector<Circle> Holes() const {
    std::vector<Circle> out;
    const Table& table = game_->Table;
    for (int i = 0; i < table.HoleCount; ++i)
      out.push_back({table.Holes[i].X, table.Holes[i].Y, table.Holes[i].Radius});
    return out;
  }

  // The display picture; a hint shown, which stays under the aim of its own ball, is left out: its
  // pixels that nothing was drawn over show what lies under it.
  Pixels DisplayPixels() const {
    const TView& v = game_->View;
    if (!game_->Hint.Shown) return Copy(v.AreaImage);
    platform::Picture p;
    p.Assign(v.AreaImage);
    const THintSave& save = v.HintSave;
    for (int y = save.Box.top; y < save.Box.bottom; ++y)
      for (int x = save.Box.left; x < save.Box.right; ++x) {
        const platform::Color c = p.Pixel(x, y);
        if (save.Painted[size_t(y) * size_t(p.Width()) + size_t(x)] && (c == kHintCore || c == kHintEdge))
          p.SetPixel(x, y, save.Under.Pixel(x, y));
      }
    return Copy(p);
  }

  // The sounds asked for since the last call.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> played = game_->View.Played;
    game_->View.Played.clear();
    return played;
  }

  // The contact sounds asked for since the last call, each with its loudness in exact floats.
  std::vector<std::string> TakeContactSounds() {
    std::vector<std::string> heard;
    for (const auto& c : game_->View.ContactSounds) heard.push_back(c.Name + "@" + HexFloat(c.Loudness));
    game_->View.ContactSounds.clear();
    return heard;
  }

  // The timers that run, by name, or "-".
  std::string TimersOn() const {
    static const char* const kNames[kGameTimerCount] = {"Draw", "Analyz", "InHole", "Blink"};
    std::string on;
    for (int t = 0; t < kGameTimerCount; ++t) {
      if (game_->Timer(GameTimer(t))) on += std::string(" ") + kNames[t];
    }
    return on.empty() ? " -" : on;
  }

  // The computer's shot as it is shown: the ball's slot and the drag.
  int SelectedBall() const { return game_->Aim.SelectedBall; }
  FloatPoint PressPoint() const { return game_->Aim.PressPoint; }
  FloatPoint AimPoint() const { return game_->Aim.AimPoint; }
  int32_t TeamToShoot() const { return game_->Match.TeamToShoot; }
  int32_t MaxLevel() const { return game_->Settings.MaxLevel; }
  bool DuelNext() const { return game_->Match.DuelNext; }

  bool LevelSelectShown() const { return game_->Controls.MenuImageVisible; }
  bool ResultShown() const { return game_->Controls.StatImageVisible; }

  Point LevelButtonCentre(int level) const {
    const HPos& tl = game_->LevelSelect.LevelButtons[level];
    const HPos& br = game_->LevelSelect.LevelButtons[kLevelCount + level];
    return {(tl.x + br.x) / 2, (tl.y + br.y) / 2};
  }
  static Point ResultPictureCentre() {
    const IntRect& r = kStatImageRect;
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

 private:
  static Pixels Copy(const platform::Picture& p) {
    Pixels out{p.Width(), p.Height(), {}};
    out.rgb.reserve(size_t(p.Width()) * size_t(p.Height()));
    for (int y = 0; y < p.Height(); ++y) {
      const uint32_t* row = p.Scanline(y);
      for (int x = 0; x < p.Width(); ++x) out.rgb.push_back(row[x] & 0xffffffu);
    }
    return out;
  }

  std::unique_ptr<testing_support::TestGame> game_;
};

// ---------------------------------------------------------------------------------------------
// The record: labelled lines, with 64-bit FNV-1a hashes where the full content would be too large.

// Joins the pieces as text: the one way the record builds its lines.
template <typename... Pieces>
std::string Cat(const Pieces&... pieces) {
  std::ostringstream out;
  (out << ... << pieces);
  return out.str();
}

class Fnv1a {
 public:
  void Add32(uint32_t v) {
    for (int i = 0; i < 4; ++i) Add8(uint8_t(v >> (8 * i)));
  }
  void AddFloat(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Add32(bits);
  }
  void Add8(uint8_t b) { h_ = (h_ ^ b) * 1099511628211ull; }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, h_);
    return text;
  }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

std::string HashBalls(const std::vector<BallFields>& balls) {
  Fnv1a h;
  for (const BallFields& b : balls) {
    h.Add32(uint32_t(b.team));
    for (float f : {b.mass, b.radius, b.x, b.y, b.vx, b.vy, b.speed, b.decel}) h.AddFloat(f);
  }
  return h.Hex();
}

std::string HashPixels(const Pixels& p) {
  Fnv1a h;
  h.Add32(uint32_t(p.width));
  h.Add32(uint32_t(p.height));
  for (uint32_t c : p.rgb) {
    h.Add8(uint8_t(c >> 16));
    h.Add8(uint8_t(c >> 8));
    h.Add8(uint8_t(c));
  }
  return h.Hex();
}

std::string HexFloat(float f) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", double(f));
  return text;
}

std::string BallsInFull(const std::vector<BallFields>& balls) {
  std::string out;
  for (const BallFields& b : balls) {
    out += Cat(" [", b.team);
    for (float f : {b.mass, b.radius, b.x, b.y, b.vx, b.vy, b.speed, b.decel}) out += Cat(" ", HexFloat(f));
    out += "]";
  }
  return out;
}

std::string Words(const std::vector<std::string>& words) {
  if (words.empty()) return " -";
  std::string out;
  for (const std::string& w : words) out += Cat(" ", w);
  return out;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line where the run leaves the record, or "" when they agree.
std::string FirstDifference(const std::vector<std::string>& recorded, const std::vector<std::string>& run) {
  const size_t n = std::min(recorded.size(), run.size());
  for (size_t i = 0; i < n; ++i) {
    if (recorded[i] != run[i]) {
      return Cat("line ", i + 1, "\n  recorded: ", recorded[i], "\n  this run: ", run[i]);
    }
  }
  if (recorded.size() == run.size()) return "";
  return Cat("line ", n + 1, "\n  recorded: ", n < recorded.size() ? recorded[n] : "(end)",
             "\n  this run: ", n < run.size() ? run[n] : "(end)");
}

// ---------------------------------------------------------------------------------------------
// The play script.

enum class Style {
  Pot,      // sends an own ball at an other-side ball lined up with a hole
  OwnGoal,  // sends an own ball straight into a hole: plays to lose
};

enum class Result { Won, Lost, Draw };

const char* Name(Result r) {
  switch (r) {
    case Result::Won:
      return "won";
    case Result::Lost:
      return "lost";
    case Result::Draw:
      break;
  }
  return "draw";
}

struct LevelPlan {
  int level;
  uint32_t seed;         // the game's generator is seeded with it just before the level is chosen
  int32_t opening_team;  // the side the user takes with the opening shot
  Style style;
  Result expect;  // after a draw, the duel that follows is played to a result as well
};

// The levels played, in this order. The seeds were found by playing these plans offline against the
// searching planner: the first level of every zone and the third of zone 0, captures and own goals,
// doubles and triples, a draw with the duel it leads to, and every kind of result (level 0 keeps
// the seed it had before the planner came, so the record matches the earlier one up to the first
// computer plan). Levels up to 15 are
// unlocked at the start, so winning level 15 unlocks level 16.
constexpr int kUnlocked = 15;
constexpr LevelPlan kPlans[] = {
    {0, 9, 1, Style::Pot, Result::Lost},  {2, 1, 1, Style::Pot, Result::Won},
    {3, 18, 1, Style::Pot, Result::Draw}, {6, 1, 1, Style::OwnGoal, Result::Lost},
    {9, 2, 1, Style::Pot, Result::Won},   {12, 15, 0, Style::Pot, Result::Won},
    {15, 2, 0, Style::Pot, Result::Won},
};

constexpr int kMaxShots = 80;           // per level, settle phase not counted
constexpr int kMaxTicksPerShot = 6000;  // 150 s of play
constexpr float kDrag = 200.0f;         // the scripted user's pull-back: full strength
constexpr float kContact = 40.0f;       // two touching ball centres

// What one side's shots did in a level, as the result picture counts it.
struct SideCounts {
  int shots = 0, goals = 0, own_goals = 0, doubles = 0, triples = 0;
};

struct LevelSummary {
  Result result = Result::Won;
  int32_t user_team = 0;
  SideCounts user, computer;
};

std::string Describe(const SideCounts& c) {
  return Cat("shots ", c.shots, " goals ", c.goals, " own-goals ", c.own_goals, " doubles ", c.doubles,
             " triples ", c.triples);
}

float Distance(float ax, float ay, float bx, float by) { return std::hypot(bx - ax, by - ay); }

// Whether a ball other than the two named lies within a ball's width of the segment from a to b.
bool PathBlocked(const std::vector<BallFields>& balls, size_t skip1, size_t skip2, float ax, float ay,
                 float bx, float by) {
  const float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  for (size_t i = 0; i < balls.size(); ++i) {
    if (i == skip1 || i == skip2) continue;
    const float t =
        len2 > 0 ? std::clamp(((balls[i].x - ax) * dx + (balls[i].y - ay) * dy) / len2, 0.f, 1.f) : 0;
    if (Distance(ax + t * dx, ay + t * dy, balls[i].x, balls[i].y) < kContact) return true;
  }
  return false;
}

struct Aim {
  size_t ball = 0;
  float tx = 0, ty = 0;  // where the ball is sent
};

// The scripted user's choice: which own ball, and towards which point.
Aim ChooseAim(const std::vector<BallFields>& balls, const std::vector<Circle>& holes, int32_t team,
              Style style) {
  Aim best;
  float best_score = -1e9f;
  bool found = false;
  for (size_t a = 0; a < balls.size(); ++a) {
    if (balls[a].team != team) continue;
    const BallFields& A = balls[a];
    if (style == Style::OwnGoal) {
      for (const Circle& h : holes) {
        const float score = -Distance(A.x, A.y, h.x, h.y);
        if (score > best_score && !PathBlocked(balls, a, a, A.x, A.y, h.x, h.y)) {
          best = {a, h.x, h.y}, best_score = score, found = true;
        }
      }
      continue;
    }
    for (size_t b = 0; b < balls.size(); ++b) {
      if (balls[b].team == team) continue;
      const BallFields& B = balls[b];
      for (const Circle& h : holes) {
        const float bh = Distance(B.x, B.y, h.x, h.y);
        if (bh < 1) continue;
        const float ux = (h.x - B.x) / bh, uy = (h.y - B.y) / bh;
        const float gx = B.x - kContact * ux, gy = B.y - kContact * uy;  // A's centre at the hit
        const float ag = Distance(A.x, A.y, gx, gy);
        if (ag < 1) continue;
        const float cut = ((gx - A.x) * ux + (gy - A.y) * uy) / ag;
        if (cut < 0.5f) continue;  // more than 60 degrees off the line to the hole
        const float score = cut - (ag + bh) / 1000.0f;
        if (score > best_score && !PathBlocked(balls, a, b, A.x, A.y, gx, gy) &&
            !PathBlocked(balls, a, b, B.x, B.y, h.x, h.y)) {
          best = {a, gx, gy}, best_score = score, found = true;
        }
      }
    }
  }
  if (found) return best;
  // Nothing lined up: straight at the nearest ball of the other side, or at a hole when none is left.
  for (size_t a = 0; a < balls.size(); ++a) {
    if (balls[a].team != team) continue;
    for (size_t b = 0; b < balls.size(); ++b) {
      if (balls[b].team == team) continue;
      const float score = -Distance(balls[a].x, balls[a].y, balls[b].x, balls[b].y);
      if (score > best_score) best = {a, balls[b].x, balls[b].y}, best_score = score, found = true;
    }
    if (!found && !holes.empty()) best = {a, holes[0].x, holes[0].y}, found = true;
  }
  return best;
}

int CountTeam(const std::vector<BallFields>& balls, int32_t team) {
  return int(
      std::count_if(balls.begin(), balls.end(), [team](const BallFields& b) { return b.team == team; }));
}

std::string Point2(FloatPoint p) { return Cat(HexFloat(p.x), " ", HexFloat(p.y)); }

// Which side's balls fell between two lists of balls, one name a ball: "0 1 1".
std::string Fallen(const std::vector<BallFields>& before, const std::vector<BallFields>& after) {
  std::string out;
  for (int32_t team = 0; team < 2; ++team) {
    for (int k = CountTeam(after, team); k < CountTeam(before, team); ++k) out += Cat(" ", team);
  }
  return out;
}

class Player {
 public:
  // Writes the behaviour into `record`; with `pictures`, the display picture's hashes there too.
  Player(GameDriver& game, std::vector<std::string>& record, std::vector<std::string>* pictures = nullptr)
      : game_(game), record_(record), pictures_(pictures) {}

  // Asks for a hint at every turn of the user, before choosing the shot.
  void AskForHints() { ask_hints_ = true; }
  int HintsGiven() const { return hints_given_; }

  // Chooses the level on the level-select screen and plays it to its result; after a draw, clicks
  // the result picture and plays the duel too. Returns the results in order; on a failure, see
  // Failure.
  std::vector<LevelSummary> Play(const LevelPlan& plan) {
    std::vector<LevelSummary> summaries;
    if (!game_.LevelSelectShown()) game_.ChooseMenu();
    game_.Seed(plan.seed);
    const Point button = game_.LevelButtonCentre(plan.level);
    game_.MouseMove(button);
    game_.MouseDown(button);
    game_.MouseUp();
    std::string label = Cat("L", plan.level);
    for (;;) {
      summaries.push_back(PlayToResult(label, plan));
      if (!failure_.empty() || summaries.back().result != Result::Draw) break;
      label = Cat("L", plan.level, "duel");
      const Point click = GameDriver::ResultPictureCentre();
      game_.MouseMove(click);
      game_.MouseDown(click);
      game_.MouseUp();
    }
    return summaries;
  }

  // Why the last Play stopped short of a result, or "".
  const std::string& Failure() const { return failure_; }

  // Plays the level on the table to its result, from its settle phase.
  LevelSummary PlayToResult(const std::string& label, const LevelPlan& plan) {
    LevelSummary sum;
    Add(Cat(label, " start sounds", Words(game_.TakeSounds())));
    // The opening shot takes a ball of this side, which makes it the user's for the level.
    const int32_t user_team = plan.opening_team;
    sum.user_team = user_team;
    const auto at = [&label](int shot) { return Cat(label, " S", shot); };
    std::vector<BallFields> before = game_.Balls(), last = before;  // before the shot; after the last tick
    bool user_shot = false;
    testing_support::LevelPlay play;
    play.MaxShots = kMaxShots;
    play.MaxTicksPerShot = kMaxTicksPerShot;
    play.UserShot = [&](int shot) {
      user_shot = true;
      before = game_.Balls();
      return UserShot(at(shot), user_team, plan.style);
    };
    play.ComputerShot = [&](int shot) {
      user_shot = false;
      before = game_.Balls();
      Add(Cat(at(shot), " turn computer team ", game_.TeamToShoot(), " ball ", game_.SelectedBall(),
              " press ", Point2(game_.PressPoint()), " aim ", Point2(game_.AimPoint())));
      AddPicture(Cat(at(shot), " aim-computer"));
    };
    play.AfterTick = [&](int shot, int tick, int fell) {
      const std::vector<BallFields> balls = game_.Balls();
      const std::string t = Cat(at(shot), " T", tick);
      Add(Cat(t, " n", balls.size(), " balls ", HashBalls(balls)));
      const std::vector<std::string> contacts = game_.TakeContactSounds();
      if (!contacts.empty()) Add(Cat(t, " contact-sounds", Words(contacts)));
      if (fell > 0) {
        Add(Cat(t, " capture of", Fallen(last, balls), " timers", game_.TimersOn(), " balls",
                BallsInFull(balls)));
        AddPicture(Cat(t, " capture"));
      }
      last = balls;
    };
    play.InHoleFired = [&](int shot, int tick) {
      const std::string line =
          tick > 0 ? Cat(at(shot), " T", tick, " in-hole-timer") : Cat(at(shot), " in-hole-timer at rest");
      Add(line);
      AddPicture(line);
    };
    play.AtRest = [&](int shot) {
      const std::vector<BallFields> after = game_.Balls();
      Add(Cat(at(shot), " rest timers", game_.TimersOn()));
      AddPicture(Cat(at(shot), " rest"));
      Add(Cat(at(shot), " balls-at-rest", BallsInFull(after)));
      Add(Cat(at(shot), " sounds", Words(game_.TakeSounds())));
      if (shot > 0) {
        const int32_t shooter = user_shot ? user_team : 1 - user_team;
        const int own = CountTeam(before, shooter) - CountTeam(after, shooter);
        const int other = CountTeam(before, 1 - shooter) - CountTeam(after, 1 - shooter);
        SideCounts& c = user_shot ? sum.user : sum.computer;
        c.shots += 1;
        c.goals += other;
        c.own_goals += own;
        c.doubles += other == 2;
        c.triples += other >= 3;
      }
      if (game_.ResultShown()) {
        const int user_left = CountTeam(after, user_team), computer_left = CountTeam(after, 1 - user_team);
        sum.result = user_left > 0 ? Result::Won : computer_left > 0 ? Result::Lost : Result::Draw;
        Add(Cat(label, " result max-level ", game_.MaxLevel(), " duel-next ", game_.DuelNext(), " timers",
                game_.TimersOn()));
        Add(Cat(label, " end ", Name(sum.result), " user-team ", user_team, " user ", Describe(sum.user),
                " computer ", Describe(sum.computer)));
      }
    };
    const testing_support::PlayEnd end = testing_support::PlayToResult(game_.State(), play);
    if (end != testing_support::PlayEnd::Result) failure_ = Cat(label, ": ", testing_support::Describe(end));
    return sum;
  }

 private:
  // Presses on the chosen ball, drags away from the point it is sent to, and releases; false when
  // the release shot nothing.
  bool UserShot(const std::string& at, int32_t team, Style style) {
    if (ask_hints_ && game_.AskForHint()) ++hints_given_;
    const std::vector<BallFields> balls = game_.Balls();
    const Aim aim = ChooseAim(balls, game_.Holes(), team, style);
    const BallFields& b = balls[aim.ball];
    const float d = std::max(Distance(b.x, b.y, aim.tx, aim.ty), 1e-3f);
    const float ux = (aim.tx - b.x) / d, uy = (aim.ty - b.y) / d;
    const Point press{int(b.x), int(b.y)};
    game_.MouseMove(press);
    game_.MouseDown(press);
    for (float k : {0.25f, 0.6f, 1.0f})
      game_.MouseMove({int(b.x - k * kDrag * ux), int(b.y - k * kDrag * uy)});
    Add(Cat(at, " turn user team ", team, " ball ", aim.ball));
    AddPicture(Cat(at, " aim-user"));
    game_.MouseUp();
    return game_.Enabled(GameTimer::Draw);
  }

  void Add(std::string line) { record_.push_back(std::move(line)); }
  // The display picture as it is now, in the picture record only.
  void AddPicture(const std::string& label) {
    if (pictures_) pictures_->push_back(Cat(label, " ", HashPixels(game_.DisplayPixels())));
  }
  GameDriver& game_;
  std::vector<std::string>& record_;
  std::vector<std::string>* pictures_;
  std::string failure_;
  bool ask_hints_ = false;
  int hints_given_ = 0;
};

enum class Rewrite { Allowed, Never };

// Compares a run with the record at `path`, or writes it there when TARNWICK_GOLDEN_REWRITE=1 and
// the run may be written.
void CompareWithRecord(const std::string& path, const std::vector<std::string>& run,
                       Rewrite allowed = Rewrite::Allowed) {
  const char* rewrite = std::getenv("TARNWICK_GOLDEN_REWRITE");
  if (allowed == Rewrite::Allowed && rewrite && std::string(rewrite) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : run) out << line << '\n';
    ASSERT_TRUE(out.good()) << "cannot write " << path;
    std::printf("Wrote %zu lines to %s\n", run.size(), path.c_str());
    return;
  }
  const std::vector<std::string> recorded = ReadLines(path);
  ASSERT_FALSE(recorded.empty()) << "no record at " << path << " (TARNWICK_GOLDEN_REWRITE=1 writes one)";
  const std::string diff = FirstDifference(recorded, run);
  if (!diff.empty())
    ADD_FAILURE() << "The game no longer plays as recorded in " << path << ", first at " << diff;
}

// The recorded game as it starts, its first line in `run`.
void StartRecordedGame(GameDriver& game, std::vector<std::string>& run) {
  game.Start(kUnlocked, 2024);
  run.push_back(Cat("start sounds", Words(game.TakeSounds()), " timers", game.TimersOn()));
}

TEST(GoldenRecord, seeded_levels_of_every_zone_behave_exactly_as_recorded) {
  GameDriver game;
  std::vector<std::string> run;
  StartRecordedGame(game, run);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  Player player(game, run);
  bool zones[kZoneCount] = {}, results[3] = {}, duel = false;
  SideCounts all;
  for (const LevelPlan& plan : kPlans) {
    const std::vector<LevelSummary> played = player.Play(plan);
    ASSERT_EQ(player.Failure(), "");
    EXPECT_STREQ(Name(played.front().result), Name(plan.expect)) << "level " << plan.level;
    zones[plan.level / 3] = true;
    duel = duel || played.size() > 1;
    for (const LevelSummary& level : played) {
      results[int(level.result)] = true;
      for (const SideCounts* c : {&level.user, &level.computer}) {
        all.goals += c->goals, all.own_goals += c->own_goals;
        all.doubles += c->doubles, all.triples += c->triples;
      }
    }
  }
  // What the record must hold to be worth comparing with, also after it is written anew.
  for (int z = 0; z < kZoneCount; ++z) EXPECT_TRUE(zones[z]) << "no level of zone " << z;
  for (Result r : {Result::Won, Result::Lost, Result::Draw}) EXPECT_TRUE(results[int(r)]) << Name(r);
  EXPECT_TRUE(duel) << "no draw led to a duel";
  EXPECT_GT(all.goals, 0);
  EXPECT_GT(all.own_goals, 0);
  EXPECT_GT(all.doubles, 0);
  EXPECT_GT(all.triples, 0);
  CompareWithRecord(TARNWICK_GOLDEN_BEHAVIOUR, run);
}

// The level the picture check plays: 12 balls a side on the test zone, to a result.
constexpr LevelPlan kPicturePlan = {1, 5, 1, Style::Pot, Result::Won};

TEST(GoldenRecord, the_table_is_drawn_as_recorded_with_the_test_sprites) {
  GameDriver game;
  game.StartOnTestTable(kPicturePlan.level, kPicturePlan.seed);
  std::vector<std::string> behaviour, pictures;
  Player player(game, behaviour, &pictures);
  const LevelSummary played = player.PlayToResult(Cat("L", kPicturePlan.level), kPicturePlan);
  ASSERT_EQ(player.Failure(), "");
  // The record is worth comparing with only if it shows both sides aiming and balls falling.
  const auto has = [&](const char* what) {
    return std::any_of(pictures.begin(), pictures.end(),
                       [what](const std::string& line) { return line.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(has(" aim-user ")) << "the user never aimed";
  EXPECT_TRUE(has(" aim-computer ")) << "the computer never aimed";
  EXPECT_TRUE(has(" capture ")) << "no ball fell";
  EXPECT_TRUE(has(" in-hole-timer")) << "no in-hole picture was removed";
  EXPECT_GT(played.user.shots, 0);
  CompareWithRecord(TARNWICK_GOLDEN_PICTURES, pictures);
}

// A game is the same whether hints were asked for or not: the same levels with a hint asked for at
// every turn of the user, against the same records; a hint that stays under the user's aim (the
// user took its ball) lies over the table as recorded, and nothing it covers changes.
TEST(GoldenRecord, hints_asked_at_every_turn_change_nothing_of_the_game) {
  GameDriver game;
  std::vector<std::string> run;
  StartRecordedGame(game, run);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  Player player(game, run);
  player.AskForHints();
  for (const LevelPlan& plan : kPlans) {
    player.Play(plan);
    ASSERT_EQ(player.Failure(), "");
  }
  EXPECT_GT(player.HintsGiven(), 20);
  CompareWithRecord(TARNWICK_GOLDEN_BEHAVIOUR, run, Rewrite::Never);

  GameDriver drawn;
  drawn.StartOnTestTable(kPicturePlan.level, kPicturePlan.seed);
  std::vector<std::string> behaviour, pictures;
  Player picture_player(drawn, behaviour, &pictures);
  picture_player.AskForHints();
  picture_player.PlayToResult(Cat("L", kPicturePlan.level), kPicturePlan);
  ASSERT_EQ(picture_player.Failure(), "");
  EXPECT_GT(picture_player.HintsGiven(), 0);
  CompareWithRecord(TARNWICK_GOLDEN_PICTURES, pictures, Rewrite::Never);
}

}  // namespace
