// MPEG layer 3 encoding of a mono signal at a constant bit rate, through LAME.
#pragma once

#include "dsp.h"
#include "wave_file.h"

namespace snd {

// Encodes the whole signal to bare MPEG frames: no tag frame and no ID3 tags.
Mp3Stream EncodeMp3(const Signal& s, int kilobits_per_second);

}  // namespace snd
