// Pitched voices for the short phrases: each note is a sum of partials under an envelope, with
// optional vibrato, a slow glide and a faintly detuned second voice for body.
#pragma once

#include <vector>

#include "dsp.h"

namespace snd {

struct Timbre {
  std::vector<float> partials = {};  // level of partial k+1 at k+1 times the fundamental
  std::vector<double> ratios = {};   // explicit partial frequencies (for bars and bells); overrides k+1
  double attack = 0.01;              // seconds to full level
  double bright_lag = 0;             // high partials reach full level this much later (a brass blare)
  double t60 = 0;                    // struck voices: seconds for the lowest partial to die; 0 sustains
  double damping = 0;                // struck voices: partial k dies (1 + damping * k) times faster
  float sustain = 1.f;               // sustained voices: level after the attack's bloom
  double bloom = 0.08;               // seconds from the attack's peak down to the sustain level
  double release = 0.08;             // seconds to silence after the note ends
  double vibrato_hz = 0, vibrato_cents = 0, vibrato_delay = 0.15;
  double tremolo_hz = 0;
  float tremolo_depth = 0;
  double detune_cents = 0;  // a second voice this much sharp, at half level; 0 for none
};

struct Note {
  double start;   // seconds
  double length;  // seconds held, before the release
  double pitch;   // MIDI note number; fractions are fine
  float level;
  double glide = 0;  // semitones the pitch slides by over the note
};

void AddNote(Signal& s, const Timbre& timbre, const Note& note);

// Voices of the phrases.
Timbre Brass();       // bright, with a blaring attack
Timbre MutedHorn();   // mellow and a little nasal
Timbre Vibraphone();  // struck metal bars with a slow tremolo
Timbre Marimba();     // struck wooden bars

double Hz(double pitch);

}  // namespace snd
