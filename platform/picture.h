// A 32-bit bitmap with the canvas operations the game uses. Every operation clips to the picture:
// a pixel or rectangle outside it is never read or written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace platform {

// Text drawn on a picture: size in points at 96 dots per inch (10 points = 13 pixels).
struct Font {
  Color color = kBlack;
  bool bold = false;
  int points = 8;
};

class Picture {
 public:
  // The largest picture any loader accepts; a header that claims more is refused unread.
  static constexpr int kMaxSide = 8192;

  Picture() = default;
  Picture(int width, int height, Color fill = kBlack);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Resizes and fills; previous content is lost.
  void SetSize(int width, int height, Color fill = kBlack);

  Color Pixel(int x, int y) const;  // black outside the picture
  void SetPixel(int x, int y, Color c);

  // Copies the rectangle [left, right) x [top, bottom) of src to the same place of this picture.
  void CopyRect(const Picture& src, int left, int top, int right, int bottom);

  // A filled ellipse inside [left, right) x [top, bottom) in the brush colour, outlined by a
  // 1-pixel black pen.
  void Ellipse(int left, int top, int right, int bottom, Color brush);

  // Text with its top-left corner at (x, y) on an opaque box of the brush colour.
  void TextOut(int x, int y, std::string_view text, const Font& font, Color brush);
  // The width in pixels of the box TextOut puts the text on.
  static int TextWidth(std::string_view text, const Font& font);

  // Takes over another picture's size and content as a deep copy.
  void Assign(const Picture& src);

  // Decoders: on failure they return false with a message in *error and leave the picture as it was.
  bool LoadJpeg(std::span<const uint8_t> data, std::string* error);
  bool LoadBmp(std::span<const uint8_t> data, std::string* error);

  bool operator==(const Picture& o) const;

  // Raw rows in the display format 0xffRRGGBB, for the window's repaint and encoders only.
  const uint32_t* Scanline(int y) const { return &pixels_[size_t(y) * size_t(width_)]; }
  uint32_t* Scanline(int y) { return &pixels_[size_t(y) * size_t(width_)]; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;  // 0xffRRGGBB, row by row
};

// Border conversions between the game's colour values and the stored pixels.
constexpr uint32_t ToPixel(Color c) { return 0xff000000u | Red(c) << 16 | Green(c) << 8 | Blue(c); }
constexpr Color FromPixel(uint32_t p) { return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255); }

}  // namespace platform
