// Textures of the playing surfaces: baize, oak planks, marble slabs, lake ice, temple sandstone
// and cracked basalt with embers beneath.
#include "surfaces.h"

#include <cmath>

#include "noise.h"

namespace gen {
namespace {

constexpr float kPi = 3.14159265f;

// Felt fills only the albedo and height maps; gloss and glow keep whatever values SurfaceMaps
// starts them with.
void Felt(SurfaceMaps& m, uint32_t seed) {
  const Rgb base = Rgb8(24, 112, 54);
  for (int y = 0; y < m.albedo.Height(); ++y)
    for (int x = 0; x < m.albedo.Width(); ++x) {
      const float mottle = Fbm(x / 90.f, y / 90.f, seed, 3);
      const float fibre = Fbm(x / 1.7f, y / 1.7f, seed + 1, 2);
      // The x scale is twenty times the y scale, so this noise stretches into horizontal streaks.
      const float nap = Fbm(x / 30.f, y / 1.5f, seed + 2, 2);  // the cloth was brushed along its length
      const float grain = Hash01(x, y, seed + 3) - 0.5f;
      m.albedo.At(x, y) = base * (1.f + 0.06f * mottle + 0.08f * fibre + 0.04f * nap + 0.07f * grain);
      // Only the fine fibre noise raises the height; mottle, nap and grain change only the colour.
      m.height.At(x, y) = 0.35f * fibre;
    }
}

void Oak(SurfaceMaps& m, uint32_t seed) {
  constexpr int kPlankWidth = 65;  // eight boards across the table's height
  constexpr float kPlankLength = 330.f;
  constexpr float kSeam = 1.2f;
  const Rgb dark = Rgb8(122, 76, 40), light = Rgb8(200, 150, 92);
  for (int y = 0; y < m.albedo.Height(); ++y) {
    // Rows of boards 65 pixels high; for y = 140, row is 2 and v, the offset across the board, is
    // 10.5.
    const int row = y / kPlankWidth;
    const float v = float(y - row * kPlankWidth) + 0.5f;
    // Each row is shifted by its own random part of a board length, so the end joints of
    // neighbouring rows do not line up.
    const float offset = Hash01(row, 0, seed) * kPlankLength;
    for (int x = 0; x < m.albedo.Width(); ++x) {
      const float u = float(x) + 0.5f + offset;
      // board numbers the boards along the row; id, hashed from row and board, gives each board
      // its own tint and ring phase.
      const int board = int(std::floor(u / kPlankLength));
      const float id = Hash01(row, board, seed + 1);
      const float along = u - float(board) * kPlankLength;
      const float warp = 5.f * Fbm(u / 300.f, v / 45.f + id * 7.f, seed + 2, 2);
      const float rings =
          0.5f + 0.5f * std::sin((v + warp + id * 40.f) * 0.42f + 2.f * Fbm(u / 70.f, v / 9.f, seed + 3, 2));
      const float streak = 0.5f + 0.5f * Fbm(u / 45.f, v / 1.3f, seed + 4, 2);
      // Thin dark lines of late wood between the broad bands.
      const float lines = std::pow(0.5f + 0.5f * std::sin(v * 1.9f + 1.6f * warp + id * 20.f), 8.f);
      const float t = Clamp01(0.55f * rings * rings + 0.45f * streak - 0.35f * lines);
      const float tint = 0.86f + 0.24f * id;
      Rgb c = Mix(dark, light, t) * tint;
      float h = 0.4f * rings;
      // seam is the distance to the nearest board edge on any side. Below 2.2 the colour darkens
      // and the height drops, by up to 0.85 mix and 2 at a distance of 0.7 or less.
      const float seam = std::min({v, float(kPlankWidth) - v, along, kPlankLength - along});
      if (seam < kSeam + 1.f) {
        const float k = 1.f - Smooth(kSeam - 0.5f, kSeam + 1.f, seam);
        c = Mix(c, Rgb8(40, 22, 10), 0.85f * k);
        h -= 2.f * k;
      }
      m.albedo.At(x, y) = c;
      m.height.At(x, y) = h;
      m.gloss.At(x, y) = 0.45f;
    }
  }
}

void Marble(SurfaceMaps& m, uint32_t seed) {
  constexpr float kSlabW = 790.f / 4.f, kSlabH = 520.f / 3.f;
  constexpr float kJoint = 1.f;
  const Rgb base = Rgb8(236, 234, 228), vein_dark = Rgb8(92, 100, 98), vein_gold = Rgb8(176, 150, 96);
  for (int y = 0; y < m.albedo.Height(); ++y)
    for (int x = 0; x < m.albedo.Width(); ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // Slabs are 197.5 x 173.3 pixels, four across and three down on a 790 x 520 table.
      const int col = int(px / kSlabW), row = int(py / kSlabH);
      const float s = Hash01(col, row, seed) * 50.f;  // each slab cut from another part of the block
      // Shifts the whole vein pattern by a slab-dependent (13s, 7s), so neighbouring slabs show
      // unrelated veins.
      const float qx = px + s * 13.f, qy = py + s * 7.f;
      const float w = Fbm(qx / 260.f, qy / 260.f, seed + 1, 3);
      const float v1 =
          std::sin((qx * 0.7f + qy * 0.4f) / 60.f + 5.f * w + 0.5f * Fbm(qx / 35.f, qy / 35.f, seed + 6, 2));
      const float v2 =
          std::sin((qy * 0.9f - qx * 0.3f) / 40.f + 3.5f * Fbm(qx / 140.f, qy / 140.f, seed + 2, 4));
      // 1 - |sin| peaks where v1 crosses zero; the power 9 keeps veins narrow, while the power 2.5
      // of haze spreads a wider pale band around them.
      const float vein = std::pow(1.f - std::fabs(v1), 9.f);
      const float haze = std::pow(1.f - std::fabs(v1), 2.5f);  // veins bleed softly into the stone
      const float thread =
          std::pow(1.f - std::fabs(v2), 40.f) * Smooth(-0.2f, 0.3f, Fbm(qx / 90.f, qy / 90.f, seed + 5, 2));
      const float cloud = Fbm(qx / 110.f, qy / 110.f, seed + 3, 4);
      Rgb c = base * (0.95f + 0.05f * cloud);
      c = Mix(c, Rgb8(200, 202, 198), Clamp01(0.5f * haze));
      c = Mix(c, vein_dark, Clamp01(0.75f * vein));
      c = Mix(c, vein_gold, Clamp01(0.55f * thread));
      float h = 0;
      // Distance to the nearest multiple of the slab size on each axis, which also puts a joint
      // along the table's outer edges at 0.
      const float jx = std::fabs(px - std::round(px / kSlabW) * kSlabW);
      const float jy = std::fabs(py - std::round(py / kSlabH) * kSlabH);
      const float joint = std::min(jx, jy);
      if (joint < kJoint + 1.f) {
        const float k = 1.f - Smooth(kJoint - 0.5f, kJoint + 1.f, joint);
        c = Mix(c, Rgb8(120, 118, 112), 0.8f * k);
        h -= 1.2f * k;
      }
      m.albedo.At(x, y) = c;
      m.height.At(x, y) = h;
      m.gloss.At(x, y) = 1.f;
    }
}

void Ice(SurfaceMaps& m, uint32_t seed) {
  const int w = m.albedo.Width(), hgt = m.albedo.Height();
  // Skate marks: long faint arcs scored into the ice.
  FloatMap marks(w, hgt);
  constexpr int kArcs = 46;
  for (int a = 0; a < kArcs; ++a) {
    // Arc centres may lie far outside the table, so only part of each circle crosses it.
    const float radius = 180.f + 900.f * Hash01(a, 1, seed);
    const float cx = -300.f + 1400.f * Hash01(a, 2, seed), cy = -300.f + 1100.f * Hash01(a, 3, seed);
    const float start = 2.f * kPi * Hash01(a, 4, seed),
                span = (0.15f + 0.5f * Hash01(a, 5, seed)) * 600.f / radius;
    const float strength = 0.25f + 0.5f * Hash01(a, 6, seed);
    // A step of 0.4 / radius advances about 0.4 pixel per step, leaving no gaps in the mark.
    for (float t = 0; t < span; t += 0.4f / radius) {
      const float ang = start + t;
      const int x = int(cx + radius * std::cos(ang)), y = int(cy + radius * std::sin(ang));
      if (x < 0 || y < 0 || x >= w || y >= hgt) continue;
      // The sine is 0 at both ends of an arc and 1 at its middle, so marks fade in and out;
      // std::max keeps crossing marks from adding up.
      const float fade = std::sin(kPi * t / span);
      marks.At(x, y) = std::max(marks.At(x, y), strength * fade);
    }
  }
  const Rgb shallow = Rgb8(206, 232, 246), deep = Rgb8(140, 190, 228), frost = Rgb8(244, 250, 255);
  for (int y = 0; y < hgt; ++y)
    for (int x = 0; x < w; ++x) {
      const float depth = Smooth(-0.35f, 0.55f, Fbm(x / 170.f, y / 170.f, seed, 4));
      Rgb c = Mix(shallow, deep, depth);
      // Bubbles and specks frozen in.
      c = c * (1.f + 0.05f * Fbm(x / 6.f, y / 6.f, seed + 1, 3));
      const float edge = std::min({float(x), float(y), float(w - x), float(kTableHeight - y)});
      const float rime =
          Smooth(70.f, 0.f, edge) * 0.6f + 0.3f * Smooth(0.25f, 0.75f, Fbm(x / 45.f, y / 45.f, seed + 2, 4));
      c = Mix(c, frost, Clamp01(rime * (0.7f + 0.3f * Fbm(x / 3.f, y / 3.f, seed + 3, 2))));
      const CellDist cell = Cells(x / 120.f, y / 120.f, seed + 4);
      // Cracks lie where cell.f2 - cell.f1 falls below 0.03, and they show only where the second
      // noise is high enough, so some cell borders stay unbroken.
      const float crack = (1.f - Smooth(0.f, 0.03f, cell.f2 - cell.f1)) *
                          Smooth(-0.1f, 0.3f, Fbm(x / 80.f, y / 80.f, seed + 5, 3));
      c = Mix(c, frost, 0.7f * crack);
      c = Mix(c, frost, 0.45f * marks.At(x, y));
      m.albedo.At(x, y) = c;
      m.height.At(x, y) = 0.8f * crack + 0.5f * marks.At(x, y);
      // Frosted rime is matte: full rime (0.9) leaves gloss at 0.46.
      m.gloss.At(x, y) = 1.f - 0.6f * rime;
    }
}

void Sandstone(SurfaceMaps& m, uint32_t seed) {
  // Tiles of about 65.8 x 65 pixels, twelve across and eight down.
  constexpr float kTileW = 790.f / 12.f, kTileH = 520.f / 8.f;
  constexpr float kGrout = 1.6f;
  constexpr float kInlay = 64.f;  // a sun of coloured stone set into the middle of the floor
  const float cx = kTableWidth / 2.f, cy = kTableHeight / 2.f;
  const Rgb stone = Rgb8(222, 182, 122), grout = Rgb8(120, 86, 52), terracotta = Rgb8(176, 84, 46),
            ochre = Rgb8(230, 160, 50);
  for (int y = 0; y < m.albedo.Height(); ++y)
    for (int x = 0; x < m.albedo.Width(); ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const int col = int(px / kTileW), row = int(py / kTileH);
      const float tint = 0.86f + 0.2f * Hash01(col, row, seed);
      Rgb c = stone * tint *
              (1.f + 0.07f * Fbm(px / 2.f, py / 2.f, seed + 1, 2) +
               0.09f * Fbm(px / 28.f, py / 28.f, seed + 2, 3));
      float h = 0.5f * Fbm(px / 3.f, py / 3.f, seed + 3, 2);
      const float dx = px - cx, dy = py - cy, d = std::hypot(dx, dy);
      if (d < kInlay) {
        const float ang = std::atan2(dy, dx);
        // Within the 64-pixel inlay, the outer band (57 to 64) and the inner disc (below 18) are
        // terracotta; cos(12 ang) > 0.25 gives twelve ochre rays between 22 and 53.
        if (d > kInlay - 7.f || d < 18.f)
          c = terracotta * tint;
        else if (std::cos(12.f * ang) > 0.25f && d > 22.f && d < kInlay - 11.f)
          c = ochre * tint;
        const float ring = std::min(std::fabs(d - (kInlay - 7.f)), std::fabs(d - 18.f));
        // Darkens one-pixel lines at radii 57 and 18, outlining the terracotta parts.
        if (ring < 1.f) c = c * 0.7f;
      }
      const float gx = std::fabs(px - std::round(px / kTileW) * kTileW);
      const float gy = std::fabs(py - std::round(py / kTileH) * kTileH);
      const float chip = 1.2f * Fbm(px / 5.f, py / 5.f, seed + 4, 2);  // worn, chipped tile edges
      // The chip noise is added to the distance, so the grout line widens and narrows unevenly.
      const float g = std::min(gx, gy) + chip;
      // Grout is left out inside the inlay, which is one solid piece.
      if (d >= kInlay && g < kGrout + 2.5f) {
        const float k = 1.f - Smooth(kGrout - 0.5f, kGrout + 2.5f, g);
        c = Mix(c, grout, 0.9f * k);
        h -= 2.f * k;
      }
      m.albedo.At(x, y) = c;
      m.height.At(x, y) = h;
      m.gloss.At(x, y) = 0.08f;
    }
}

void Basalt(SurfaceMaps& m, uint32_t seed) {
  constexpr float kColumn = 60.f;  // width of the basalt columns' tops
  const Rgb rock = Rgb8(50, 48, 54), ember = Rgb8(255, 120, 24), halo = Rgb8(200, 50, 10);
  for (int y = 0; y < m.albedo.Height(); ++y)
    for (int x = 0; x < m.albedo.Width(); ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const CellDist cell = Cells(px / kColumn, py / kColumn, seed);
      const float gap = cell.f2 - cell.f1;
      // The top 8 bits of the cell id give each column a brightness of 0.8 to 1.15.
      const float tone = 0.8f + 0.35f * float(cell.id >> 24) / 255.f;
      Rgb c = rock * tone * (0.85f + 0.3f * Hash01(x, y, seed + 1)) *
              (1.f + 0.12f * Fbm(px / 9.f, py / 9.f, seed + 2, 3));
      // crack is 1 where cell.f2 equals cell.f1 and falls to 0 by a gap of 0.05; the height rises
      // up to a gap of 0.16, so column tops stand above the seams.
      const float crack = 1.f - Smooth(0.f, 0.05f, gap);
      const float heat =
          Smooth(-0.2f, 0.4f, Fbm(px / 140.f, py / 140.f, seed + 3, 3));  // some seams run hotter
      c = Mix(c, Rgb8(20, 10, 8), crack);
      m.albedo.At(x, y) = c;
      m.height.At(x, y) = 2.5f * Smooth(0.f, 0.16f, gap) + 0.6f * Fbm(px / 4.f, py / 4.f, seed + 4, 2);
      m.gloss.At(x, y) = 0.2f;
      const float glow_halo = 1.f - Smooth(0.f, 0.22f, gap);
      // Ember colour fills the narrow crack, and a weaker red halo reaches out to a gap of 0.22;
      // both are scaled by heat, so cool regions stay dark.
      m.glow.At(x, y) = ember * (crack * heat * 0.95f) + halo * (glow_halo * glow_halo * heat * 0.35f);
    }
}

}  // namespace

// Builds maps of the requested size and lets the chosen painter fill them; only Basalt writes the
// glow map, and only Felt leaves gloss unset.
SurfaceMaps PaintSurface(Surface s, uint32_t seed, int width, int height) {
  SurfaceMaps m(width, height);
  switch (s) {
    case Surface::kFelt:
      Felt(m, seed);
      break;
    case Surface::kOak:
      Oak(m, seed);
      break;
    case Surface::kMarble:
      Marble(m, seed);
      break;
    case Surface::kIce:
      Ice(m, seed);
      break;
    case Surface::kSandstone:
      Sandstone(m, seed);
      break;
    case Surface::kBasalt:
      Basalt(m, seed);
      break;
  }
  return m;
}

}  // namespace gen
