// Painting of holes (a rim, a lit inner wall and a dark floor) and bumpers (raised bodies that
// cast shadows), sampled several times per pixel for smooth edges.
#include "round_objects.h"

#include <cmath>

#include "noise.h"
#include "shading.h"

namespace gen {
namespace {

// Hole anatomy: the rim stands from 1.5 pixels inside the mouth to 2.5 outside it; the inner wall
// runs down from the rim to a floor of the same size in every hole, wide enough to hold the whole
// 40 x 40 square of an in-hole picture (its corners lie 28.3 from the centre).
constexpr float kLipInside = 1.5f, kLipOutside = 2.5f;
constexpr float kLipEdge = 1.5f;  // width of the lit inner edge of the rim
constexpr float kFloorRadius = 30.5f;
constexpr float kFloorShadeBand = 1.5f;  // the floor darkens this close to the wall
constexpr float kOuterShadeBand = 4.f;   // the table darkens this far outside the rim
constexpr float kOuterShade = 0.28f;

// Bumpers stand on the table and throw their shadow down and to the right.
constexpr float kShadowDx = 6.f, kShadowDy = 7.f;
constexpr int kShadowBlur = 3;
constexpr float kShadowStrength = 0.55f;
constexpr int kBumperSamples = 3;

}  // namespace

Rgb HoleFloor(const Look& look, float dx, float dy) {
  const float d = std::hypot(dx, dy);
  // The far side of the floor, towards the lower right, catches what light comes in.
  const float along = (0.55f * dx + 0.65f * dy) / 30.f;
  float shade = 0.5f + 0.6f * Smooth(-1.3f, 1.1f, along);
  shade *= 0.7f + 0.3f * Smooth(0.f, 30.f, d);  // the middle lies deepest
  shade *= 1.f + 0.12f * Noise(dx / 3.5f, dy / 3.5f, 777u);
  return look.hole_floor * shade;
}

namespace {

// Colour of one sample point of a hole; `inside` says whether the hole covers it at all.
Rgb HoleSample(const Look& look, float radius, float dx, float dy, bool* inside) {
  const float d = std::hypot(dx, dy);
  *inside = d < radius + kLipOutside;
  if (!*inside) return {};
  const float ux = d > 0 ? dx / d : 0, uy = d > 0 ? dy / d : 0;
  if (d >= radius - kLipInside) {
    // A rounded rim: across it the surface turns from facing the hole to facing the table.
    const float t = (d - (radius + (kLipOutside - kLipInside) / 2)) / ((kLipOutside + kLipInside) / 2);
    const Vec3 n = Normalized({ux * t * 1.2f, uy * t * 1.2f, 1.f});
    Material m{look.lip, look.lip_metal ? 0.9f : 0.35f, look.lip_metal ? 30.f : 12.f, look.lip_metal};
    // A glowing hole lights the edge where the rim turns down into it.
    const float edge = 1.f - Smooth(0.f, kLipEdge, d - (radius - kLipInside));
    return Screen(Shade(m, n), look.lip_edge * edge);
  }
  if (d >= kFloorRadius) {
    // The inner wall faces the centre; the far wall, lower right, is the lit one, brightest at
    // the top.
    const Vec3 l = LightDir();
    const float lxy = std::hypot(l.x, l.y);
    const float lit = std::max(0.f, -(ux * l.x + uy * l.y) / lxy);
    const float height = Clamp01((d - kFloorRadius) / std::max(1.f, radius - kLipInside - kFloorRadius));
    const Rgb wall = look.hole_wall * ((0.12f + 1.1f * lit * lit) * (0.25f + 0.75f * height * height));
    return Mix(HoleFloor(look, dx, dy) * 0.55f, wall, Smooth(0.f, 0.25f, height));
  }
  const float ao = Smooth(0.f, kFloorShadeBand, kFloorRadius - d);
  return HoleFloor(look, dx, dy) * (0.55f + 0.45f * ao);
}

}  // namespace

void PaintHole(Canvas& c, const Circle& h, const Look& look, float scale) {
  // Sample offsets are measured in the hole's own units, so a larger canvas shows the same hole.
  const float cx = h.x * scale, cy = h.y * scale;
  const float reach = (h.r + int(kLipOutside + kOuterShadeBand) + 2) * scale;
  const float inv = 1.f / float(kHoleSamples * kHoleSamples);
  for (int y = int(std::floor(cy - reach)); y < int(std::ceil(cy + reach)); ++y)
    for (int x = int(std::floor(cx - reach)); x < int(std::ceil(cx + reach)); ++x) {
      if (!c.Inside(x, y)) continue;
      const float cd = std::hypot((x + 0.5f - cx) / scale, (y + 0.5f - cy) / scale);
      // The table just outside the rim lies in the rim's shade.
      if (cd >= h.r + kLipOutside - 1 && cd < h.r + kLipOutside + kOuterShadeBand + 1) {
        const float k = 1.f - Smooth(h.r + kLipOutside, h.r + kLipOutside + kOuterShadeBand, cd);
        c.At(x, y) = c.At(x, y) * (1.f - kOuterShade * k);
      }
      const Rgb under = c.At(x, y);
      Rgb sum{};
      for (int sy = 0; sy < kHoleSamples; ++sy)
        for (int sx = 0; sx < kHoleSamples; ++sx) {
          const float dx = (x + (sx + 0.5f) / kHoleSamples - cx) / scale;
          const float dy = (y + (sy + 0.5f) / kHoleSamples - cy) / scale;
          bool inside = false;
          const Rgb s = HoleSample(look, float(h.r), dx, dy, &inside);
          sum = sum + (inside ? s : under);
        }
      c.At(x, y) = sum * inv;
    }
}

void PaintBumperShadows(Canvas& c, const std::vector<Circle>& bumpers) {
  if (bumpers.empty()) return;
  FloatMap shadow(c.Width(), c.Height());
  for (const Circle& b : bumpers) {
    const float cx = b.x + kShadowDx, cy = b.y + kShadowDy;
    const int reach = b.r + 2;
    for (int y = int(cy) - reach; y <= int(cy) + reach; ++y)
      for (int x = int(cx) - reach; x <= int(cx) + reach; ++x) {
        if (!c.Inside(x, y)) continue;
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        shadow.At(x, y) = std::max(shadow.At(x, y), Clamp01(b.r - d + 0.5f));
      }
  }
  shadow.Blur(kShadowBlur);
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) c.At(x, y) = c.At(x, y) * (1.f - kShadowStrength * shadow.At(x, y));
}

namespace {

// One sample of a bumper body at offset (dx, dy) from its centre, radius r.
Rgb BumperSample(const Look& look, float r, float dx, float dy, uint32_t seed) {
  const float d = std::hypot(dx, dy);
  const float q = d / r;  // 0 at the centre, 1 at the edge
  const float ux = d > 0 ? dx / d : 0, uy = d > 0 ? dy / d : 0;
  switch (look.bumper) {
    case BumperStyle::kBrassStud: {
      constexpr float kCollar = 0.8f;  // a dark wooden collar holds a polished brass dome
      if (q > kCollar) {
        const float t = (q - kCollar) / (1.f - kCollar) * 2.f - 1.f;
        Material wood{look.bumper_accent, 0.3f, 14.f};
        return Shade(wood, ProfileNormal(ux, uy, -1.6f * t));
      }
      const float s = q / kCollar;
      const float slope = -0.9f * s / std::sqrt(std::max(0.04f, 1.f - s * s));
      Material brass{look.bumper_main, 1.f, 50.f, true};
      return Shade(brass, ProfileNormal(ux, uy, slope));
    }
    case BumperStyle::kGranitePillar:
    case BumperStyle::kSandstonePillar: {
      const bool granite = look.bumper == BumperStyle::kGranitePillar;
      constexpr float kTop = 0.74f;  // flat top, then a rounded bevel down to the edge
      float slope = 0;
      if (q > kTop) {
        const float t = (q - kTop) / (1.f - kTop);
        slope = -3.5f * t * t;
      }
      Rgb albedo = look.bumper_main;
      if (granite) {
        const float fleck = Hash01(int(std::floor(dx * 1.3f)), int(std::floor(dy * 1.3f)), seed);
        albedo = fleck > 0.86f ? look.bumper_accent : albedo * (0.8f + 0.4f * fleck);
        albedo = albedo * (1.f + 0.15f * Fbm(dx / 6, dy / 6, seed, 3));
      } else {
        albedo = albedo * (1.f + 0.1f * Fbm(dx / 3, dy / 3, seed, 3));
        // A carved groove runs round the top, and a sun sits in its middle.
        const float groove = 1.f - Smooth(0.f, 0.05f, std::fabs(q - 0.52f));
        slope += groove * (q < 0.52f ? 1.2f : -1.2f);
        if (q < 0.3f) albedo = Mix(albedo, look.bumper_accent, 0.6f);
      }
      Material m{albedo, granite ? 0.8f : 0.15f, granite ? 60.f : 10.f};
      return Shade(m, ProfileNormal(ux, uy, slope));
    }
    case BumperStyle::kSnowBoulder: {
      const float s = std::min(q, 0.999f);
      const float slope = -0.6f * s / std::sqrt(1.f - s * s);
      // Soft drifts of snow over a rock that shows through where the snow thins at the edge.
      constexpr float kDrift = 12.f, kStep = 0.05f;
      const float bump = Fbm(dx / kDrift, dy / kDrift, seed, 3);
      const float bx = (Fbm(dx / kDrift + kStep, dy / kDrift, seed, 3) - bump) / kStep;
      const float by = (Fbm(dx / kDrift, dy / kDrift + kStep, seed, 3) - bump) / kStep;
      Vec3 n = ProfileNormal(ux, uy, slope);
      n = Normalized({n.x - 0.35f * bx, n.y - 0.35f * by, n.z});
      const Rgb rock = Mix(look.bumper_main, look.bumper_accent, Smooth(0.8f, 0.97f, q + 0.08f * bump));
      Material snow{rock, 0.3f, 14.f};
      snow.ambient = 0.5f;
      return Shade(snow, n);
    }
    case BumperStyle::kObsidianDome: {
      const float s = std::min(q / 0.9f, 0.999f);
      const float slope = q < 0.9f ? -0.8f * s / std::sqrt(1.f - s * s) : -4.f;
      Material glass{look.bumper_main, 1.2f, 80.f};
      glass.ambient = 0.15f;
      Rgb c = Shade(glass, ProfileNormal(ux, uy, slope));
      // Embers glow in the seam where the dome meets the ground.
      const float glow = Smooth(0.78f, 1.f, q);
      return c + look.bumper_accent * (0.9f * glow);
    }
  }
  return {};
}

}  // namespace

void PaintBumper(Canvas& c, const Circle& b, const Look& look, uint32_t seed) {
  const float r = float(b.r);
  if (look.bumper == BumperStyle::kObsidianDome) {
    // A hot halo on the ground around the dome.
    const int halo = b.r + 12;
    for (int y = b.y - halo; y < b.y + halo; ++y)
      for (int x = b.x - halo; x < b.x + halo; ++x) {
        if (!c.Inside(x, y)) continue;
        const float d = std::hypot(x + 0.5f - b.x, y + 0.5f - b.y);
        const float k = Clamp01(1.f - (d - r) / 12.f);
        if (d > r - 1) c.At(x, y) = Screen(c.At(x, y), look.bumper_accent * (0.55f * k * k));
      }
  }
  const float inv = 1.f / float(kBumperSamples * kBumperSamples);
  for (int y = b.y - b.r - 1; y <= b.y + b.r; ++y)
    for (int x = b.x - b.r - 1; x <= b.x + b.r; ++x) {
      if (!c.Inside(x, y)) continue;
      const Rgb under = c.At(x, y);
      Rgb sum{};
      for (int sy = 0; sy < kBumperSamples; ++sy)
        for (int sx = 0; sx < kBumperSamples; ++sx) {
          const float dx = x - b.x + (sx + 0.5f) / kBumperSamples,
                      dy = y - b.y + (sy + 0.5f) / kBumperSamples;
          sum = sum + (std::hypot(dx, dy) < r ? BumperSample(look, r, dx, dy, seed) : under);
        }
      c.At(x, y) = sum * inv;
    }
}

}  // namespace gen
