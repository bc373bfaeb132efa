// The players of the menu music: each turns a section's chords (and the tune, for those who follow
// it) into notes on its own channel.
#pragma once

#include <vector>

#include "midi_file.h"
#include "music_theory.h"

namespace snd {

// A stretch of the piece in one key, with its chords, two entries a bar (one per beat).
struct Section {
  int first_bar;
  int bars;
  Key key;
  std::vector<Chord> beats;

  int Tick(int bar, int eighth = 0) const { return (first_bar + bar) * kBar + eighth * kEighth; }
  const Chord& ChordAt(int bar, int eighth) const { return beats[size_t(2 * bar + eighth / 3)]; }
};

struct Sounding {
  int tick, length, pitch;
};

// Plays a line from `tick`, `octaves` up or down. Notes on the beat are leaned on a little, quick
// notes are detached and held ones slurred. Returns what sounded.
std::vector<Sounding> PlayLine(MidiTrack& t, int channel, const Key& key, const Line& line, int tick,
                               int velocity, int octaves = 0);

// Guitar "oom-pa-pa": the chord on the off eighths of each beat, leaving the beat to the bass.
void Vamp(MidiTrack& t, int channel, const Section& s, int velocity);
// Accordion stabs, short and bright, pushing the lively section along.
void Stabs(MidiTrack& t, int channel, const Section& s, int velocity);
// Held chords, changing with the harmony.
void Pad(MidiTrack& t, int channel, const Section& s, int velocity);
// Rippling chord tones over two octaves, an eighth each.
void Harp(MidiTrack& t, int channel, const Section& s, int velocity);

enum class BassStyle { kTwoBeat, kLong, kWalking };
void Bass(MidiTrack& t, int channel, const Section& s, BassStyle style, int velocity);

// A slow line of chord tones under the tune: dotted quarters moving to the nearest chord tone, kept
// a third or more below the tune.
void CounterLine(MidiTrack& t, int channel, const Section& s, const std::vector<Sounding>& tune,
                 int velocity);

// A second voice above the tune from `from_bar` on, for `bars` bars: a third above on passing notes,
// the nearest chord tone a third to a sixth above on the beat and on held notes.
void ThirdsAbove(MidiTrack& t, int channel, const Section& s, const std::vector<Sounding>& tune, int from_bar,
                 int bars, int velocity);

// A small deterministic wobble of a velocity, so repeated notes are not machine-equal.
int Humanize(int velocity, int tick, int salt);

}  // namespace snd
