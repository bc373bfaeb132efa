#include "shell/level_menu.h"

#include "platform/app.h"
#include "shell/music.h"
#include "shell/settings.h"

int BlinkPhase = 0;

namespace {

constexpr int kButtonPitch = 29;  // from one level button to the next in a zone's group
constexpr int kUnlockedButton = 0, kLockedButton = 1, kHighlightedButton = 2;
// The difficulty overlay covers the badge on the level-select picture.
constexpr IntRect kOverlay = {602, 160, 739, 250};

}  // namespace

void ComputeLevelButtons(GameState& s) {
  for (int i = 0; i < kLevelCount; ++i) {
    const HPos& anchor = s.ZoneAnchors[i / 3];
    const HPos topLeft(anchor.x + kButtonPitch * (i % 3), anchor.y);
    s.LevelButtons[i] = topLeft;
    s.LevelButtons[kLevelCount + i] = topLeft + kButtonSize;
  }
}

void RedrawLevelMenu(GameState& s) {
  s.MenuImage.Assign(s.Stored.MenuJpgImage);
  if (s.Difficulty == 0) s.Stored.TempImage.Assign(s.Stored.EasyImage);
  if (s.Difficulty == 2) s.Stored.TempImage.Assign(s.Stored.HardImage);
  if (s.Difficulty != 1) {
    // The overlay sits at (602, 160) on the menu picture but is copied from the scratch picture's
    // own corner.
    const platform::Picture& t = s.Stored.TempImage;
    for (int y = 0; y < kOverlay.bottom - kOverlay.top; ++y) {
      for (int x = 0; x < kOverlay.right - kOverlay.left; ++x) {
        if (x < t.Width() && y < t.Height())
          s.MenuImage.SetPixel(kOverlay.left + x, kOverlay.top + y, t.Pixel(x, y));
      }
    }
  }
  platform::ProcessPendingEvents();
  ComputeLevelButtons(s);
  for (int i = 0; i < kLevelCount; ++i) {
    s.MenuBtnImages.Draw(s.MenuImage, i > s.MaxLevel ? kLockedButton : kUnlockedButton, s.LevelButtons[i].x,
                         s.LevelButtons[i].y);
  }
}

void ShowLevelMenu(GameState& s) {
  s.Difficulty = (s.Difficulty + 1) % 3;
  SetMusic(s, false);
  s.AnalyzTimer.SetEnabled(false);
  s.DrawTimer.SetEnabled(false);
  s.Controls.MMenuEnabled = false;
  s.Controls.MContinueEnabled = false;
  s.BlinkTimer.SetEnabled(true);
  s.Controls.StatImageVisible = false;
  s.MaxLevel = s.CurLevel = HighestUnlockedLevel(s);
  RedrawLevelMenu(s);
  s.Controls.MenuImageVisible = true;
}

void BlinkTimerTimer(GameState& s) {
  const HPos& b = s.LevelButtons[s.CurLevel];
  s.MenuBtnImages.Draw(s.MenuImage, BlinkPhase, b.x, b.y);
  BlinkPhase = BlinkPhase == 0 ? kHighlightedButton : kUnlockedButton;
}
