// Reducing the icon painting: sRGB values are turned into light, averaged, and turned back.
#include "icon_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "extras.h"

namespace gen {
namespace {

// ThemeIcons passes kIconPaintingSize / size as ReduceBox's factor, and ReduceBox throws unless
// the factor divides the sides. This compile-time check rules that out for every listed size: 768
// / 48 = 16 and 768 / 256 = 3.
constexpr bool EverySizeDividesThePainting() {
  for (const int size : kThemeIconSizes)
    if (kIconPaintingSize % size != 0) return false;
  return true;
}
static_assert(EverySizeDividesThePainting());

// The sRGB decoding curve turns a byte into linear light in 0..1. It is straight below 0.04045 and
// a 2.4 power above.
double Linear(int v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The inverse of Linear. The result is clamped to 0..1 and rounded to a byte.
int Encoded(double light) {
  const double c = light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
  return int(std::lround(std::clamp(c, 0.0, 1.0) * 255));
}

// Linear for all 256 byte values, computed once on first use, so the inner loop of ReduceBox looks
// values up instead of calling pow.
const std::array<double, 256>& LinearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int v = 0; v < 256; ++v) t[size_t(v)] = Linear(v);
    return t;
  }();
  return table;
}

}  // namespace

QImage ReduceBox(const QImage& image, int factor) {
  if (factor < 1 || image.width() % factor != 0 || image.height() % factor != 0)
    throw std::invalid_argument("ReduceBox: the picture's sides must be whole multiples of the factor");
  const QImage src = image.convertToFormat(QImage::Format_ARGB32);
  const auto& linear = LinearTable();
  QImage out(src.width() / factor, src.height() / factor, QImage::Format_ARGB32);
  // The count of source pixels in one block. Summed alpha divided by it gives the block's mean
  // opacity.
  const double cells = double(factor) * factor;
  for (int oy = 0; oy < out.height(); ++oy)
    for (int ox = 0; ox < out.width(); ++ox) {
      double alpha = 0, r = 0, g = 0, b = 0;
      for (int y = oy * factor; y < (oy + 1) * factor; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = ox * factor; x < (ox + 1) * factor; ++x) {
          const QRgb p = line[x];
          // Each colour is weighted by its alpha, so transparent pixels add nothing, and dividing
          // by the summed alpha later gives the mean colour of the covered part. Example: factor 2
          // with two opaque red and two transparent pixels gives full red at alpha 2/4 * 255,
          // rounded to 128.
          const double a = qAlpha(p) / 255.0;
          alpha += a;
          r += a * linear[size_t(qRed(p))];
          g += a * linear[size_t(qGreen(p))];
          b += a * linear[size_t(qBlue(p))];
        }
      }
      // A block with no coverage would divide by zero, so it stays transparent black.
      QRgb pixel = qRgba(0, 0, 0, 0);
      if (alpha > 0)
        pixel = qRgba(Encoded(r / alpha), Encoded(g / alpha), Encoded(b / alpha),
                      int(std::lround(alpha / cells * 255)));
      out.setPixel(ox, oy, pixel);
    }
  return out;
}

std::map<int, QImage> ThemeIcons() {
  const QImage painting = IconPicture(kIconPaintingSize);
  std::map<int, QImage> icons;
  // Example: size 16 takes 48 x 48 blocks, and size 256 takes 3 x 3 blocks.
  for (const int size : kThemeIconSizes) icons[size] = ReduceBox(painting, kIconPaintingSize / size);
  return icons;
}

}  // namespace gen
