#include "match/level_buttons.h"

namespace {

constexpr int kButtonPitch = 29;  // from one level button to the next in a zone's group

}  // namespace

void ComputeLevelButtons(TLevelSelect& select) {
  for (int i = 0; i < kLevelCount; ++i) {
    const HPos& anchor = select.ZoneAnchors[i / kLevelsPerZone];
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
