// Modal synthesis of knocks: a short contact force, part smooth pulse and part noise, drives a few
// damped resonances of the struck bodies, and its noisy edge is heard directly as the click.
#pragma once

#include <cstdint>
#include <vector>

#include "dsp.h"

namespace snd {

// One resonance of a struck body.
struct Mode {
  double hz;
  double t60;  // seconds for the ring to fall by 60 dB
  float gain;
};

struct Impact {
  double contact = 0.0004;     // seconds the bodies touch: shorter is harder and brighter
  float noise = 0.3f;          // share of noise in the contact force (0 smooth, 1 all noise)
  double noise_hz = 3000;      // centre of the band of the directly heard noise
  float click = 0.2f;          // level of that directly heard noise
  double click_time = 0.0015;  // seconds for that noise to fall to a third
  std::vector<Mode> modes = {};
  uint32_t seed = 1;
};

// The sound of one impact, `seconds` long, scaled so its loudest sample is `level`.
std::vector<float> Strike(const Impact& impact, float level, int rate, double seconds);

}  // namespace snd
