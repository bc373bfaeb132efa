// Standard MIDI Files, format 1: one track of tempo and signatures, then a track per part.
// Events are written in time order with running status; a note's end is a note-on of velocity 0.
#pragma once

#include <string>
#include <vector>

#include "wave_file.h"

namespace snd {

class MidiTrack {
 public:
  explicit MidiTrack(const std::string& name);

  // A note that sounds again on its channel before it has ended is cut where it starts again.
  void Note(int tick, int length, int channel, int key, int velocity);
  void Program(int tick, int channel, int program);
  void Control(int tick, int channel, int controller, int value);
  void Tempo(int tick, double quarter_notes_per_minute);
  void TimeSignature(int tick, int numerator, int denominator);
  void KeySignature(int tick, int sharps, bool minor);

  // The "MTrk" chunk, closed by an end-of-track event at the last event's time.
  Bytes Encode() const;

 private:
  // At one tick: meta events first, then settings, then notes ending, then notes starting.
  enum Order { kMeta, kSetting, kNoteEnd, kNoteStart };
  struct Event {
    int tick;
    Order order;
    int sequence;  // keeps events of equal tick and order as they were added
    Bytes bytes;
  };
  struct Sounding {
    int tick, length, channel, key, velocity;
  };
  void Add(std::vector<Event>& events, int tick, Order order, Bytes bytes) const;
  void Meta(int tick, int type, const Bytes& body);

  std::vector<Event> events_;
  std::vector<Sounding> notes_;
};

Bytes MidiFile(const std::vector<MidiTrack>& tracks, int ticks_per_quarter);

}  // namespace snd
