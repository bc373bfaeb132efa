// The six playing surfaces, before lighting: colour, relief, shine and glow of every pixel.
#pragma once

#include <cstdint>

#include "raster.h"
#include "zone_designs.h"

namespace gen {

struct SurfaceMaps {
  Canvas albedo;
  FloatMap height;  // relief in pixels; the lighting takes its slopes
  FloatMap gloss;   // 0 matt to 1 polished
  Canvas glow;      // light the surface gives off itself, added after lighting
  SurfaceMaps(int w, int h) : albedo(w, h), height(w, h), gloss(w, h), glow(w, h) {}
};

SurfaceMaps PaintSurface(Surface surface, uint32_t seed, int width, int height);

}  // namespace gen
