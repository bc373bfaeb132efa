// The few pieces of music theory the menu music is composed with: keys, chord symbols, melodic
// lines written as scale degrees, and the ways a line is varied.
#pragma once

#include <string>
#include <vector>

namespace snd {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kEighth = kTicksPerQuarter / 2;
inline constexpr int kEighthsPerBar = 6;  // 6/8 time: two beats of three eighths
inline constexpr int kBar = kEighth * kEighthsPerBar;

struct Key {
  int tonic;  // MIDI note of degree 0
  bool minor;
  // The MIDI note of a scale degree (0 the tonic, 7 the octave above, negative below), raised or
  // lowered by `alter` semitones.
  int Pitch(int degree, int alter = 0) const;
};

// One note of a line: a scale degree held for some eighths, or a rest.
struct Step {
  int degree = 0;
  int alter = 0;
  int eighths = 1;
  bool rest = false;
};
using Line = std::vector<Step>;

// "0/2 2/1 4/2 2/1 r/3 6#/1": degree (with # or b), slash, eighths; "r" for a rest.
Line ParseLine(const std::string& text);
Line Join(std::initializer_list<Line> parts);
// The same line moved along the scale by `steps` degrees.
Line Shift(const Line& line, int steps);
// The line played more busily: a held note that leaps a third fills the leap with a passing note;
// a dotted quarter moving by step turns into note, upper neighbour, note.
Line Ornament(const Line& line);

struct Chord {
  int root;                // pitch class, 0 = C
  std::vector<int> tones;  // semitones above the root
};
// "G", "Em", "D7", "Bm", "F#m7": root, optional m for minor, optional 7 for the seventh.
Chord ParseChord(const std::string& symbol);
// One chord a bar, or two a bar joined by '-' ("C-D7"), as half-bar entries.
std::vector<Chord> ParseChords(const std::string& text);

// The chord's tones between `low` and `high` in the position that moves least from `previous`
// (or the lowest position when there is none).
std::vector<int> Voice(const Chord& chord, const std::vector<int>& previous, int low, int high);
bool IsChordTone(const Chord& chord, int pitch);
// The chord's root placed in [low, low + 12).
int RootIn(const Chord& chord, int low);
// The chord tone nearest to `pitch`, on the side given by `up` when two are as near.
int NearestTone(const Chord& chord, int pitch, bool up);

}  // namespace snd
