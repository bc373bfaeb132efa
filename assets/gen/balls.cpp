// Shaded spheres of polished resin. A sprite has no soft edge (the mask is all or nothing), so its
// rim is shaded dark to sit well on any table.
#include "balls.h"

#include <cmath>

#include "round_objects.h"
#include "shading.h"

namespace gen {
namespace {

constexpr int kSamples = 4;
constexpr float kSunkRadius = 15.5f;  // a ball in a hole lies deeper and so looks smaller
constexpr float kSunkLight = 0.62f;   // and gets less of the lamp's light
constexpr float kShadowReach = 4.f;   // contact shade around a sunk ball on the hole's floor

// Colour of a ball at (u, v), the offset from its centre in radii; points beyond the rim take the
// rim's colour.
Rgb BallPoint(Color8 team, float u, float v) {
  float d2 = u * u + v * v;
  if (d2 > 0.999f) {
    const float k = std::sqrt(0.999f / d2);
    u *= k;
    v *= k;
    d2 = 0.999f;
  }
  const Vec3 n{u, v, std::sqrt(1.f - d2)};
  Material m{team.ToRgb(), 0.f, 1.f};
  m.ambient = 0.16f;
  Rgb c = Shade(m, n) * 0.92f;
  const Vec3 h = HalfDir();
  const float nh = std::max(0.f, Dot(n, h));
  // A sharp glint of the lamp and a broad sheen around it.
  c = Screen(c, Rgb{1, 1, 1} * (0.95f * std::pow(nh, 90.f) + 0.16f * std::pow(nh, 7.f)));
  // Darker towards the rim, so the outline reads against light and dark tables alike.
  return c * (0.5f + 0.5f * std::pow(n.z, 0.45f));
}

}  // namespace

bool InBallDisc(int x, int y) {
  const float dx = x + 0.5f - kBallRadius, dy = y + 0.5f - kBallRadius;
  return dx * dx + dy * dy <= float(kBallRadius * kBallRadius);
}

Canvas BallSprite(Color8 team) {
  Canvas c(kSprite, kSprite);
  const float inv = 1.f / float(kSamples * kSamples);
  for (int y = 0; y < kSprite; ++y)
    for (int x = 0; x < kSprite; ++x) {
      if (!InBallDisc(x, y)) continue;  // hidden by the mask; left black
      Rgb sum{};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float u = (x + (sx + 0.5f) / kSamples - kBallRadius) / kBallRadius;
          const float v = (y + (sy + 0.5f) / kSamples - kBallRadius) / kBallRadius;
          sum = sum + BallPoint(team, u, v);
        }
      c.At(x, y) = sum * inv;
    }
  return c;
}

std::vector<uint8_t> BallMask() {
  constexpr uint8_t kDrawn = 0, kClear = 255;
  std::vector<uint8_t> mask(size_t(kSprite * kSprite));
  for (int y = 0; y < kSprite; ++y)
    for (int x = 0; x < kSprite; ++x) mask[size_t(y * kSprite + x)] = InBallDisc(x, y) ? kDrawn : kClear;
  return mask;
}

Canvas InHoleSprite(Color8 team, const Look& look) {
  Canvas c(kSprite, kSprite);
  // The same sample grid as the painted hole, relative to the hole's centre.
  const float inv = 1.f / float(kHoleSamples * kHoleSamples);
  for (int y = 0; y < kSprite; ++y)
    for (int x = 0; x < kSprite; ++x) {
      Rgb sum{};
      for (int sy = 0; sy < kHoleSamples; ++sy)
        for (int sx = 0; sx < kHoleSamples; ++sx) {
          const float dx = x - kBallRadius + (sx + 0.5f) / kHoleSamples;
          const float dy = y - kBallRadius + (sy + 0.5f) / kHoleSamples;
          const float d = std::hypot(dx, dy);
          if (d < kSunkRadius) {
            sum = sum + BallPoint(team, dx / kSunkRadius, dy / kSunkRadius) * kSunkLight;
          } else {
            const float shade = 0.35f + 0.65f * Smooth(kSunkRadius, kSunkRadius + kShadowReach, d);
            sum = sum + HoleFloor(look, dx, dy) * shade;
          }
        }
      c.At(x, y) = sum * inv;
    }
  return c;
}

void PaintBall(Canvas& canvas, float cx, float cy, float r, Color8 team) {
  // Shadow first, down and to the right, soft.
  const float sx = cx + 0.22f * r, sy = cy + 0.28f * r, soft = 0.35f * r;
  for (int y = int(sy - r - soft) - 1; y <= int(sy + r + soft) + 1; ++y)
    for (int x = int(sx - r - soft) - 1; x <= int(sx + r + soft) + 1; ++x) {
      const float d = std::hypot(x + 0.5f - sx, y + 0.5f - sy);
      const float k = 1.f - Smooth(r - soft, r + soft, d);
      canvas.Multiply(x, y, 1.f - 0.55f * k);
    }
  const float inv = 1.f / float(kSamples * kSamples);
  for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
    for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
      if (!canvas.Inside(x, y)) continue;
      Rgb sum{};
      int covered = 0;
      for (int sy2 = 0; sy2 < kSamples; ++sy2)
        for (int sx2 = 0; sx2 < kSamples; ++sx2) {
          const float u = (x + (sx2 + 0.5f) / kSamples - cx) / r, v = (y + (sy2 + 0.5f) / kSamples - cy) / r;
          if (u * u + v * v > 1.f) continue;
          sum = sum + BallPoint(team, u, v);
          ++covered;
        }
      if (covered == 0) continue;
      canvas.Blend(x, y, sum * (1.f / float(covered)), float(covered) * inv);
    }
}

}  // namespace gen
