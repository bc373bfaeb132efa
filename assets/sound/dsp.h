// The small signal toolkit of the sound generator: mono float signals in [-1, 1] at a fixed sample
// rate, seeded noise, simple filters and envelopes. Everything is a pure function of its arguments,
// so every build writes the same samples.
#pragma once

#include <cstdint>
#include <vector>

namespace snd {

struct Signal {
  int rate = 0;
  std::vector<float> samples;

  Signal(int sample_rate, int count) : rate(sample_rate), samples(count, 0.f) {}
  int Size() const { return int(samples.size()); }
  int At(double seconds) const { return int(seconds * rate + 0.5); }
  double Seconds() const { return double(samples.size()) / rate; }
};

// White noise in [-1, 1): sample i of the stream named by seed.
float WhiteNoise(int i, uint32_t seed);

// A two-pole resonator ringing at `hz` whose ring falls by 60 dB in `t60` seconds; an impulse of 1
// starts a sine of amplitude 1.
class Resonator {
 public:
  Resonator(double hz, double t60, int rate);
  float Step(float x);

 private:
  double a1_, a2_, gain_;
  double y1_ = 0, y2_ = 0;
};

// A state-variable band-pass filter of the given centre and quality.
class BandPass {
 public:
  BandPass(double hz, double q, int rate);
  float Step(float x);

 private:
  double f_, damp_;
  double low_ = 0, band_ = 0;
};

// Raised-cosine fades over the first and the last `seconds`, so the sound starts and stops at rest.
void FadeEnds(Signal& s, double fade_in, double fade_out);

// Scales the signal so its largest magnitude is `peak`.
void Normalize(Signal& s, float peak);

// Adds `src` into `dst` starting at sample `offset`, scaled by `gain`; what falls past the end is cut.
void MixInto(Signal& dst, const std::vector<float>& src, int offset, float gain);

}  // namespace snd
