// The level-select screen's geometry, the keys' focus on it, and what "Menu" saved of the suspended
// level. Its rules live in match/ (the level-select screen's rules); view/ draws it.
#pragma once

#include <cstdint>

#include "state/records.h"

// The focus of the keys and a controller's D-pad, moved over the unlocked level buttons. It shows
// once a key or the D-pad has moved it.
struct TLevelFocus {
  bool Shown = false;
  int32_t Level = 0;
};

struct TLevelSelect {
  HPos ZoneAnchors[kZoneCount];
  HPos LevelButtons[2 * kLevelCount];  // top-left corners, then bottom-right corners
  int32_t HoverLevel = 0;
  bool SavedDrawTimer = false;
  bool SavedAnalyzTimer = false;
  TLevelFocus LevelFocus;
};
