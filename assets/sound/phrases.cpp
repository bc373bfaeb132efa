// Phrases: notes of the voices placed in time, with a few struck accents.
#include "phrases.h"

#include <cmath>

#include "modal.h"
#include "voices.h"

namespace snd {

namespace {

// A kettle drum tuned to `pitch`: a soft mallet on a membrane whose modes are nearly harmonic.
Impact Timpani(double pitch, uint32_t seed) {
  const double f = Hz(pitch);
  return Impact{.contact = 0.005,
                .noise = 0.3f,
                .noise_hz = 400,
                .click = 0.1f,
                .modes = {{f, 0.9, 1.0f},
                          {f * 1.504, 0.6, 0.6f},
                          {f * 1.742, 0.45, 0.4f},
                          {f * 2.0, 0.4, 0.3f},
                          {f * 2.245, 0.3, 0.2f},
                          {f * 0.75, 0.25, 0.3f}},
                .seed = seed};
}

// A small triangle: a high, inharmonic, long ring for a sparkle on the last chord.
Impact Triangle() {
  return Impact{.contact = 0.0002,
                .noise = 0.5f,
                .noise_hz = 7000,
                .click = 0.1f,
                .modes = {{2960, 1.6, 0.5f},
                          {4180, 1.3, 0.6f},
                          {5630, 1.1, 0.4f},
                          {7410, 0.9, 0.3f},
                          {8870, 0.7, 0.2f}},
                .seed = 71};
}

}  // namespace

Signal WonFanfare(int rate, int count) {
  Signal s(rate, count);
  const Timbre brass = Brass();
  const double trip = 0.11;  // a triplet eighth
  // Lead and second trumpet a third or sixth below, in rhythm together.
  const struct {
    double at, len, lead, second;
  } calls[] = {
      {0.00, 0.09, 67, 64}, {trip, 0.09, 67, 64}, {2 * trip, 0.09, 67, 64}, {3 * trip, 0.32, 72, 67},
      {0.70, 0.10, 67, 64}, {0.84, 0.10, 72, 67}, {0.98, 0.24, 76, 72},     {1.25, 0.28, 79, 76},
      {1.58, 0.12, 76, 72}, {1.74, 0.16, 79, 74}, {1.95, 1.30, 84, 79},
  };
  for (const auto& c : calls) {
    const float accent = c.len > 0.2 ? 0.9f : 0.75f;
    AddNote(s, brass, {c.at, c.len, c.lead, accent});
    AddNote(s, brass, {c.at + 0.004, c.len, c.second, accent * 0.6f});
  }
  // Horns under the held note: the full C major chord, swelling in.
  Timbre horns = MutedHorn();
  horns.attack = 0.12;
  horns.vibrato_cents = 6;
  for (double pitch : {48.0, 55.0, 64.0, 67.0}) AddNote(s, horns, {1.95, 1.25, pitch, 0.35f});
  AddNote(s, horns, {3 * trip, 0.35, 48, 0.3f});

  MixInto(s, Strike(Timpani(48, 81), 1.f, rate, 1.2), s.At(3 * trip), 0.5f);
  for (int k = 0; k < 6; ++k)  // a short roll into the last chord
    MixInto(s, Strike(Timpani(43, 82 + k), 1.f, rate, 1.0), s.At(1.62 + 0.055 * k), 0.12f + 0.05f * k);
  MixInto(s, Strike(Timpani(48, 90), 1.f, rate, 1.5), s.At(1.95), 0.6f);
  MixInto(s, Strike(Triangle(), 1.f, rate, 1.6), s.At(1.95), 0.15f);

  Normalize(s, 0.9f);
  FadeEnds(s, 0.002, 0.25);
  return s;
}

Signal LostPhrase(int rate, int count) {
  Signal s(rate, count);
  Timbre horn = MutedHorn();
  const double step = 0.27;
  for (int k = 0; k < 4; ++k) {
    const bool last = k == 3;
    if (last) horn.vibrato_cents = 35;  // the last note wavers as it sags
    const double len = last ? 0.55 : 0.2;
    const double glide = last ? -0.6 : 0.0;
    const float level = last ? 0.8f : 0.7f;
    AddNote(s, horn, {0.01 + k * step, len, 67.0 - k, level, glide});
    AddNote(s, horn, {0.015 + k * step, len, 58.0 - k, level * 0.55f, glide});
  }
  Normalize(s, 0.9f);
  FadeEnds(s, 0.003, 0.12);
  return s;
}

Signal DrawPhrase(int rate, int count) {
  Signal s(rate, count);
  const Timbre vib = Vibraphone();
  // An upward turn answered by a downward one, stopping on the second degree over an open fifth.
  const struct {
    double at, length, pitch;
    float level;
  } notes[] = {{0.00, 0.22, 76, 0.8f}, {0.18, 0.22, 79, 0.7f}, {0.36, 0.4, 74, 0.8f},
               {0.80, 0.22, 72, 0.7f}, {0.98, 0.22, 71, 0.6f}, {1.16, 0.7, 74, 0.8f}};
  for (const auto& n : notes) AddNote(s, vib, {n.at, n.length, n.pitch, n.level});
  const Timbre marimba = Marimba();
  for (double pitch : {55.0, 62.0}) {
    AddNote(s, marimba, {0.0, 0.7, pitch, 0.5f});
    AddNote(s, marimba, {1.16, 0.7, pitch, 0.5f});
  }
  Normalize(s, 0.7f);  // headroom for the encoder's ripples
  FadeEnds(s, 0.003, 0.3);
  return s;
}

}  // namespace snd
