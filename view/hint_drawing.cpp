// The hint on the display picture: the way of each ball of the plan, from the struck ball to the pot
// ball, a ring around the struck ball, the struck ball's outline where it meets the next one, and a
// ring around the hole. Every shape is drawn twice, a wide dark edge under a narrow light core, all
// edges before all cores so that the cores run on unbroken where shapes meet. What the hint covers
// is kept, and taking it off gives back exactly the pixels it painted.
#include <algorithm>
#include <cmath>

#include "view/view.h"

namespace {

// Half-widths in table pixels: the core is 3 pixels wide, with 2 pixels of edge on each side, so that
// the light core stands apart also on the pale cloths (marble, ice, sandstone).
constexpr float kCoreHalf = 1.5f;
constexpr float kEdgeHalf = 3.5f;
constexpr float kBallRing = 25.0f;  // around the struck ball's centre, clear of its sprite
constexpr float kHoleRingGap = 6.0f;
constexpr float kBallRadius = 20.0f;

struct Shape {
  bool Ring = false;
  FloatPoint A, B;  // a segment's ends, or a ring's centre (A)
  float Radius = 0;
};

float Hypot(float x, float y) { return std::sqrt(x * x + y * y); }

// How far the pixel centre p lies from the shape's line.
float Distance(const Shape& s, FloatPoint p) {
  if (s.Ring) return std::fabs(Hypot(p.x - s.A.x, p.y - s.A.y) - s.Radius);
  const float sx = s.B.x - s.A.x, sy = s.B.y - s.A.y;
  const float ss = sx * sx + sy * sy;
  const float t = ss > 0 ? std::clamp(((p.x - s.A.x) * sx + (p.y - s.A.y) * sy) / ss, 0.0f, 1.0f) : 0.0f;
  return Hypot(p.x - s.A.x - t * sx, p.y - s.A.y - t * sy);
}

// The point `by` along the way from a to b, or a when they meet.
FloatPoint Along(FloatPoint a, FloatPoint b, float by) {
  const float d = Hypot(b.x - a.x, b.y - a.y);
  if (d <= by) return a;
  return {a.x + (b.x - a.x) * by / d, a.y + (b.y - a.y) * by / d};
}

// The hint's shapes: each way starts at its ball's rim, so that the ball itself stays in sight.
int HintShapes(const THint& h, Shape (&shapes)[3 * kStepChainCapacity + 2]) {
  int n = 0;
  for (int k = 0; k < h.PathCount; ++k) {
    const THintPath& p = h.Paths[k];
    const FloatPoint first = p.Banked ? p.Bank : p.To;
    const FloatPoint start = Along(p.From, first, kBallRadius);
    if (p.Banked) {
      shapes[n++] = {false, start, p.Bank, 0};
      shapes[n++] = {false, p.Bank, p.To, 0};
    } else {
      shapes[n++] = {false, start, p.To, 0};
    }
    // Where a ball meets the next one, its outline at the contact.
    if (k + 1 < h.PathCount) shapes[n++] = {true, p.To, {}, kBallRadius};
  }
  if (h.PathCount > 0) shapes[n++] = {true, h.Paths[0].From, {}, kBallRing};
  shapes[n++] = {true, h.HoleCentre, {}, h.HoleRadius + kHoleRingGap};
  return n;
}

IntRect Bounds(const Shape& s, float reach) {
  const float r = reach + (s.Ring ? s.Radius : 0);
  const FloatPoint b = s.Ring ? s.A : s.B;
  return {int32_t(std::floor(std::min(s.A.x, b.x) - r)), int32_t(std::floor(std::min(s.A.y, b.y) - r)),
          int32_t(std::ceil(std::max(s.A.x, b.x) + r)) + 1, int32_t(std::ceil(std::max(s.A.y, b.y) + r)) + 1};
}

}  // namespace

void TView::DrawHint(const Table&, const THint& hint, const TZoneColors&) {
  THintSave& save = HintSave;
  platform::Picture& pic = AreaImage;
  const int w = pic.Width(), h = pic.Height();
  save.Under.Assign(pic);
  save.Painted.assign(size_t(w) * size_t(h), 0);
  save.Box = {w, h, 0, 0};
  Shape shapes[3 * kStepChainCapacity + 2];
  const int n = HintShapes(hint, shapes);
  for (const auto& [half, colour] : {std::pair{kEdgeHalf, kHintEdge}, std::pair{kCoreHalf, kHintCore}}) {
    for (int i = 0; i < n; ++i) {
      const IntRect b = Bounds(shapes[i], half);
      const int left = std::max(b.left, 0), top = std::max(b.top, 0);
      const int right = std::min(b.right, w), bottom = std::min(b.bottom, h);
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
          if (Distance(shapes[i], {float(x) + 0.5f, float(y) + 0.5f}) > half) continue;
          pic.SetPixel(x, y, colour);
          save.Painted[size_t(y) * size_t(w) + size_t(x)] = 1;
          save.Box = {std::min(save.Box.left, x), std::min(save.Box.top, y), std::max(save.Box.right, x + 1),
                      std::max(save.Box.bottom, y + 1)};
        }
      }
    }
  }
}

void TView::EraseHint() {
  THintSave& save = HintSave;
  platform::Picture& pic = AreaImage;
  const IntRect& b = save.Box;
  if (save.Painted.size() != size_t(pic.Width()) * size_t(pic.Height())) return;
  for (int y = b.top; y < b.bottom; ++y) {
    for (int x = b.left; x < b.right; ++x) {
      uint8_t& painted = save.Painted[size_t(y) * size_t(pic.Width()) + size_t(x)];
      if (painted) pic.SetPixel(x, y, save.Under.Pixel(x, y));
      painted = 0;
    }
  }
  save.Box = {};
}
