// Impacts: contact force, resonances, direct click.
#include "modal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace snd {

std::vector<float> Strike(const Impact& impact, float level, int rate, double seconds) {
  const int n = int(seconds * rate);
  const int touch = std::max(2, int(impact.contact * rate + 0.5));
  std::vector<float> out(n, 0.f);

  // The contact force: a half sine over the touch, roughened by noise. Its area is 1, so a mode
  // well below the touch's own frequencies rings at about its gain.
  std::vector<float> force(n, 0.f);
  const float area = float(2.0 * touch / std::numbers::pi);
  for (int i = 0; i < touch && i < n; ++i) {
    const float shape = float(std::sin(std::numbers::pi * (i + 0.5) / touch)) / area;
    force[i] = shape * (1.f - impact.noise + impact.noise * WhiteNoise(i, impact.seed));
  }

  for (const Mode& m : impact.modes) {
    if (m.hz >= rate * 0.45) continue;  // above what the sample rate can carry
    Resonator r(m.hz, m.t60, rate);
    for (int i = 0; i < n; ++i) out[i] += m.gain * r.Step(force[i]);
  }

  // The click: band-limited noise that dies within a few contact times.
  BandPass band(impact.noise_hz, 1.2, rate);
  const double click_decay = std::exp(-1.0 / (impact.click_time * rate));
  double env = 1.0;
  float peak = 0.f;
  for (int i = 0; i < n; ++i) {
    out[i] += impact.click * float(env) * band.Step(WhiteNoise(i, impact.seed + 1));
    env *= click_decay;
    peak = std::max(peak, std::fabs(out[i]));
  }
  if (peak > 0.f)
    for (float& v : out) v *= level / peak;
  return out;
}

}  // namespace snd
