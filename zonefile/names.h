// The six zones' names, in zone order: painted on the level-select picture by the generator, and
// used by the game wherever it names a zone to the player ("Zone 2, Oak Tavern").
#pragma once

#include <array>

namespace zonefile {

inline constexpr std::array<const char*, 6> kZoneNames = {"The Clubhouse", "Oak Tavern", "Marble Court",
                                                          "Frost Lake",    "Sun Temple", "Ember Forge"};

}  // namespace zonefile
