// The game state: the table, the zones' layouts, the match, the aim and the planner's scratch, in
// fixed-capacity arrays, owned by the main window for the whole run. Nothing here is allocated per
// level, shot or tick, and nothing here is a picture, a timer or a sound: those are reached through
// the window interface (state/window.h).
#pragma once

#include <cstdint>

#include "platform/random.h"
#include "state/records.h"
#include "state/table.h"
#include "state/window.h"

constexpr int kPotListCapacity = 7200;
constexpr int kStepChainCapacity = 10;
constexpr int kWallPointCapacity = 100;

enum class Cursor { Default, HandPoint, HourGlass };

// What the window's controls show, kept here so that game operations can switch them headless;
// the window mirrors these after every event it routes.
struct TControls {
  bool AreaImageEnabled = false;
  Cursor AreaImageCursor = Cursor::Default;
  Cursor ScreenCursor = Cursor::Default;
  bool MenuImageVisible = false;
  Cursor MenuImageCursor = Cursor::Default;
  bool StatImageVisible = false;
  bool StatImageEnabled = false;
  bool MMenuEnabled = false;
  bool MContinueEnabled = false;
  bool MSoundChecked = true;
  bool MSoundVisible = true;
  bool MenuMediaEnabled = true;
};

// The kinds of contact sound: two balls, a cushion, a bumper, a hole's rim.
constexpr int kContactSoundKinds = 4;

// What the referee remembers of the contact sounds it asked for, so that repeats close together are
// thinned out. It counts Draw ticks, not time, so that a seeded game sounds alike on every run.
struct TContactSoundMemory {
  static constexpr int32_t kNever = -1000000;
  int32_t Tick = 0;  // Draw ticks so far
  int32_t LastTick[kContactSoundKinds] = {kNever, kNever, kNever, kNever};
  float LastLoudness[kContactSoundKinds] = {};
  int32_t NextClick = 0;  // the variant of the ball-on-ball click that plays next
};

struct TSelectableBalls {
  IntRect Rects[kMaxBalls] = {};
  int32_t Count = 0;
};

// The aim that keys or a controller hold: the way the ball would go and how far it is pulled back,
// kept while the player steps from ball to ball. They turn it into PressPoint and AimPoint exactly
// as a drag would leave them.
struct TKeyAim {
  bool Active = false;  // the ball shown is aimed by keys or a controller, not by a held mouse button
  bool Fresh = true;    // nothing aimed by keys yet this turn: the first ball taken aims at the centre
  FloatPoint Dir;       // unit vector
  float Pull = 0;       // pixels from the ball's centre to AimPoint
};

// The level-select screen's focus, moved over the unlocked level buttons by the arrow keys and a
// controller's D-pad. It shows once a key or the D-pad has moved it.
struct TLevelFocus {
  bool Shown = false;
  int32_t Level = 0;
};

struct GameState {
  // The window behind the game; the null window until a window installs itself. A copy of the
  // state shares its window.
  TWindow* Window = &NullWindow;

  TControls Controls;
  platform::Random Random;

  ::Table Table;

  float AimError = 0;
  bool SettlePhase = false;
  bool DuelNext = false;
  platform::Color LineColor = 0;
  platform::Color TeamColor[2] = {};
  HPos ZoneAnchors[kZoneCount];
  int32_t HoverLevel = 0;
  HPos LevelButtons[2 * kLevelCount];  // top-left corners, then bottom-right corners
  int32_t MaxLevel = 0;
  int32_t CurLevel = 0;
  int32_t Difficulty = 0;  // 0 Easy, 1 Normal, 2 Hard
  int32_t Progress[6] = {};
  ZoneDef Zones[kZoneCount];
  bool SavedDrawTimer = false;
  bool SavedAnalyzTimer = false;
  int32_t BallClearance2 = 0;
  int32_t ShotCaptures[2] = {};
  int32_t SelectedBall = -1;  // a slot of Table.Balls, or -1
  FloatPoint PressPoint;
  FloatPoint AimPoint;
  int32_t BallsLeft[2] = {};
  int32_t TeamToShoot = 0;
  int32_t HumanTeam = 0;
  int32_t ComputerTeam = 0;
  bool FirstShot = false;
  TMatchStats MatchStats;
  ShotStep PotList[kPotListCapacity];
  int32_t PotCount = 0;
  ShotStep StepChain[kStepChainCapacity];
  int32_t ChainDepth = 0;
  // Built at start-up as the rules build them; nothing reads them: no wall point is ever chosen.
  HPos WallPoints[kWallPointCapacity];
  int32_t WallPointCount = 0;
  TSelectableBalls SelectableBalls;
  TKeyAim KeyAim;
  TLevelFocus LevelFocus;
  TContactSoundMemory ContactSounds;
  // A change (a level's start, the level-select redraw) is letting the window handle waiting events:
  // input that arrives now is refused, since the change goes on afterwards over what it would do.
  bool InputRefused = false;
};

// Lets the window handle waiting events in the middle of a change: the paints go ahead, input is
// refused until the change has finished (nested changes keep it refused until the outer one ends).
class TInputRefusal {
 public:
  explicit TInputRefusal(GameState& state) : state_(state), was_(state.InputRefused) {
    state.InputRefused = true;
  }
  ~TInputRefusal() { state_.InputRefused = was_; }
  TInputRefusal(const TInputRefusal&) = delete;
  TInputRefusal& operator=(const TInputRefusal&) = delete;

 private:
  GameState& state_;
  bool was_;
};
