/*
 * Keeps each added image as a fixed-size copy of its pixels plus a per-pixel drawn flag, so Draw
 * and Argb copy only flagged pixels and never read the source again.
 */
#include "platform/image_list.h"

#include <algorithm>

namespace platform {

void ImageList::Add(const Picture& image, const Picture* mask) {
  Entry e;
  e.pixels.assign(size_t(width_) * size_t(height_), ToPixel(kBlack));
  e.opaque.assign(size_t(width_) * size_t(height_), 0);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const size_t k = size_t(y) * size_t(width_) + size_t(x);
      // Pixels beyond the image stay black with the flag 0, so they show the destination.
      if (x >= image.Width() || y >= image.Height()) continue;
      e.pixels[k] = image.Scanline(y)[x];
      bool drawn = true;
      if (mask) {
        drawn = x < mask->Width() && y < mask->Height() && mask->Pixel(x, y) != kWhite;
      }
      e.opaque[k] = drawn ? 1 : 0;
    }
  }
  images_.push_back(std::move(e));
}

void ImageList::Draw(Picture& target, int i, int x, int y) const {
  if (i < 0 || i >= Count()) return;
  const Entry& e = images_[size_t(i)];
  const int x0 = std::max(0, -x), y0 = std::max(0, -y);
  // Clips the entry to the target: for x = -3, width 16 and a target 100 wide, columns 3 to 15 go
  // to target columns 0 to 12.
  const int x1 = std::min(width_, target.Width() - x), y1 = std::min(height_, target.Height() - y);
  for (int sy = y0; sy < y1; ++sy) {
    uint32_t* row = target.Scanline(y + sy);
    const size_t base = size_t(sy) * size_t(width_);
    for (int sx = x0; sx < x1; ++sx) {
      if (e.opaque[base + size_t(sx)]) row[x + sx] = e.pixels[base + size_t(sx)];
    }
  }
}

std::vector<uint32_t> ImageList::Argb(int i) const {
  if (i < 0 || i >= Count()) return {};
  const Entry& e = images_[size_t(i)];
  std::vector<uint32_t> argb(e.pixels.size(), 0u);
  for (size_t k = 0; k < argb.size(); ++k) {
    // Unflagged pixels stay 0, fully transparent.
    if (e.opaque[k]) argb[k] = e.pixels[k];  // display pixels carry an opaque alpha byte
  }
  return argb;
}

}  // namespace platform
