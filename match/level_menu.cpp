/*
 * Runs the level-select screen and the menu around it. ShowLevelMenu steps the difficulty, stops
 * play timers and redraws the buttons. LevelButtonAt finds the button under a point, which the
 * hover, click and locked-level hints use. Keyboard focus moves within the unlocked levels.
 * MMenuClick saves the Draw and Analyz timers, and MContinueClick restores them. Music pauses
 * during play and resumes on the menu.
 */
#include "match/level_menu.h"

#include <algorithm>

#include "match/progress.h"
#include "match/turn_flow.h"
#include "platform/translate.h"
#include "state/sounds.h"

namespace {

constexpr int kButtonPitch = 29;                // from one level button to the next in a zone's group
// Levels are numbered row by row, so Up and Down move by this amount.
constexpr int kLevelsPerRow = kLevelCount / 2;  // zones 0 to 2 along the top, 3 to 5 along the bottom

// The clickable square inside the difficulty badge, bounds inclusive.
bool InDifficultyArea(int x, int y) { return x >= 613 && x <= 681 && y >= 172 && y <= 240; }

}  // namespace

void ComputeLevelButtons(TLevelSelect& select) {
  for (int i = 0; i < kLevelCount; ++i) {
    const HPos& anchor = select.ZoneAnchors[i / kLevelsPerZone];
    // Buttons stand 29 pixels apart in a row; the bottom-right corner is stored kLevelCount slots
    // after the top-left.
    const HPos topLeft(anchor.x + kButtonPitch * (i % kLevelsPerZone), anchor.y);
    select.LevelButtons[i] = topLeft;
    select.LevelButtons[kLevelCount + i] = topLeft + kButtonSize;
  }
}

void RedrawLevelMenu(GameState& state) {
  ComputeLevelButtons(state.LevelSelect);
  state.LevelSelect.LevelFocus.Level = state.Match.CurLevel;
  // The redraw lets the window paint in its middle; whoever redraws goes on after it.
  const TInputRefusal refusal(state);
  state.Window->RedrawLevelMenu(state.Settings, state.LevelSelect, state.Players.TwoPlayers);
}

void ShowLevelMenu(GameState& state) {
  TWindow& w = *state.Window;
  // Each call steps the difficulty 0, 1, 2, then back to 0; clicking the badge calls this
  // function.
  state.Settings.Difficulty = (state.Settings.Difficulty + 1) % 3;
  SetMusic(state, MusicChange::Resume);
  w.StopTimer(GameTimer::Analyz);
  w.StopTimer(GameTimer::Draw);
  state.Controls.MMenuEnabled = false;
  state.Controls.MContinueEnabled = false;
  w.StartTimer(GameTimer::Blink);
  state.Controls.StatImageVisible = false;
  // Current and maximum level are reset from progress at the new difficulty.
  state.Settings.MaxLevel = state.Match.CurLevel =
      HighestUnlockedLevel(state.Settings.Progress, state.Settings.Difficulty);
  RedrawLevelMenu(state);
  state.Controls.MenuImageVisible = true;
}

int LevelButtonAt(const TLevelSelect& select, int x, int y) {
  for (int i = 0; i < kLevelCount; ++i) {
    const HPos& tl = select.LevelButtons[i];
    const HPos& br = select.LevelButtons[kLevelCount + i];
    // The bounds are strict, so an edge pixel hits no button; the first match wins.
    if (tl.x < x && x < br.x && tl.y < y && y < br.y) return i;
  }
  return -1;
}

void MenuImageMouseMove(GameState& state, int x, int y) {
  const int button = LevelButtonAt(state.LevelSelect, x, y);
  // A locked button, or none (-1), leaves no hover.
  state.LevelSelect.HoverLevel = button <= state.Settings.MaxLevel ? button : -1;
  state.Controls.MenuImageCursor =
      state.LevelSelect.HoverLevel != -1 || InDifficultyArea(x, y) ? Cursor::HandPoint : Cursor::Default;
}

IntRect ZoneTableView(const TLevelSelect& select, int z) {
  // As the level-select picture is painted (assets/gen/menu.cpp): 139 pixels left of the buttons,
  // 39 below their top, 120 x 79.
  constexpr int kLeftOfButtons = 139, kBelowButtons = 39, kWidth = 120, kHeight = 79;
  const HPos& a = select.ZoneAnchors[z];
  const int left = a.x - kLeftOfButtons, top = a.y + kBelowButtons;
  // The anchor (175, 25) gives the rectangle from (36, 64) to (156, 143).
  return {left, top, left + kWidth, top + kHeight};
}

int LockedLevelAt(const TLevelSelect& select, const TProgressSettings& settings, int x, int y) {
  const int button = LevelButtonAt(select, x, y);
  // -1 (no button) is never above MaxLevel, so it stays -1.
  return button > settings.MaxLevel ? button : -1;
}

std::string LockedLevelHint(int level) {
  const int before = level - 1;
  // Names the level just before, counted from 1. With three levels a zone, a locked level 4 asks
  // to win Zone 2, level 1.
  return platform::FillIn(
      platform::Translate("LevelSelect", TR_TEXT("LevelSelect", "Win Zone %1, level %2 first")),
      {std::to_string(before / kLevelsPerZone + 1), std::to_string(before % kLevelsPerZone + 1)});
}

void MenuImageMouseDown(GameState& state, int x, int y) {
  // A click away from unlocked buttons either steps the difficulty on the badge or does nothing.
  if (state.LevelSelect.HoverLevel == -1) {
    if (InDifficultyArea(x, y)) ShowLevelMenu(state);
    return;
  }
  if (state.LevelSelect.HoverLevel <= state.Settings.MaxLevel) PlayLevel(state, state.LevelSelect.HoverLevel);
}

void PlayLevel(GameState& state, int level) {
  state.Match.DuelNext = false;
  SetMusic(state, MusicChange::Pause);
  try {
    StartLevel(state, level);
  } catch (...) {
    // The level's zone was refused: the level-select screen stays, and its music plays on under
    // the message that says why.
    SetMusic(state, MusicChange::Resume);
    // The exception goes on to the caller once the music has been resumed.
    throw;
  }
}

void MoveLevelFocus(GameState& state, FocusMove move) {
  TLevelFocus& f = state.LevelSelect.LevelFocus;
  // The clamp keeps the focus on an unlocked level even if it was set outside that range.
  const int at = std::clamp(int(f.Level), 0, int(state.Settings.MaxLevel));
  int to = at;
  switch (move) {
    case FocusMove::Left:
      to = at - 1;
      break;
    case FocusMove::Right:
      to = at + 1;
      break;
    case FocusMove::Up:
      // Up from the top row gives a negative level, which the check below ignores.
      to = at - kLevelsPerRow;
      break;
    case FocusMove::Down:
      // Down to the nearest unlocked button of the row below, when it has one.
      to = at < kLevelsPerRow && state.Settings.MaxLevel >= kLevelsPerRow
               ? std::min(at + kLevelsPerRow, int(state.Settings.MaxLevel))
               : -1;
      break;
  }
  // A move onto a locked or out-of-range level leaves the focus where it is, but it is still
  // shown.
  if (to >= 0 && to <= state.Settings.MaxLevel) f.Level = to;
  f.Shown = true;
  state.Window->ShowLevelFocus(state.LevelSelect);
}

void StartFocusedLevel(GameState& state) {
  PlayLevel(state, std::clamp(int(state.LevelSelect.LevelFocus.Level), 0, int(state.Settings.MaxLevel)));
}

void MMenuClick(GameState& state) {
  TWindow& w = *state.Window;
  SetMusic(state, MusicChange::Resume);
  // The timers' states are saved so that Continue restarts only those that were running.
  state.LevelSelect.SavedDrawTimer = w.TimerEnabled(GameTimer::Draw);
  state.LevelSelect.SavedAnalyzTimer = w.TimerEnabled(GameTimer::Analyz);
  w.StopTimer(GameTimer::Analyz);
  w.StopTimer(GameTimer::Draw);
  state.Controls.MMenuEnabled = false;
  // A finished level (its result shown) cannot be resumed.
  state.Controls.MContinueEnabled = !state.Controls.StatImageVisible;
  state.Controls.StatImageVisible = false;
  w.StartTimer(GameTimer::Blink);
  state.Controls.MenuImageVisible = true;
}

void MContinueClick(GameState& state) {
  TWindow& w = *state.Window;
  // Play timers are restored before Blink stops, and the music pauses for play.
  if (state.LevelSelect.SavedAnalyzTimer) w.StartTimer(GameTimer::Analyz);
  if (state.LevelSelect.SavedDrawTimer) w.StartTimer(GameTimer::Draw);
  w.StopTimer(GameTimer::Blink);
  state.Controls.MMenuEnabled = true;
  state.Controls.MContinueEnabled = false;
  state.Controls.MenuImageVisible = false;
  SetMusic(state, MusicChange::Pause);
}

void MSoundClick(GameState& state) {
  TControls& c = state.Controls;
  // Music pauses before sound is turned off. When sound is turned on, music resumes only if the
  // menu is showing, since it stays paused during play.
  if (c.MSoundChecked) SetMusic(state, MusicChange::Pause);
  c.MSoundChecked = !c.MSoundChecked;
  if (c.MSoundChecked && c.MenuImageVisible) SetMusic(state, MusicChange::Resume);
}
