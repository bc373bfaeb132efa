// Contact sounds: one impact each, by modal synthesis, with a little of the room they sound in.
#include "contact_waves.h"

#include <cmath>

#include "modal.h"

namespace snd {

namespace {

// The early reflections of a small room: a few delayed, softened copies. They place the knock in a
// space instead of in the listener's head.
void AddRoom(Signal& s, float wet) {
  struct Tap {
    double seconds;
    float gain;
  };
  constexpr Tap kTaps[] = {
      {0.0071, 0.55f}, {0.0113, 0.42f}, {0.0167, 0.33f}, {0.0231, 0.24f}, {0.0307, 0.16f}};
  const std::vector<float> dry = s.samples;
  for (const Tap& t : kTaps) {
    // Each wall takes some of the top off: a one-pole low-pass per reflection.
    std::vector<float> reflected(dry.size());
    float low = 0.f;
    for (size_t i = 0; i < dry.size(); ++i) {
      low += 0.45f * (dry[i] - low);
      reflected[i] = low;
    }
    MixInto(s, reflected, s.At(t.seconds), wet * t.gain);
  }
}

// Strikes the impact into a signal of `seconds`, adds the room, and finishes it: normalized, with
// smooth ends.
Signal Finished(const Impact& impact, int rate, double seconds, float room, double fade_out) {
  Signal s(rate, int(seconds * rate));
  MixInto(s, Strike(impact, 1.f, rate, seconds), s.At(0.0004), 1.f);
  AddRoom(s, room);
  Normalize(s, 0.9f);
  FadeEnds(s, 0.0002, fade_out);
  return s;
}

}  // namespace

Signal BallClick(int rate, int variant) {
  // Hard resin balls: stiff, high, short rings; pairs of close modes (one per ball) beat a little.
  // Each variant shifts the pitch a few percent and leans on other modes.
  constexpr double kTune[kBallClickVariants] = {1.0, 0.955, 1.045, 0.985};
  constexpr float kLean[kBallClickVariants] = {0.f, 0.25f, -0.2f, 0.12f};
  const double t = kTune[variant];
  const float lean = kLean[variant];
  Impact click{.contact = 0.00009 + 0.00001 * variant,
               .noise = 0.35f,
               .noise_hz = 5200 * t,
               .click = 0.55f,
               .click_time = 0.0011,
               .modes = {{2630 * t, 0.045, 1.0f},
                         {2705 * t, 0.040, 0.8f + lean},
                         {3920 * t, 0.032, 0.7f - lean},
                         {4070 * t, 0.028, 0.6f},
                         {5350 * t, 0.018, 0.45f + lean},
                         {6900 * t, 0.012, 0.3f},
                         {8450 * t, 0.009, 0.2f},
                         {1180 * t, 0.016, 0.25f}},
               .seed = uint32_t(101 + variant * 7)};
  return Finished(click, rate, 0.12, 0.22f, 0.03);
}

Signal CushionThud(int rate) {
  // A long, soft contact on rubber: the deep modes of the rail and the table's body carry it, and
  // the ball's own ring is barely there.
  const Impact thud{.contact = 0.0045,
                    .noise = 0.25f,
                    .noise_hz = 650,
                    .click = 0.22f,
                    .click_time = 0.006,
                    .modes = {{96, 0.16, 1.0f},
                              {151, 0.13, 0.85f},
                              {238, 0.10, 0.65f},
                              {367, 0.07, 0.45f},
                              {590, 0.05, 0.3f},
                              {905, 0.035, 0.18f},
                              {2630, 0.02, 0.04f}},
                    .seed = 131};
  return Finished(thud, rate, 0.28, 0.3f, 0.08);
}

Signal BrassStud(int rate) {
  // A bell-like metal cap: inharmonic partials that ring on, the high ones dying first.
  const Impact brass{.contact = 0.00025,
                     .noise = 0.2f,
                     .noise_hz = 4200,
                     .click = 0.3f,
                     .click_time = 0.0012,
                     .modes = {{1480, 0.55, 1.0f},
                               {2352, 0.42, 0.75f},
                               {3311, 0.32, 0.55f},
                               {3398, 0.30, 0.4f},
                               {4420, 0.22, 0.35f},
                               {5814, 0.15, 0.2f},
                               {742, 0.25, 0.3f}},
                     .seed = 141};
  return Finished(brass, rate, 0.6, 0.25f, 0.2);
}

Signal GranitePillar(int rate) {
  // Dense stone: many high modes, all damped within a few tens of milliseconds.
  const Impact granite{.contact = 0.00015,
                       .noise = 0.45f,
                       .noise_hz = 4800,
                       .click = 0.5f,
                       .click_time = 0.0014,
                       .modes = {{1910, 0.05, 1.0f},
                                 {2460, 0.045, 0.85f},
                                 {3140, 0.035, 0.7f},
                                 {3890, 0.03, 0.55f},
                                 {4710, 0.025, 0.4f},
                                 {5620, 0.02, 0.3f},
                                 {430, 0.06, 0.35f}},
                       .seed = 151};
  return Finished(granite, rate, 0.2, 0.3f, 0.06);
}

Signal SnowBoulder(int rate) {
  // Packed snow gives: a soft, low thump under a crunch of grains that break one after another.
  Signal s(rate, int(0.26 * rate));
  const Impact thump{.contact = 0.007,
                     .noise = 0.6f,
                     .noise_hz = 900,
                     .click = 0.35f,
                     .click_time = 0.01,
                     .modes = {{142, 0.06, 1.0f}, {233, 0.05, 0.7f}, {388, 0.04, 0.45f}},
                     .seed = 161};
  MixInto(s, Strike(thump, 1.f, rate, 0.2), s.At(0.001), 1.f);
  // The crunch: short bursts of bright noise, ever sparser and softer over 60 ms.
  double t = 0.0015;
  float level = 0.55f;
  for (int k = 0; k < 14; ++k) {
    const Impact grain{.contact = 0.0002,
                       .noise = 1.f,
                       .noise_hz = 2600 + 900 * WhiteNoise(k, 163),
                       .click = 1.f,
                       .click_time = 0.0009,
                       .modes = {},
                       .seed = uint32_t(170 + k)};
    MixInto(s, Strike(grain, level, rate, 0.01), s.At(t), 1.f);
    t += 0.0025 + 0.003 * (0.5 + 0.5 * WhiteNoise(k, 165)) * (1 + k * 0.15);
    level *= 0.84f;
  }
  AddRoom(s, 0.2f);
  Normalize(s, 0.9f);
  FadeEnds(s, 0.0002, 0.08);
  return s;
}

Signal SandstonePillar(int rate) {
  // Softer, grainier stone than granite: lower modes, damped sooner, with a gritty edge.
  const Impact sandstone{.contact = 0.0005,
                         .noise = 0.55f,
                         .noise_hz = 3300,
                         .click = 0.55f,
                         .click_time = 0.0025,
                         .modes = {{880, 0.04, 1.0f},
                                   {1330, 0.035, 0.8f},
                                   {1790, 0.03, 0.6f},
                                   {2580, 0.02, 0.4f},
                                   {3420, 0.015, 0.25f},
                                   {310, 0.05, 0.4f}},
                         .seed = 181};
  return Finished(sandstone, rate, 0.2, 0.3f, 0.06);
}

Signal ObsidianDome(int rate) {
  // Volcanic glass: a very hard contact and clear, high, lightly damped partials.
  const Impact obsidian{.contact = 0.0001,
                        .noise = 0.15f,
                        .noise_hz = 6000,
                        .click = 0.35f,
                        .click_time = 0.0008,
                        .modes = {{3120, 0.32, 1.0f},
                                  {4680, 0.24, 0.6f},
                                  {6930, 0.15, 0.35f},
                                  {8700, 0.10, 0.2f},
                                  {1560, 0.12, 0.3f},
                                  {780, 0.08, 0.25f}},
                        .seed = 191};
  return Finished(obsidian, rate, 0.45, 0.25f, 0.15);
}

Signal RimKnock(int rate) {
  // The ball against a hole's rim: a soft knock on the rim and the hollow of the pocket beneath.
  const Impact rim{.contact = 0.0012,
                   .noise = 0.35f,
                   .noise_hz = 1800,
                   .click = 0.2f,
                   .click_time = 0.002,
                   .modes = {{1250, 0.04, 0.8f},
                             {1870, 0.03, 0.5f},
                             {2610, 0.025, 0.3f},
                             {430, 0.07, 0.7f},
                             {655, 0.06, 0.55f},
                             {248, 0.09, 1.0f}},
                   .seed = 201};
  return Finished(rim, rate, 0.22, 0.3f, 0.07);
}

}  // namespace snd
