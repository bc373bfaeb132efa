// The mix of every mixer channel, kept below full scale. The mixer would add the channels into 16-bit
// samples and clip wherever they sum above full scale; instead each channel plays through an effect
// that adds it, at its own gain, to a floating-point bus and hands the mixer silence, and after the
// mix the bus and the music go through a peak limiter into the output. Sounds that stay below the
// ceiling together come out exactly as alone; where many sound at once the limiter turns them down
// for a moment instead of clipping them.
#pragma once

#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace platform {

// The limiter's ceiling: 0.3 dB below full scale, above the loudest of the game's own sounds.
constexpr float kMixCeiling = 31650.0f;

// A peak limiter for interleaved stereo frames. Where a frame would exceed the ceiling the gain falls
// ahead of it (it looks ahead within the block it is given), and it recovers over about a tenth of a
// second after. No sample it returns lies beyond the ceiling.
class PeakLimiter {
 public:
  // Limits `frames` frames of `mix` (two samples each) in place.
  void Process(float* mix, int frames);

 private:
  std::vector<float> needed_;  // the gain each frame of the block allows; kept to allocate once
  float gain_ = 1.0f;          // the gain at the end of the last block
};

// Installs the bus on the open mixer: every channel is set silent for the mixer and the bus takes the
// post-mix step. The channels then sound only while routed.
void InstallMixBus(int channels);
// Takes the bus off again, before the mixer closes.
void RemoveMixBus();
// Plays `chunk` on `channel` at `gain` through the bus (the mixer drops a channel's effects when its
// sound ends, so each sound is routed anew). False when the mixer refuses to play it.
bool PlayRouted(int channel, Mix_Chunk* chunk, float gain);

}  // namespace platform
