// The short phrases that close a level: won, lost and drawn.
#pragma once

#include "dsp.h"

namespace snd {

// A bright brass fanfare in C major rising to a held high C over a full chord and a timpani roll.
Signal WonFanfare(int rate, int count);
// Four notes falling by semitones in sixths, the last one sagging and wavering.
Signal LostPhrase(int rate, int count);
// A light vibraphone phrase that turns around and stops on an open chord, neither up nor down.
Signal DrawPhrase(int rate, int count);

}  // namespace snd
