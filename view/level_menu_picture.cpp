// The level-select picture: background, difficulty overlay, the two players' plate, locked and unlocked level
// buttons, the current level's button blinking, and the ring of the keys' focus.
#include "view/view.h"

namespace {

constexpr int kUnlockedButton = 0, kLockedButton = 1, kHighlightedButton = 2;
// The difficulty overlay covers the badge on the level-select picture; the two players' plate
// stands under it.
constexpr IntRect kOverlay = {602, 160, 739, 250};
constexpr HPos kPlayersPlate = {602, 294};

// Copies the picture onto the level-select picture with its top-left corner at `at`.
void Overlay(platform::Picture& menu, const platform::Picture& piece, HPos at) {
  for (int y = 0; y < piece.Height(); ++y)
    for (int x = 0; x < piece.Width(); ++x) menu.SetPixel(at.x + x, at.y + y, piece.Pixel(x, y));
}

}  // namespace

void TView::RedrawLevelMenu(const TProgressSettings& settings, const TLevelSelect& select, bool two_players) {
  MenuImage.Assign(Stored.MenuJpgImage);
  if (settings.Difficulty == 0) Stored.TempImage.Assign(Stored.EasyImage);
  if (settings.Difficulty == 2) Stored.TempImage.Assign(Stored.HardImage);
  if (settings.Difficulty != 1) {
    // The overlay sits at (602, 160) on the menu picture but is copied from the scratch picture's
    // own corner.
    const platform::Picture& t = Stored.TempImage;
    for (int y = 0; y < kOverlay.bottom - kOverlay.top; ++y) {
      for (int x = 0; x < kOverlay.right - kOverlay.left; ++x) {
        if (x < t.Width() && y < t.Height())
          MenuImage.SetPixel(kOverlay.left + x, kOverlay.top + y, t.Pixel(x, y));
      }
    }
  }
  if (two_players) Overlay(MenuImage, Stored.TwoPlayersImage, kPlayersPlate);
  ProcessPendingEvents();
  for (int i = 0; i < kLevelCount; ++i) {
    MenuBtnImages.Draw(MenuImage, i > settings.MaxLevel ? kLockedButton : kUnlockedButton,
                       select.LevelButtons[i].x, select.LevelButtons[i].y);
  }
  focus_drawn_ = -1;
  ShowLevelFocus(select);
}

void TView::ShowLevelFocus(const TLevelSelect& select) {
  if (focus_drawn_ != -1) {
    // The ring lies around the button, never on it: the clean picture comes back around it.
    const HPos& b = select.LevelButtons[focus_drawn_];
    for (int y = b.y - kFocusMargin; y < b.y + kButtonSize + kFocusMargin; ++y) {
      for (int x = b.x - kFocusMargin; x < b.x + kButtonSize + kFocusMargin; ++x) {
        const bool on_button = x >= b.x && x < b.x + kButtonSize && y >= b.y && y < b.y + kButtonSize;
        if (!on_button) MenuImage.SetPixel(x, y, Stored.MenuJpgImage.Pixel(x, y));
      }
    }
    focus_drawn_ = -1;
  }
  if (!select.LevelFocus.Shown) return;
  const int level = select.LevelFocus.Level;
  const HPos& b = select.LevelButtons[level];
  FocusImages.Draw(MenuImage, 0, b.x - kFocusMargin, b.y - kFocusMargin);
  focus_drawn_ = level;
}

void TView::BlinkLevelButton(const TLevelSelect& select, int32_t level) {
  const HPos& b = select.LevelButtons[level];
  MenuBtnImages.Draw(MenuImage, BlinkPhase, b.x, b.y);
  BlinkPhase = BlinkPhase == 0 ? kHighlightedButton : kUnlockedButton;
}
