// The bus and its limiter. Every routed channel's effect and the post-mix step run on the audio
// thread, with the mixer's lock held; the gains are set from the user-interface thread, so they are
// atomic.
#include "platform/mix_bus.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "platform/audio_device.h"

namespace platform {

namespace {

// The gain may fall from 1 to 0 over 1.5 ms ahead of a peak, and it climbs back with a time constant
// of 0.1 s.
constexpr float kAttackStep = 1.0f / (0.0015f * kAudioFrequency);
constexpr float kReleaseKeep = 1.0f - 1.0f / (0.1f * kAudioFrequency);

constexpr int kMaxChannels = 16;

struct Bus {
  std::vector<float> sum;  // interleaved stereo samples of the mixing buffer being made
  std::array<std::atomic<float>, kMaxChannels> gains{};
  PeakLimiter limiter;
};

Bus& TheBus() {
  static Bus bus;  // lives for the program, so that no effect can outlive it
  return bus;
}

void Fit(std::vector<float>& sum, int samples) {
  if (int(sum.size()) < samples) sum.resize(size_t(samples), 0.0f);
}

// A routed channel's effect: adds the channel's samples to the bus at its gain and leaves the mixer
// silence.
void AddToBus(int, void* stream, int len, void* gain_slot) {
  const float gain = static_cast<std::atomic<float>*>(gain_slot)->load(std::memory_order_relaxed);
  int16_t* samples = static_cast<int16_t*>(stream);
  const int n = len / int(sizeof(int16_t));
  std::vector<float>& sum = TheBus().sum;
  Fit(sum, n);
  for (int i = 0; i < n; ++i) {
    sum[size_t(i)] += float(samples[i]) * gain;
    samples[i] = 0;
  }
}

// After the mix: the stream holds the music (the channels gave silence); with the bus added it goes
// through the limiter.
void LimitMix(void*, Uint8* stream, int len) {
  Bus& bus = TheBus();
  int16_t* out = reinterpret_cast<int16_t*>(stream);
  const int n = len / int(sizeof(int16_t));
  Fit(bus.sum, n);
  float* mix = bus.sum.data();
  for (int i = 0; i < n; ++i) mix[i] += float(out[i]);
  bus.limiter.Process(mix, n / kAudioChannels);
  for (int i = 0; i < n; ++i) {
    out[i] = int16_t(std::lrint(mix[i]));
    mix[i] = 0.0f;
  }
}

}  // namespace

void PeakLimiter::Process(float* mix, int frames) {
  if (int(needed_.size()) < frames) needed_.resize(size_t(frames));
  for (int f = 0; f < frames; ++f) {
    const float peak = std::max(std::abs(mix[2 * f]), std::abs(mix[2 * f + 1]));
    // A hair under the exact ratio, so that rounding never lifts a sample over the ceiling.
    needed_[size_t(f)] = peak > kMixCeiling ? 0.9999f * kMixCeiling / peak : 1.0f;
  }
  // Ahead of a peak the gain falls no faster than the attack allows.
  float later = 1.0f;
  for (int f = frames - 1; f >= 0; --f) {
    later = std::min(needed_[size_t(f)], later + kAttackStep);
    needed_[size_t(f)] = later;
  }
  float gain = gain_;
  for (int f = 0; f < frames; ++f) {
    gain = std::min(needed_[size_t(f)], 1.0f - (1.0f - gain) * kReleaseKeep);
    mix[2 * f] *= gain;
    mix[2 * f + 1] *= gain;
  }
  gain_ = gain;
}

void InstallMixBus(int channels) {
  Bus& bus = TheBus();
  bus.sum.assign(bus.sum.size(), 0.0f);
  bus.limiter = PeakLimiter();
  for (int c = 0; c < std::min(channels, kMaxChannels); ++c) Mix_Volume(c, 0);
  Mix_SetPostMix(LimitMix, nullptr);
}

void RemoveMixBus() {
  Mix_HaltChannel(-1);  // their effects go with their sounds
  Mix_SetPostMix(nullptr, nullptr);
}

bool PlayRouted(int channel, Mix_Chunk* chunk, float gain) {
  if (channel < 0 || channel >= kMaxChannels) return false;
  // A sound still playing is cut off first, so that the effects set now stay for the new one (the
  // mixer drops a channel's effects when it ends a sound, also to start another).
  Mix_HaltChannel(channel);
  Mix_UnregisterAllEffects(channel);  // any left from a start the mixer refused
  std::atomic<float>& slot = TheBus().gains[size_t(channel)];
  slot.store(std::clamp(gain, 0.0f, 1.0f), std::memory_order_relaxed);
  if (Mix_RegisterEffect(channel, AddToBus, nullptr, &slot) == 0) return false;
  return Mix_PlayChannel(channel, chunk, 0) >= 0;
}

}  // namespace platform
