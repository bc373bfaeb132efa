// LAME at a constant bit rate, mono, with no tags: the output is nothing but MPEG frames.
#include "mp3.h"

#include <lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace snd {

namespace {

// Lets unique_ptr call lame_close on every exit from EncodeMp3, including the throws.
struct LameDeleter {
  void operator()(lame_global_flags* gf) const { lame_close(gf); }
};

// Frame length in samples sets the block size below.
constexpr int kSamplesPerFrameMpeg2 = 576;  // MPEG-2 and 2.5 layer 3, below 16 kHz
constexpr int kSamplesPerFrameMpeg1 = 1152;

}  // namespace

Mp3Stream EncodeMp3(const Signal& s, int kilobits_per_second) {
  std::unique_ptr<lame_global_flags, LameDeleter> gf(lame_init());
  if (!gf) throw std::runtime_error("LAME did not start");
  lame_set_num_channels(gf.get(), 1);
  lame_set_in_samplerate(gf.get(), s.rate);
  lame_set_out_samplerate(gf.get(), s.rate);
  lame_set_mode(gf.get(), MONO);
  lame_set_VBR(gf.get(), vbr_off);
  lame_set_brate(gf.get(), kilobits_per_second);
  lame_set_quality(gf.get(), 2);
  lame_set_bWriteVbrTag(gf.get(), 0);
  lame_set_write_id3tag_automatic(gf.get(), 0);
  if (lame_init_params(gf.get()) < 0) throw std::runtime_error("LAME refused the settings");

  std::vector<short> pcm(s.samples.size());
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = short(std::lround(std::clamp(s.samples[i], -1.f, 1.f) * 32767.f));

  Mp3Stream out;
  // Room for 1.25 bytes per sample plus 7200 for the body, and another 7200 for the flush.
  out.frames.resize(pcm.size() * 5 / 4 + 7200 + 7200);  // LAME's own rule for a large enough buffer
  // The same buffer is passed for left and right; the encoder is set to mono.
  const int body = lame_encode_buffer(gf.get(), pcm.data(), pcm.data(), int(pcm.size()), out.frames.data(),
                                      int(out.frames.size()));
  if (body < 0) throw std::runtime_error("LAME failed to encode");
  // The flush writes the remaining frames right after the body, into the space left over.
  const int tail = lame_encode_flush(gf.get(), out.frames.data() + body, int(out.frames.size()) - body);
  if (tail < 0) throw std::runtime_error("LAME failed to flush");
  out.frames.resize(size_t(body + tail));

  // Rates below 32 kHz take the 576-sample frame. For example, at 16 kbit/s and 11025 Hz,
  // bytes_per_second is 2000 and block_size is 2000 * 576 / 11025 = 104 in integer division.
  const int frame_samples = s.rate < 32000 ? kSamplesPerFrameMpeg2 : kSamplesPerFrameMpeg1;
  out.sample_rate = s.rate;
  out.bytes_per_second = kilobits_per_second * 1000 / 8;
  out.block_size = out.bytes_per_second * frame_samples / s.rate;
  out.frames_per_block = 1;
  // 529 samples are added to the encoder's reported delay.
  out.codec_delay = lame_get_encoder_delay(gf.get()) + 529;  // encoder delay plus the decoder's own
  out.sample_count = uint32_t(pcm.size());
  return out;
}

}  // namespace snd
