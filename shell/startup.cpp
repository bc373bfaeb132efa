#include "shell/startup.h"

#include "platform/error.h"
#include "shell/level_menu.h"
#include "shell/music.h"
#include "shell/settings.h"
#include "table/zones.h"

namespace {
constexpr int kWallPointSpacing = 40;
constexpr float kWallInset = 20.0f;  // ball centres stay one radius from the table's edge
}  // namespace

void CheckDesktopWidth(int width) {
  if (width < kMinDesktopWidth) throw platform::Exception("The minimal resolution for game - 800 x 600");
}

void InitWalls(GameState& s) {
  s.Walls = {kWallInset, kWallInset, float(s.AreaImage.Width()) - kWallInset,
             float(s.AreaImage.Height()) - kWallInset};
  TableBounds = s.Walls;
}

void MakeWallPoints(GameState& s) {
  const int left = int(s.Walls.left), top = int(s.Walls.top);
  const int right = int(s.Walls.right), bottom = int(s.Walls.bottom);
  s.WallPointCount = 0;
  auto add = [&](int x, int y) {
    if (s.WallPointCount < kWallPointCapacity) s.WallPoints[s.WallPointCount++] = HPos(x, y);
  };
  for (int x = 0; x < right; x += kWallPointSpacing) {
    add(x, top);
    add(x, bottom);
  }
  for (int y = 0; y < bottom; y += kWallPointSpacing) {
    add(left, y);
    add(right, y);
  }
}

void BuildGame(GameState& s) {
  const TStoredPictures& p = s.Stored;
  s.MenuBtnImages.Add(p.OnBtnImage);
  s.MenuBtnImages.Add(p.OffBtnImage);
  s.MenuBtnImages.Add(p.SelectBtnImage);
  std::copy(std::begin(kZoneAnchors), std::end(kZoneAnchors), s.ZoneAnchors);
  InitWalls(s);
  MakeWallPoints(s);
  MakeBuiltinZone(s);
  OpenMenuMusic(s);
  ReadSettings(s);
  s.MaxLevel = s.CurLevel = HighestUnlockedLevel(s);
  RedrawLevelMenu(s);
  s.BlinkTimer.SetEnabled(true);
  s.Controls.MenuImageVisible = true;
  LoadZoneFiles(s);
}
