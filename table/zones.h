// Zones: the built-in zone 0, the zone data files of zones 1 to 5, and LoadZone, which makes a zone
// current for a new level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "shell/game_state.h"

// Size of the fixed layout block after a zone file's six pictures.
constexpr size_t kZoneBlockSize = 224;

// A read-only stream over bytes in memory. Read takes what is there: at the end it delivers fewer
// bytes or none and raises nothing.
struct ByteStream {
  std::span<const uint8_t> data;
  size_t pos = 0;

  size_t Remaining() const { return data.size() - pos; }
  size_t Read(void* dst, size_t n);
};

enum class PictureFormat { Jpeg, Bmp };

// "sclzone1 code" to "sclzone5 code", opened in the current directory.
std::string ZoneFileName(int n);

void MakeBuiltinZone(GameState& state);

// ReadZoneFile(1) to ReadZoneFile(5).
void LoadZoneFiles(GameState& state);

// Makes sure Zones[n] is loaded. A file that cannot be opened raises "Cannot open file <name>";
// errors while parsing are dropped and the zone keeps what was read before them.
void ReadZoneFile(GameState& state, int n);

void ReadZoneData(ZoneDef& zone, ByteStream& stream);

// One length-prefixed picture. The decoder sees only its own bytes.
void ReadPicture(ByteStream& stream, platform::Picture& picture, PictureFormat format);

// What is wrong with a loaded zone that its levels cannot be played with, or "" when nothing is.
std::string ZoneDamage(const ZoneDef& zone);

// Makes zone z current: pictures, colours, and its holes then bumpers in Bumpers for the settle
// phase. A damaged zone is refused with a message naming its file, before anything changes.
void LoadZone(GameState& state, int z);
