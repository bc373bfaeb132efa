// The pitched players of the band.
#include "band.h"

#include <algorithm>

#include "assets/gen/noise.h"

namespace snd {

namespace {

// Stress by place in the 6/8 bar: the first beat most, the second beat less, the rest plain.
int Accent(int tick) {
  const int eighth = (tick % kBar) / kEighth;
  return eighth == 0 ? 8 : eighth == 3 ? 4 : 0;
}

int PitchAt(const std::vector<Sounding>& notes, int tick) {
  for (const Sounding& n : notes)
    if (n.tick <= tick && tick < n.tick + n.length) return n.pitch;
  return -1;
}

// The note `steps` scale degrees above `pitch` in the key; a third (3 semitones) off the scale.
int DiatonicAbove(const Key& key, int pitch, int steps) {
  for (int degree = -21; degree <= 28; ++degree)
    if (key.Pitch(degree) == pitch) return key.Pitch(degree + steps);
  return pitch + 3;
}

// Chords struck on the given eighths of every bar, voiced between `low` and `high` and moving as
// little as they can; the beats get `accent` more.
void StrikeChords(MidiTrack& t, int channel, const Section& s, std::initializer_list<int> eighths, int low,
                  int high, int length, int velocity, int accent) {
  std::vector<int> voicing;
  for (int bar = 0; bar < s.bars; ++bar) {
    for (int eighth : eighths) {
      voicing = Voice(s.ChordAt(bar, eighth), voicing, low, high);
      const int tick = s.Tick(bar, eighth);
      const int v = velocity + (eighth % 3 == 0 ? accent : 0);
      for (int pitch : voicing) t.Note(tick, length, channel, pitch, Humanize(v, tick, pitch));
    }
  }
}

}  // namespace

int Humanize(int velocity, int tick, int salt) {
  const int wobble = int(gen::Hash(tick, salt, 0x7A11) % 7) - 3;
  return std::clamp(velocity + wobble, 1, 127);
}

std::vector<Sounding> PlayLine(MidiTrack& t, int channel, const Key& key, const Line& line, int tick,
                               int velocity, int octaves) {
  std::vector<Sounding> played;
  for (const Step& s : line) {
    const int length = s.eighths * kEighth;
    if (!s.rest) {
      const int pitch = key.Pitch(s.degree, s.alter) + 12 * octaves;
      const int held = s.eighths == 1 ? kEighth * 3 / 4 : length - kEighth / 8;
      t.Note(tick, held, channel, pitch, Humanize(velocity + Accent(tick), tick, channel));
      played.push_back({tick, length, pitch});
    }
    tick += length;
  }
  return played;
}

void Vamp(MidiTrack& t, int channel, const Section& s, int velocity) {
  StrikeChords(t, channel, s, {1, 2, 4, 5}, 52, 67, kEighth * 2 / 3, velocity, 0);
}

void Stabs(MidiTrack& t, int channel, const Section& s, int velocity) {
  StrikeChords(t, channel, s, {0, 2, 3, 5}, 55, 72, kEighth / 2, velocity, 6);
}

void Pad(MidiTrack& t, int channel, const Section& s, int velocity) {
  std::vector<int> voicing;
  for (int beat = 0; beat < 2 * s.bars;) {
    // Hold the chord for as many beats as it lasts.
    int beats = 1;
    while (beat + beats < 2 * s.bars && s.beats[size_t(beat + beats)].root == s.beats[size_t(beat)].root &&
           s.beats[size_t(beat + beats)].tones == s.beats[size_t(beat)].tones && (beat + beats) % 4 != 0)
      ++beats;
    voicing = Voice(s.beats[size_t(beat)], voicing, 52, 72);
    const int tick = s.Tick(0, 3 * beat);
    for (int pitch : voicing)
      t.Note(tick, beats * 3 * kEighth - 20, channel, pitch, Humanize(velocity, tick, pitch));
    beat += beats;
  }
}

void Harp(MidiTrack& t, int channel, const Section& s, int velocity) {
  constexpr int kPattern[kEighthsPerBar] = {0, 2, 3, 4, 5, 4};
  for (int bar = 0; bar < s.bars; ++bar) {
    for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
      const Chord& c = s.ChordAt(bar, eighth);
      // The chord's tones climbing from its root, as far as the pattern reaches.
      std::vector<int> ladder;
      const int root = RootIn(c, 45);
      for (int octave = 0; int(ladder.size()) <= kPattern[eighth]; ++octave)
        for (int tone : c.tones) ladder.push_back(root + tone + 12 * octave);
      const int tick = s.Tick(bar, eighth);
      const int pitch = ladder[size_t(kPattern[eighth])];
      // Each string rings on to the end of its beat and is damped where the harmony may change.
      const int ring = (3 - eighth % 3) * kEighth;
      t.Note(tick, ring, channel, pitch, Humanize(velocity + (eighth == 0 ? 6 : 0), tick, channel));
    }
  }
}

void Bass(MidiTrack& t, int channel, const Section& s, BassStyle style, int velocity) {
  for (int bar = 0; bar < s.bars; ++bar) {
    const Chord& first = s.ChordAt(bar, 0);
    const Chord& second = s.ChordAt(bar, 3);
    const int root = RootIn(first, 40);
    const int tick = s.Tick(bar);
    switch (style) {
      case BassStyle::kLong:
        t.Note(tick, kBar - 30, channel, root, Humanize(velocity, tick, channel));
        break;
      case BassStyle::kTwoBeat: {
        // Root, then the fifth below, or the new root when the chord changes at the half bar.
        const bool changes = second.root != first.root;
        const int other = changes ? RootIn(second, 40) : root + 7 > 52 ? root - 5 : root + 7;
        t.Note(tick, 3 * kEighth - 30, channel, root, Humanize(velocity + 6, tick, channel));
        t.Note(tick + 3 * kEighth, 3 * kEighth - 30, channel, other,
               Humanize(velocity, tick + 3 * kEighth, channel));
        break;
      }
      case BassStyle::kWalking: {
        // Root, fifth, root an octave up, then a step leading into the next bar's root.
        const Chord& next = bar + 1 < s.bars ? s.ChordAt(bar + 1, 0) : first;
        const int target = RootIn(next, 40);
        const int approach = target > root ? target - 1 : target + 2;
        const int notes[4][2] = {{0, root}, {2, root + 7}, {3, RootIn(second, 40) + 12}, {5, approach}};
        for (const auto& [eighth, pitch] : notes) {
          const int at = tick + eighth * kEighth;
          t.Note(at, eighth == 0 ? 2 * kEighth - 30 : kEighth - 30, channel, pitch,
                 Humanize(velocity + (eighth % 3 == 0 ? 6 : 0), at, channel));
        }
        break;
      }
    }
  }
}

void ThirdsAbove(MidiTrack& t, int channel, const Section& s, const std::vector<Sounding>& tune, int from_bar,
                 int bars, int velocity) {
  const int from = s.Tick(from_bar), to = s.Tick(from_bar + bars);
  for (const Sounding& n : tune) {
    if (n.tick < from || n.tick >= to) continue;
    const int bar = (n.tick - s.Tick(0)) / kBar, eighth = (n.tick - s.Tick(bar)) / kEighth;
    int pitch = DiatonicAbove(s.key, n.pitch, 2);
    if (eighth % 3 == 0 || n.length > kEighth) {
      const Chord& c = s.ChordAt(bar, eighth);
      for (pitch = n.pitch + 3; !IsChordTone(c, pitch);) ++pitch;
    }
    const int held = n.length == kEighth ? kEighth * 3 / 4 : n.length - kEighth / 8;
    t.Note(n.tick, held, channel, pitch, Humanize(velocity, n.tick, channel));
  }
}

void CounterLine(MidiTrack& t, int channel, const Section& s, const std::vector<Sounding>& tune,
                 int velocity) {
  int last = -1;
  for (int beat = 0; beat < 2 * s.bars; ++beat) {
    const Chord& c = s.beats[size_t(beat)];
    const int tick = s.Tick(0, 3 * beat);
    const int above = PitchAt(tune, tick);
    if (last < 0) last = NearestTone(c, 64, true);
    // Step to the nearest chord tone, moving on rather than sitting when the old note still fits.
    int pitch = NearestTone(c, last + (beat % 2 ? -1 : 1), beat % 2 == 0);
    while (above >= 0 && pitch > above - 3) pitch = NearestTone(c, pitch - 3, false);
    while (pitch < 55) pitch += 12;  // an octave keeps it a chord tone
    while (pitch > 74) pitch -= 12;
    t.Note(tick, 3 * kEighth - 20, channel, pitch, Humanize(velocity + (beat % 2 ? 0 : 4), tick, channel));
    last = pitch;
  }
}

}  // namespace snd
