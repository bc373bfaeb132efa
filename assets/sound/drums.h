// The percussion of the menu music, on the General MIDI drum channel.
#pragma once

#include "band.h"
#include "midi_file.h"

namespace snd {

inline constexpr int kDrumChannel = 9;

enum class Groove {
  kLight,   // kick on the beats, a soft tambourine between
  kHushed,  // a whisper of shaker, a triangle at each phrase
  kSteady,  // the light groove with a side stick on the second beat
  kLively,  // snare backbeat, tambourine on every eighth, crashes and fills
};

void Drums(MidiTrack& t, const Section& s, Groove groove);
// One hit, for the piece's last chord.
void DrumHit(MidiTrack& t, int tick, int key, int velocity);

}  // namespace snd
