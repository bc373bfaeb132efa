// The six zones' names, in zone order: painted on the level-select picture by the generator, and
// used by the game wherever it names a zone to the player ("Zone 2, Oak Tavern").
#pragma once

#include <array>

#include "platform/translate.h"

namespace zonefile {

// In English; shown in the player's language (context "Zones").
inline constexpr std::array<const char*, 6> kZoneNames = {
    TR_TEXT("Zones", "The Clubhouse"), TR_TEXT("Zones", "Oak Tavern"), TR_TEXT("Zones", "Marble Court"),
    TR_TEXT("Zones", "Frost Lake"),    TR_TEXT("Zones", "Sun Temple"), TR_TEXT("Zones", "Ember Forge")};

}  // namespace zonefile
