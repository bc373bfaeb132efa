// Zones: the built-in zone 0, the zone data files of zones 1 to 5, and LoadZone, which makes a zone
// current for a new level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/picture.h"
#include "state/game_state.h"
#include "zonefile/format.h"

// The six pictures of a zone, as its file holds them. The view keeps them; the game state keeps
// only the zone's layout (ZoneDef).
struct ZonePictures {
  std::unique_ptr<platform::Picture> Background;
  std::unique_ptr<platform::Picture> BallPicture[2];
  std::unique_ptr<platform::Picture> InHolePicture[2];
  std::unique_ptr<platform::Picture> BallMask;
};

// "sclzone1 code" to "sclzone5 code", all in the game's data folder.
using zonefile::ZoneFileName;

// Zone 0's layout; its pictures are built into the program.
void MakeBuiltinZone(ZoneDef& zone);

// Reads zone file n of the data folder `folder` into an unloaded zone. A file that cannot be opened
// raises "Cannot open file <name>"; errors while parsing are dropped and the zone keeps what was
// read before them.
void ReadZoneFile(const std::string& folder, int n, ZoneDef& zone, ZonePictures& pictures);

// Reads a whole zone file's bytes into an unloaded zone: the pictures decoded in file order, then
// the layout block. A picture that is cut short or does not decode raises, leaving the zone loaded
// with what came before it.
void ReadZoneData(ZoneDef& zone, ZonePictures& pictures, std::span<const uint8_t> file);

// Notes in the layout what the pictures are like, for ZoneDamage.
void NotePictures(ZoneDef& zone, const ZonePictures& pictures);

// What is wrong with a loaded zone that its levels cannot be played with, or "" when nothing is.
std::string ZoneDamage(const ZoneDef& zone);

// The zone's holes (or bumpers), in zone order, appended to objects.
void AddZoneHoles(const ZoneDef& zone, const FloatRect& walls, RoundObject* objects, int32_t& count);
void AddZoneBumpers(const ZoneDef& zone, const FloatRect& walls, RoundObject* objects, int32_t& count);

// How a message names zone z: "Zone 2, Oak Tavern", as the level-select screen shows it.
std::string ZoneTitle(int z);

// Makes zone z current: colours, its holes then bumpers in Bumpers for the settle phase, and its
// pictures in the window. A damaged zone is refused with a message naming the zone and its file,
// before anything changes.
void LoadZone(GameState& state, int z);
