// Seeded noise for textures. Everything is a pure function of its arguments and seed, so every
// run paints the same pixels.
#pragma once

#include <cstdint>

namespace gen {

uint32_t Hash(int x, int y, uint32_t seed);
// A number in [0, 1) from integer coordinates.
float Hash01(int x, int y, uint32_t seed);

// Gradient noise in about [-1, 1], one lattice cell per unit.
float Noise(float x, float y, uint32_t seed);
// Sum of octaves, each at twice the frequency and `gain` times the amplitude of the last;
// normalised to about [-1, 1].
float Fbm(float x, float y, uint32_t seed, int octaves, float gain = 0.5f);

// Cellular noise: distances to the nearest and second nearest of jittered points, one per cell.
struct CellDist {
  float f1, f2;
  uint32_t id;  // hash of the nearest point's cell
};
CellDist Cells(float x, float y, uint32_t seed);

}  // namespace gen
