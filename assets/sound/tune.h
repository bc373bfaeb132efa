// The tune of the menu music and what the piece makes of it. Lines are scale degrees of their
// section's key; every one is a whole number of bars.
#pragma once

#include "music_theory.h"

namespace snd {

// The main tune, 16 bars in G major: a phrase ending open, its answer closing home, then the motif
// climbing down in sequence and an answer that turns it upside down. With `lead_on` its last bar
// runs up into what follows instead of resting.
Line MainTheme(bool lead_on = false);
// The main tune's first eight bars, closed on the tonic, for the last time round.
Line MainThemeShort();
// Two bars to end on: the closing answer once more, then the held tonic.
Line Coda();

// The song of the minor section, 16 bars in E minor: the motif slowed to dotted quarters.
Line MinorSong();
// What the flute answers while the song holds its long notes (an octave above the song's degrees).
Line MinorEchoes();

// The lively section, 16 bars in D major: a running call on the fiddle answered by the flute
// (8 bars), then a longer tune built from the call and the motif, turning towards G at the end.
Line LivelyCall();
Line LivelyAnswer();

}  // namespace snd
