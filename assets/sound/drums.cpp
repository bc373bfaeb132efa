// Grooves in 6/8 for the drum channel.
#include "drums.h"

namespace snd {

namespace {

// General MIDI percussion keys.
constexpr int kKick = 36;
constexpr int kSideStick = 37;
constexpr int kSnare = 38;
constexpr int kLowTom = 45;
constexpr int kMidTom = 47;
constexpr int kHighTom = 50;
constexpr int kCrash = 49;
constexpr int kTambourine = 54;
constexpr int kTriangle = 81;
constexpr int kShaker = 82;

// Every drum note lasts half an eighth, so each hit ends before the next eighth's tick.
constexpr int kHit = kEighth / 2;

}  // namespace

void DrumHit(MidiTrack& t, int tick, int key, int velocity) {
  t.Note(tick, kHit, kDrumChannel, key, Humanize(velocity, tick, key));
}

void Drums(MidiTrack& t, const Section& s, Groove groove) {
  for (int bar = 0; bar < s.bars; ++bar) {
    // Bars are counted within eight-bar phrases from the section's start, so the fill falls on
    // phrase bars 7, 15, 23 and so on, and only in the lively groove.
    const int phrase_bar = bar % 8;
    const bool fill = groove == Groove::kLively && phrase_bar == 7;
    for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
      const int tick = s.Tick(bar, eighth);
      // Every third eighth (0, 3, ...) starts a dotted-quarter beat of 6/8; the others are the two
      // eighths between beats.
      const bool beat = eighth % 3 == 0;
      switch (groove) {
        case Groove::kLight:
          if (beat) DrumHit(t, tick, kKick, eighth == 0 ? 72 : 58);
          // The eighth just after a beat gets 34 and the one leading into the next beat gets 42.
          if (!beat) DrumHit(t, tick, kTambourine, eighth % 3 == 1 ? 34 : 42);
          break;
        case Groove::kHushed:
          DrumHit(t, tick, kShaker, beat ? 40 : 28);
          if (eighth == 0 && bar % 4 == 0) DrumHit(t, tick, kTriangle, 50);
          if (eighth == 0) DrumHit(t, tick, kKick, 44);
          break;
        case Groove::kSteady:
          if (beat) DrumHit(t, tick, kKick, eighth == 0 ? 74 : 60);
          if (eighth == 3) DrumHit(t, tick, kSideStick, 58);
          if (!beat) DrumHit(t, tick, kTambourine, eighth % 3 == 1 ? 36 : 46);
          break;
        case Groove::kLively:
          // In a fill bar the second beat becomes a tom run: eighths 3, 4 and 5 pick high, mid and
          // low tom at velocities 70, 76 and 82. The continue skips the rest of the groove for
          // those eighths.
          if (fill && eighth >= 3) {
            const int toms[3] = {kHighTom, kMidTom, kLowTom};
            DrumHit(t, tick, toms[eighth - 3], 70 + 6 * (eighth - 3));
            continue;
          }
          if (beat) DrumHit(t, tick, kKick, eighth == 0 ? 82 : 66);
          // This extra kick is on eighth 5 of phrase bars 3 and 7. In bar 7 the fill's continue
          // comes first, so it is heard only in bar 3.
          if (eighth == 5 && phrase_bar % 4 == 3) DrumHit(t, tick, kKick, 56);
          if (eighth == 3) DrumHit(t, tick, kSnare, 68);
          DrumHit(t, tick, kTambourine, beat ? 58 : 40);
          // A crash marks the first beat of each eight-bar phrase.
          if (eighth == 0 && phrase_bar == 0) DrumHit(t, tick, kCrash, 76);
          break;
      }
    }
  }
}

}  // namespace snd
