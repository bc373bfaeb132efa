// The planner's view of what can block a path: every hole, bumper and ball with the squared
// clearance PathClear gives it, gathered once per plan (nothing moves while the computer plans),
// and corridors: the objects that can come near any path from one point to the neighbourhood of
// another, found once and then reused for the many paths that run inside the same corridor.
//
// A corridor is judged in float with a margin of a pixel on every bound, far above the rounding of
// the path test, so it never leaves out an object the path test would find near and never calls
// blocked a path the path test would find clear; the path test itself (SegmentNear, exactly as
// PathClear runs it) still decides every path that the corridor leaves open.
#pragma once

#include <bit>
#include <cstdint>
#include <iterator>

#include "opponent/geometry.h"
#include "state/planner_memory.h"
#include "state/table.h"

constexpr int kMaxObstacles = 2 * kMaxRoundObjects + kMaxBalls;  // holes, then bumpers, then balls

// A set of obstacles by index.
struct TObstacleSet {
  uint64_t Words[(kMaxObstacles + 63) / 64] = {};

  void Add(int i) { Words[i >> 6] |= uint64_t(1) << (i & 63); }
  void Remove(int i) { Words[i >> 6] &= ~(uint64_t(1) << (i & 63)); }
  bool Has(int i) const { return Words[i >> 6] >> (i & 63) & 1; }
};

// Obstacles in order of one coordinate (Key), for corridors that run across that coordinate's
// axis: those lie within a short run of the order.
struct TObstacleOrder {
  float Key[kMaxObstacles];
  float X[kMaxObstacles];
  float Y[kMaxObstacles];
  float Reach[kMaxObstacles];
  uint8_t Index[kMaxObstacles];
  uint8_t Position[kMaxObstacles];  // by index: where the object stands in the order
};

struct TObstacles {
  int Count = 0;
  int FirstBumper = 0;
  int FirstBall = 0;
  float X[kMaxObstacles];
  float Y[kMaxObstacles];
  float Limit2[kMaxObstacles];  // exactly the squared clearance PathClear compares with
  float Reach[kMaxObstacles];   // its square root
  TObstacleSet All;
  float MaxReach = 0;
  // For each ball, by slot, the objects close around it: on a crowded table one of them usually
  // blocks every path that sets out from the ball, so a corridor tries them first.
  static constexpr int kMaxNeighbours = 15;
  uint8_t NeighbourCount[kMaxBalls];
  uint8_t Neighbours[kMaxBalls][kMaxNeighbours];
  float NeighbourX[kMaxBalls][kMaxNeighbours];  // their centres and reaches, in the same order
  float NeighbourY[kMaxBalls][kMaxNeighbours];
  float NeighbourReach[kMaxBalls][kMaxNeighbours];
  TObstacleOrder ByX, ByY;
  // False when some coordinate or clearance is too large for the margins corridors keep (a zone
  // file can hold any radius): every corridor then holds every object and proves nothing blocked.
  bool Indexed = false;

  int Hole(int k) const { return k; }
  int Bumper(int k) const { return FirstBumper + k; }
  int Ball(int k) const { return FirstBall + k; }
};

TObstacles GatherObstacles(const Table& table, const TPlannerSettings& settings);

// The objects that can come near a path from `from` to any point within `spread` of `to`, apart from
// the exempt ones. With a clipping wall, only the part of such a path on the table's side of that
// wall line counts (the legs of a one-wall path lie on mirrored lines and end on the wall line).
// Blocked: one of them is near every such path, so none can be clear; Near is then left incomplete.
struct TCorridor {
  TObstacleSet Near;
  bool Blocked = false;
};

constexpr int kNoClip = -1;

// `fromBall`: the ball whose centre `from` is, whose neighbours are tried first, or kNone.
TCorridor BuildCorridor(const TObstacles& obstacles, const FloatRect& walls, FloatPoint from, FloatPoint to,
                        float spread, int clipWall, const TObstacleSet& exempt, int fromBall = kNone);

// Exactly PathClear's answer for a path from a to b, given a set that holds every object that can
// come near it and none that the path is allowed to pass.
inline bool ClearOf(const TObstacles& o, const TObstacleSet& near, FloatPoint a, FloatPoint b) {
  for (int w = 0; w < int(std::size(near.Words)); ++w) {
    for (uint64_t bits = near.Words[w]; bits != 0; bits &= bits - 1) {
      const int i = 64 * w + std::countr_zero(bits);
      if (SegmentNear(a, b, {o.X[i], o.Y[i]}, o.Limit2[i])) return false;
    }
  }
  return true;
}

// Distance from (x, y) to the wall line, positive on the table's side.
inline float DepthInside(const FloatRect& w, int wall, float x, float y) {
  switch (wall) {
    case kWallLeft:
      return x - w.left;
    case kWallRight:
      return w.right - x;
    case kWallTop:
      return y - w.top;
    default:
      return w.bottom - y;
  }
}

// Whether p lies strictly on the table's side of the wall line; whether it lies on the line.
inline bool Inside(const FloatRect& w, int wall, FloatPoint p) { return DepthInside(w, wall, p.x, p.y) > 0; }
inline bool OnLine(const FloatRect& w, int wall, FloatPoint p) { return DepthInside(w, wall, p.x, p.y) == 0; }

// Mirror image of a point across a wall line.
inline FloatPoint Mirror(const FloatRect& w, int wall, FloatPoint p) {
  switch (wall) {
    case kWallLeft:
      return {2 * w.left - p.x, p.y};
    case kWallRight:
      return {2 * w.right - p.x, p.y};
    case kWallTop:
      return {p.x, 2 * w.top - p.y};
    default:
      return {p.x, 2 * w.bottom - p.y};
  }
}
