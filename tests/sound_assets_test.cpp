// The built-in wave sounds and the menu music as the build writes them: every wave resource in the
// format and size the game ships, equal to its file; the draw sound's MPEG frames; the MIDI piece's
// structure, length and parts.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the built-in sounds and the menu music at the byte level. RIFF files are split into
// chunks whose fields are read little-endian, the draw sound's MPEG frame headers are walked
// big-endian, and the MIDI file's tracks are folded into a Midi summary whose Seconds applies the
// tempo map. ReadAll gives an empty array when a file cannot be opened, so the size and emptiness
// assertions report it instead of a throw. Find returns null for an absent tag, and each test
// asserts on the pointers before reading through them.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Builds the number from the highest byte down so that the first byte ends in the low bits: bytes
// 0x22 0x56 with 2 give 0x5622 = 22050. No bound is checked here, so callers keep at + bytes
// within the array.
uint32_t Le(const QByteArray& b, qsizetype at, int bytes) {
  uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | uint8_t(b[at + k]);
  return v;
}

// Big-endian, with the first byte most significant. For example 0x07 0xA1 0x20 gives 0x07A120 =
// 500000.
uint32_t Be(const QByteArray& b, qsizetype at, int bytes) {
  uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) v = (v << 8) | uint8_t(b[at + k]);
  return v;
}

// ---- Wave files ------------------------------------------------------------------------------

struct Chunk {
  std::string tag;
  // Eight bytes past the chunk's start, after its four-byte tag and four-byte size.
  qsizetype offset;  // of the body
  uint32_t size;
};

// The chunks of a RIFF WAVE file; fails the test unless they fill the file exactly.
std::vector<Chunk> Chunks(const QByteArray& file) {
  std::vector<Chunk> chunks;
  EXPECT_GE(file.size(), 12);
  if (file.size() < 12) return chunks;
  EXPECT_EQ(file.left(4), "RIFF");
  EXPECT_EQ(file.mid(8, 4), "WAVE");
  // The RIFF size counts everything after its own field, which is the file minus the 8 bytes of
  // tag and size.
  EXPECT_EQ(Le(file, 4, 4), uint32_t(file.size() - 8)) << "RIFF size";
  qsizetype at = 12;
  // Only a whole 8-byte header is read. A trailing partial header, or a size running past the
  // file, leaves at off the file's end and fails the check below.
  while (at + 8 <= file.size()) {
    const uint32_t size = Le(file, at + 4, 4);
    chunks.push_back({file.mid(at, 4).toStdString(), at + 8, size});
    // A 5-byte body advances 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size % 2);  // odd chunks carry a pad byte
  }
  EXPECT_EQ(at, file.size()) << "chunks do not fill the file";
  return chunks;
}

// Returns the first chunk with that tag, so a repeated tag's later copies are never seen.
const Chunk* Find(const std::vector<Chunk>& chunks, const std::string& tag) {
  for (const Chunk& c : chunks)
    if (c.tag == tag) return &c;
  return nullptr;
}

struct ShippedWave {
  const char* name;
  uint16_t format_tag;  // 1 PCM, 0x55 MPEG layer 3
  uint32_t rate;
  uint16_t bits;
  uint32_t byte_rate;
  uint16_t block_align;
  // For SND_DRAW, 2.1 s at a byte rate of 2000 expects about 4200 data bytes, give or take 420.
  double seconds;  // as listed; the data must last this long to within a tenth
  qsizetype bytes;
};

constexpr ShippedWave kShipped[] = {
    {"SND_STRIKE", 1, 22050, 8, 22050, 1, 0.03, 760},   {"SND_INHOLE1", 1, 11025, 8, 11025, 1, 0.6, 6648},
    {"SND_INHOLE2", 1, 22050, 8, 22050, 1, 0.22, 4858}, {"SND_WON", 1, 22050, 8, 22050, 1, 3.5, 77958},
    {"SND_LOST", 1, 11025, 8, 11025, 1, 1.45, 16000},   {"SND_DRAW", 0x55, 11025, 0, 2000, 1, 2.1, 4230},
};

// No extension here, while the build's own files at TARNWICK_SOUNDS_DIR carry ".wav".
QString Resource(const ShippedWave& w) { return QStringLiteral(":/sounds/") + w.name; }

TEST(SoundAssets, every_wave_resource_has_the_shipped_format_and_size) {
  for (const ShippedWave& w : kShipped) {
    SCOPED_TRACE(w.name);
    const QByteArray file = ReadAll(Resource(w));
    ASSERT_EQ(file.size(), w.bytes);
    const std::vector<Chunk> chunks = Chunks(file);
    const Chunk* fmt = Find(chunks, "fmt ");
    const Chunk* data = Find(chunks, "data");
    ASSERT_TRUE(fmt && data);
    ASSERT_GE(fmt->size, 16u);
    EXPECT_EQ(Le(file, fmt->offset, 2), w.format_tag);
    EXPECT_EQ(Le(file, fmt->offset + 2, 2), 1u) << "channels";
    EXPECT_EQ(Le(file, fmt->offset + 4, 4), w.rate);
    EXPECT_EQ(Le(file, fmt->offset + 8, 4), w.byte_rate);
    EXPECT_EQ(Le(file, fmt->offset + 12, 2), w.block_align);
    EXPECT_EQ(Le(file, fmt->offset + 14, 2), w.bits);
    EXPECT_NEAR(double(data->size) / w.byte_rate, w.seconds, 0.1 * w.seconds) << "data length";
    EXPECT_LE(data->offset + data->size, file.size());
  }
}

TEST(SoundAssets, resources_are_the_files_the_build_wrote) {
  for (const ShippedWave& w : kShipped) {
    SCOPED_TRACE(w.name);
    const QByteArray file = ReadAll(QStringLiteral(TARNWICK_SOUNDS_DIR "/") + w.name + ".wav");
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file == ReadAll(Resource(w)));
  }
}

// 8-bit PCM: 128 is silence. A sound that starts or stops away from it clicks.
TEST(SoundAssets, pcm_sounds_start_and_stop_at_rest_and_are_clearly_heard) {
  for (const ShippedWave& w : kShipped) {
    if (w.format_tag != 1) continue;
    SCOPED_TRACE(w.name);
    const QByteArray file = ReadAll(Resource(w));
    const std::vector<Chunk> chunks = Chunks(file);
    const Chunk* data = Find(chunks, "data");
    ASSERT_TRUE(data);
    // Each data byte is read unsigned, 0 to 255, so 128 is the midpoint. The first sample may sit
    // 2 off it, but the last must be exact.
    const auto sample = [&](uint32_t i) { return int(uint8_t(file[data->offset + i])); };
    EXPECT_NEAR(sample(0), 128, 2);
    EXPECT_EQ(sample(data->size - 1), 128);
    int peak = 0, clipped = 0;
    for (uint32_t i = 0; i < data->size; ++i) {
      // Samples of 0 and 255 count as clipped, so a passing sound peaks somewhere from 80 to 127
      // away from silence.
      peak = std::max(peak, std::abs(sample(i) - 128));
      clipped += sample(i) == 0 || sample(i) == 255;
    }
    EXPECT_GE(peak, 80) << "too quiet to be heard over the game";
    EXPECT_EQ(clipped, 0) << "samples at the limits: the sound distorts";
  }
}

// The draw sound: MPEG-2.5 layer III frames at 16 kbit/s, 11025 Hz, mono, back to back through the
// whole data chunk, described by the MPEGLAYER3WAVEFORMAT extension and a sample count.
TEST(SoundAssets, draw_sound_is_whole_mpeg_frames_described_by_its_format) {
  const QByteArray file = ReadAll(QStringLiteral(":/sounds/SND_DRAW"));
  const std::vector<Chunk> chunks = Chunks(file);
  const Chunk* fmt = Find(chunks, "fmt ");
  const Chunk* fact = Find(chunks, "fact");
  const Chunk* data = Find(chunks, "data");
  ASSERT_TRUE(fmt && fact && data);
  ASSERT_EQ(fmt->size, 30u);
  EXPECT_EQ(Le(file, fmt->offset + 16, 2), 12u) << "extension size";
  EXPECT_EQ(Le(file, fmt->offset + 18, 2), 1u) << "MPEGLAYER3_ID_MPEG";
  // Integer division: 1152000 / 11025 is 104.49, so the block is 104 bytes.
  EXPECT_EQ(Le(file, fmt->offset + 24, 2), 104u) << "block size: 72 * 16000 / 11025";
  EXPECT_EQ(Le(file, fmt->offset + 26, 2), 1u) << "frames per block";
  ASSERT_EQ(fact->size, 4u);
  EXPECT_NEAR(Le(file, fact->offset, 4) / 11025.0, 2.0, 0.2) << "sample count";

  int frames = 0;
  qsizetype at = data->offset;
  const qsizetype end = data->offset + data->size;
  while (at + 4 <= end) {
    const uint32_t h = Be(file, at, 4);
    // The top 11 bits set are the frame sync. This is an ASSERT because without it the frame
    // length below cannot be trusted to find the next header.
    ASSERT_EQ(h >> 21, 0x7FFu) << "no frame sync at " << at;
    EXPECT_EQ((h >> 19) & 3, 0u) << "MPEG version 2.5";
    EXPECT_EQ((h >> 17) & 3, 1u) << "layer III";
    EXPECT_EQ((h >> 12) & 15, 2u) << "16 kbit/s";
    EXPECT_EQ((h >> 10) & 3, 0u) << "11025 Hz";
    EXPECT_EQ((h >> 6) & 3, 3u) << "mono";
    const int padding = (h >> 9) & 1;
    // A frame is 104 bytes, or 105 when its padding bit is set.
    at += 72 * 16000 / 11025 + padding;
    ++frames;
  }
  EXPECT_EQ(at, end) << "the last frame is cut or followed by other bytes";
  // Each frame holds 576 samples, so 2.0 s at 11025 Hz needs at least 39 frames.
  EXPECT_GE(frames * 576 / 11025.0, 2.0) << "frames";
}

// ---- The MIDI file ---------------------------------------------------------------------------

struct Midi {
  int format = -1, division = 0;
  int tracks = 0;
  // Filled from every track. Before its first entry Seconds assumes 500000 us, which is 120
  // quarters a minute.
  std::map<uint32_t, uint32_t> tempo;  // tick -> microseconds a quarter
  std::map<int, int> notes;            // channel -> notes started
  std::set<int> programmed;            // channels that got a program before a note
  std::set<int> unprogrammed_notes;    // channels with a note before any program
  int key_signatures = 0;
  int running_status_events = 0;
  int dangling_notes = 0;
  uint32_t last_tick = 0;
  std::string error;

  // Sums the stretches between tempo changes up to last_tick, which is the latest tick of any
  // track. In the hand-made file (96 ticks a quarter, 500000 us at tick 0, 250000 at 192, end at
  // 384): 0 to 192 is 2 quarters, 1.0 s; 192 to 384 at half the time is 0.5 s.
  double Seconds() const {
    double s = 0;
    uint32_t at = 0, us = 500000;
    for (const auto& [tick, value] : tempo) {
      if (tick >= last_tick) break;
      s += double(tick - at) * us / division / 1e6;
      at = tick, us = value;
    }
    return s + double(last_tick - at) * us / division / 1e6;
  }
};

// Seven bits a byte, and a set high bit means another byte follows. For example 0x81 0x40 gives (1
// << 7) | 0x40 = 192. It advances at through the reference, and throws when four bytes all
// continue or the range ends inside the number.
uint32_t VarLen(const QByteArray& b, qsizetype& at, qsizetype end) {
  uint32_t v = 0;
  for (int n = 0; n < 4 && at < end; ++n) {
    const uint8_t c = uint8_t(b[at++]);
    v = (v << 7) | (c & 0x7F);
    if (!(c & 0x80)) return v;
  }
  throw std::runtime_error("bad variable-length number");
}

void ParseTrack(const QByteArray& b, qsizetype at, qsizetype end, Midi& m) {
  uint32_t tick = 0;
  // The last channel status, kept for running status. Meta and system-exclusive events clear it,
  // so a bare data byte after them throws.
  int running = -1;
  std::map<std::pair<int, int>, int> sounding;
  bool ended = false;
  while (at < end && !ended) {
    tick += VarLen(b, at, end);
    m.last_tick = std::max(m.last_tick, tick);
    int status = uint8_t(b[at]);
    // Meta event: 0xFF, a type, a variable length and the body. Type 0x51 is a tempo, 0x59 a key
    // signature, 0x2F the end of the track.
    if (status == 0xFF) {
      const int type = uint8_t(b[at + 1]);
      at += 2;
      const uint32_t len = VarLen(b, at, end);
      if (type == 0x51 && len == 3) m.tempo[tick] = Be(b, at, 3);
      if (type == 0x59) ++m.key_signatures;
      if (type == 0x2F) ended = true;
      at += len;
      running = -1;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      ++at;
      at += VarLen(b, at, end);
      running = -1;
      continue;
    }
    // A status byte is consumed and remembered. A data byte instead reuses the remembered status,
    // is left in place as the event's first data byte, and is counted.
    if (status & 0x80) {
      ++at;
      running = status;
    } else {
      if (running < 0) throw std::runtime_error("data byte without a status");
      status = running;
      ++m.running_status_events;
    }
    const int kind = status & 0xF0, channel = status & 0x0F;
    const int d1 = uint8_t(b[at]);
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
    // events carry two.
    const int d2 = kind == 0xC0 || kind == 0xD0 ? 0 : uint8_t(b[at + 1]);
    at += kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (kind == 0xC0) m.programmed.insert(channel);
    // A note-on with velocity 0 falls to the next branch and ends a note, as 0x80 does.
    if (kind == 0x90 && d2 > 0) {
      ++m.notes[channel];
      ++sounding[{channel, d1}];
      // Channel 9, the tenth channel, is the drums and needs no program. Programmed is shared
      // across tracks, so a program set in an earlier track covers later tracks.
      if (channel != 9 && !m.programmed.count(channel)) m.unprogrammed_notes.insert(channel);
    } else if (kind == 0x80 || kind == 0x90) {
      // Sounding counts by channel and pitch. Notes still counted when the track ends add to
      // dangling_notes.
      if (--sounding[{channel, d1}] < 0) throw std::runtime_error("a note ends that never started");
    }
  }
  // The end event must be present and fall exactly at the chunk's end.
  if (!ended || at != end) throw std::runtime_error("track not closed by its end event");
  for (const auto& [key, count] : sounding) m.dangling_notes += count;
}

Midi ParseMidi(const QByteArray& b) {
  Midi m;
  try {
    // The header body must be 6 bytes: format at 8, track count at 10, division at 12.
    if (b.size() < 14 || b.left(4) != "MThd" || Be(b, 4, 4) != 6) throw std::runtime_error("no MThd header");
    m.format = int(Be(b, 8, 2));
    const int declared = int(Be(b, 10, 2));
    m.division = int(Be(b, 12, 2));
    // A set high bit means SMPTE frames rather than ticks a quarter, which Seconds cannot convert.
    if (m.division & 0x8000) throw std::runtime_error("SMPTE time");
    qsizetype at = 14;
    while (at + 8 <= b.size()) {
      if (b.mid(at, 4) != "MTrk") throw std::runtime_error("chunk that is no track");
      const qsizetype end = at + 8 + Be(b, at + 4, 4);
      if (end > b.size()) throw std::runtime_error("track past the end of the file");
      ParseTrack(b, at + 8, end, m);
      ++m.tracks;
      at = end;
    }
    if (at != b.size() || m.tracks != declared) throw std::runtime_error("track count");
  } catch (const std::exception& e) {
    // Parsing stops at the first throw. Whatever was counted before it stays in the result, and
    // the error is set.
    m.error = e.what();
  }
  return m;
}

// A small file by hand: 96 ticks a quarter, 120 then 240 quarters a minute, running status.
TEST(MenuMusic, parser_reads_running_status_and_the_tempo_map) {
  // One track of 30 bytes. A tempo of 500000 us at tick 0 is followed by a note that, 192 ticks
  // later, a running-status note-on with velocity 0 ends. Then comes a tempo of 250000 us, and the
  // end 192 ticks on at tick 384.
  const char bytes[] = {'M',        'T',        'h',        'd',  0,    0,          0,          6,
                        0,          1,          0,          1,    0,    96,                          //
                        'M',        'T',        'r',        'k',  0,    0,          0,          30,  //
                        0x00,       char(0xFF), 0x51,       3,    0x07, char(0xA1), 0x20,  // 500000 us
                        0x00,       char(0xC0), 0,                                         // program ch 0
                        0x00,       char(0x90), 60,         100,                           // note on
                        char(0x81), 0x40,       60,         0,                             // +192, running
                        0x00,       char(0xFF), 0x51,       3,    0x03, char(0xD0), (char)0x90,  // 250000 us
                        char(0x81), 0x40,       char(0xFF), 0x2F, 0};                            // +192, end
  const Midi m = ParseMidi(QByteArray(bytes, sizeof bytes));
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(m.running_status_events, 1);
  EXPECT_EQ(m.dangling_notes, 0);
  EXPECT_DOUBLE_EQ(m.Seconds(), 1.0 + 0.5);
}

TEST(MenuMusic, is_a_piece_of_one_to_two_minutes_for_a_band_with_drums) {
  const Midi m = ParseMidi(ReadAll(QStringLiteral(TARNWICK_RUN_DIR "/sndMenu.mid")));
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(m.format, 1);
  EXPECT_GT(m.running_status_events, 0);
  EXPECT_EQ(m.dangling_notes, 0) << "notes that never end";
  EXPECT_GE(m.Seconds(), 60.0);
  EXPECT_LE(m.Seconds(), 120.0);
  EXPECT_GE(m.notes.size(), 3u) << "channels with notes";
  // at throws on a missing key, so the count is checked first.
  EXPECT_GT(m.notes.count(9) ? m.notes.at(9) : 0, 0) << "no drums on channel 10";
  EXPECT_TRUE(m.unprogrammed_notes.empty()) << "a part plays before its instrument is chosen";
  EXPECT_GE(m.key_signatures, 3) << "the sections change key";
  EXPECT_GE(m.tempo.size(), 3u) << "the sections change pace";
}

}  // namespace
