// Hash-based gradient and cellular noise.
#include "noise.h"

#include <cmath>

namespace gen {

// Mixes the seed and both coordinates by multiplying, rotating and xor-shifting, so neighbouring
// cells and seeds give unrelated 32-bit values; the same arguments always give the same hash.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= uint32_t(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= uint32_t(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Keeps the top 24 bits and scales them by 1/2^24, so the result is at least 0 and below 1.
float Hash01(int x, int y, uint32_t seed) { return float(Hash(x, y, seed) >> 8) * (1.f / 16777216.f); }

namespace {

constexpr int kGradients = 16;

float Grad(int ix, int iy, uint32_t seed, float dx, float dy) {
  // Sixteen evenly spread unit directions.
  static const float kCos[kGradients] = {
      1.f,  0.9238795f,  0.7071068f,  0.3826834f,  0.f, -0.3826834f, -0.7071068f, -0.9238795f,
      -1.f, -0.9238795f, -0.7071068f, -0.3826834f, 0.f, 0.3826834f,  0.7071068f,  0.9238795f};
  // The mask keeps the low four bits, which needs kGradients to be a power of two.
  const int k = int(Hash(ix, iy, seed) & (kGradients - 1));
  // Moving four of sixteen steps along the table turns cosine into sine: k = 0 pairs 1 with 0, and
  // k = 4 pairs 0 with -1.
  const int s = (k + kGradients / 4) & (kGradients - 1);  // sine = cosine a quarter turn later
  return kCos[k] * dx + kCos[s] * dy;
}

// 6t^5 - 15t^4 + 10t^3 runs from 0 to 1 with flat slope and curvature at both ends, so cells join
// without visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

}  // namespace

float Noise(float x, float y, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const float dx = x - fx, dy = y - fy;
  // Each corner's gradient is dotted with the offset from that corner, then the four are blended
  // with faded weights along x and then y.
  const float n00 = Grad(ix, iy, seed, dx, dy);
  const float n10 = Grad(ix + 1, iy, seed, dx - 1.f, dy);
  const float n01 = Grad(ix, iy + 1, seed, dx, dy - 1.f);
  const float n11 = Grad(ix + 1, iy + 1, seed, dx - 1.f, dy - 1.f);
  const float u = Fade(dx), v = Fade(dy);
  const float a = n00 + (n10 - n00) * u;
  const float b = n01 + (n11 - n01) * u;
  return 1.4f * (a + (b - a) * v);
}

float Fbm(float x, float y, uint32_t seed, int octaves, float gain) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave gets its own seed, so octaves do not share a lattice.
    sum += amp * Noise(x, y, seed + uint32_t(o) * 101u);
    norm += amp;
    amp *= gain;
    // A small rotation between octaves hides the lattice.
    const float nx = 1.6f * x + 1.2f * y, ny = -1.2f * x + 1.6f * y;
    x = nx;
    y = ny;
  }
  // Dividing by the summed amplitudes keeps the range; three octaves at gain 0.5 divide by 1 + 0.5
  // + 0.25 = 1.75.
  return sum / norm;
}

CellDist Cells(float x, float y, uint32_t seed) {
  const int ix = int(std::floor(x)), iy = int(std::floor(y));
  CellDist d{1e9f, 1e9f, 0};
  // Each cell's point lies inside its own cell, so the nearest point is searched in the 3x3 block
  // around the sample.
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int cx = ix + i, cy = iy + j;
      const float px = float(cx) + Hash01(cx, cy, seed);
      const float py = float(cy) + Hash01(cx, cy, seed + 7u);
      const float dist = std::hypot(px - x, py - y);
      if (dist < d.f1) {
        d.f2 = d.f1;
        d.f1 = dist;
        // The id uses its own seed offset, so it does not follow the point's jitter.
        d.id = Hash(cx, cy, seed + 13u);
      } else if (dist < d.f2) {
        d.f2 = dist;
      }
    }
  return d;
}

}  // namespace gen
