#include "opponent/obstacles.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "opponent/geometry.h"

namespace {

// Corridors are judged with a margin of a pixel, far above the rounding of the path tests and of
// the corridor's own sums, as long as every coordinate and clearance stays within kIndexedRange.
constexpr float kMargin = 1.0f;
constexpr float kIndexedRange = 1.0e4f;
// Neighbours of a ball: objects whose reach comes within this of its centre.
constexpr float kNeighbourSlack = 70.0f;

bool InRange(float v) { return std::isfinite(v) && std::fabs(v) <= kIndexedRange; }

// Sorts the obstacles by `key`.
void Order(const TObstacles& o, const float* key, TObstacleOrder& order) {
  for (int i = 0; i < o.Count; ++i) order.Index[i] = uint8_t(i);
  std::sort(order.Index, order.Index + o.Count,
            [key](uint8_t a, uint8_t b) { return key[a] < key[b] || (key[a] == key[b] && a < b); });
  for (int j = 0; j < o.Count; ++j) {
    order.Position[order.Index[j]] = uint8_t(j);
    order.Key[j] = key[order.Index[j]];
    order.X[j] = o.X[order.Index[j]];
    order.Y[j] = o.Y[order.Index[j]];
    order.Reach[j] = o.Reach[order.Index[j]];
  }
}

// The first position in the order whose key is not below `key`.
int LowerBound(const TObstacleOrder& order, int count, float key) {
  int lo = 0, hi = count;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (order.Key[mid] < key) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The first position in the order whose key is above `key`.
int UpperBound(const TObstacleOrder& order, int count, float key) {
  return int(std::upper_bound(order.Key, order.Key + count, key) - order.Key);
}

// A corridor's axis from (Ax, Ay) along (Sx, Sy), as every object is measured against it.
struct TAxis {
  float Ax, Ay, Sx, Sy;
  float Inv;     // 1 / (Sx^2 + Sy^2), or 0 for an axis of no length
  float Spread;  // how far the paths may end from the axis's end
  // The depth of a point inside the clipping wall line, Cx x + Cy y + C0: exactly DepthInside's
  // sum; without a clipping wall every point lies infinitely deep.
  float Cx, Cy, C0;
};

TAxis MakeAxis(const FloatRect& walls, FloatPoint from, FloatPoint to, float spread, int clipWall) {
  TAxis a{from.x, from.y, to.x - from.x, to.y - from.y, 0, spread, 0, 0, INFINITY};
  const float ss = a.Sx * a.Sx + a.Sy * a.Sy;
  a.Inv = ss > 0 ? 1 / ss : 0.0f;
  switch (clipWall) {
    case kWallLeft:
      a.Cx = 1, a.C0 = -walls.left;
      break;
    case kWallRight:
      a.Cx = -1, a.C0 = walls.right;
      break;
    case kWallTop:
      a.Cy = 1, a.C0 = -walls.top;
      break;
    case kWallBottom:
      a.Cy = -1, a.C0 = walls.bottom;
      break;
    default:
      break;
  }
  return a;
}

// a where `pick` is 1, b where it is 0, chosen on the bits: the compiler keeps a conditional on
// floats as a branch, which would stop it running Judge's loop on several objects at once.
float Pick(uint32_t pick, float a, float b) {
  const uint32_t mask = 0u - pick;
  return std::bit_cast<float>((std::bit_cast<uint32_t>(a) & mask) | (std::bit_cast<uint32_t>(b) & ~mask));
}

constexpr uint32_t kNearSome = 1;  // near some path of the corridor
constexpr uint32_t kNearAll = 2;   // near every path

// Judges n objects against the corridor: kNearSome, kNearSome | kNearAll, or 0 for each. Every path
// passes, at each fraction f of its length, within f * Spread of the axis point at that fraction. So
// an object whose reach stays farther than Spread (and the margin) from the axis is near none of
// them, and one that reaches the axis point at fraction f by more than f * Spread (and the margin) is
// near all of them, provided (with a clipping wall) that this point lies on the table's side by more
// than f * Spread on every path.
// The loop has no branch, so that it runs on several objects at once: eight with AVX2, four
// without. On x86-64 it is built for both, and the one the processor can run is chosen when the game
// starts; both give the same verdicts, float for float.
#if defined(__x86_64__)
#define TARNWICK_JUDGE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TARNWICK_JUDGE_CLONES
#endif
TARNWICK_JUDGE_CLONES void Judge(const TAxis& a, const float* x, const float* y, const float* reach, int n,
                                 uint32_t* verdict) {
  for (int j = 0; j < n; ++j) {
    const float wx = x[j] - a.Ax, wy = y[j] - a.Ay;
    float f = (wx * a.Sx + wy * a.Sy) * a.Inv;
    f = Pick(f < 0, 0.0f, f);
    f = Pick(f > 1, 1.0f, f);
    const float dx = wx - f * a.Sx, dy = wy - f * a.Sy;
    const float e2 = dx * dx + dy * dy;
    const float far = reach[j] + a.Spread + kMargin;
    const float inner = reach[j] - kMargin - f * a.Spread;
    const float depth = (a.Ax + f * a.Sx) * a.Cx + (a.Ay + f * a.Sy) * a.Cy + a.C0;
    const uint32_t all =
        uint32_t(inner > 0) & uint32_t(e2 < inner * inner) & uint32_t(depth > f * a.Spread + kMargin);
    verdict[j] = uint32_t(e2 < far * far) * kNearSome | all * kNearAll;
  }
}

}  // namespace

TObstacles GatherObstacles(const Table& t, const TPlannerSettings& settings) {
  TObstacles o;
  bool inRange =
      InRange(t.Walls.left) && InRange(t.Walls.right) && InRange(t.Walls.top) && InRange(t.Walls.bottom);
  auto add = [&](float x, float y, float limit2) {
    const int i = o.Count++;
    o.X[i] = x;
    o.Y[i] = y;
    o.Limit2[i] = limit2;
    o.Reach[i] = limit2 > 0 ? std::sqrt(limit2) : 0.0f;
    o.All.Add(i);
    inRange = inRange && InRange(x) && InRange(y) && std::isfinite(limit2) &&
              limit2 <= kIndexedRange * kIndexedRange;
  };
  for (int k = 0; k < t.HoleCount; ++k)
    add(t.Holes[k].X, t.Holes[k].Y, t.Holes[k].Radius2 + kHoleClearanceExtra);
  o.FirstBumper = o.Count;
  for (int k = 0; k < t.BumperCount; ++k) add(t.Bumpers[k].X, t.Bumpers[k].Y, t.Bumpers[k].Reach2);
  o.FirstBall = o.Count;
  const float clearance = float(settings.BallClearance2);
  for (int k = 0; k < t.BallCount; ++k) add(t.Balls[k].X, t.Balls[k].Y, clearance);
  o.Indexed = inRange;
  for (int i = 0; i < o.Count; ++i) o.MaxReach = std::fmax(o.MaxReach, o.Reach[i]);
  if (!o.Indexed) return o;
  Order(o, o.X, o.ByX);
  Order(o, o.Y, o.ByY);
  // Neighbours lie within the band of x around the ball that the widest reach spans.
  const float band = o.MaxReach + kNeighbourSlack;
  for (int b = 0; b < t.BallCount; ++b) {
    const int self = o.Ball(b);
    const float x = o.X[self], y = o.Y[self];
    // The nearest (by the gap between the ball's centre and the object's reach) are kept: they are
    // the likeliest to block a path that sets out from the ball.
    struct TNear {
      float Gap;
      uint8_t Index;
    };
    TNear close[kMaxObstacles];
    int count = 0;
    for (int j = LowerBound(o.ByX, o.Count, x - band); j < o.Count && o.ByX.Key[j] <= x + band; ++j) {
      const int i = o.ByX.Index[j];
      const float dx = o.X[i] - x, dy = o.Y[i] - y;
      const float d2 = dx * dx + dy * dy;
      const float reach = o.Reach[i] + kNeighbourSlack;
      if (i != self && d2 < reach * reach) close[count++] = {std::sqrt(d2) - o.Reach[i], uint8_t(i)};
    }
    std::sort(close, close + count, [](const TNear& a, const TNear& b) {
      return a.Gap < b.Gap || (a.Gap == b.Gap && a.Index < b.Index);
    });
    count = std::min(count, TObstacles::kMaxNeighbours);
    for (int n = 0; n < count; ++n) {
      const int i = close[n].Index;
      o.Neighbours[b][n] = uint8_t(i);
      o.NeighbourX[b][n] = o.X[i];
      o.NeighbourY[b][n] = o.Y[i];
      o.NeighbourReach[b][n] = o.Reach[i];
    }
    o.NeighbourCount[b] = uint8_t(count);
  }
  return o;
}

TCorridor BuildCorridor(const TObstacles& o, const FloatRect& walls, FloatPoint from, FloatPoint to,
                        float spread, int clipWall, const TObstacleSet& exempt, int fromBall) {
  TCorridor c;
  if (!o.Indexed) {
    for (int k = 0; k < int(std::size(c.Near.Words)); ++k)
      c.Near.Words[k] = o.All.Words[k] & ~exempt.Words[k];
    return c;
  }
  // Every path from `from` to a point q within `spread` of `to` passes, at each fraction f of its
  // length, within f * spread of the same fraction of the axis from-to (Judge).
  const TAxis axis = MakeAxis(walls, from, to, spread, clipWall);
  // The objects close around the ball the paths set out from come first: on a crowded table one of
  // them is often near every path.
  uint32_t verdict[kMaxObstacles];
  if (fromBall != kNone) {
    const int count = o.NeighbourCount[fromBall];
    Judge(axis, o.NeighbourX[fromBall], o.NeighbourY[fromBall], o.NeighbourReach[fromBall], count, verdict);
    uint32_t any = 0;
    for (int n = 0; n < count; ++n) any |= verdict[n];
    for (int n = 0; n < count && (any & kNearAll); ++n) {
      if ((verdict[n] & kNearAll) && !exempt.Has(o.Neighbours[fromBall][n])) {
        c.Blocked = true;
        return c;
      }
    }
  }
  // Only objects whose coordinate across the corridor's narrower extent lies within the reach of
  // that extent can be near; in the order by that coordinate they form one run.
  const bool alongY = std::fabs(axis.Sx) > std::fabs(axis.Sy);
  const TObstacleOrder& order = alongY ? o.ByY : o.ByX;
  const float lowEnd = alongY ? std::fmin(from.y, to.y) : std::fmin(from.x, to.x);
  const float highEnd = alongY ? std::fmax(from.y, to.y) : std::fmax(from.x, to.x);
  const float widest = o.MaxReach + spread + kMargin;
  const int first = LowerBound(order, o.Count, lowEnd - widest);
  const int last = UpperBound(order, o.Count, highEnd + widest);
  // Every object of the run is judged, the exempt ones then count for nothing.
  Judge(axis, order.X + first, order.Y + first, order.Reach + first, last - first, verdict);
  for (int w = 0; w < int(std::size(exempt.Words)); ++w) {
    for (uint64_t bits = exempt.Words[w]; bits != 0; bits &= bits - 1) {
      const int j = order.Position[64 * w + std::countr_zero(bits)];
      if (j >= first && j < last) verdict[j - first] = 0;
    }
  }
  uint32_t any = 0;
  for (int j = 0; j < last - first; ++j) any |= verdict[j];
  if (any & kNearAll) {
    c.Blocked = true;
    return c;
  }
  for (int j = 0; j < last - first; ++j) {
    const int i = order.Index[first + j];
    c.Near.Words[i >> 6] |= uint64_t(verdict[j] & kNearSome) << (i & 63);
  }
  return c;
}
