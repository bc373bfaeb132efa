// Picture encoders and file output. BMPs are written here rather than by Qt so that the colour
// depth is exactly what the game's loader expects (Qt would store a two-colour mask in 4 bits).
#include "encode.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <stdexcept>

namespace gen {
namespace {

// A BMP file header is 14 bytes and the info header 40; with 4 bytes for each palette entry these
// place the pixel data, at byte 54 when there is no palette.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteEntries = 256;
constexpr int kJpegQuality = 93;

// Each BMP row is padded to whole 4-byte words: the row's bits are rounded up to a multiple of 32,
// then turned into bytes. Example: width 25 at 24 bits is 600 bits, rounded to 608, which is 76
// bytes, so 1 byte of padding follows the 75 bytes of pixels.
int RowStride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// The size in the file header is the data offset plus the padded rows. It must agree with the rows
// that Bmp24 and Bmp8 append, which use the same RowStride.
Bytes BmpHeaders(int width, int height, int bits, int palette_entries) {
  const uint32_t data_offset = kFileHeaderSize + kInfoHeaderSize + 4 * palette_entries;
  const uint32_t data_size = uint32_t(RowStride(width, bits) * height);
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, data_offset + data_size);
  Put32(out, 0);  // reserved
  Put32(out, data_offset);
  Put32(out, kInfoHeaderSize);
  Put32(out, uint32_t(width));
  Put32(out, uint32_t(height));  // positive: rows stored bottom-up
  Put16(out, 1);                 // planes
  Put16(out, uint32_t(bits));
  Put32(out, 0);  // no compression
  Put32(out, data_size);
  Put32(out, 2835);  // 72 dots per inch, in dots per metre
  Put32(out, 2835);
  Put32(out, uint32_t(palette_entries));
  Put32(out, 0);  // all colours important
  return out;
}

int To8(float v) { return int(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

// Rows are written from the canvas's bottom row up, to match the positive height in the header.
// Each pixel is written in blue, green, red order, and zero bytes pad every row to its stride.
Bytes Bmp24(const Canvas& c) {
  Bytes out = BmpHeaders(c.Width(), c.Height(), 24, 0);
  const int pad = RowStride(c.Width(), 24) - 3 * c.Width();
  for (int y = c.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < c.Width(); ++x) {
      const Rgb& p = c.At(x, y);
      out.push_back(uint8_t(To8(p.b)));
      out.push_back(uint8_t(To8(p.g)));
      out.push_back(uint8_t(To8(p.r)));
    }
    out.insert(out.end(), size_t(pad), 0);
  }
  return out;
}

// `grey` is read row by row, `width` bytes to a row, so it must hold width * height values.
Bytes Bmp8(const std::vector<uint8_t>& grey, int width, int height) {
  Bytes out = BmpHeaders(width, height, 8, kPaletteEntries);
  // i * 0x010101 puts i in the blue, green and red bytes of each entry, with the fourth byte zero.
  // Index i is therefore grey level i, and the grey bytes can be stored as indices unchanged.
  for (int i = 0; i < kPaletteEntries; ++i) Put32(out, uint32_t(i) * 0x010101u);
  const int pad = RowStride(width, 8) - width;
  for (int y = height - 1; y >= 0; --y) {
    out.insert(out.end(), grey.begin() + size_t(y) * width, grey.begin() + size_t(y + 1) * width);
    out.insert(out.end(), size_t(pad), 0);
  }
  return out;
}

namespace {
// A failed write throws, naming the format, rather than returning empty bytes.
Bytes Encode(const QImage& image, const char* format, int quality) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (!writer.write(image)) throw std::runtime_error(std::string("cannot encode ") + format);
  return Bytes(data.begin(), data.end());
}
}  // namespace

Bytes Jpeg(const QImage& image) {
  // Converted to RGB32 first, so any alpha is dropped before JPEG encoding.
  return Encode(image.convertToFormat(QImage::Format_RGB32), "jpeg", kJpegQuality);
}
// Quality -1 leaves Qt's default for PNG.
Bytes Png(const QImage& image) { return Encode(image, "png", -1); }

// Throws with `what` in the message when the bytes do not decode in `format`, or decode to a size
// other than width x height.
QImage DecodeChecked(const Bytes& bytes, const char* format, int width, int height, const std::string& what) {
  QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  const QImage image = reader.read();
  if (image.isNull())
    throw std::runtime_error(what + ": does not decode: " + reader.errorString().toStdString());
  if (image.width() != width || image.height() != height)
    throw std::runtime_error(what + ": decodes to the wrong size");
  return image;
}

}  // namespace gen
