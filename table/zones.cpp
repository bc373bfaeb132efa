#include "table/zones.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/error.h"
#include "platform/translate.h"
#include "table/layout_grid.h"
#include "table/table_objects.h"
#include "zonefile/names.h"
#include "zonefile/reader.h"

namespace {

using platform::Picture;

// The built-in zone 0.
constexpr platform::Color kZone0Team0 = platform::RGB(96, 96, 255);
constexpr platform::Color kZone0Team1 = platform::RGB(255, 0, 0);
constexpr platform::Color kZone0Line = platform::RGB(255, 255, 255);
constexpr int kZone0HoleRadius = 38;
constexpr HPos kZone0Holes[] = {HPos(144, 129), HPos(641, 388)};
constexpr int32_t kZone0Balls[kLevelsPerZone] = {6, 12, 24};

// The zone's layout as the file's block lays it out, and back.
zonefile::ZoneBlock BlockOf(const ZoneDef& z) {
  zonefile::ZoneBlock b;
  b.team_color[0] = z.TeamColor[0];
  b.team_color[1] = z.TeamColor[1];
  b.line_color = z.LineColor;
  for (int k = 0; k < zonefile::kZoneSlots; ++k) {
    b.hole_centre[k][0] = z.HoleCentre[k].x;
    b.hole_centre[k][1] = z.HoleCentre[k].y;
    b.hole_radius[k] = z.HoleRadius[k];
    b.bumper_centre[k][0] = z.BumperCentre[k].x;
    b.bumper_centre[k][1] = z.BumperCentre[k].y;
    b.bumper_radius[k] = z.BumperRadius[k];
  }
  b.hole_count = z.ZoneHoleCount;
  b.bumper_count = z.ZoneBumperCount;
  std::copy(std::begin(z.BallsPerTeam), std::end(z.BallsPerTeam), b.balls_per_team);
  return b;
}

void TakeBlock(ZoneDef& z, const zonefile::ZoneBlock& b) {
  z.TeamColor[0] = b.team_color[0];
  z.TeamColor[1] = b.team_color[1];
  z.LineColor = b.line_color;
  for (int k = 0; k < zonefile::kZoneSlots; ++k) {
    z.HoleCentre[k] = HPos(b.hole_centre[k][0], b.hole_centre[k][1]);
    z.HoleRadius[k] = b.hole_radius[k];
    z.BumperCentre[k] = HPos(b.bumper_centre[k][0], b.bumper_centre[k][1]);
    z.BumperRadius[k] = b.bumper_radius[k];
  }
  z.ZoneHoleCount = b.hole_count;
  z.ZoneBumperCount = b.bumper_count;
  std::copy(std::begin(b.balls_per_team), std::end(b.balls_per_team), z.BallsPerTeam);
}

static_assert(kZoneMaxHoles == zonefile::kZoneSlots && kZoneMaxBumpers == zonefile::kZoneSlots);

// One picture's own bytes; the decoder sees nothing else.
void DecodePicture(std::span<const uint8_t> bytes, Picture& picture, zonefile::ZonePicture which) {
  std::string error;
  const bool ok =
      which == zonefile::kBackground ? picture.LoadJpeg(bytes, &error) : picture.LoadBmp(bytes, &error);
  if (!ok) throw platform::Exception(error);
}

// A hole needs a capture circle (radius - 4) of at least one pixel.
constexpr int32_t kMinHoleRadius = 5;
constexpr int32_t kMinBumperRadius = 1;

bool OnPicture(const HPos& c) { return c.x >= 0 && c.x < kTableWidth && c.y >= 0 && c.y < kTableHeight; }

// The squared distance from (x, y) to the nearest point of [left, right] x [top, bottom].
double Distance2ToBox(double x, double y, double left, double top, double right, double bottom) {
  const double dx = x < left ? left - x : x > right ? x - right : 0;
  const double dy = y < top ? top - y : y > bottom ? y - bottom : 0;
  return dx * dx + dy * dy;
}

// Whether a ball centre within the walls can come inside the hole's capture circle.
bool CaptureReachesTable(const HPos& c, int32_t radius) {
  const double capture = double(radius) - 4.0;
  const FloatRect& w = kTableWalls;
  return Distance2ToBox(c.x, c.y, w.left, w.top, w.right, w.bottom) < capture * capture;
}

// The grid cells that are free for a ball during the settle phase whatever fractions move their
// tested point: the whole square those points can fill lies within the walls and out of reach of
// every hole and bumper (a hair of margin keeps single-precision rounding on the safe side).
int32_t SafeCellCount(const ZoneDef& z) {
  constexpr double kMargin = 1e-3;
  const double low = SmallestFraction(kTestPointBase) - kMargin;
  const double high = LargestFraction(kTestPointBase) + kMargin;
  const FloatRect& w = kTableWalls;
  int32_t free = 0;
  for (int i = 1; i < kGridColumns; ++i) {
    for (int j = 1; j < kGridRows; ++j) {
      const double left = i * kCellSize + kCellOffset + low, right = i * kCellSize + kCellOffset + high;
      const double top = j * kCellSize + kCellOffset + low, bottom = j * kCellSize + kCellOffset + high;
      bool safe = left >= w.left && right <= w.right && top >= w.top && bottom <= w.bottom;
      auto clear_of = [&](const HPos& c, int32_t radius) {
        const double reach = double(radius) + kBallRadius;
        return Distance2ToBox(c.x, c.y, left, top, right, bottom) >= reach * reach + kMargin;
      };
      for (int k = 0; safe && k < z.ZoneHoleCount; ++k) safe = clear_of(z.HoleCentre[k], z.HoleRadius[k]);
      for (int k = 0; safe && k < z.ZoneBumperCount; ++k)
        safe = clear_of(z.BumperCentre[k], z.BumperRadius[k]);
      if (safe) ++free;
    }
  }
  return free;
}

bool Sprite(const std::unique_ptr<Picture>& p) {
  return p && p->Width() >= kSpriteSize && p->Height() >= kSpriteSize;
}

}  // namespace

void MakeBuiltinZone(ZoneDef& z) {
  z.Loaded = true;
  z.TeamColor[0] = kZone0Team0;
  z.TeamColor[1] = kZone0Team1;
  z.LineColor = kZone0Line;
  z.ZoneHoleCount = 2;
  for (int k = 0; k < 2; ++k) {
    z.HoleCentre[k] = kZone0Holes[k];
    z.HoleRadius[k] = kZone0HoleRadius;
  }
  z.ZoneBumperCount = 0;
  std::copy(std::begin(kZone0Balls), std::end(kZone0Balls), z.BallsPerTeam);
}

void ReadZoneFile(const std::string& folder, int n, ZoneDef& zone, ZonePictures& pictures) {
  if (zone.Loaded) return;
  const std::string name = ZoneFileName(n);
  const std::filesystem::path path = std::filesystem::path(folder) / name;
  // Only a regular file is a zone file: a folder of that name opens as a stream too, but claims a
  // size it does not have.
  std::error_code error;
  const bool regular = std::filesystem::is_regular_file(path, error);
  const uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
  std::ifstream file;
  if (regular && !error) file.open(path, std::ios::binary);
  if (!file.is_open()) throw platform::Exception("Cannot open file " + name);
  // The whole file in one piece, never more than its real size; no length inside it can ask for
  // more than this.
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  bytes.resize(static_cast<size_t>(file.gcount()));
  file.close();
  try {
    ReadZoneData(zone, pictures, bytes);
  } catch (const platform::Exception&) {
    // A damaged file: the zone keeps what was read before the error and is never read again.
  }
  NotePictures(zone, pictures);
}

void NotePictures(ZoneDef& zone, const ZonePictures& p) {
  zone.BackgroundWidth = p.Background ? p.Background->Width() : 0;
  zone.BackgroundHeight = p.Background ? p.Background->Height() : 0;
  zone.BallPicturesComplete = true;
  for (const auto* sprite :
       {&p.BallPicture[0], &p.BallPicture[1], &p.InHolePicture[0], &p.InHolePicture[1], &p.BallMask}) {
    if (!Sprite(*sprite)) zone.BallPicturesComplete = false;
  }
}

void ReadZoneData(ZoneDef& zone, ZonePictures& pictures, std::span<const uint8_t> file) {
  if (zone.Loaded) return;
  // From here the zone counts as loaded, whatever happens after.
  zone.Loaded = true;
  const zonefile::ZoneFileParts parts = zonefile::SplitZoneFile(file);
  // In file order; each picture is made before its bytes are looked at, so a zone cut short holds
  // an empty picture where its data ends.
  std::unique_ptr<Picture>* const fields[zonefile::kZonePictureCount] = {
      &pictures.Background,       &pictures.BallPicture[0],   &pictures.BallPicture[1],
      &pictures.InHolePicture[0], &pictures.InHolePicture[1], &pictures.BallMask};
  for (int k = 0; k < zonefile::kZonePictureCount; ++k) {
    *fields[k] = std::make_unique<Picture>();
    if (k >= parts.pictures) throw platform::Exception("Stream read error");
    DecodePicture(parts.picture[k], **fields[k], zonefile::ZonePicture(k));
  }
  // What the block does not reach keeps its value.
  zonefile::ZoneBlock block = BlockOf(zone);
  zonefile::ReadZoneBlock(parts.block, block);
  TakeBlock(zone, block);
}

std::string ZoneDamage(const ZoneDef& z) {
  if (!z.Loaded) return TR_TEXT("ZoneDamage", "it is not loaded");
  if (z.BackgroundWidth < kTableWidth || z.BackgroundHeight < kTableHeight) {
    return TR_TEXT("ZoneDamage", "its table picture is missing or too small");
  }
  if (!z.BallPicturesComplete) return TR_TEXT("ZoneDamage", "a ball picture is missing");
  if (z.ZoneHoleCount < 0 || z.ZoneHoleCount > kZoneMaxHoles)
    return TR_TEXT("ZoneDamage", "its hole count is out of range");
  if (z.ZoneBumperCount < 0 || z.ZoneBumperCount > kZoneMaxBumpers)
    return TR_TEXT("ZoneDamage", "its bumper count is out of range");
  for (int32_t n : z.BallsPerTeam) {
    if (n < 1 || n > kZoneMaxBallsPerTeam) return TR_TEXT("ZoneDamage", "a ball count is out of range");
  }
  for (int k = 0; k < z.ZoneHoleCount; ++k) {
    const HPos& c = z.HoleCentre[k];
    if (!OnPicture(c)) return TR_TEXT("ZoneDamage", "a hole lies outside the table");
    if (z.HoleRadius[k] < kMinHoleRadius) return TR_TEXT("ZoneDamage", "a hole is too small to take a ball");
    if (!CaptureReachesTable(c, z.HoleRadius[k]))
      return TR_TEXT("ZoneDamage", "a hole lies where no ball can fall into it");
  }
  for (int k = 0; k < z.ZoneBumperCount; ++k) {
    if (!OnPicture(z.BumperCentre[k])) return TR_TEXT("ZoneDamage", "a bumper lies outside the table");
    if (z.BumperRadius[k] < kMinBumperRadius) return TR_TEXT("ZoneDamage", "a bumper's radius is below 1");
  }
  const int32_t most = *std::max_element(std::begin(z.BallsPerTeam), std::end(z.BallsPerTeam));
  if (SafeCellCount(z) < 2 * most)
    return TR_TEXT("ZoneDamage", "its holes and bumpers leave too little room for its balls");
  return "";
}

void AddZoneHoles(const ZoneDef& zone, const FloatRect& walls, RoundObject* objects, int32_t& count) {
  for (int k = 0; k < zone.ZoneHoleCount; ++k) {
    objects[count++] = MakeRoundObject(float(zone.HoleCentre[k].x), float(zone.HoleCentre[k].y),
                                       float(zone.HoleRadius[k]), walls);
  }
}

void AddZoneBumpers(const ZoneDef& zone, const FloatRect& walls, RoundObject* objects, int32_t& count) {
  for (int k = 0; k < zone.ZoneBumperCount; ++k) {
    objects[count++] = MakeRoundObject(float(zone.BumperCentre[k].x), float(zone.BumperCentre[k].y),
                                       float(zone.BumperRadius[k]), walls);
  }
}

static_assert(zonefile::kZoneNames.size() == kZoneCount);

std::string ZoneTitle(int z) {
  return platform::FillIn(platform::Translate("Zones", TR_TEXT("Zones", "Zone %1, %2")),
                          {std::to_string(z + 1), platform::Translate("Zones", zonefile::kZoneNames[z])});
}

void LoadZone(GameState& state, int z) {
  const ZoneDef& zone = state.Zones[z];
  if (const std::string damage = ZoneDamage(zone); !damage.empty()) {
    const std::string source =
        z == 0 ? platform::Translate("Zones", TR_TEXT("Zones", "the built-in zone"))
               : platform::FillIn(platform::Translate("Zones", TR_TEXT("Zones", "the zone file \"%1\"")),
                                  {ZoneFileName(z)});
    throw platform::Exception(platform::FillIn(
        platform::Translate("Zones", TR_TEXT("Zones", "%1: %2 is damaged (%3): its levels cannot be played")),
        {ZoneTitle(z), source, platform::Translate("ZoneDamage", damage.c_str())}));
  }
  Table& t = state.Table;
  t.BumperCount = 0;
  t.HoleCount = 0;
  AddZoneHoles(zone, t.Walls, t.Bumpers, t.BumperCount);
  t.BumperHoleCount = t.BumperCount;
  AddZoneBumpers(zone, t.Walls, t.Bumpers, t.BumperCount);
  state.Colors.LineColor = zone.LineColor;
  state.Colors.TeamColor[0] = zone.TeamColor[0];
  state.Colors.TeamColor[1] = zone.TeamColor[1];
  state.Window->InstallZone(z);
}
