// The main window's state record: every value the game shares, in fixed-capacity arrays, owned by
// the main window for the whole run. Nothing here is allocated per level, shot or tick. Game
// operations in table/, physics/, match/, input/ and opponent/ work on this record; the window
// only owns it and routes events to them.
#pragma once

#include <cstdint>

#include "platform/image_list.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "shell/records.h"

// The table picture's size in pixels.
constexpr int kTableWidth = 790;
constexpr int kTableHeight = 520;

constexpr int kMaxBalls = 100;
constexpr int kMaxRoundObjects = 16;  // 8 holes and 8 bumpers, all in Bumpers while a level settles
constexpr int kZoneCount = 6;
constexpr int kLevelCount = 18;
constexpr int kPotListCapacity = 7200;
constexpr int kStepChainCapacity = 10;
constexpr int kWallPointCapacity = 100;
constexpr int kAimLineCapacity = 312;
constexpr int kSpriteSize = 40;
constexpr int kButtonSize = 25;

// Limits of ball centres: left, top, right, bottom.
struct TWalls {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// The program-wide copy of Walls that MakeRoundObject reads; start-up fills it before any hole or
// bumper is built.
extern TWalls TableBounds;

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

struct TAimLineSave {
  int32_t X[kAimLineCapacity] = {};
  int32_t Y[kAimLineCapacity] = {};
  int32_t Color[kAimLineCapacity] = {};
  int32_t Count = 0;
};

struct TSelectableBalls {
  IntRect Rects[kMaxBalls] = {};
  int32_t Count = 0;
};

// Pictures the window carries built in, in hidden picture controls: stores only, never shown.
struct TStoredPictures {
  platform::Picture Level10Image;  // zone 0's table, 790 x 522
  platform::Picture MaskBallImage;
  platform::Picture Team1BallImage;
  platform::Picture Team2BallImage;
  platform::Picture Team1HoleBallImage;
  platform::Picture Team2HoleBallImage;
  platform::Picture OnBtnImage;
  platform::Picture OffBtnImage;
  platform::Picture SelectBtnImage;
  platform::Picture MenuJpgImage;  // the level-select picture, 790 x 522
  platform::Picture TempImage;     // scratch for the difficulty overlay
  platform::Picture LostImage;
  platform::Picture WonImage;
  platform::Picture ZoneImage;
  platform::Picture DrawImage;
  platform::Picture HardImage;
  platform::Picture EasyImage;
};

struct GameState;

// Calls from the game's subsystems up into the shell's screens and stored progress, installed by
// the shell at start-up. Unset hooks do nothing (headless tests of one subsystem).
struct TShellHooks {
  void (*RedrawLevelMenu)(GameState&) = nullptr;
  int (*HighestUnlockedLevel)(const GameState&) = nullptr;
  bool (*UnlockNextLevel)(GameState&) = nullptr;
};

struct GameState {
  TStoredPictures Stored;
  TShellHooks Hooks;

  // Pictures and image lists of the window's controls.
  platform::Picture AreaImage;  // the display picture the player sees
  platform::Picture BackImage;  // the clean background of the current zone
  platform::Picture MenuImage;  // the level-select picture
  platform::Picture StatImage;  // the result picture
  platform::ImageList BallImages{kSpriteSize, kSpriteSize};
  platform::ImageList InHoleImages{kSpriteSize, kSpriteSize};
  platform::ImageList MenuBtnImages{kButtonSize, kButtonSize};

  platform::Timer DrawTimer{25};
  platform::Timer AnalyzTimer{1500};
  platform::Timer InHoleTimer{500};
  platform::Timer BlinkTimer{200};

  TControls Controls;
  platform::Random Random;
  platform::SoundPlayer Sound;

  // The record proper.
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
  TWalls Walls;
  bool SavedDrawTimer = false;
  bool SavedAnalyzTimer = false;
  RoundObject Bumpers[kMaxRoundObjects];
  int32_t BumperCount = 0;
  RoundObject Holes[kMaxRoundObjects];
  int32_t HoleCount = 0;
  int32_t BallClearance2 = 0;
  int32_t ShotCaptures[2] = {};
  Ball Balls[kMaxBalls];
  int32_t BallCount = 0;
  Ball* SelectedBall = nullptr;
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
  HPos WallPoints[kWallPointCapacity];
  int32_t WallPointCount = 0;
  TAimLineSave AimLineSave;
  TSelectableBalls SelectableBalls;
};
