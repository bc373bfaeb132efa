// An image list of fixed-size images, each drawn with an optional mask.
#pragma once

#include <vector>

#include "platform/picture.h"

namespace platform {

class ImageList {
 public:
  ImageList(int width, int height) : width_(width), height_(height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return int(images_.size()); }

  void Clear() { images_.clear(); }

  // Adds the top-left width x height of image. Where mask is given, its pure white pixels are
  // transparent (the destination shows through) and every other pixel is drawn. Parts of the
  // entry that image or mask do not cover are transparent.
  void Add(const Picture& image, const Picture* mask = nullptr);

  // Draws entry i with its top-left corner at (x, y), clipped at the picture's edges. An index
  // outside the list draws nothing.
  void Draw(Picture& target, int i, int x, int y) const;

  // Entry i as 0xAARRGGBB pixels, row by row: opaque where it is drawn, fully transparent elsewhere.
  // Empty for an index outside the list.
  std::vector<uint32_t> Argb(int i) const;

 private:
  struct Entry {
    std::vector<uint32_t> pixels;  // display format, width_ x height_
    std::vector<uint8_t> opaque;   // 1 where drawn
  };
  int width_;
  int height_;
  std::vector<Entry> images_;
};

}  // namespace platform
