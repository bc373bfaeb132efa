// The menu music: a jig-like piece in 6/8 for flute, fiddle, clarinet, guitar (accordion in the
// lively part), strings, harp, bass and drums, about a minute and a half long.
//
//   bars  0- 1  intro     G major  guitar and bass alone
//   bars  2-17  A         G major  the tune on the flute over "oom-pa-pa"
//   bars 18-33  B         E minor  slower; the tune's motif as a clarinet song, harp and strings,
//                                  the flute echoing
//   bars 34-49  A'        G major  the tune decorated on the fiddle, a clarinet line below it
//   bars 50-65  C         D major  quicker; fiddle calls, flute answers, accordion, walking bass,
//                                  a fuller groove; then fiddle and flute in thirds
//   bars 66-77  A''       G major  the tune's first half, flute and fiddle in octaves, with a coda
//                                  that slows to the last chord
#include "menu_music.h"

#include "band.h"
#include "drums.h"
#include "midi_file.h"
#include "tune.h"

namespace snd {

namespace {

// General MIDI programs.
constexpr int kNylonGuitar = 24, kAccordion = 21, kAcousticBass = 32, kViolin = 40, kStrings = 48;
constexpr int kHarp = 46, kClarinet = 71, kFlute = 73;

// Controllers.
constexpr int kVolume = 7, kPan = 10, kReverb = 91;

struct Part {
  MidiTrack track;
  int channel;
};

Part MakePart(const char* name, int channel, int program, int volume, int pan) {
  Part p{MidiTrack(name), channel};
  if (program >= 0) p.track.Program(0, channel, program);
  p.track.Control(0, channel, kVolume, volume);
  p.track.Control(0, channel, kPan, pan);
  p.track.Control(0, channel, kReverb, 50);
  return p;
}

// Tempo in dotted quarters (the felt beat of 6/8) a minute, from a bar on.
void Beat(MidiTrack& conductor, int bar, double dotted_quarters_per_minute) {
  conductor.Tempo(bar * kBar, dotted_quarters_per_minute * 1.5);
}

Section Span(int first_bar, int bars, Key key, const char* chords) {
  return Section{first_bar, bars, key, ParseChords(chords)};
}

}  // namespace

Bytes MenuMusic() {
  const Key g_major{67, false}, e_minor{64, true}, d_major{74, false};
  const char* const kTuneChords = "G C-G G D | G C D7 G | Em D C D | G C D7 G";
  const Section intro = Span(0, 2, g_major, "G D7");
  const Section a = Span(2, 16, g_major, kTuneChords);
  const Section b = Span(18, 16, e_minor, "Em Am B7 Em | G Am B7 B7 | Em Am D G | C Am B7 Em");
  const Section a2 = Span(34, 16, g_major, kTuneChords);
  const Section c = Span(50, 16, d_major, "D G A7 D | Bm Em A7 D | D G A7 D | G A7 D D7");
  const Section a3 = Span(66, 12, g_major, "G C-G G D | G C D7 G | C D7 G G");
  const int kLastBars = 2;  // the held last chord
  const Section a3_moving = Span(66, 10, g_major, "G C-G G D | G C D7 G | C D7");

  MidiTrack conductor("Tarnwick: the parlour jig");
  conductor.TimeSignature(0, 6, 8);
  conductor.KeySignature(intro.Tick(0), 1, false);
  conductor.KeySignature(b.Tick(0), 1, true);
  conductor.KeySignature(a2.Tick(0), 1, false);
  conductor.KeySignature(c.Tick(0), 2, false);
  conductor.KeySignature(a3.Tick(0), 1, false);
  Beat(conductor, 0, 100);
  Beat(conductor, 17, 94);  // easing into the slower song
  Beat(conductor, 18, 88);
  Beat(conductor, 33, 93);
  Beat(conductor, 34, 100);
  Beat(conductor, 50, 108);
  Beat(conductor, 66, 100);
  Beat(conductor, 74, 96);  // the coda broadens to the end
  Beat(conductor, 75, 90);
  Beat(conductor, 76, 80);
  Beat(conductor, 77, 66);

  Part flute = MakePart("Flute", 0, kFlute, 100, 64);
  Part fiddle = MakePart("Fiddle", 1, kViolin, 96, 78);
  Part guitar = MakePart("Guitar and accordion", 2, kNylonGuitar, 84, 46);
  Part bass = MakePart("Bass", 3, kAcousticBass, 92, 64);
  Part strings = MakePart("Strings", 4, kStrings, 58, 54);
  Part harp = MakePart("Harp", 5, kHarp, 84, 86);
  Part clarinet = MakePart("Clarinet", 6, kClarinet, 92, 44);
  Part drums = MakePart("Drums", kDrumChannel, -1, 88, 64);

  // Intro: guitar, bass and a light groove; the flute's pick-up leads into the tune.
  Vamp(guitar.track, guitar.channel, intro, 56);
  Bass(bass.track, bass.channel, intro, BassStyle::kTwoBeat, 76);
  Drums(drums.track, intro, Groove::kLight);
  PlayLine(flute.track, flute.channel, g_major, ParseLine("-3/1"), a.Tick(0) - kEighth, 70, 1);

  // A: the tune, the flute an octave up where it sings.
  PlayLine(flute.track, flute.channel, g_major, MainTheme(), a.Tick(0), 84, 1);
  Vamp(guitar.track, guitar.channel, a, 58);
  Bass(bass.track, bass.channel, a, BassStyle::kTwoBeat, 80);
  Drums(drums.track, a, Groove::kLight);

  // B: the song in E minor.
  PlayLine(clarinet.track, clarinet.channel, e_minor, MinorSong(), b.Tick(0), 82);
  PlayLine(flute.track, flute.channel, e_minor, MinorEchoes(), b.Tick(0), 66, 1);
  Harp(harp.track, harp.channel, b, 60);
  Pad(strings.track, strings.channel, b, 40);
  Bass(bass.track, bass.channel, b, BassStyle::kLong, 72);
  Drums(drums.track, b, Groove::kHushed);
  PlayLine(fiddle.track, fiddle.channel, g_major, ParseLine("-3/1"), a2.Tick(0) - kEighth, 68);

  // A': the tune decorated, with a line below it, running up into the next part.
  const auto tune =
      PlayLine(fiddle.track, fiddle.channel, g_major, Ornament(MainTheme(true)), a2.Tick(0), 86);
  CounterLine(clarinet.track, clarinet.channel, a2, tune, 60);
  Vamp(guitar.track, guitar.channel, a2, 60);
  Bass(bass.track, bass.channel, a2, BassStyle::kTwoBeat, 82);
  Drums(drums.track, a2, Groove::kSteady);

  // C: call and answer in D major, then the two together in thirds.
  guitar.track.Program(c.Tick(0), guitar.channel, kAccordion);
  const auto call = PlayLine(fiddle.track, fiddle.channel, d_major, LivelyCall(), c.Tick(0), 90);
  PlayLine(flute.track, flute.channel, d_major, LivelyAnswer(), c.Tick(0), 86);
  ThirdsAbove(flute.track, flute.channel, c, call, 8, 7, 78);
  Stabs(guitar.track, guitar.channel, c, 64);
  Bass(bass.track, bass.channel, c, BassStyle::kWalking, 84);
  Drums(drums.track, c, Groove::kLively);

  // A'': home, everyone in, and the coda.
  guitar.track.Program(a3.Tick(0), guitar.channel, kNylonGuitar);
  const Line last = Join({MainThemeShort(), Coda()});
  PlayLine(flute.track, flute.channel, g_major, last, a3.Tick(0), 84, 1);
  PlayLine(fiddle.track, fiddle.channel, g_major, last, a3.Tick(0), 86);
  Pad(strings.track, strings.channel, a3, 42);
  Vamp(guitar.track, guitar.channel, a3_moving, 62);
  Bass(bass.track, bass.channel, a3_moving, BassStyle::kTwoBeat, 86);
  Drums(drums.track, a3_moving, Groove::kLively);

  const int end = a3.Tick(a3.bars - kLastBars);
  const int held = kLastBars * kBar;
  for (int pitch : {55, 59, 62, 67}) guitar.track.Note(end, held, guitar.channel, pitch, 64);
  bass.track.Note(end, held, bass.channel, 43, 90);
  DrumHit(drums.track, end, 49, 90);
  DrumHit(drums.track, end, 36, 96);

  std::vector<MidiTrack> tracks = {conductor,     flute.track, fiddle.track,   guitar.track, bass.track,
                                   strings.track, harp.track,  clarinet.track, drums.track};
  return MidiFile(tracks, kTicksPerQuarter);
}

}  // namespace snd
