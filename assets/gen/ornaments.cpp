// Decoration painters.
#include "ornaments.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "noise.h"

namespace gen {

Canvas QuiltedLeather(int w, int h, Rgb colour, float cell, uint32_t seed) {
  Canvas c(w, h);
  FloatMap height(w, h);
  constexpr float kPi = 3.14159265f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // u and v run along the two diagonals, so the seams make a diamond grid with `cell` pixels
      // between them.
      const float u = (x + y) / cell, v = (x - y) / cell + 1000.f;
      const float fu = u - std::floor(u), fv = v - std::floor(v);
      // Each diamond puffs up between the seams; a button pulls the corners down.
      const float puff = std::pow(std::sin(kPi * fu) * std::sin(kPi * fv), 0.35f);
      height.At(x, y) = 5.f * puff + 0.4f * Fbm(x / 3.f, y / 3.f, seed, 2);
    }
  const Vec3 l = LightDir();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Central differences give the slope, and Clamped repeats the border pixel at the edges.
      const float gx = (height.Clamped(x + 1, y) - height.Clamped(x - 1, y)) * 0.5f;
      const float gy = (height.Clamped(x, y + 1) - height.Clamped(x, y - 1)) * 0.5f;
      const Vec3 n = Normalized({-gx, -gy, 1.f});
      // Dividing by l.z makes flat leather full brightness: with n = (0,0,1) and grain 1, the
      // pixel is colour * (0.3 + 0.7) = colour.
      const float diff = std::max(0.f, Dot(n, l)) / l.z;
      const float grain =
          1.f + 0.08f * Fbm(x / 2.f, y / 2.f, seed + 1, 2) + 0.06f * Fbm(x / 40.f, y / 40.f, seed + 2, 3);
      Rgb px = colour * ((0.3f + 0.7f * diff) * grain);
      // A narrow highlight with exponent 30 adds a little white where a puff faces the half
      // vector.
      const float sheen = std::pow(std::max(0.f, Dot(n, HalfDir())), 30.f);
      px = px + Rgb{1, 1, 1} * (0.12f * sheen);
      c.At(x, y) = px;
    }
  return c;
}

void Vignette(Canvas& c, float strength) {
  const float cx = c.Width() * 0.5f, cy = c.Height() * 0.5f;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      // The offsets are scaled by the half size, so the squared distance is 0 at the centre, 1 at
      // the middle of each edge and 2 in the corners.
      const float dx = (x - cx) / cx, dy = (y - cy) / cy;
      c.At(x, y) = c.At(x, y) * (1.f - strength * Smooth(0.3f, 1.5f, dx * dx + dy * dy));
    }
}

void Rays(Canvas& c, float cx, float cy, int count, Rgb colour, float strength, float phase) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const float a = std::atan2(y - cy, x - cx);
      // The cosine of count times the angle makes `count` bright spokes around the centre; phase
      // turns them.
      const float ray = Smooth(0.4f, 0.9f, std::cos(a * count + phase));
      // Rays fade with distance, falling to about 37% at 260 pixels.
      const float fade = std::exp(-std::hypot(x - cx, y - cy) / 260.f);
      c.At(x, y) = Screen(c.At(x, y), colour * (strength * ray * fade));
    }
}

QImage ToPaintable(const Canvas& canvas) {
  // Converts the canvas image to premultiplied ARGB so QPainter can draw onto it.
  return canvas.ToImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void GoldFrame(QPainter& p, const QRectF& r, float radius, float width) {
  // save and restore leave the caller's pen, brush and hints as they were.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  QLinearGradient gold(r.topLeft(), r.bottomRight());
  gold.setColorAt(0.0, QColor(255, 236, 160));
  gold.setColorAt(0.35, QColor(212, 160, 60));
  gold.setColorAt(0.6, QColor(150, 100, 30));
  gold.setColorAt(1.0, QColor(230, 190, 100));
  // A dark outline 2 pixels wider goes underneath, so the gold stands out on any backdrop.
  p.setPen(QPen(QColor(20, 12, 4), width + 2));
  p.drawRoundedRect(r, radius, radius);
  p.setPen(QPen(QBrush(gold), width));
  p.drawRoundedRect(r, radius, radius);
  p.setPen(QPen(QColor(255, 245, 200, 150), 1));
  // A light line on the outer edge of the band and a dark one on its inner edge make the rim look
  // bevelled.
  p.drawRoundedRect(r.adjusted(-width / 2 + 0.5, -width / 2 + 0.5, width / 2 - 0.5, width / 2 - 0.5),
                    radius + width / 2, radius + width / 2);
  p.setPen(QPen(QColor(60, 36, 8, 200), 1));
  p.drawRoundedRect(r.adjusted(width / 2 - 0.5, width / 2 - 0.5, -width / 2 + 0.5, -width / 2 + 0.5),
                    std::max(0.f, radius - width / 2), std::max(0.f, radius - width / 2));
  p.restore();
}

void InsetPanel(QPainter& p, const QRectF& r, float radius, const QColor& fill) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  // A soft dark margin 2 pixels wide around the panel makes it look set in.
  p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.drawRoundedRect(r.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1.5, radius + 1.5);
  p.restore();
}

}  // namespace gen
