// The plain records the whole game shares: points, balls, holes and bumpers, zone layouts, counters
// and planned shot steps. They are values with fixed fields; the operations on them live with the
// subsystem that owns their meaning (table/, physics/, match/, opponent/).
#pragma once

#include <cstdint>

#include "platform/color.h"

// A side of the table: 0 or 1. Per-side arrays are indexed by it.
using Team = int32_t;

// The table picture's size in pixels.
constexpr int kTableWidth = 790;
constexpr int kTableHeight = 520;

constexpr int kZoneCount = 6;
constexpr int kLevelsPerZone = 3;
constexpr int kLevelCount = kZoneCount * kLevelsPerZone;

// The ball sprites and in-hole pictures are 40 x 40; a level button is 25 x 25.
constexpr int kSpriteSize = 40;
constexpr int kButtonSize = 25;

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

// Float rectangle: a round object's boxes, and the walls (the limits of ball centres: left, top,
// right, bottom).
struct FloatRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Ball centres stay one ball radius (20) from the table picture's edges.
constexpr FloatRect kTableWalls = {20.0f, 20.0f, float(kTableWidth) - 20.0f, float(kTableHeight) - 20.0f};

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

// Everything a zone fixes for its three levels, but its pictures (which the view keeps): colours,
// holes, bumpers and ball counts, and what its reader found out about the pictures.
struct ZoneDef {
  bool Loaded = false;  // read once; a damaged file keeps what was read before the damage
  int32_t BackgroundWidth = 0;
  int32_t BackgroundHeight = 0;
  bool BallPicturesComplete = false;  // all five 40 x 40 pictures are there
  platform::Color TeamColor[2] = {};
  platform::Color LineColor = 0;
  HPos HoleCentre[kZoneMaxHoles];
  int32_t HoleRadius[kZoneMaxHoles] = {};
  int32_t ZoneHoleCount = 0;
  HPos BumperCentre[kZoneMaxBumpers];
  int32_t BumperRadius[kZoneMaxBumpers] = {};
  int32_t ZoneBumperCount = 0;
  int32_t BallsPerTeam[kLevelsPerZone] = {};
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

// One step of a planned computer shot. Mover is a slot of Balls.
struct ShotStep {
  int32_t Mover = -1;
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
