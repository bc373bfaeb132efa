/*
 * Sets up the game at start-up and moves stored settings in and out. InitGame copies the zone
 * anchors, sets the walls and only then builds the computer's wall points, because those come from
 * the walls. ApplySettings copies progress, sound and player count into the state and opens the
 * level-select screen. SettingsOf collects the same values to store. ShowStartScreen opens on the
 * highest unlocked level.
 */
#include "match/game_setup.h"

#include <algorithm>

#include "match/level_buttons.h"
#include "match/level_menu.h"

namespace {
constexpr int kWallPointSpacing = 40;
}  // namespace

void InitGame(GameState& state) {
  std::copy(std::begin(kZoneAnchors), std::end(kZoneAnchors), state.LevelSelect.ZoneAnchors);
  state.Table.Walls = kTableWalls;
  MakeWallPoints(state.Table, state.Planner);
}

void MakeWallPoints(const Table& table, TPlannerMemory& memory) {
  const FloatRect& w = table.Walls;
  const int left = int(w.left), top = int(w.top);
  const int right = int(w.right), bottom = int(w.bottom);
  memory.WallPointCount = 0;
  // Points beyond kWallPointCapacity are dropped without notice.
  auto add = [&](int x, int y) {
    if (memory.WallPointCount < kWallPointCapacity) memory.WallPoints[memory.WallPointCount++] = HPos(x, y);
  };
  // x runs from 0 up to just below the right wall, and each x adds one point on the top wall and
  // one on the bottom. With a right wall at 100, x takes 0, 40 and 80, giving six points.
  for (int x = 0; x < right; x += kWallPointSpacing) {
    add(x, top);
    add(x, bottom);
  }
  for (int y = 0; y < bottom; y += kWallPointSpacing) {
    add(left, y);
    add(right, y);
  }
}

void ApplySettings(GameState& state, const TSettings& settings) {
  std::copy(std::begin(settings.Progress), std::end(settings.Progress), state.Settings.Progress);
  state.Controls.MSoundChecked = settings.Sounds;
  state.Players.TwoPlayers = settings.TwoPlayers;
  // ShowLevelMenu adds one modulo 3, so a stored 0 becomes -1 and comes back as 0, and a stored 2
  // becomes 1 and comes back as 2.
  state.Settings.Difficulty = settings.Difficulty - 1;  // ShowLevelMenu advances it to the stored value
  ShowLevelMenu(state);
}

TSettings SettingsOf(const TProgressSettings& settings, const TControls& controls, const TPlayers& players) {
  TSettings stored;
  std::copy(std::begin(settings.Progress), std::end(settings.Progress), stored.Progress);
  stored.Difficulty = settings.Difficulty;
  stored.Sounds = controls.MSoundChecked;
  stored.TwoPlayers = players.TwoPlayers;
  return stored;
}

void ShowStartScreen(GameState& state) {
  // MaxLevel and CurLevel both get the highest unlocked level for the current difficulty.
  state.Settings.MaxLevel = state.Match.CurLevel =
      HighestUnlockedLevel(state.Settings.Progress, state.Settings.Difficulty);
  RedrawLevelMenu(state);
  state.Window->StartTimer(GameTimer::Blink);
  state.Controls.MenuImageVisible = true;
}
