#include "table/zones.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/error.h"
#include "table/table_objects.h"

namespace {

using platform::Picture;

// The built-in zone 0.
constexpr platform::Color kZone0Team0 = platform::RGB(96, 96, 255);
constexpr platform::Color kZone0Team1 = platform::RGB(255, 0, 0);
constexpr platform::Color kZone0Line = platform::RGB(255, 255, 255);
constexpr int kZone0HoleRadius = 38;
constexpr HPos kZone0Holes[] = {HPos(144, 129), HPos(641, 388)};
constexpr int32_t kZone0Balls[3] = {6, 12, 24};

std::unique_ptr<Picture> CopyOf(const Picture& p) {
  auto copy = std::make_unique<Picture>();
  copy->Assign(p);
  return copy;
}

int32_t ReadInt32(ByteStream& stream) {
  uint8_t b[4];
  if (stream.Read(b, 4) != 4) throw platform::Exception("Stream read error");
  return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

// Reads up to `size` little-endian bytes straight into a field; what the data does not reach keeps
// its value.
template <typename T>
void ReadField(ByteStream& stream, T* field, size_t size) {
  uint8_t bytes[64] = {};
  const size_t got = stream.Read(bytes, size);
  std::memcpy(field, bytes, got);
}

bool Sprite(const std::unique_ptr<Picture>& p) {
  return p && p->Width() >= kSpriteSize && p->Height() >= kSpriteSize;
}

}  // namespace

size_t ByteStream::Read(void* dst, size_t n) {
  const size_t k = std::min(n, Remaining());
  if (k > 0) std::memcpy(dst, data.data() + pos, k);
  pos += k;
  return k;
}

std::string ZoneFileName(int n) { return "sclzone" + std::to_string(n) + " code"; }

void MakeBuiltinZone(GameState& state) {
  ZoneDef& z = state.Zones[0];
  const TStoredPictures& p = state.Stored;
  z.Background = CopyOf(p.Level10Image);
  z.BallPicture[0] = CopyOf(p.Team1BallImage);
  z.BallPicture[1] = CopyOf(p.Team2BallImage);
  z.InHolePicture[0] = CopyOf(p.Team1HoleBallImage);
  z.InHolePicture[1] = CopyOf(p.Team2HoleBallImage);
  z.BallMask = CopyOf(p.MaskBallImage);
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

void LoadZoneFiles(GameState& state) {
  for (int n = 1; n < kZoneCount; ++n) ReadZoneFile(state, n);
}

void ReadZoneFile(GameState& state, int n) {
  ZoneDef& zone = state.Zones[n];
  if (zone.Background) return;
  const std::string name = ZoneFileName(n);
  std::ifstream file(name, std::ios::binary);
  if (file) file.seekg(0, std::ios::end);
  const std::streamoff size = file ? std::streamoff(file.tellg()) : -1;
  if (size < 0) throw platform::Exception("Cannot open file " + name);
  // The whole file in one piece; no length inside it can ask for more than this.
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), size);
  bytes.resize(static_cast<size_t>(file.gcount()));
  file.close();
  ByteStream stream{bytes, 0};
  try {
    ReadZoneData(zone, stream);
  } catch (const platform::Exception&) {
    // A damaged file: the zone keeps what was read before the error and is never read again.
  }
}

void ReadPicture(ByteStream& stream, Picture& picture, PictureFormat format) {
  const int32_t length = ReadInt32(stream);
  if (length < 1 || size_t(length) > stream.Remaining()) throw platform::Exception("Stream read error");
  const std::span<const uint8_t> bytes = stream.data.subspan(stream.pos, size_t(length));
  stream.pos += size_t(length);
  std::string error;
  const bool ok =
      format == PictureFormat::Jpeg ? picture.LoadJpeg(bytes, &error) : picture.LoadBmp(bytes, &error);
  if (!ok) throw platform::Exception(error);
}

void ReadZoneData(ZoneDef& zone, ByteStream& stream) {
  if (zone.Background) return;
  // From here the zone counts as loaded, whatever happens after.
  zone.Background = std::make_unique<Picture>();
  ReadPicture(stream, *zone.Background, PictureFormat::Jpeg);
  for (std::unique_ptr<Picture>* field : {&zone.BallPicture[0], &zone.BallPicture[1], &zone.InHolePicture[0],
                                          &zone.InHolePicture[1], &zone.BallMask}) {
    *field = std::make_unique<Picture>();
    ReadPicture(stream, **field, PictureFormat::Bmp);
  }
  ReadField(stream, &zone.TeamColor[0], 4);
  ReadField(stream, &zone.TeamColor[1], 4);
  ReadField(stream, &zone.LineColor, 4);
  ReadField(stream, zone.HoleCentre, 64);
  ReadField(stream, zone.HoleRadius, 32);
  ReadField(stream, &zone.ZoneHoleCount, 4);
  ReadField(stream, zone.BumperCentre, 64);
  ReadField(stream, zone.BumperRadius, 32);
  ReadField(stream, &zone.ZoneBumperCount, 4);
  ReadField(stream, zone.BallsPerTeam, 12);
}

std::string ZoneDamage(const ZoneDef& z) {
  if (!z.Background) return "it is not loaded";
  if (z.Background->Width() < kTableWidth || z.Background->Height() < kTableHeight) {
    return "its table picture is missing or too small";
  }
  for (const auto* p :
       {&z.BallPicture[0], &z.BallPicture[1], &z.InHolePicture[0], &z.InHolePicture[1], &z.BallMask}) {
    if (!Sprite(*p)) return "a ball picture is missing";
  }
  if (z.ZoneHoleCount < 0 || z.ZoneHoleCount > kZoneMaxHoles) return "its hole count is out of range";
  if (z.ZoneBumperCount < 0 || z.ZoneBumperCount > kZoneMaxBumpers) return "its bumper count is out of range";
  for (int32_t n : z.BallsPerTeam) {
    if (n < 1 || n > kZoneMaxBallsPerTeam) return "a ball count is out of range";
  }
  return "";
}

void LoadZone(GameState& state, int z) {
  ReadZoneFile(state, z);
  const ZoneDef& zone = state.Zones[z];
  if (const std::string damage = ZoneDamage(zone); !damage.empty()) {
    const std::string source =
        z == 0 ? std::string("The built-in zone") : "The zone file \"" + ZoneFileName(z) + "\"";
    throw platform::Exception(source + " is damaged (" + damage + "): its levels cannot be played");
  }
  state.BumperCount = 0;
  state.HoleCount = 0;
  for (int k = 0; k < zone.ZoneHoleCount; ++k) {
    state.Bumpers[state.BumperCount++] =
        MakeRoundObject(float(zone.HoleCentre[k].x), float(zone.HoleCentre[k].y), float(zone.HoleRadius[k]));
  }
  for (int k = 0; k < zone.ZoneBumperCount; ++k) {
    state.Bumpers[state.BumperCount++] = MakeRoundObject(
        float(zone.BumperCentre[k].x), float(zone.BumperCentre[k].y), float(zone.BumperRadius[k]));
  }
  state.LineColor = zone.LineColor;
  state.TeamColor[0] = zone.TeamColor[0];
  state.TeamColor[1] = zone.TeamColor[1];
  state.BackImage.Assign(*zone.Background);
  state.BallImages.Clear();
  state.BallImages.Add(*zone.BallPicture[0], zone.BallMask.get());
  state.BallImages.Add(*zone.BallPicture[1], zone.BallMask.get());
  state.InHoleImages.Clear();
  state.InHoleImages.Add(*zone.InHolePicture[0]);
  state.InHoleImages.Add(*zone.InHolePicture[1]);
}
