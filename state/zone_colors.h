// The current zone's colours: the aim line's and selection mark's, and each side's. table/ sets them
// when it makes a zone current; view/ draws with them.
#pragma once

#include "platform/color.h"

struct TZoneColors {
  platform::Color LineColor = 0;
  platform::Color TeamColor[2] = {};
};
