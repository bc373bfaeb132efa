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

float Clamp01(float f) {
  f = f < 0 ? 0.0f : f;
  return f > 1 ? 1.0f : f;
}

// Sorts the obstacles by `key`.
void Order(const TObstacles& o, const float* key, TObstacleOrder& order) {
  for (int i = 0; i < o.Count; ++i) order.Index[i] = uint8_t(i);
  std::sort(order.Index, order.Index + o.Count,
            [key](uint8_t a, uint8_t b) { return key[a] < key[b] || (key[a] == key[b] && a < b); });
  for (int j = 0; j < o.Count; ++j) {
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

// Whether the object at (x, y) with `reach`, at squared distance e2 from the axis point at fraction
// f, is near every path of the corridor.
bool BlocksAll(const TWalls& walls, int clipWall, float ax, float ay, float sx, float sy, float spread,
               float reach, float f, float e2) {
  const float inner = reach - kMargin - f * spread;
  if (inner <= 0 || e2 >= inner * inner) return false;
  // With a clipping wall the point of contact must lie on the table's side, on every such path.
  return clipWall == kNoClip || DepthInside(walls, clipWall, ax + f * sx, ay + f * sy) > f * spread + kMargin;
}

}  // namespace

TObstacles GatherObstacles(const GameState& state) {
  const Table& t = state.Table;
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
  const float clearance = float(state.BallClearance2);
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
    // The nearest (by the gap between the ball's centre and the object's reach) come first: they
    // are the likeliest to block a path that sets out from the ball.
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
    for (int n = 0; n < count; ++n) o.Neighbours[b][n] = close[n].Index;
    o.NeighbourCount[b] = uint8_t(count);
  }
  return o;
}

TCorridor BuildCorridor(const TObstacles& o, const TWalls& walls, FloatPoint from, FloatPoint to,
                        float spread, int clipWall, const TObstacleSet& exempt, int fromBall) {
  TCorridor c;
  if (!o.Indexed) {
    for (int k = 0; k < int(std::size(c.Near.Words)); ++k)
      c.Near.Words[k] = o.All.Words[k] & ~exempt.Words[k];
    return c;
  }
  // Every path from `from` to a point q within `spread` of `to` passes, at each fraction f of its
  // length, within f * spread of the same fraction of the axis from-to. So an object farther than
  // reach + spread from the axis is never near such a path, and one that lies within reach of the
  // axis point at fraction f by more than f * spread is near all of them.
  const float ax = from.x, ay = from.y;
  const float sx = to.x - ax, sy = to.y - ay;
  const float ss = sx * sx + sy * sy;
  const float inv = ss > 0 ? 1 / ss : 0.0f;
  const float outer = spread + kMargin;
  // A first sift keeps every object whose reach comes within `outer` of the axis: those inside the
  // rectangle around the axis that holds that capsule. An axis of no length keeps them all.
  if (fromBall != kNone) {
    for (int n = 0; n < o.NeighbourCount[fromBall]; ++n) {
      const int i = o.Neighbours[fromBall][n];
      if (exempt.Words[i >> 6] >> (i & 63) & 1) continue;
      const float wx = o.X[i] - ax, wy = o.Y[i] - ay;
      const float f = Clamp01((wx * sx + wy * sy) * inv);
      const float dx = wx - f * sx, dy = wy - f * sy;
      if (BlocksAll(walls, clipWall, ax, ay, sx, sy, spread, o.Reach[i], f, dx * dx + dy * dy)) {
        c.Blocked = true;
        return c;
      }
    }
  }
  // Only objects whose coordinate across the corridor's narrower extent lies within the reach of
  // that extent can be near; in the order by that coordinate they form one run.
  const bool alongY = std::fabs(sx) > std::fabs(sy);
  const TObstacleOrder& order = alongY ? o.ByY : o.ByX;
  const float lowEnd = alongY ? std::fmin(ay, to.y) : std::fmin(ax, to.x);
  const float highEnd = alongY ? std::fmax(ay, to.y) : std::fmax(ax, to.x);
  const float widest = o.MaxReach + outer;
  const int first = LowerBound(order, o.Count, lowEnd - widest);
  const int last = UpperBound(order, o.Count, highEnd + widest);
  const float length = std::sqrt(ss);
  uint32_t sifted[kMaxObstacles];
  for (int j = first; j < last; ++j) {
    const float wx = order.X[j] - ax, wy = order.Y[j] - ay;
    const float far = order.Reach[j] + outer;
    const float across = wx * sy - wy * sx, along = wx * sx + wy * sy;
    const float reach = far * length;
    sifted[j] =
        uint32_t(across * across < far * far * ss) & uint32_t(along > -reach) & uint32_t(along < ss + reach);
  }
  if (!(ss > 0)) std::fill(sifted + first, sifted + last, 1u);
  // The rectangle's corners hold objects the capsule does not: measure each to the axis itself,
  // keeping the near ones and looking for one that blocks every path.
  for (int j = first; j < last; ++j) {
    const int i = order.Index[j];
    if (!sifted[j] || (exempt.Words[i >> 6] >> (i & 63) & 1)) continue;
    const float wx = order.X[j] - ax, wy = order.Y[j] - ay;
    const float f = Clamp01((wx * sx + wy * sy) * inv);
    const float dx = wx - f * sx, dy = wy - f * sy;
    const float e2 = dx * dx + dy * dy;
    const float far = order.Reach[j] + outer;
    if (e2 >= far * far) continue;
    c.Near.Add(i);
    if (BlocksAll(walls, clipWall, ax, ay, sx, sy, spread, order.Reach[j], f, e2)) {
      c.Blocked = true;
      return c;
    }
  }
  return c;
}
