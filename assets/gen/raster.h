// Float colour pictures that the generator paints pixel by pixel, and the small colour maths
// shared by every painter. Pixel (x, y) covers [x, x+1) x [y, y+1); its sample point is its centre.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace gen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// Colours are written as 0..255 components and kept as 0..1 floats.
constexpr Rgb Rgb8(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f}; }

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
inline float Smooth(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.f - 2.f * t);
}

// Screen blend: lightens without ever passing white.
inline Rgb Screen(Rgb a, Rgb b) {
  return {1.f - (1.f - a.r) * (1.f - b.r), 1.f - (1.f - a.g) * (1.f - b.g), 1.f - (1.f - a.b) * (1.f - b.b)};
}

// The unit vector towards the light that shines on every table, ball and badge: from the upper
// left, fairly high.
struct Vec3 {
  float x = 0, y = 0, z = 0;
};
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Normalized(Vec3 v) {
  const float len = std::sqrt(Dot(v, v));
  return {v.x / len, v.y / len, v.z / len};
}
Vec3 LightDir();
// Blinn half vector between the light and a viewer looking straight down.
Vec3 HalfDir();

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgb fill = {}) : w_(width), h_(height), px_(size_t(width) * height, fill) {}

  int Width() const { return w_; }
  int Height() const { return h_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgb& At(int x, int y) { return px_[size_t(y) * w_ + x]; }
  const Rgb& At(int x, int y) const { return px_[size_t(y) * w_ + x]; }
  // Edge pixels repeat beyond the border.
  const Rgb& Clamped(int x, int y) const { return At(std::clamp(x, 0, w_ - 1), std::clamp(y, 0, h_ - 1)); }
  void Blend(int x, int y, Rgb c, float alpha) {
    if (Inside(x, y)) At(x, y) = Mix(At(x, y), c, Clamp01(alpha));
  }
  void Multiply(int x, int y, float k) {
    if (Inside(x, y)) At(x, y) = At(x, y) * k;
  }

  QImage ToImage() const;  // opaque RGB32
  static Canvas FromImage(const QImage& image);
  // Copies src onto this canvas with its top-left corner at (x, y).
  void Paste(const Canvas& src, int x, int y);
  Canvas Crop(int x, int y, int width, int height) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Rgb> px_;
};

// A one-channel float map of the same shape: heights, masks, shadow amounts.
class FloatMap {
 public:
  FloatMap(int width, int height, float fill = 0) : w_(width), h_(height), v_(size_t(width) * height, fill) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  float& At(int x, int y) { return v_[size_t(y) * w_ + x]; }
  float At(int x, int y) const { return v_[size_t(y) * w_ + x]; }
  float Clamped(int x, int y) const { return At(std::clamp(x, 0, w_ - 1), std::clamp(y, 0, h_ - 1)); }
  // Box blur of the given radius, run three times: close to a Gaussian.
  void Blur(int radius);

 private:
  int w_, h_;
  std::vector<float> v_;
};

}  // namespace gen
