// Lighting of curved things seen from straight above: balls, bumpers, rims. One light from the
// upper left, a dim fill from the table, and a highlight.
#pragma once

#include <cmath>

#include "raster.h"

namespace gen {

struct Material {
  Rgb albedo;
  float specular = 0.5f;   // strength of the sharp highlight
  float shininess = 40.f;  // its tightness
  bool metal = false;      // metals mirror their surroundings and tint their highlight
  float ambient = 0.22f;
};

inline Rgb Shade(const Material& m, Vec3 n) {
  const Vec3 l = LightDir(), h = HalfDir();
  const float diff = std::max(0.f, Dot(n, l));
  const float nh = std::max(0.f, Dot(n, h));
  const float highlight = m.specular * std::pow(nh, m.shininess);
  if (m.metal) {
    // A bright sky above the light, a dark room below: what a polished surface shows.
    const float sky = Clamp01(0.5f + 0.5f * (-0.55f * n.x - 0.65f * n.y + 0.4f * n.z));
    const float env = 0.18f + 0.95f * sky * sky;
    return m.albedo * (env * (0.45f + 0.55f * diff)) + Mix(m.albedo, Rgb{1, 1, 1}, 0.4f) * highlight;
  }
  // Light that the table throws back onto the lower right of a round object.
  const Vec3 fill = Normalized({0.5f, 0.6f, 0.2f});
  const float bounce = 0.18f * std::max(0.f, Dot(n, fill));
  return m.albedo * (m.ambient + 0.95f * diff + bounce) + Rgb{1, 1, 1} * highlight;
}

// The normal of a round profile: `slope` is dz/dr of the height at this point (negative when the
// surface falls away from the centre), (ux, uy) the unit direction from the centre.
inline Vec3 ProfileNormal(float ux, float uy, float slope) {
  return Normalized({-slope * ux, -slope * uy, 1.f});
}

}  // namespace gen
