// The menu music: a piece for a small band, composed here and written as a Standard MIDI File.
#pragma once

#include "wave_file.h"

namespace snd {

Bytes MenuMusic();

}  // namespace snd
