// Lighting of the surface under a lamp over the table's middle, the raised frame around it, and
// the holes and bumpers on top.
#include "table_picture.h"

#include <cmath>
#include <utility>

#include "looks.h"
#include "noise.h"
#include "round_objects.h"
#include "shading.h"
#include "surfaces.h"

namespace gen {
namespace {

constexpr float kBump = 0.6f;  // how strongly the surface relief tilts the light
// The walls stop ball centres 20 pixels from the picture's edges, so a ball against a wall reaches
// the edge itself: the frame is only a thin cushion nose along the edge, which such a ball covers
// as it would lean on it.
constexpr float kRail = 4.f;         // width of the frame
constexpr float kRailTop = 1.f;      // the flat top begins here, after the outer edge
constexpr float kRailNose = 2.2f;    // and the nose falls to the surface from here
constexpr float kRailShadow = 3.5f;  // reach of the frame's shade on the surface
constexpr float kLongRailMarks = 8.f, kShortRailMarks = 4.f;
constexpr float kInlaySize = 1.7f;  // half the diagonal of a frame diamond

// The lamp over the table lights its middle more than its corners.
float Lamp(float x, float y) {
  const float dx = (x - kTableWidth * 0.5f) / 430.f, dy = (y - kTableHeight * 0.48f) / 310.f;
  return 0.74f + 0.36f * std::exp(-1.6f * (dx * dx + dy * dy));
}

void Light(Canvas& out, const SurfaceMaps& m) {
  const Vec3 l = LightDir(), h = HalfDir();
  const float flat_spec = std::pow(h.z, 60.f);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      const float gx = (m.height.Clamped(x + 1, y) - m.height.Clamped(x - 1, y)) * 0.5f;
      const float gy = (m.height.Clamped(x, y + 1) - m.height.Clamped(x, y - 1)) * 0.5f;
      const Vec3 n = Normalized({-gx * kBump, -gy * kBump, 1.f});
      const float diff = std::max(0.f, Dot(n, l)) / l.z;  // 1 on flat ground
      const float lamp = Lamp(x + 0.5f, y + 0.5f);
      Rgb c = m.albedo.At(x, y) * ((0.25f + 0.75f * diff) * lamp);
      const float gloss = m.gloss.At(x, y);
      if (gloss > 0) {
        // The lamp mirrored in a polished surface, shifted by the relief.
        const float rx = x + n.x * 120.f - 300.f, ry = y + n.y * 120.f - 170.f;
        const float glint = std::exp(-(rx * rx + ry * ry) / (2.f * 170.f * 170.f));
        const float sparkle = std::max(0.f, std::pow(std::max(0.f, Dot(n, h)), 60.f) - flat_spec);
        c = Screen(c, Rgb{1, 1, 1} * (gloss * (0.2f * glint + 0.6f * sparkle)));
      }
      out.At(x, y) = c + m.glow.At(x, y);
    }
}

// The frame: a rounded cushion along each side, mitred at the corners.
void PaintRails(Canvas& c, const Look& look, uint32_t seed) {
  const float w = float(c.Width()), h = float(kTableHeight);
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float dl = px, dt = py, dr = w - px, db = h - py;
      const float t = std::min({dl, dt, dr, db});
      if (t >= kRail) {
        // The frame shades the surface next to it: deeply under the upper and left rails.
        const float up = std::exp(-(std::min(dt, dl) - kRail) / kRailShadow);
        const float down = std::exp(-(std::min(db, dr) - kRail) / 1.5f);
        c.At(x, y) = c.At(x, y) * (1.f - 0.42f * up - 0.2f * down);
        continue;
      }
      // Inward direction and position along the nearest rail.
      const bool side = t == dl || t == dr;
      const float ix = t == dl ? 1.f : t == dr ? -1.f : 0.f;
      const float iy = side ? 0.f : (t == dt ? 1.f : -1.f);
      const float along = side ? py : px;
      const float tt = std::max(t, 0.f);
      float slope;
      if (tt < kRailTop)
        slope = 0.9f;  // outer edge rising
      else if (tt < kRailNose)
        slope = 0.f;  // flat top
      else
        slope = -1.4f * ((tt - kRailNose) / (kRail - kRailNose));  // nose falling to the surface
      const Vec3 n = Normalized({-slope * ix, -slope * iy, 1.f});
      const float grain =
          0.5f + 0.5f * std::sin(along / 7.f + 5.f * Fbm(along / 60.f, tt / 2.f, seed + 40, 3));
      const float fine = Fbm(along / 2.f, tt * 2.f, seed + 41, 2);
      Rgb albedo = Mix(look.rail_dark, look.rail_light, Clamp01(0.6f * grain + 0.4f * (0.5f + fine)));
      Material m{albedo, look.rail_metal ? 0.9f : 0.7f, look.rail_metal ? 25.f : 45.f, look.rail_metal};
      Rgb col = Shade(m, n);
      // Diamonds set into the top of the frame: eighths along the long rails, quarters along the
      // short ones.
      const float span = side ? h : w;
      const float pitch = span / (side ? kShortRailMarks : kLongRailMarks);
      const float mark = std::round(along / pitch) * pitch;
      if (mark > 0 && mark < span) {
        const float dist = std::fabs(along - mark) + std::fabs(tt - kRail * 0.5f);
        const float cover = Clamp01(kInlaySize - dist + 0.5f);
        if (cover > 0) {
          Material inlay{look.rail_inlay, 1.f, 40.f};
          col = Mix(col, Shade(inlay, {0, 0, 1}), cover);
        }
      }
      if (t < 1.f) col = col * 0.45f;  // a dark outer line
      // Mitre joint on the diagonal at each corner.
      const float mitre =
          std::min({std::fabs(dl - dt), std::fabs(dr - dt), std::fabs(dl - db), std::fabs(dr - db)});
      if (mitre < 0.8f) col = col * 0.6f;
      c.At(x, y) = col;
    }
}

}  // namespace

Canvas PaintBareTable(const Zone& zone) {
  const SurfaceMaps maps = PaintSurface(zone.surface, zone.seed, kTableWidth, kPictureHeight);
  Canvas c(kTableWidth, kPictureHeight);
  Light(c, maps);
  PaintRails(c, LookOf(zone.surface), zone.seed);
  return c;
}

Canvas PaintTable(const Zone& zone, Canvas bare) {
  const Look& look = LookOf(zone.surface);
  Canvas c = std::move(bare);
  PaintBumperShadows(c, zone.bumpers);
  for (const Circle& hole : zone.holes) PaintHole(c, hole, look);
  for (size_t k = 0; k < zone.bumpers.size(); ++k)
    PaintBumper(c, zone.bumpers[k], look, zone.seed + uint32_t(k));
  return c;
}

}  // namespace gen
