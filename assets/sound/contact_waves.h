// The sounds of contacts on the table, played beside the wave sounds at a loudness that follows the
// impact: the click of two balls (in variants, so that a run of them does not sound mechanical),
// a ball against a cushion, against each zone's kind of bumper, and against a hole's rim.
#pragma once

#include "dsp.h"

namespace snd {

constexpr int kBallClickVariants = 4;

// Two hard balls meeting; variant 0 to kBallClickVariants - 1, each a little differently pitched
// and voiced.
Signal BallClick(int rate, int variant);
// A ball against a cushion: the rubber gives, the wooden rail booms softly.
Signal CushionThud(int rate);
// A ball against the bumpers of each zone, as their pictures show them made.
Signal BrassStud(int rate);        // a brass-capped stud: a short metallic ring
Signal GranitePillar(int rate);    // polished granite: a hard, dry, high knock
Signal SnowBoulder(int rate);      // packed snow: a soft, crunching thump
Signal SandstonePillar(int rate);  // sandstone: a gritty, duller knock
Signal ObsidianDome(int rate);     // volcanic glass: a bright, glassy ring
// A ball against a hole's rim while the table settles: a soft, hollow knock.
Signal RimKnock(int rate);

}  // namespace snd
