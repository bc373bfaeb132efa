// Ball sounds, each a few impacts of modal synthesis placed in time.
#include "ball_sounds.h"

#include <cmath>

#include "modal.h"

namespace snd {

namespace {

// Two hard resin balls: stiff, high, short rings; pairs of close modes (one per ball) beat a little.
Impact BallOnBall() {
  return Impact{.contact = 0.0001,
                .noise = 0.35f,
                .noise_hz = 5200,
                .click = 0.6f,
                .click_time = 0.0012,
                .modes = {{2630, 0.035, 1.0f},
                          {2710, 0.030, 0.8f},
                          {3920, 0.025, 0.7f},
                          {4060, 0.022, 0.6f},
                          {5350, 0.013, 0.45f},
                          {6900, 0.010, 0.3f},
                          {8450, 0.008, 0.2f},
                          {1180, 0.012, 0.25f}},
                .seed = 11};
}

// A ball knocking the wooden rim of a hole.
Impact BallOnRim(uint32_t seed, double tune) {
  return Impact{.contact = 0.0006,
                .noise = 0.4f,
                .noise_hz = 2600,
                .click = 0.25f,
                .modes = {{1250 * tune, 0.05, 1.0f},
                          {1870 * tune, 0.04, 0.7f},
                          {2610 * tune, 0.03, 0.5f},
                          {3420 * tune, 0.02, 0.3f},
                          {430 * tune, 0.06, 0.5f},
                          {655 * tune, 0.05, 0.45f}},
                .seed = seed};
}

// The ball landing in the pocket: the deep modes of the table's body and the cup's own tock.
Impact BallInPocket(uint32_t seed) {
  return Impact{.contact = 0.0025,
                .noise = 0.3f,
                .noise_hz = 700,
                .click = 0.35f,
                .click_time = 0.004,
                .modes = {{138, 0.20, 1.0f},
                          {211, 0.16, 0.8f},
                          {334, 0.12, 0.7f},
                          {523, 0.09, 0.5f},
                          {761, 0.07, 0.35f},
                          {1096, 0.05, 0.2f}},
                .seed = seed};
}

// The rolling rumble of a ball running down the pocket: low band noise, throbbing with the turns.
void AddRoll(Signal& s, double from, double to, float level) {
  BandPass band(360, 0.8, s.rate);
  const int a = s.At(from), b = s.At(to);
  double phase = 0;
  for (int i = a; i < b && i < s.Size(); ++i) {
    const double t = double(i - a) / (b - a);
    const double swell = std::sin(3.14159265 * t);  // rises as it drops in, fades as it slows
    phase += (22.0 + 18.0 * t) / s.rate;            // turns speed up down the slope
    const double throb = 0.6 + 0.4 * std::sin(6.28318531 * phase);
    s.samples[i] += level * float(swell * throb) * band.Step(WhiteNoise(i, 77));
  }
}

}  // namespace

Signal BallStrike(int rate, int count) {
  Signal s(rate, count);
  MixInto(s, Strike(BallOnBall(), 1.f, rate, s.Seconds()), s.At(0.0005), 1.f);
  Normalize(s, 0.95f);
  FadeEnds(s, 0.0003, 0.008);
  return s;
}

Signal CaptureDrop(int rate, int count) {
  Signal s(rate, count);
  MixInto(s, Strike(BallOnRim(21, 1.0), 0.75f, rate, 0.2), s.At(0.002), 1.f);

  // The rattle: ever quicker, ever softer knocks as the ball settles against the rim and drops.
  double t = 0.05, gap = 0.052;
  float level = 0.45f;
  for (int k = 0; k < 8; ++k) {
    const double tune = 1.0 + 0.03 * WhiteNoise(k, 5);  // each knock lands a little elsewhere
    MixInto(s, Strike(BallOnRim(30 + k, tune), level, rate, 0.12), s.At(t), 1.f);
    t += gap;
    gap *= 0.8;
    level *= 0.8f;
  }
  AddRoll(s, 0.03, 0.33, 0.25f);

  MixInto(s, Strike(BallInPocket(41), 1.f, rate, 0.3), s.At(0.315), 1.f);
  MixInto(s, Strike(BallInPocket(42), 0.35f, rate, 0.2), s.At(0.395), 1.f);
  Normalize(s, 0.92f);
  FadeEnds(s, 0.001, 0.08);
  return s;
}

Signal OwnBallDrop(int rate, int count) {
  Signal s(rate, count);
  const Impact knock{.contact = 0.0015,
                     .noise = 0.3f,
                     .noise_hz = 900,
                     .click = 0.3f,
                     .modes = {{520, 0.04, 1.0f}, {830, 0.03, 0.6f}, {1310, 0.02, 0.3f}},
                     .seed = 51};
  MixInto(s, Strike(knock, 0.4f, rate, 0.1), s.At(0.002), 1.f);

  const Impact thud{.contact = 0.004,
                    .noise = 0.3f,
                    .noise_hz = 400,
                    .click = 0.3f,
                    .click_time = 0.005,
                    .modes = {{86, 0.15, 1.0f},
                              {141, 0.12, 0.9f},
                              {229, 0.10, 0.7f},
                              {371, 0.07, 0.45f},
                              {562, 0.05, 0.25f}},
                    .seed = 52};
  MixInto(s, Strike(thud, 1.f, rate, 0.2), s.At(0.04), 1.f);
  Normalize(s, 0.92f);
  FadeEnds(s, 0.001, 0.05);
  return s;
}

}  // namespace snd
