// The level-select picture's buttons: where they lie, from each zone's anchor, and the repaint that
// shows them. Every screen change that shows or marks the current level (a level's start, a
// result, the level-select screen) redraws through RedrawLevelMenu.
#pragma once

#include "state/game_state.h"

constexpr HPos kZoneAnchors[kZoneCount] = {HPos(175, 25),  HPos(423, 25),  HPos(671, 25),
                                           HPos(175, 365), HPos(423, 365), HPos(671, 365)};

// The level buttons' corners from ZoneAnchors: level i of zone z at anchor + (29 * (i mod 3), 0).
void ComputeLevelButtons(TLevelSelect& select);

// Repaints the level-select picture: background, difficulty overlay, locked and unlocked buttons.
void RedrawLevelMenu(GameState& state);
