// Keys, chords, lines and their variations.
#include "music_theory.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace snd {

namespace {

// Semitones above the tonic of each scale degree.
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Division rounded toward minus infinity. For example, FloorDiv(-1, 7) = -1 and Mod(-1, 7) = 6, so
// negative degrees land in the octaves below.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int Mod(int a, int b) { return a - FloorDiv(a, b) * b; }

}  // namespace

// For example, in G major (tonic 67), degree -3 gives 67 - 12 + kMajor[4] = 62, the D below the
// tonic.
int Key::Pitch(int degree, int alter) const {
  const int* scale = minor ? kMinor : kMajor;
  return tonic + 12 * FloorDiv(degree, 7) + scale[Mod(degree, 7)] + alter;
}

// Each token is "degree/eighths" or "r/eighths". The degree may end in any number of # or b.
Line ParseLine(const std::string& text) {
  Line line;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;  // a bar line, only for the eye
    const size_t slash = token.find('/');
    if (slash == std::string::npos) throw std::runtime_error("note without length: " + token);
    Step s;
    s.eighths = std::stoi(token.substr(slash + 1));
    std::string pitch = token.substr(0, slash);
    if (pitch == "r") {
      s.rest = true;
    } else {
      while (!pitch.empty() && (pitch.back() == '#' || pitch.back() == 'b')) {
        // Each trailing # raises the note a semitone and each b lowers it; they are stripped
        // before the degree is read.
        s.alter += pitch.back() == '#' ? 1 : -1;
        pitch.pop_back();
      }
      s.degree = std::stoi(pitch);
    }
    line.push_back(s);
  }
  return line;
}

Line Join(std::initializer_list<Line> parts) {
  Line all;
  for (const Line& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

Line Shift(const Line& line, int steps) {
  Line moved = line;
  for (Step& s : moved)
    if (!s.rest) s.degree += steps;
  return moved;
}

// Only a note followed by a sounding note is varied. A two-eighth note that leaps two degrees
// becomes two eighths with a passing note, so 0/2 before 2 becomes 0/1 1/1. A three-eighth note
// that moves one degree becomes a turn through the upper neighbour. Each replacement keeps the
// original length.
Line Ornament(const Line& line) {
  Line busy;
  for (size_t i = 0; i < line.size(); ++i) {
    const Step& s = line[i];
    const Step* next = i + 1 < line.size() && !line[i + 1].rest ? &line[i + 1] : nullptr;
    const int leap = next ? next->degree - s.degree : 0;
    if (!s.rest && next && s.eighths == 2 && std::abs(leap) == 2) {
      busy.push_back({s.degree, s.alter, 1});
      busy.push_back({s.degree + leap / 2, 0, 1});
    } else if (!s.rest && next && s.eighths == 3 && std::abs(leap) == 1) {
      busy.push_back({s.degree, s.alter, 1});
      busy.push_back({s.degree + 1, 0, 1});
      busy.push_back({s.degree, s.alter, 1});
    } else {
      busy.push_back(s);
    }
  }
  return busy;
}

Chord ParseChord(const std::string& symbol) {
  // Pitch class of each letter, counted in semitones above C.
  static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') throw std::runtime_error("bad chord " + symbol);
  Chord c;
  c.root = kLetters[symbol[0] - 'A'];
  size_t i = 1;
  if (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) c.root += symbol[i++] == '#' ? 1 : -1;
  // Mod keeps the root within 0..11, so Cb becomes 11.
  c.root = Mod(c.root, 12);
  const bool minor = i < symbol.size() && symbol[i] == 'm';
  if (minor) ++i;
  c.tones = {0, minor ? 3 : 4, 7};
  // A 7 adds the minor seventh, 10 semitones above the root.
  if (i < symbol.size() && symbol[i] == '7') c.tones.push_back(10), ++i;
  if (i != symbol.size()) throw std::runtime_error("bad chord " + symbol);
  return c;
}

// Each bar token gives two half-bar chords: "C-G" splits, and a single chord fills both halves.
// For example, "G C-G" gives G, G, C, G.
std::vector<Chord> ParseChords(const std::string& text) {
  std::vector<Chord> halves;
  std::istringstream in(text);
  std::string bar;
  while (in >> bar) {
    if (bar == "|") continue;  // only for the eye, between phrases
    const size_t dash = bar.find('-');
    const Chord first = ParseChord(bar.substr(0, dash));
    halves.push_back(first);
    halves.push_back(dash == std::string::npos ? first : ParseChord(bar.substr(dash + 1)));
  }
  return halves;
}

// Tries each inversion at three octaves and stacks the tones upward in close position. Voicings
// outside [low, high] are dropped. Cost is the total motion from an equally sized previous
// voicing, or else the lowest note's height above low. Strict less-than keeps the first of equal
// costs.
std::vector<int> Voice(const Chord& chord, const std::vector<int>& previous, int low, int high) {
  const int n = int(chord.tones.size());
  std::vector<int> best;
  int best_cost = INT_MAX;
  for (int inversion = 0; inversion < n; ++inversion) {
    for (int octave = -1; octave <= 1; ++octave) {
      std::vector<int> v;
      int pitch = RootIn(chord, low) + chord.tones[inversion] + 12 * octave;
      for (int k = 0; k < n; ++k) {
        const int pc = chord.tones[(inversion + k) % n];
        if (k > 0) {
          // Each next tone is the smallest step up (0 to 11 semitones) to its pitch class.
          pitch = v.back() + Mod(pc - chord.tones[(inversion + k - 1) % n], 12);
        }
        v.push_back(pitch);
      }
      if (v.front() < low || v.back() > high) continue;
      int cost = 0;
      if (previous.size() == v.size()) {
        for (int k = 0; k < n; ++k) cost += std::abs(v[k] - previous[k]);
      } else {
        cost = v.front() - low;
      }
      if (cost < best_cost) best_cost = cost, best = v;
    }
  }
  if (best.empty()) throw std::runtime_error("chord does not fit its range");
  return best;
}

// The lowest pitch at or above low with the root's pitch class. For example, low 55 and root 2:
// Mod(-53, 12) = 7, giving 62.
int RootIn(const Chord& chord, int low) { return low + Mod(chord.root - low, 12); }

bool IsChordTone(const Chord& chord, int pitch) {
  for (int t : chord.tones)
    if (Mod(pitch - chord.root - t, 12) == 0) return true;
  return false;
}

int NearestTone(const Chord& chord, int pitch, bool up) {
  // Searches outward up to 6 semitones, trying the preferred direction first at each distance. If
  // nothing is found, the pitch is returned unchanged.
  for (int d = 0; d <= 6; ++d) {
    const int first = up ? pitch + d : pitch - d, second = up ? pitch - d : pitch + d;
    if (IsChordTone(chord, first)) return first;
    if (IsChordTone(chord, second)) return second;
  }
  return pitch;
}

}  // namespace snd
