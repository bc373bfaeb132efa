// How each kind of table surface dresses its rails, holes and bumpers.
#pragma once

#include "raster.h"
#include "zone_designs.h"

namespace gen {

enum class BumperStyle { kBrassStud, kGranitePillar, kSnowBoulder, kSandstonePillar, kObsidianDome };

struct Look {
  Rgb hole_floor;  // the dark bottom of a hole
  Rgb hole_wall;   // the inner wall where the light reaches it
  Rgb lip;         // the ring around a hole's mouth
  bool lip_metal;
  Rgb lip_edge;  // light on the rim's inner edge from a glowing hole; black for none
  BumperStyle bumper;
  Rgb bumper_main, bumper_accent;
  Rgb rail_light, rail_dark;  // the frame's material, two tones of its grain
  bool rail_metal;
  Rgb rail_inlay;  // the small diamonds set into the frame
};

const Look& LookOf(Surface surface);

}  // namespace gen
