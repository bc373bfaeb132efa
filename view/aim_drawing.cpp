// The selection mark on the chosen ball, and the aim line: single dots 3 pixels apart along the
// drag's major axis, from the mouse point (or 50 steps before the ball) through the ball's centre and on,
// reflected at the walls beyond it. It is drawn pixel by pixel on the display picture, each pixel's colour
// saved first, so that erasing in reverse order gives every pixel back its colour, also where the line
// crosses itself, the mark or a ball. A mouse move costs at most 310 restores and 310 paints and allocates
// nothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "view/view.h"

namespace {

constexpr float kAimStep = 3.0f;           // pixels along the major axis from one dot to the next
constexpr float kLeadSteps = 50.0f;        // dots shown before the ball's centre, at most
constexpr float kLineLengthFactor = 7.0f;  // the line's dots per step of the drag
constexpr int32_t kMaxAimDots = 310;
static_assert(kMaxAimDots <= kAimLineCapacity);

// Truncation toward zero. A mouse far off the table puts points far off the picture; those beyond
// the int range saturate, which keeps them off the picture and the conversion defined.
int32_t Trunc(float v) {
  constexpr float kIntRange = 2147483648.0f;  // 2^31
  if (v >= kIntRange) return std::numeric_limits<int32_t>::max();
  if (v <= -kIntRange) return std::numeric_limits<int32_t>::min();
  return int32_t(v);
}

// While a button is held the mouse may leave the table, so dots can lie off the picture: they
// count towards the line's length but no pixel is read or written for them.
bool OnPicture(const platform::Picture& p, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < p.Width() && y < p.Height();
}

}  // namespace

float AimSteps(float drag) { return drag / kAimStep; }

void DrawDottedLine(platform::Picture& pic, const FloatRect& w, FloatPoint press, FloatPoint aim,
                    platform::Color color, TAimLineSave& save) {
  // Every caller has erased the previous line already, or there was none.
  save.Count = 0;
  const float dx = press.x - aim.x;
  const float dy = press.y - aim.y;
  const float m = std::max(std::fabs(dx), std::fabs(dy));  // the drag along its major axis
  if (m == 0) return;

  // Every operation is rounded to single precision on its own: the dots land on these pixels.
  float sx = dx / m * kAimStep;  // from the mouse point towards the ball
  float sy = dy / m * kAimStep;
  const float t = AimSteps(m);  // steps from the mouse point to the ball's centre
  const float skip = t > kLeadSteps ? t - kLeadSteps : 0.0f;
  const float limit = std::min(kLineLengthFactor * t, float(kMaxAimDots));

  float qx = aim.x;
  float qy = aim.y;
  for (int32_t i = 1; float(save.Count) < limit; ++i) {
    if (float(i) > skip) {
      const int32_t px = Trunc(qx);
      const int32_t py = Trunc(qy);
      const bool on = OnPicture(pic, px, py);
      save.X[save.Count] = px;
      save.Y[save.Count] = py;
      save.Color[save.Count] = on ? int32_t(pic.Pixel(px, py)) : 0;
      ++save.Count;
      if (on) pic.SetPixel(px, py, color);
      // Past the ball the line bounces; one component at most per step, x first, so at a corner
      // one dot may lie a step beyond a wall.
      if (float(i) > t) {
        const float nx = qx + sx;
        const float ny = qy + sy;
        if (nx > w.right || nx < w.left) {
          sx = -sx;
        } else if (ny > w.bottom || ny < w.top) {
          sy = -sy;
        }
      }
    }
    qx = qx + sx;
    qy = qy + sy;
  }
}

void EraseDottedLine(platform::Picture& pic, TAimLineSave& save) {
  while (save.Count > 0) {
    --save.Count;
    const int32_t x = save.X[save.Count];
    const int32_t y = save.Y[save.Count];
    if (OnPicture(pic, x, y)) pic.SetPixel(x, y, platform::Color(save.Color[save.Count]));
  }
}

void TView::DrawAimLine(const Table& table, const TAim& aim, const TZoneColors& colors) {
  DrawDottedLine(AreaImage, table.Walls, aim.PressPoint, aim.AimPoint, colors.LineColor, AimLineSave);
}

void TView::EraseAimLine() { EraseDottedLine(AreaImage, AimLineSave); }

namespace {

constexpr float kMarkHalf = 5.0f;  // the selection mark's box reaches this far from the ball's centre

IntRect MarkBox(const Ball& b) {
  return {int32_t(b.X - kMarkHalf), int32_t(b.Y - kMarkHalf), int32_t(b.X + kMarkHalf),
          int32_t(b.Y + kMarkHalf)};
}

}  // namespace

void TView::DrawSelectionMark(const Table& table, const TAim& aim, const TZoneColors& colors) {
  const IntRect r = MarkBox(table.Balls[aim.SelectedBall]);
  AreaImage.Ellipse(r.left, r.top, r.right, r.bottom, colors.LineColor);
}

// Copies the mark's box back from the clean background and draws the ball again over the hole this
// leaves.
void TView::EraseSelectionMark(const Table& table, const TAim& aim) {
  const Ball& b = table.Balls[aim.SelectedBall];
  const IntRect r = MarkBox(b);  // from the ball's current centre
  AreaImage.CopyRect(BackImage, r.left, r.top, r.right, r.bottom);
  DrawBall(b);
}
