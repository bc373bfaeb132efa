// The sounds of the balls: two balls striking, and a ball dropping into a hole.
#pragma once

#include "dsp.h"

namespace snd {

// A crisp click of two hard balls meeting.
Signal BallStrike(int rate, int count);
// A ball of the other side caught: a knock on the rim, a rattling roll into the pocket and a
// full thud at the bottom with a small bounce.
Signal CaptureDrop(int rate, int count);
// A ball of one's own side lost: a muffled knock and a short, dull, low thud.
Signal OwnBallDrop(int rate, int count);

}  // namespace snd
