// Wave files written byte by byte: 8-bit PCM, and MPEG layer 3 frames inside a wave file, each made
// to an exact total size.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/gen/bytes.h"
#include "dsp.h"

namespace snd {

using gen::Bytes;

// The RIFF header, the 16-byte PCM format chunk and the data chunk's header.
inline constexpr int kPcmHeaderBytes = 44;

// Unsigned 8-bit samples, 128 silence. A triangular dither, fed back so its hiss leans to the top of
// the band, takes the grain out of quiet tails; it fades out with the sound, so silence stays exact.
std::vector<uint8_t> ToUnsigned8(const Signal& s, uint32_t seed);

// A mono 8-bit PCM wave file of the signal's rate.
Bytes PcmWave(const Signal& s, uint32_t seed);

// A mono 16-bit PCM wave file of the signal's rate, for sounds that play soft as often as loud.
Bytes Pcm16Wave(const Signal& s);

struct Mp3Stream {
  Bytes frames;  // whole MPEG frames, nothing else
  int sample_rate;
  int bytes_per_second;  // the constant bit rate / 8
  int block_size;        // bytes of an unpadded frame
  int frames_per_block;
  int codec_delay;        // samples the decoder puts before the sound
  uint32_t sample_count;  // samples of sound encoded
};

// MPEG layer 3 in a wave file: the format chunk with the MPEGLAYER3WAVEFORMAT extension, a "fact"
// chunk with the sample count, a "JUNK" chunk filling up to `total_bytes`, and the frames as data.
Bytes Mp3Wave(const Mp3Stream& mp3, size_t total_bytes);

}  // namespace snd
