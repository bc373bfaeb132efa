// The list of built-in picture resources.
#include "assets/builtin_pictures.h"

namespace assets {

std::span<const char* const> BuiltinPictures() {
  // Static storage keeps the array alive after the call, so the returned span stays valid; it
  // holds all 19 header paths in declaration order.
  static constexpr const char* kAll[] = {kLevel10,  kTeam1Ball, kTeam2Ball, kTeam1HoleBall, kTeam2HoleBall,
                                         kMaskBall, kOnButton,  kOffButton, kSelectButton,  kMenu,
                                         kEasy,     kHard,      kWon,       kZone,          kLost,
                                         kDraw,     kSplash,    kAbout,     kIcon};
  // The array converts to a span of 19 pointers.
  return kAll;
}

}  // namespace assets
