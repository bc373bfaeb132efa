// The picture side of the window: the display picture the player sees, the clean background of the
// current zone, the level-select and result pictures, the sprites, and every drawing operation that
// game logic asks for through the window interface: its picture half. The sound and timer half is
// left to the real window that derives from it, or to the quiet one (state/quiet_window.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image_list.h"
#include "platform/picture.h"
#include "state/window.h"
#include "table/zones.h"

constexpr int kAimLineCapacity = 312;
// The focus ring reaches this far outside a level button on every side: less than the gap between
// two buttons, so it never covers one.
constexpr int kFocusMargin = 4;
constexpr int kFocusSize = kButtonSize + 2 * kFocusMargin;

// Pictures the window carries built in: stores only, never shown.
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
  platform::Picture FocusImage;  // the ring around the level button with the keys' focus
  platform::Picture FocusMaskImage;
  platform::Picture MenuJpgImage;  // the level-select picture, 790 x 522
  platform::Picture TempImage;     // scratch for the difficulty overlay
  platform::Picture LostImage;
  platform::Picture WonImage;
  platform::Picture ZoneImage;
  platform::Picture DrawImage;
  platform::Picture Player1WonImage;  // two players: "Player 1 wins"
  platform::Picture Player2WonImage;
  platform::Picture HardImage;
  platform::Picture EasyImage;
  platform::Picture TwoPlayersImage;  // the plate under the badge while two players play
};

// The pixels under the aim line, saved in drawing order so that erasing in reverse gives every
// pixel back its colour.
struct TAimLineSave {
  int32_t X[kAimLineCapacity] = {};
  int32_t Y[kAimLineCapacity] = {};
  int32_t Color[kAimLineCapacity] = {};
  int32_t Count = 0;
};

// The hint: a light line with a dark edge on each side, which stands out on every zone's cloth, on
// the wood and on both teams' balls, at every scale the table is shown at.
constexpr platform::Color kHintCore = platform::RGB(255, 236, 120);
constexpr platform::Color kHintEdge = platform::RGB(40, 16, 0);

// What the hint covers: the display picture as it was before, and which of its pixels the hint
// painted within Box. Made once, at the first hint.
struct THintSave {
  platform::Picture Under;
  std::vector<uint8_t> Painted;  // by pixel, row by row
  IntRect Box;                   // the pixels painted lie inside
};

class TView : public TWindow {
 public:
  TView();

  TStoredPictures Stored;
  ZonePictures Zones[kZoneCount];

  platform::Picture AreaImage;  // the display picture the player sees
  platform::Picture BackImage;  // the clean background of the current zone
  platform::Picture MenuImage;  // the level-select picture
  platform::Picture StatImage;  // the result picture
  platform::ImageList BallImages{kSpriteSize, kSpriteSize};
  platform::ImageList InHoleImages{kSpriteSize, kSpriteSize};
  platform::ImageList MenuBtnImages{kButtonSize, kButtonSize};
  platform::ImageList FocusImages{kFocusSize, kFocusSize};
  TAimLineSave AimLineSave;
  THintSave HintSave;
  int BlinkPhase = 0;  // the button picture the current level's button shows next (0 or 2)

  void RedrawLevelMenu(const TProgressSettings& settings, const TLevelSelect& select,
                       bool two_players) override;
  void InstallZone(int zone) override;
  void ShowCleanTable() override;
  void EraseBalls(const Table& table) override;
  void DrawBalls(const Table& table) override;
  void ShowCapture(const Ball& fallen, const RoundObject& hole) override;
  void RemoveInHolePictures(const Table& table) override;
  void DrawSelectionMark(const Table& table, const TAim& aim, const TZoneColors& colors) override;
  void EraseSelectionMark(const Table& table, const TAim& aim) override;
  void DrawAimLine(const Table& table, const TAim& aim, const TZoneColors& colors) override;
  void EraseAimLine() override;
  void DrawHint(const Table& table, const THint& hint, const TZoneColors& colors) override;
  void EraseHint() override;
  void DrawResult(const TMatch& match, const TZoneColors& colors, Outcome outcome) override;
  void BlinkLevelButton(const TLevelSelect& select, int32_t level) override;
  void ShowLevelFocus(const TLevelSelect& select) override;

  void EraseBall(const Ball& ball);
  void DrawBall(const Ball& ball);

 private:
  int focus_drawn_ = -1;  // the level whose button the focus ring stands around, or -1
};

// The aim line's dots for a drag from `aim` to `press` in `color` on `pic`, each pixel's colour saved
// first in `save`, and their erasure in reverse order.
void DrawDottedLine(platform::Picture& pic, const FloatRect& walls, FloatPoint press, FloatPoint aim,
                    platform::Color color, TAimLineSave& save);
void EraseDottedLine(platform::Picture& pic, TAimLineSave& save);

// The aim line's steps from the mouse point to the ball's centre for a drag of that length along its
// major axis: one step is 3 pixels.
float AimSteps(float drag);

// The result picture's texts: silver, bold, 10 points.
inline constexpr platform::Font kResultFont{platform::kSilver, true, 10};

// Every text the result picture draws, in the player's language, with the width it has room for:
// each outcome's caption, and each statistics line with two-digit numbers.
struct TTextRoom {
  std::string Text;
  int Room = 0;
};
std::vector<TTextRoom> ResultTextRooms();

// Start-up: decodes every built-in picture into the stores (raises when one is missing or damaged),
// fills the level buttons' image list, and gives zone 0 its built-in pictures and its layout
// (`zones[0]`). The pictures with words come in `language` where it has its own ("" English).
void LoadBuiltinPictures(TView& view, ZoneDef (&zones)[kZoneCount], const std::string& language = "");

// Reads the zone data files of zones 1 to 5 from the data folder: layouts into `zones`, pictures
// into the view.
void LoadZoneFiles(TView& view, ZoneDef (&zones)[kZoneCount], const std::string& folder);
