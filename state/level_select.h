// The level-select screen's geometry and what "Menu" saved of the suspended level. Its rules live
// in match/ (the level-select screen's rules); view/ draws it.
#pragma once

#include <cstdint>

#include "state/records.h"

struct TLevelSelect {
  HPos ZoneAnchors[kZoneCount];
  HPos LevelButtons[2 * kLevelCount];  // top-left corners, then bottom-right corners
  int32_t HoverLevel = 0;
  bool SavedDrawTimer = false;
  bool SavedAnalyzTimer = false;
};
