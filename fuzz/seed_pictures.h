// Small pictures for the seed corpus, encoded by hand (BMP, every layout the reader may meet) or by
// libjpeg-turbo (JPEG), and the header edits that damage them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace seeds {

using Bytes = std::vector<uint8_t>;

// A colour as 0x00RRGGBB.
using Shade = std::function<uint32_t(int x, int y)>;

// A flat colour, and a disc of `inside` on `outside` filling a size x size square.
Shade Flat(uint32_t colour);
Shade Disc(int size, uint32_t inside, uint32_t outside);

enum class BmpCompression : uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, Bitfields = 3 };

struct BmpLayout {
  int bits = 24;  // 1, 4 and 8 take a palette made of the picture's own colours
  BmpCompression compression = BmpCompression::Rgb;
  uint32_t header_size = 40;  // 12 (OS/2 core), 40, 108 (V4) or 124 (V5)
  bool top_down = false;      // stored with a negative height
  uint32_t masks[4] = {};     // red, green, blue, alpha for Bitfields
};

// A complete BMP file of width x height.
Bytes EncodeBmp(int width, int height, const Shade& shade, const BmpLayout& layout = {});

// A complete JPEG file; subsampling and flags as libjpeg-turbo's TJSAMP_* and TJFLAG_*; cmyk
// stores four components.
Bytes EncodeJpeg(int width, int height, const Shade& shade, int subsampling, int flags = 0,
                 bool cmyk = false);

// Header edits. Offsets into a BMP are those of its file and info headers.
void PutLe16(Bytes& bytes, size_t at, uint16_t v);
void PutLe32(Bytes& bytes, size_t at, uint32_t v);
// Rewrites the frame size of a JPEG's first SOF marker.
void SetJpegSize(Bytes& jpeg, uint16_t width, uint16_t height);
// The offset of the first marker `code` before the scan (the byte after its 0xFF), or kNoMarker.
constexpr size_t kNoMarker = SIZE_MAX;
size_t FindJpegMarker(const Bytes& jpeg, uint8_t code);
Bytes Cut(Bytes bytes, size_t size);

}  // namespace seeds
