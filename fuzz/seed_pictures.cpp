/*
 * Builds small BMP and JPEG files for seed inputs from a Shade sampled once per pixel, and edits
 * their bytes afterwards. EncodeBmp turns each colour into a palette index (1 to 8 bits) or a
 * masked value, packs the rows plain or run-length, then writes the info header and palette. Only
 * then does it write the 14-byte file header, whose sizes depend on both parts. EncodeJpeg hands
 * libjpeg-turbo an RGB or inverted CMYK buffer. FindJpegMarker walks the segments so that
 * SetJpegSize can patch the frame header; the Put helpers write through at(), so an offset past
 * the end throws.
 */
#include "fuzz/seed_pictures.h"

#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace seeds {
namespace {

// The 'BM' tag, file size, a reserved word and the pixel offset: 2 + 4 + 4 + 4 bytes.
constexpr size_t kFileHeaderSize = 14;

// Little-endian, low byte first, as are all the BMP fields written here.
void Put16(Bytes& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void Put32(Bytes& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
}

uint8_t Red(uint32_t c) { return uint8_t(c >> 16); }
uint8_t Green(uint32_t c) { return uint8_t(c >> 8); }
uint8_t Blue(uint32_t c) { return uint8_t(c); }

// An 8-bit component placed into the bits of a mask, keeping its top bits.
uint32_t IntoMask(uint8_t component, uint32_t mask) {
  // An empty mask gives nothing; countr_zero(0) is 32, and a shift by that would be undefined.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int width = std::popcount(mask);
  // Mask 0x7c00 gives shift 10 and width 5, so component 0xff becomes 0xff >> 3 = 31, and 31 << 10
  // = 0x7c00.
  const uint32_t value = width >= 8 ? uint32_t(component) << (width - 8) : uint32_t(component) >> (8 - width);
  return (value << shift) & mask;
}

// The stored rows of an uncompressed picture, in file order, each padded to 4 bytes.
Bytes PackRows(int width, int height, const std::vector<uint32_t>& values, int bits, bool top_down) {
  // Rows are rounded up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, 12 bytes.
  const size_t stride = (size_t(width) * size_t(bits) + 31) / 32 * 4;
  Bytes rows;
  for (int r = 0; r < height; ++r) {
    // Bottom-up files store the picture's last row first.
    const int y = top_down ? r : height - 1 - r;
    Bytes row(stride, 0);
    for (int x = 0; x < width; ++x) {
      const uint32_t v = values[size_t(y) * size_t(width) + size_t(x)];
      const size_t bit = size_t(x) * size_t(bits);
      if (bits < 8) {
        // Sub-byte values fill each byte from its high bits: at 4 bits, x = 0 shifts by 4 into the
        // high nibble and x = 1 shifts by 0 into the low one.
        row[bit / 8] |= uint8_t(v << (8 - bits - bit % 8));
      } else {
        // Wider values go low byte first, so a 24-bit 0xRRGGBB is stored as B, G, R.
        for (int b = 0; b < bits / 8; ++b) row[bit / 8 + size_t(b)] = uint8_t(v >> (8 * b));
      }
    }
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return rows;
}

// Run-length rows, bottom-up: runs of one index (RLE8) or of one nibble pair (RLE4), an end of
// line after each row and an end of picture at the end.
Bytes RunLengthRows(int width, int height, const std::vector<uint32_t>& indexes, int bits) {
  Bytes out;
  // Run-length rows are always bottom-up, whatever top_down says.
  for (int y = height - 1; y >= 0; --y) {
    const uint32_t* row = &indexes[size_t(y) * size_t(width)];
    for (int x = 0; x < width;) {
      int run = 1;
      while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
      out.push_back(uint8_t(run));
      // RLE4 repeats the index in both nibbles so every pixel of the run gets it: index 3 becomes
      // 0x33.
      out.push_back(bits == 8 ? uint8_t(row[x]) : uint8_t(row[x] << 4 | row[x]));
      x += run;
    }
    // 0, 0 ends the line.
    out.push_back(0);
    out.push_back(0);
  }
  // 0, 1 ends the picture.
  out.push_back(0);
  out.push_back(1);
  return out;
}

}  // namespace

Shade Flat(uint32_t colour) {
  return [colour](int, int) { return colour; };
}

Shade Disc(int size, uint32_t inside, uint32_t outside) {
  return [=](int x, int y) {
    // Pixels are sampled at their centres: size 4 gives r = 2, and pixel (0, 0) lies at dx = dy =
    // -1.5, so 4.5 > 4 and it is outside.
    const double r = size / 2.0, dx = x + 0.5 - r, dy = y + 0.5 - r;
    return dx * dx + dy * dy <= r * r ? inside : outside;
  };
}

Bytes EncodeBmp(int width, int height, const Shade& shade, const BmpLayout& layout) {
  const int bits = layout.bits;
  const bool indexed = bits <= 8;
  std::vector<uint32_t> palette, values;
  uint32_t masks[4] = {layout.masks[0], layout.masks[1], layout.masks[2], layout.masks[3]};
  // Without bitfields the masks only describe the fixed layouts used for the pixel values: 5-5-5
  // at 16 bits and 8-8-8 from 24 bits, with no alpha.
  if (layout.compression != BmpCompression::Bitfields) {
    masks[3] = 0;
    if (bits == 16) masks[0] = 0x7c00, masks[1] = 0x03e0, masks[2] = 0x001f;
    if (bits >= 24) masks[0] = 0xff0000, masks[1] = 0x00ff00, masks[2] = 0x0000ff;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = shade(x, y);
      if (indexed) {
        auto at = std::find(palette.begin(), palette.end(), c);
        if (at == palette.end()) {
          // Colours take palette slots in order of first appearance, at most 2^bits of them.
          if (palette.size() >= (size_t(1) << bits))
            throw std::runtime_error("too many colours for the palette");
          at = palette.insert(palette.end(), c);
        }
        values.push_back(uint32_t(at - palette.begin()));
      } else {
        values.push_back(IntoMask(Red(c), masks[0]) | IntoMask(Green(c), masks[1]) |
                         IntoMask(Blue(c), masks[2]) | IntoMask(255, masks[3]));
      }
    }
  }
  const bool run_length =
      layout.compression == BmpCompression::Rle8 || layout.compression == BmpCompression::Rle4;
  const Bytes pixels = run_length ? RunLengthRows(width, height, values, bits)
                                  : PackRows(width, height, values, bits, layout.top_down);

  // The 12-byte core header has 16-bit sizes, no compression fields and 3-byte palette entries.
  const bool core = layout.header_size == 12;
  Bytes info;
  Put32(info, layout.header_size);
  if (core) {
    Put16(info, uint16_t(width));
    Put16(info, uint16_t(height));
  } else {
    Put32(info, uint32_t(width));
    // A negative height, as two's complement, marks a top-down file.
    Put32(info, uint32_t(layout.top_down ? -height : height));
  }
  Put16(info, 1);
  Put16(info, uint16_t(bits));
  if (!core) {
    Put32(info, uint32_t(layout.compression));
    Put32(info, uint32_t(pixels.size()));
    Put32(info, 2835);  // 72 dots per inch
    Put32(info, 2835);
    Put32(info, uint32_t(palette.size()));
    Put32(info, 0);
    const bool bitfields = layout.compression == BmpCompression::Bitfields;
    // V4 and V5 headers take four masks and the colour-space tag, then zeros up to header_size.
    if (layout.header_size >= 108) {
      for (uint32_t m : masks) Put32(info, bitfields ? m : 0);
      Put32(info, 0x73524742);  // 'sRGB'
      info.resize(layout.header_size, 0);
    } else if (bitfields) {
      for (int k = 0; k < 3; ++k) Put32(info, masks[k]);
    }
  }
  for (uint32_t c : palette) {
    info.push_back(Blue(c));
    info.push_back(Green(c));
    info.push_back(Red(c));
    if (!core) info.push_back(0);
  }
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  // Both sizes count the masks and the palette, which is why info is finished first.
  Put32(out, uint32_t(kFileHeaderSize + info.size() + pixels.size()));
  Put32(out, 0);
  Put32(out, uint32_t(kFileHeaderSize + info.size()));
  out.insert(out.end(), info.begin(), info.end());
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

Bytes EncodeJpeg(int width, int height, const Shade& shade, int subsampling, int flags, bool cmyk) {
  const int channels = cmyk ? 4 : 3;
  std::vector<unsigned char> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = shade(x, y);
      if (cmyk) {
        // CMYK is stored as the inverse of RGB, with K always 0.
        pixels.insert(pixels.end(),
                      {uint8_t(255 - Red(c)), uint8_t(255 - Green(c)), uint8_t(255 - Blue(c)), 0});
      } else {
        pixels.insert(pixels.end(), {Red(c), Green(c), Blue(c)});
      }
    }
  }
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const int failed =
      tjCompress2(handle, pixels.data(), width, width * channels, height, cmyk ? TJPF_CMYK : TJPF_RGB, &jpeg,
                  &size, subsampling, 75, flags | TJFLAG_ACCURATEDCT);
  Bytes out;
  // The bytes are copied before tjFree, and the throw comes only after the handle and buffer are
  // released.
  if (!failed) out.assign(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  if (failed) throw std::runtime_error("JPEG encoder failed");
  return out;
}

void PutLe16(Bytes& bytes, size_t at, uint16_t v) {
  bytes.at(at) = uint8_t(v);
  bytes.at(at + 1) = uint8_t(v >> 8);
}

void PutLe32(Bytes& bytes, size_t at, uint32_t v) {
  for (size_t k = 0; k < 4; ++k) bytes.at(at + k) = uint8_t(v >> (8 * k));
}

size_t FindJpegMarker(const Bytes& jpeg, uint8_t code) {
  // Segment by segment from the one after the start marker, up to the first scan.
  for (size_t k = 2; k + 3 < jpeg.size() && jpeg[k] == 0xff;) {
    if (jpeg[k + 1] == code) return k + 1;
    if (jpeg[k + 1] == 0xda) break;
    // Skips the 2 marker bytes plus the length, which counts its own 2 bytes.
    k += 2 + (size_t(jpeg[k + 2]) << 8 | jpeg[k + 3]);
  }
  return kNoMarker;
}

void SetJpegSize(Bytes& jpeg, uint16_t width, uint16_t height) {
  size_t at = FindJpegMarker(jpeg, 0xc0);
  // Tries the baseline frame, then the progressive one.
  if (at == kNoMarker) at = FindJpegMarker(jpeg, 0xc2);
  if (at == kNoMarker) throw std::runtime_error("no frame header");
  // Marker, length (2), precision (1), then height and width, big-endian.
  jpeg.at(at + 4) = uint8_t(height >> 8);
  jpeg.at(at + 5) = uint8_t(height);
  jpeg.at(at + 6) = uint8_t(width >> 8);
  jpeg.at(at + 7) = uint8_t(width);
}

Bytes Cut(Bytes bytes, size_t size) {
  // Only ever shortens; a size past the end leaves the bytes whole.
  bytes.resize(std::min(size, bytes.size()));
  return bytes;
}

}  // namespace seeds
