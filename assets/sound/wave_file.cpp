// RIFF wave writing and 8-bit conversion.
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace snd {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatMpegLayer3 = 0x55;
constexpr uint16_t kMpegLayer3Id = 1;          // MPEGLAYER3_ID_MPEG
constexpr uint32_t kMpegLayer3PaddingIso = 0;  // frames padded as the standard says

using gen::Put16;
using gen::Put32;

void PutTag(Bytes& b, const char* tag) {
  for (int k = 0; k < 4; ++k) b.push_back(uint8_t(tag[k]));
}

// A chunk: tag, size, body, and the pad byte that keeps the next chunk on an even offset.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
  PutTag(b, tag);
  Put32(b, uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
}

Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
  Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};  // size filled in below
  for (const auto& [tag, body] : chunks) PutChunk(b, tag, body);
  const uint32_t riff_size = uint32_t(b.size() - 8);
  for (int k = 0; k < 4; ++k) b[4 + k] = uint8_t(riff_size >> (8 * k));
  return b;
}

// WAVEFORMATEX up to and including wBitsPerSample.
Bytes FormatFields(uint16_t tag, uint32_t rate, uint32_t byte_rate, uint16_t block_align, uint16_t bits) {
  Bytes f;
  Put16(f, tag);
  Put16(f, 1);  // mono
  Put32(f, rate);
  Put32(f, byte_rate);
  Put16(f, block_align);
  Put16(f, bits);
  return f;
}

}  // namespace

std::vector<uint8_t> ToUnsigned8(const Signal& s, uint32_t seed) {
  constexpr float kScale = 127.f;
  const float release = float(std::exp(-1.0 / (0.005 * s.rate)));  // the level follower's fall, 5 ms
  std::vector<uint8_t> out(s.samples.size());
  float follow = 0.f, error = 0.f;
  for (size_t i = 0; i < s.samples.size(); ++i) {
    const float x = s.samples[i] * kScale;
    follow = std::max(std::fabs(x), follow * release);
    // Full dither while the sound is above one and a half steps; none below half a step, where
    // the sound has died away and silence must be exact.
    const float amount = std::clamp(follow - 0.5f, 0.f, 1.f);
    const float tpdf = 0.5f * (WhiteNoise(int(i), seed) + WhiteNoise(int(i), seed + 1));
    const float wanted = x - 0.5f * error * amount;  // first-order error feedback
    const float q = std::round(wanted + amount * tpdf);
    const float clamped = std::clamp(q, -128.f, 127.f);
    error = clamped - wanted;
    out[i] = uint8_t(int(clamped) + 128);
  }
  return out;
}

Bytes PcmWave(const Signal& s, uint32_t seed) {
  const std::vector<uint8_t> data = ToUnsigned8(s, seed);
  return Riff({{"fmt ", FormatFields(kFormatPcm, uint32_t(s.rate), uint32_t(s.rate), 1, 8)},
               {"data", Bytes(data.begin(), data.end())}});
}

Bytes Pcm16Wave(const Signal& s) {
  Bytes data;
  for (float v : s.samples) Put16(data, uint16_t(int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f))));
  return Riff(
      {{"fmt ", FormatFields(kFormatPcm, uint32_t(s.rate), uint32_t(s.rate) * 2, 2, 16)}, {"data", data}});
}

Bytes Mp3Wave(const Mp3Stream& mp3, size_t total_bytes) {
  Bytes format =
      FormatFields(kFormatMpegLayer3, uint32_t(mp3.sample_rate), uint32_t(mp3.bytes_per_second), 1, 0);
  Put16(format, 12);  // cbSize: the extension's bytes
  Put16(format, kMpegLayer3Id);
  Put32(format, kMpegLayer3PaddingIso);
  Put16(format, uint16_t(mp3.block_size));
  Put16(format, uint16_t(mp3.frames_per_block));
  Put16(format, uint16_t(mp3.codec_delay));
  Bytes fact;
  Put32(fact, mp3.sample_count);

  // The filler goes before the frames, so that a reader that takes everything after the data
  // chunk's header as MPEG stream meets nothing but frames.
  std::vector<std::pair<const char*, Bytes>> chunks = {
      {"fmt ", format}, {"fact", fact}, {"data", mp3.frames}};
  const size_t used = Riff(chunks).size();
  if (used != total_bytes) {
    if (used + 8 > total_bytes) throw std::runtime_error("MPEG frames do not fit the wave file's size");
    chunks.insert(chunks.begin() + 2, {"JUNK", Bytes(total_bytes - used - 8, 0)});
  }
  Bytes file = Riff(chunks);
  if (file.size() != total_bytes) throw std::runtime_error("MPEG wave file misses its size");
  return file;
}

}  // namespace snd
