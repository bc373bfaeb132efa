/*
 * Draws and drives the level-select screen. RedrawLevelMenu rebuilds MenuImage from the stored
 * background, the difficulty overlay and one button per level, and BlinkTimerTimer then repaints
 * only the current level's button. Mouse moves record the hovered unlocked level in HoverLevel,
 * and a later press acts on that value rather than on its own coordinates. MMenuClick and
 * MContinueClick save and restore which game timers were running around a visit to the menu.
 */
#include "shell/level_menu.h"

#include "match/turn_flow.h"
#include "platform/app.h"
#include "shell/music.h"
#include "shell/settings.h"

int BlinkPhase = 0;

namespace {

constexpr int kButtonPitch = 29;  // from one level button to the next in a zone's group
constexpr int kUnlockedButton = 0, kLockedButton = 1, kHighlightedButton = 2;
// The difficulty overlay covers the badge on the level-select picture.
constexpr IntRect kOverlay = {602, 160, 739, 250};

// The clickable square inside the difficulty badge, bounds inclusive.
bool InDifficultyArea(int x, int y) { return x >= 613 && x <= 681 && y >= 172 && y <= 240; }

}  // namespace

void ComputeLevelButtons(GameState& s) {
  for (int i = 0; i < kLevelCount; ++i) {
    const HPos& anchor = s.ZoneAnchors[i / 3];
    const HPos topLeft(anchor.x + kButtonPitch * (i % 3), anchor.y);
    s.LevelButtons[i] = topLeft;
    // Level 4 falls in zone 1, column 1, so its top-left corner is that zone's anchor moved 29
    // pixels right. The second half of LevelButtons holds each corner plus the button size.
    s.LevelButtons[kLevelCount + i] = topLeft + kButtonSize;
  }
}

void RedrawLevelMenu(GameState& s) {
  s.MenuImage.Assign(s.Stored.MenuJpgImage);
  if (s.Difficulty == 0) s.Stored.TempImage.Assign(s.Stored.EasyImage);
  if (s.Difficulty == 2) s.Stored.TempImage.Assign(s.Stored.HardImage);
  // Normal difficulty (1) keeps the plain badge of the background picture, so no overlay is
  // copied.
  if (s.Difficulty != 1) {
    // The overlay sits at (602, 160) on the menu picture but is copied from the scratch picture's
    // own corner.
    const platform::Picture& t = s.Stored.TempImage;
    for (int y = 0; y < kOverlay.bottom - kOverlay.top; ++y) {
      for (int x = 0; x < kOverlay.right - kOverlay.left; ++x) {
        // Pixels outside the scratch picture are skipped, so a smaller overlay leaves the rest of
        // the 137 x 90 area as the background shows it.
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
  // Every call moves to the next difficulty, wrapping 2 back to 0.
  s.Difficulty = (s.Difficulty + 1) % 3;
  SetMusic(s, false);
  s.AnalyzTimer.SetEnabled(false);
  s.DrawTimer.SetEnabled(false);
  s.Controls.MMenuEnabled = false;
  s.Controls.MContinueEnabled = false;
  s.BlinkTimer.SetEnabled(true);
  s.Controls.StatImageVisible = false;
  // The blink then marks the highest unlocked level.
  s.MaxLevel = s.CurLevel = HighestUnlockedLevel(s);
  RedrawLevelMenu(s);
  s.Controls.MenuImageVisible = true;
}

void BlinkTimerTimer(GameState& s) {
  const HPos& b = s.LevelButtons[s.CurLevel];
  s.MenuBtnImages.Draw(s.MenuImage, BlinkPhase, b.x, b.y);
  BlinkPhase = BlinkPhase == 0 ? kHighlightedButton : kUnlockedButton;
}

void MenuImageMouseMove(GameState& s, int x, int y) {
  s.HoverLevel = -1;
  for (int i = 0; i <= s.MaxLevel && i < kLevelCount; ++i) {
    const HPos& tl = s.LevelButtons[i];
    const HPos& br = s.LevelButtons[kLevelCount + i];
    // The strict comparisons leave a button's edge pixels outside it. Only levels up to MaxLevel
    // are tested, so locked buttons never take the hover.
    if (tl.x < x && x < br.x && tl.y < y && y < br.y) {
      s.HoverLevel = i;
      break;
    }
  }
  s.Controls.MenuImageCursor =
      s.HoverLevel != -1 || InDifficultyArea(x, y) ? Cursor::HandPoint : Cursor::Default;
}

void MenuImageMouseDown(GameState& s, int x, int y) {
  if (s.HoverLevel == -1) {
    if (InDifficultyArea(x, y)) ShowLevelMenu(s);
    return;
  }
  if (s.HoverLevel <= s.MaxLevel) {
    s.DuelNext = false;
    SetMusic(s, true);
    StartLevel(s, s.HoverLevel);
  }
}

void MMenuClick(GameState& s) {
  SetMusic(s, false);
  // Continue restarts only the timers that are running at this point.
  s.SavedDrawTimer = s.DrawTimer.Enabled();
  s.SavedAnalyzTimer = s.AnalyzTimer.Enabled();
  s.AnalyzTimer.SetEnabled(false);
  s.DrawTimer.SetEnabled(false);
  s.Controls.MMenuEnabled = false;
  // A finished level (its result shown) cannot be resumed.
  s.Controls.MContinueEnabled = !s.Controls.StatImageVisible;
  s.Controls.StatImageVisible = false;
  s.BlinkTimer.SetEnabled(true);
  s.Controls.MenuImageVisible = true;
}

void MContinueClick(GameState& s) {
  if (s.SavedAnalyzTimer) s.AnalyzTimer.SetEnabled(true);
  if (s.SavedDrawTimer) s.DrawTimer.SetEnabled(true);
  s.BlinkTimer.SetEnabled(false);
  s.Controls.MMenuEnabled = true;
  s.Controls.MContinueEnabled = false;
  s.Controls.MenuImageVisible = false;
  SetMusic(s, true);
}
