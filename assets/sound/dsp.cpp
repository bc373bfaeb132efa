// Noise, filters and envelopes of the sound generator.
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/gen/noise.h"

namespace snd {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// ln(1000): a decay of 60 dB.
constexpr double kLn1000 = 6.907755278982137;

}  // namespace

// Scales the hash as 2x - 1, so the same sample index and seed always give the same value.
float WhiteNoise(int i, uint32_t seed) { return gen::Hash01(i, 0x5EED, seed) * 2.f - 1.f; }

Resonator::Resonator(double hz, double t60, int rate) {
  const double w = kTwoPi * hz / rate;
  // r is the pole radius per sample. After t60 * rate samples, r to that power is exp(-ln 1000),
  // which is 1/1000, or -60 dB.
  const double r = std::exp(-kLn1000 / (t60 * rate));
  a1_ = 2.0 * r * std::cos(w);
  a2_ = -r * r;
  // With input gain sin(w), an impulse of 1 gives y[n] = r^n sin((n+1)w), a sine that starts at
  // amplitude 1.
  gain_ = std::sin(w);
}

float Resonator::Step(float x) {
  const double y = a1_ * y1_ + a2_ * y2_ + gain_ * x;
  y2_ = y1_;
  y1_ = y;
  return float(y);
}

BandPass::BandPass(double hz, double q, int rate)
    : f_(2.0 * std::sin(std::numbers::pi * std::min(hz, rate / 6.0) / rate)), damp_(1.0 / q) {}

float BandPass::Step(float x) {
  const double high = x - low_ - damp_ * band_;
  band_ += f_ * high;
  low_ += f_ * band_;
  return float(band_);
}

void FadeEnds(Signal& s, double fade_in, double fade_out) {
  const int n = s.Size();
  // Both fade lengths are clipped to the signal. A zero length skips its loop, so the division by
  // `in` or `out` never sees zero. Fades that overlap multiply together.
  const int in = std::min(n, s.At(fade_in));
  const int out = std::min(n, s.At(fade_out));
  for (int i = 0; i < in; ++i) s.samples[i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * i / in));
  for (int i = 0; i < out; ++i)
    s.samples[n - 1 - i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * i / out));
}

void Normalize(Signal& s, float peak) {
  float top = 0.f;
  for (float v : s.samples) top = std::max(top, std::fabs(v));
  // A silent signal is left unchanged instead of being divided by zero.
  if (top <= 0.f) return;
  const float k = peak / top;
  for (float& v : s.samples) v *= k;
}

void MixInto(Signal& dst, const std::vector<float>& src, int offset, float gain) {
  for (int i = 0; i < int(src.size()); ++i) {
    const int j = offset + i;
    // A negative offset drops the head of src; the break at the end drops its tail.
    if (j < 0) continue;
    if (j >= dst.Size()) break;
    dst.samples[j] += gain * src[i];
  }
}

}  // namespace snd
