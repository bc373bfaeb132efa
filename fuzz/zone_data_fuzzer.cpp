// Any bytes as a zone data file: read into a zone and its pictures as start-up reads them, judged
// for damage, and, when sound, made current and scattered with every ball count of the zone.
//
// Beyond crashes, leaks and undefined behaviour this checks that reading allocates nothing larger
// than the biggest picture the file's own headers declare (headers over the size limit must be
// refused before anything is allocated), that LoadZone refuses exactly the zones ZoneDamage names,
// and that a zone it accepts has room for all of its balls.
#include <sanitizer/allocator_interface.h>
#include <turbojpeg.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "fuzz/require.h"
#include "match/level_setup.h"
#include "platform/error.h"
#include "platform/picture.h"
#include "table/zones.h"

namespace {

using platform::Picture;

// Room for the decoders' working buffers (row buffers, Huffman tables, palettes, progressive
// coefficients rounded up to whole blocks): for a small or narrow picture they can outgrow its
// pixels, but not by this much.
constexpr size_t kDecoderOverhead = size_t(4) << 20;

std::atomic<size_t> g_largest_allocation{0};

void NoteAllocation(const volatile void*, size_t size) {
  size_t seen = g_largest_allocation.load(std::memory_order_relaxed);
  while (size > seen && !g_largest_allocation.compare_exchange_weak(seen, size)) {
  }
}

void NoteFree(const volatile void*) {}

// Width x height x 4 bytes as the picture's header states them, or 0 when the header cannot be
// read or states a size the game refuses unread.
size_t DeclaredBytes(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0 || width > Picture::kMaxSide || height > Picture::kMaxSide) return 0;
  return size_t(width) * size_t(height) * 4;
}

size_t DeclaredJpegBytes(std::span<const uint8_t> bytes) {
  tjhandle handle = tjInitDecompress();
  int w = 0, h = 0, subsampling = 0, colorspace = 0;
  const bool read =
      tjDecompressHeader3(handle, const_cast<unsigned char*>(bytes.data()),
                          static_cast<unsigned long>(bytes.size()), &w, &h, &subsampling, &colorspace) == 0;
  tjDestroy(handle);
  return read ? DeclaredBytes(w, h) : 0;
}

size_t DeclaredBmpBytes(std::span<const uint8_t> bytes) {
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  reader.setDecideFormatFromContent(false);
  const QSize size = reader.size();
  // A bitmap stored top row first declares a negative height.
  return DeclaredBytes(size.width(), std::abs(int64_t(size.height())));
}

// The largest picture the file's six length-prefixed pictures declare, framed independently of
// the reader: each length, then that many bytes if they are there.
size_t LargestDeclaredPicture(std::span<const uint8_t> data) {
  size_t largest = 0, pos = 0;
  for (int k = 0; k < 6; ++k) {
    if (data.size() - pos < 4) break;
    int32_t length;
    std::memcpy(&length, data.data() + pos, 4);  // little-endian, as this machine
    pos += 4;
    if (length < 1 || size_t(length) > data.size() - pos) break;
    const std::span<const uint8_t> picture = data.subspan(pos, size_t(length));
    largest = std::max(largest, k == 0 ? DeclaredJpegBytes(picture) : DeclaredBmpBytes(picture));
    pos += size_t(length);
  }
  return largest;
}

// For the long runs: inputs whose pictures declare more than this many bytes are passed over
// (TARNWICK_FUZZ_MAX_PICTURE_BYTES; unset or 0 passes over none). A large picture that does decode
// keeps the decoders busy for up to half a second, and fuzzing drifts toward such inputs; the test
// command's runs and every replay take them all.
size_t PictureCap() {
  static const size_t cap = [] {
    const char* value = std::getenv("TARNWICK_FUZZ_MAX_PICTURE_BYTES");
    return value ? size_t(std::strtoull(value, nullptr, 10)) : size_t(0);
  }();
  return cap;
}

// The inputs that went through the reader, said at the end of a run that passes some over.
long g_read = 0;
void SayRead() { std::fprintf(stderr, "zone reader runs: %ld\n", g_read); }

// The state a level is set up in; made once, since it is large.
GameState& Game() {
  static GameState* const state = [] {
    auto* s = new GameState;
    s->Table.Walls = kTableWalls;
    return s;
  }();
  return *state;
}

uint32_t Fingerprint(std::span<const uint8_t> data) {
  uint32_t h = 2166136261u;
  for (uint8_t b : data) h = (h ^ b) * 16777619u;
  return h;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  __sanitizer_install_malloc_and_free_hooks(NoteAllocation, NoteFree);
  if (PictureCap() != 0) std::atexit(SayRead);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const size_t declared = LargestDeclaredPicture(bytes);
  if (PictureCap() != 0 && declared > PictureCap()) return -1;  // kept out of the corpus
  ++g_read;
  const size_t allowed = declared + kDecoderOverhead;

  constexpr int kZone = 1;
  ZoneDef zone;
  {
    ZonePictures pictures;
    g_largest_allocation = 0;
    try {
      ReadZoneData(zone, pictures, bytes);
    } catch (const platform::Exception&) {
      // A damaged file: the zone keeps what was read before the damage, as ReadZoneFile does.
    }
    fuzz::Require(g_largest_allocation <= allowed,
                  "reading allocates no more than the largest picture its headers declare");
    fuzz::Require(zone.Loaded, "a zone counts as loaded once its file was read");
    NotePictures(zone, pictures);
  }

  GameState& game = Game();
  game.Zones[kZone] = zone;
  constexpr int32_t kUntouched = -1;  // no count LoadZone could leave
  game.Table.BumperCount = kUntouched;
  const bool sound = ZoneDamage(zone).empty();
  bool refused = false;
  try {
    LoadZone(game, kZone);
  } catch (const platform::Exception&) {
    refused = true;
  }
  fuzz::Require(refused != sound, "LoadZone refuses exactly the zones ZoneDamage names");
  if (refused) {
    fuzz::Require(game.Table.BumperCount == kUntouched, "a refused zone changes nothing");
    return 0;
  }
  fuzz::Require(game.Table.BumperCount == zone.ZoneHoleCount + zone.ZoneBumperCount,
                "a sound zone's holes and bumpers all reach the table");
  game.Random.Seed(Fingerprint(bytes));
  for (int32_t balls : zone.BallsPerTeam) {
    try {
      ScatterBalls(game.Table, game.Match, game.Random, balls);
    } catch (const platform::Exception&) {
      fuzz::Require(false, "a sound zone has room for the balls of each of its levels");
    }
    fuzz::Require(game.Table.BallCount == 2 * balls, "every ball of a sound zone's level is placed");
  }
  return 0;
}
