// Conversions between float canvases and Qt images, and blurring of float maps.
#include "raster.h"

namespace gen {

// The vector (-0.5, -0.6, 0.75) normalises to about (-0.46, -0.55, 0.69); with y growing
// downwards, the negative x and y put the light at the upper left.
Vec3 LightDir() { return Normalized({-0.5f, -0.6f, 0.75f}); }
// Adding the viewer's straight-down direction (0, 0, 1) to the light before normalising gives the
// vector halfway between them, about (-0.27, -0.33, 0.90).
Vec3 HalfDir() {
  const Vec3 l = LightDir();
  return Normalized({l.x, l.y, l.z + 1.f});
}

namespace {
// Clamps before rounding, so out-of-range values saturate; for example 0.5 gives 127.5, which
// rounds to 128.
int To8(float v) { return int(std::lround(Clamp01(v) * 255.f)); }
}  // namespace

QImage Canvas::ToImage() const {
  QImage image(w_, h_, QImage::Format_RGB32);
  for (int y = 0; y < h_; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w_; ++x) {
      const Rgb& c = At(x, y);
      line[x] = qRgb(To8(c.r), To8(c.g), To8(c.b));
    }
  }
  return image;
}

Canvas Canvas::FromImage(const QImage& source) {
  // Converting first lets each scanline be read as QRgb words whatever the source format was.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  Canvas c(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) c.At(x, y) = Rgb8(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
  }
  return c;
}

// Source pixels that land outside this canvas are skipped, so negative or overhanging offsets are
// allowed.
void Canvas::Paste(const Canvas& src, int x0, int y0) {
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x)
      if (Inside(x0 + x, y0 + y)) At(x0 + x, y0 + y) = src.At(x, y);
}

// Areas outside the source repeat its edge pixels through Clamped rather than staying black.
Canvas Canvas::Crop(int x0, int y0, int width, int height) const {
  Canvas c(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) c.At(x, y) = Clamped(x0 + x, y0 + y);
  return c;
}

// Each of the three passes runs a horizontal, then a vertical running-sum box, so the cost does
// not depend on the radius; radius 2 averages 5 pixels, with norm 0.2.
void FloatMap::Blur(int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(v_.size());
  const float norm = 1.f / float(2 * radius + 1);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h_; ++y) {
      float sum = 0;
      // Seeds the window centred on x = 0; the clamped reads repeat the edge value.
      for (int k = -radius; k <= radius; ++k) sum += Clamped(k, y);
      for (int x = 0; x < w_; ++x) {
        tmp[size_t(y) * w_ + x] = sum * norm;
        // Slides the window by adding the pixel entering at x+r+1 and dropping the one leaving at
        // x-r.
        sum += Clamped(x + radius + 1, y) - Clamped(x - radius, y);
      }
    }
    for (int x = 0; x < w_; ++x) {
      // The vertical pass reads tmp and writes back into the map, so the next pass blurs the
      // result of this one.
      auto t = [&](int yy) { return tmp[size_t(std::clamp(yy, 0, h_ - 1)) * w_ + x]; };
      float sum = 0;
      for (int k = -radius; k <= radius; ++k) sum += t(k);
      for (int y = 0; y < h_; ++y) {
        At(x, y) = sum * norm;
        sum += t(y + radius + 1) - t(y - radius);
      }
    }
  }
}

}  // namespace gen
