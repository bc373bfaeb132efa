// The level-select picture with its difficulty overlays and level buttons.
#pragma once

#include <QImage>
#include <array>

#include "raster.h"
#include "zone_designs.h"
#include "zone_files.h"

namespace gen {

// Top-left corner of each zone's group of three level buttons, as the game places them.
constexpr int kZoneAnchorX[kZoneCount] = {175, 423, 671, 175, 423, 671};
constexpr int kZoneAnchorY[kZoneCount] = {25, 25, 25, 365, 365, 365};
constexpr int kButtonPitch = 29;
constexpr int kBadgeX = 602, kBadgeY = 160;
// The two players' plate, under the badge and its hint.
constexpr int kPlayersPlateX = 602, kPlayersPlateY = 294;

struct MenuPictures {
  QImage menu;  // 790 x 522, showing "Normal"
  QImage easy, hard;
  QImage two_players;  // the plate shown while two players play
  QImage on, off, select;
  QImage focus;  // with alpha: the ring, transparent elsewhere
};

MenuPictures MakeMenuPictures(const std::array<ZonePictures, kZoneCount>& zone_pictures);

}  // namespace gen
