// The plain records the whole game shares: points, balls, holes and bumpers, zones, counters and
// planned shot steps. They are values with fixed fields; the operations on them live with the
// subsystem that owns their meaning (table/, physics/, match/, opponent/).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/color.h"
#include "platform/picture.h"

// A side of the table: 0 or 1. Per-side arrays are indexed by it.
using Team = int32_t;

// A point or grid cell in table pixels.
struct HPos {
  int32_t x = 0;
  int32_t y = 0;

  constexpr HPos() = default;
  constexpr HPos(int32_t px, int32_t py) : x(px), y(py) {}
  bool operator==(const HPos& o) const { return x == o.x && y == o.y; }
  HPos operator+(int32_t d) const { return HPos(x + d, y + d); }
};

struct FloatPoint {
  float x = 0;
  float y = 0;
};

// Integer rectangle, right and bottom edges exclusive.
struct IntRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const IntRect&) const = default;
};

struct FloatRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// One playing piece. Velocities are in pixels per substep.
struct Ball {
  int32_t Team = 0;  // also the index of its picture in the image lists
  float Mass = 0;
  float Radius = 0;
  float X = 0;
  float Y = 0;
  float VX = 0;
  float VY = 0;
  float Speed = 0;
  float Decel = 0;
};

// A hole or a bumper; which one depends on the array that holds it. Every derived field is
// computed once by MakeRoundObject and never edited.
struct RoundObject {
  float X = 0;
  float Y = 0;
  float Radius = 0;
  float RimX[9] = {};  // entry 0 the centre, 1 to 8 target points on the rim
  float RimY[9] = {};
  FloatRect Box;
  IntRect SpriteRect;
  FloatRect ReachBox;
  float CaptureRadius = 0;
  float CaptureRadius2 = 0;
  float Radius2 = 0;
  float Reach = 0;
  float Reach2 = 0;
};

constexpr int kZoneMaxHoles = 8;
constexpr int kZoneMaxBumpers = 8;
constexpr int kZoneMaxBallsPerTeam = 50;

// Everything a zone fixes for its three levels. Background none means the zone is not loaded.
struct ZoneDef {
  std::unique_ptr<platform::Picture> Background;
  std::unique_ptr<platform::Picture> BallPicture[2];
  std::unique_ptr<platform::Picture> InHolePicture[2];
  std::unique_ptr<platform::Picture> BallMask;
  platform::Color TeamColor[2] = {};
  platform::Color LineColor = 0;
  HPos HoleCentre[8];
  int32_t HoleRadius[8] = {};
  int32_t ZoneHoleCount = 0;
  HPos BumperCentre[8];
  int32_t BumperRadius[8] = {};
  int32_t ZoneBumperCount = 0;
  int32_t BallsPerTeam[3] = {};
};

// Per-side counters of a level, for the result screen.
struct TMatchStats {
  int32_t Strikes[2] = {};
  int32_t Misses[2] = {};
  int32_t Goals[2] = {};
  int32_t OwnGoals[2] = {};
  int32_t Doubles[2] = {};
  int32_t Triples[2] = {};
};

// One step of a planned computer shot.
struct ShotStep {
  Ball* Mover = nullptr;
  float DirX = 0;
  float DirY = 0;
  float StrikeX = 0;
  float StrikeY = 0;
  float HeadX = 0;
  float HeadY = 0;
  float Length = 0;
  float Need = 0;
  bool Bank = false;
};

// Result screen outcomes.
enum Outcome : int32_t { kWon = 0, kZoneComplete = 1, kLastLevelWon = 2, kLost = 3, kDraw = 4 };
