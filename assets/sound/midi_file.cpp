// Writing Standard MIDI Files.
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace snd {

namespace {

constexpr int kNoteOn = 0x90;
constexpr int kControl = 0xB0;
constexpr int kProgram = 0xC0;
constexpr int kMetaTrackName = 0x03;
constexpr int kMetaEndOfTrack = 0x2F;
constexpr int kMetaTempo = 0x51;
constexpr int kMetaTimeSignature = 0x58;
constexpr int kMetaKeySignature = 0x59;

// Writes a variable-length quantity: groups of 7 bits, most significant first, with the high bit
// set on every byte but the last. For example, 200 = 1*128 + 72 is written as 0x81 0x48. Five
// groups hold any 32-bit value.
void PutVarLen(Bytes& b, uint32_t v) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = uint8_t(v & 0x7F);
    v >>= 7;
  } while (v);
  while (n--) b.push_back(uint8_t(groups[n] | (n ? 0x80 : 0)));
}

// Writes the low `bytes` bytes of v, most significant first.
void PutBig(Bytes& b, uint32_t v, int bytes) {
  for (int k = bytes - 1; k >= 0; --k) b.push_back(uint8_t(v >> (8 * k)));
}

uint8_t Data(int v) {
  if (v < 0 || v > 127) throw std::runtime_error("MIDI data byte out of range");
  return uint8_t(v);
}

// The channel is OR-ed into the low nibble, so the kind must have a clear low nibble.
uint8_t Status(int kind, int channel) {
  if (channel < 0 || channel > 15) throw std::runtime_error("MIDI channel out of range");
  return uint8_t(kind | channel);
}

}  // namespace

// Every track begins with its name as a meta event at tick 0.
MidiTrack::MidiTrack(const std::string& name) { Meta(0, kMetaTrackName, Bytes(name.begin(), name.end())); }

void MidiTrack::Add(std::vector<Event>& events, int tick, Order order, Bytes bytes) const {
  if (tick < 0) throw std::runtime_error("MIDI event before the start");
  // The sequence is the event's index when added. The sort in Encode uses it to keep events of
  // equal tick and order in the order they were added.
  events.push_back({tick, order, int(events.size()), std::move(bytes)});
}

void MidiTrack::Meta(int tick, int type, const Bytes& body) {
  Bytes b = {0xFF, uint8_t(type)};
  PutVarLen(b, uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  Add(events_, tick, kMeta, std::move(b));
}

void MidiTrack::Note(int tick, int length, int channel, int key, int velocity) {
  if (length <= 0 || velocity <= 0) throw std::runtime_error("MIDI note without length or velocity");
  // Notes are only recorded here; their start and end events are built in Encode. Status() checks
  // the channel and its low nibble is the channel itself.
  notes_.push_back({tick, length, Status(kNoteOn, channel) & 0x0F, Data(key), Data(velocity)});
}

void MidiTrack::Program(int tick, int channel, int program) {
  Add(events_, tick, kSetting, {Status(kProgram, channel), Data(program)});
}

void MidiTrack::Control(int tick, int channel, int controller, int value) {
  Add(events_, tick, kSetting, {Status(kControl, channel), Data(controller), Data(value)});
}

void MidiTrack::Tempo(int tick, double quarter_notes_per_minute) {
  Bytes body;
  // The tempo is stored as microseconds per quarter in three bytes. For example, Beat(100) passes
  // 150 quarters a minute, which gives 400000.
  PutBig(body, uint32_t(std::lround(60'000'000.0 / quarter_notes_per_minute)), 3);
  Meta(tick, kMetaTempo, body);
}

void MidiTrack::TimeSignature(int tick, int numerator, int denominator) {
  int power = 0;
  while ((1 << power) < denominator) ++power;
  // MIDI clocks (24 a quarter) per metronome click: a click a beat, dotted in compound time.
  const int clocks = numerator % 3 == 0 && denominator == 8 ? 36 : 24 * 4 / denominator;
  // The last byte is the number of 32nd notes per quarter.
  Meta(tick, kMetaTimeSignature, {Data(numerator), Data(power), Data(clocks), 8});
}

void MidiTrack::KeySignature(int tick, int sharps, bool minor) {
  // Flats are negative sharps, stored as their two's-complement byte.
  Meta(tick, kMetaKeySignature, {uint8_t(int8_t(sharps)), uint8_t(minor ? 1 : 0)});
}

Bytes MidiTrack::Encode() const {
  std::vector<Event> sorted = events_;
  // Notes by channel and key in time order, each ending at the latest where the next begins.
  std::vector<Sounding> notes = notes_;
  // A stable sort groups each channel-and-key pair by start tick, so every note's next same-key
  // note follows it directly.
  std::stable_sort(notes.begin(), notes.end(), [](const Sounding& a, const Sounding& b) {
    return std::tie(a.channel, a.key, a.tick) < std::tie(b.channel, b.key, b.tick);
  });
  for (size_t i = 0; i < notes.size(); ++i) {
    const Sounding& n = notes[i];
    int end = n.tick + n.length;
    if (i + 1 < notes.size() && notes[i + 1].channel == n.channel && notes[i + 1].key == n.key)
      end = std::min(end, notes[i + 1].tick);
    // If the next same-key note starts at the same tick, end equals the start and this note is
    // dropped.
    if (end <= n.tick) continue;  // struck again at once: the later note stands for both
    Add(sorted, n.tick, kNoteStart, {Status(kNoteOn, n.channel), Data(n.key), Data(n.velocity)});
    Add(sorted, end, kNoteEnd, {Status(kNoteOn, n.channel), Data(n.key), 0});
  }
  // At equal ticks, note ends come before note starts. A repeated key's note-off therefore never
  // silences its new note-on.
  std::sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  Bytes body;
  int now = 0;
  int running = -1;  // the status byte a channel event may leave out
  for (const Event& e : sorted) {
    PutVarLen(body, uint32_t(e.tick - now));
    now = e.tick;
    const int status = e.bytes[0];
    if (status >= 0xF0) {
      running = -1;  // meta and system events end running status
      body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    } else {
      // A channel event whose status matches the previous one leaves out its status byte.
      body.insert(body.end(), e.bytes.begin() + (status == running ? 1 : 0), e.bytes.end());
      running = status;
    }
  }
  // End-of-track follows with a delta of 0, at the last event's tick.
  body.insert(body.end(), {0x00, 0xFF, uint8_t(kMetaEndOfTrack), 0x00});

  Bytes chunk = {'M', 'T', 'r', 'k'};
  // The chunk length counts only the body, not the 8-byte "MTrk" header.
  PutBig(chunk, uint32_t(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

Bytes MidiFile(const std::vector<MidiTrack>& tracks, int ticks_per_quarter) {
  Bytes file = {'M', 'T', 'h', 'd'};
  // The header chunk's body is always 6 bytes: format, track count and division.
  PutBig(file, 6, 4);
  PutBig(file, 1, 2);  // format 1: parallel tracks
  PutBig(file, uint32_t(tracks.size()), 2);
  // A positive division gives ticks per quarter note. It must fit in 15 bits to keep that meaning.
  PutBig(file, uint32_t(ticks_per_quarter), 2);
  for (const MidiTrack& t : tracks) {
    const Bytes chunk = t.Encode();
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace snd
