// The menu music's melodies, built from one motif: a rising arpeggio in a long-short rhythm.
#include "tune.h"

namespace snd {

namespace {

// The motif: tonic, third, fifth, third, long-short long-short.
Line Motif() { return ParseLine("0/2 2/1 4/2 2/1"); }
// A bar of running eighths along the scale from `from`, `direction` 1 up or -1 down.
Line Run(int from, int direction) {
  Line run;
  for (int k = 0; k < kEighthsPerBar; ++k) run.push_back({from + direction * k, 0, 1});
  return run;
}

// The tune's first seven bars; each use ends the eighth bar in its own way.
Line FirstSevenBars() {
  return Join({Motif(), ParseLine("3/2 5/1 4/2 2/1"), ParseLine("0/1 1/1 2/1 4/1 2/1 0/1"),
               ParseLine("1/2 -1/1 -3/3"),                // open, on the dominant
               Motif(), Shift(Motif(), 3), Run(6, -1)});  // answered, reaching higher
}

// The closing answer: falling thirds, then the cadence.
Line ClosingAnswer() { return Join({ParseLine("5/2 3/1 5/1 4/1 3/1"), ParseLine("4/1 3/1 2/1 1/2 -1/1")}); }

}  // namespace

Line MainTheme(bool lead_on) {
  const Line sequence = Join({Shift(Motif(), 5), Shift(Motif(), 4), Shift(Motif(), 3), Run(1, 1)});
  const Line upside_down = ParseLine("7/2 4/1 2/2 0/1");
  return Join({FirstSevenBars(), ParseLine("0/3 2/1 3/1 4/1"), sequence, upside_down, ClosingAnswer(),
               ParseLine(lead_on ? "0/3 2/1 3/1 3#/1" : "0/3 r/3")});
}

Line MainThemeShort() { return Join({FirstSevenBars(), ParseLine("0/3 r/3")}); }

Line Coda() { return Join({ClosingAnswer(), ParseLine("0/12")}); }

Line MinorSong() {
  return Join({ParseLine("0/3 2/2 4/1 | 5/5 4/1 | 3/2 2/1 1/3 | 0/6"),
               ParseLine("2/3 4/2 6/1 | 7/5 6/1 | 4/3 3/2 1/1 | 4/6"),
               ParseLine("7/3 4/2 2/1 | 5/3 3/2 0/1 | 6/3 3/2 1/1 | 4/3 2/2 -1/1"),
               ParseLine("0/2 2/1 5/3 | 7/3 5/2 3/1 | 4/2 6#/1 3/2 1/1 | 0/6")});
}

Line MinorEchoes() {
  const Line wait = ParseLine("r/6 r/6 r/6");
  return Join({wait, ParseLine("r/3 0/1 2/1 4/1"), wait, ParseLine("r/3 4/1 3/1 1/1"), wait,
               ParseLine("r/3 2/1 1/1 -1/1"), ParseLine("r/6 r/6 r/6 r/6")});
}

Line LivelyCall() {
  const Line call = ParseLine("0/1 1/1 2/1 4/2 2/1");
  const Line rest2 = ParseLine("r/6 r/6");
  return Join({call, Shift(call, 3), rest2, Shift(call, -2), Shift(call, 1), rest2, call, Shift(call, 3),
               ParseLine("4/1 3/1 2/1 1/1 0/1 -1/1"), ParseLine("0/2 2/1 4/3"), Shift(Motif(), 3),
               Shift(Motif(), 4), ParseLine("7/3 4/2 2/1"), ParseLine("0/1 -1b/1 -2/1 -3/1 -4/1 -5/1")});
}

Line LivelyAnswer() {
  const Line rest2 = ParseLine("r/6 r/6");
  return Join({rest2, ParseLine("4/1 3/1 2/1 1/1 0/1 -1/1 | 0/3 -3/2 r/1"), rest2,
               ParseLine("4/2 1/1 -1/2 1/1 | 0/3 r/3")});
}

}  // namespace snd
