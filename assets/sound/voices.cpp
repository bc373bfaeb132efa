// Additive notes and the voices of the phrases.
#include "voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace snd {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The level of partial k (0 the fundamental) at `t` seconds into a note held for `length`.
double Envelope(const Timbre& v, int k, double t, double length) {
  // Each partial's attack is staggered by its index. For Brass, with bright_lag 0.04 over 12
  // partials, partial 11 peaks at 0.025 + 0.04 * 11 / 12 ≈ 0.062 s. The max with 1 keeps an empty
  // list from dividing by zero.
  const double attack = v.attack + v.bright_lag * k / std::max<size_t>(1, v.partials.size());
  // A quarter sine rises from 0 to 1 over the attack.
  double level = t < attack ? std::sin(0.5 * std::numbers::pi * t / attack) : 1.0;
  if (v.t60 > 0) {
    // Higher partials die sooner. For Vibraphone, partial 2 gets 2.2 / (1 + 1.5 * 2) = 0.55 s.
    const double t60 = v.t60 / (1.0 + v.damping * k);
    // 6.907755 is ln 1000, so the level falls by 60 dB over t60.
    if (t > attack) level = std::exp(-6.907755 * (t - attack) / t60);
  } else if (t > attack) {
    const double fall = std::exp(-(t - attack) / v.bloom);
    // Sustained voices fall exponentially from the peak toward `sustain`, with `bloom` as the time
    // constant.
    level = v.sustain + (1.0 - v.sustain) * fall;
  }
  if (t > length) {
    // The release is a raised cosine from the current level down to zero, and it stays zero once
    // `release` has passed.
    const double r = (t - length) / v.release;
    level *= r >= 1 ? 0.0 : 0.5 + 0.5 * std::cos(std::numbers::pi * r);
  }
  return level;
}

void AddVoice(Signal& s, const Timbre& v, const Note& note, double cents, float gain) {
  const int first = s.At(note.start);
  // The span runs on through the release tail but stops at the signal's end.
  const int last = std::min(s.Size(), s.At(note.start + note.length + v.release) + 1);
  const double nyquist_guard = 0.45 * s.rate;
  // The partials share the note's level, so a note never peaks above it.
  double total = 0;
  for (float p : v.partials) total += p;
  gain /= float(total);
  for (size_t k = 0; k < v.partials.size(); ++k) {
    const double ratio = v.ratios.empty() ? double(k + 1) : v.ratios[k];
    // The glide's upward end is tested. The loop stops at the first partial that reaches 0.45 of
    // the rate, and every later partial is dropped with it.
    if (Hz(note.pitch + std::max(0.0, note.glide)) * ratio >= nyquist_guard) break;
    double phase = 0.25 * double(k);  // spread starting phases, so partials don't all peak together
    for (int i = first; i < last; ++i) {
      const double t = double(i - first) / s.rate;
      // The glide grows with time until the note's length, then holds.
      double pitch = note.pitch + note.glide * std::min(1.0, t / note.length) + cents / 100.0;
      if (v.vibrato_cents > 0 && t > v.vibrato_delay) {
        // Vibrato depth ramps in over 0.2 s after its delay.
        const double depth = std::min(1.0, (t - v.vibrato_delay) / 0.2) * v.vibrato_cents / 100.0;
        pitch += depth * std::sin(kTwoPi * v.vibrato_hz * t);
      }
      // Phase is accumulated in cycles, so changes of pitch never make the wave jump.
      phase += Hz(pitch) * ratio / s.rate;
      double level = v.partials[k] * Envelope(v, int(k), t, note.length);
      if (v.tremolo_depth > 0)
        level *= 1.0 - v.tremolo_depth * (0.5 + 0.5 * std::sin(kTwoPi * v.tremolo_hz * t));
      s.samples[i] += gain * note.level * float(level * std::sin(kTwoPi * phase));
    }
  }
}

}  // namespace

// MIDI 69 is 440 Hz, and 12 semitones double it, so 81 gives 880 Hz.
double Hz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

void AddNote(Signal& s, const Timbre& timbre, const Note& note) {
  AddVoice(s, timbre, note, 0.0, 1.f);
  // A second pass, sharp by detune_cents, is added at half gain.
  if (timbre.detune_cents != 0) AddVoice(s, timbre, note, timbre.detune_cents, 0.5f);
}

Timbre Brass() {
  return {.partials = {1.0f, 0.85f, 0.7f, 0.55f, 0.42f, 0.32f, 0.24f, 0.17f, 0.12f, 0.08f, 0.05f, 0.03f},
          .attack = 0.025,
          .bright_lag = 0.04,
          .sustain = 0.7f,
          .bloom = 0.12,
          .release = 0.07,
          .vibrato_hz = 5.5,
          .vibrato_cents = 12,
          .vibrato_delay = 0.25,
          .detune_cents = 6};
}

Timbre MutedHorn() {
  return {.partials = {1.0f, 0.3f, 0.55f, 0.2f, 0.3f, 0.1f, 0.12f, 0.05f},  // odd partials lead
          .attack = 0.04,
          .bright_lag = 0.03,
          .sustain = 0.8f,
          .bloom = 0.15,
          .release = 0.1,
          .vibrato_hz = 4.8,
          .vibrato_cents = 18,
          .vibrato_delay = 0.2,
          .detune_cents = 5};
}

Timbre Vibraphone() {
  return {.partials = {1.0f, 0.35f, 0.12f},
          .ratios = {1.0, 4.0, 10.0},  // a bar tuned for its fourth and tenth partials
          .attack = 0.003,
          .t60 = 2.2,
          .damping = 1.5,
          .release = 0.15,
          .tremolo_hz = 5.2,
          .tremolo_depth = 0.25f};
}

Timbre Marimba() {
  return {.partials = {1.0f, 0.4f, 0.12f},
          .ratios = {1.0, 3.93, 9.2},
          .attack = 0.002,
          .t60 = 0.9,
          .damping = 2.5,
          .release = 0.06};
}

}  // namespace snd
