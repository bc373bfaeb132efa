// Picture storage and canvas operations. Pixels are kept in the display format 0xffRRGGBB so the
// window can show them without conversion; the game's colour values are converted on the way in
// and out.
#include "platform/picture.h"

#include <turbojpeg.h>

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace platform {

Picture::Picture(int width, int height, Color fill) { SetSize(width, height, fill); }

void Picture::SetSize(int width, int height, Color fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(size_t(width_) * size_t(height_), ToPixel(fill));
}

Color Picture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return FromPixel(pixels_[size_t(y) * size_t(width_) + size_t(x)]);
}

void Picture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * size_t(width_) + size_t(x)] = ToPixel(c);
}

void Picture::CopyRect(const Picture& src, int left, int top, int right, int bottom) {
  left = std::max({left, 0});
  top = std::max({top, 0});
  right = std::min({right, width_, src.width_});
  bottom = std::min({bottom, height_, src.height_});
  if (left >= right || top >= bottom) return;
  const size_t n = size_t(right - left);
  for (int y = top; y < bottom; ++y) {
    std::copy_n(src.Scanline(y) + left, n, Scanline(y) + left);
  }
}

void Picture::Ellipse(int left, int top, int right, int bottom, Color brush) {
  if (right <= left || bottom <= top) return;
  // A pixel belongs to the ellipse when its centre lies inside the ellipse inscribed in the box;
  // pixels of the ellipse with a neighbour outside it form the pen's outline.
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
  auto inside = [&](int x, int y) {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  };
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (!inside(x, y)) continue;
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      SetPixel(x, y, edge ? kBlack : brush);
    }
  }
}

namespace {

// A QImage that works directly on a picture's pixels.
QImage Wrap(Picture& p) {
  return QImage(reinterpret_cast<uchar*>(p.Scanline(0)), p.Width(), p.Height(), p.Width() * 4,
                QImage::Format_RGB32);
}

QColor ToQColor(Color c) { return QColor(int(Red(c)), int(Green(c)), int(Blue(c))); }

}  // namespace

namespace {

QFont QFontOf(const Font& font) {
  QFont qfont(QStringLiteral("DejaVu Sans"));
  // Sizes are in points at 96 dots per inch, whatever the screen: 10 points = 13 pixels.
  qfont.setPixelSize(std::max(1, int(std::lround(font.points * 96.0 / 72.0))));
  qfont.setBold(font.bold);
  qfont.setStyleStrategy(QFont::NoSubpixelAntialias);
  return qfont;
}

}  // namespace

int Picture::TextWidth(std::string_view text, const Font& font) {
  return QFontMetrics(QFontOf(font))
      .horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void Picture::TextOut(int x, int y, std::string_view text, const Font& font, Color brush) {
  if (Empty() || text.empty()) return;
  QImage image = Wrap(*this);
  QPainter painter(&image);
  const QFont qfont = QFontOf(font);
  painter.setFont(qfont);
  const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
  const QFontMetrics metrics(qfont);
  const QRect box(x, y, metrics.horizontalAdvance(s), metrics.height());
  painter.fillRect(box, ToQColor(brush));
  painter.setPen(ToQColor(font.color));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, s);
}

void Picture::Assign(const Picture& src) {
  if (this == &src) return;
  width_ = src.width_;
  height_ = src.height_;
  pixels_ = src.pixels_;
}

bool Picture::operator==(const Picture& o) const {
  return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
}

bool Picture::LoadJpeg(std::span<const uint8_t> data, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (data.empty()) return fail("JPEG data is empty");
  tjhandle handle = tjInitDecompress();
  if (!handle) return fail("JPEG decoder could not start");
  struct Closer {
    tjhandle h;
    ~Closer() { tjDestroy(h); }
  } closer{handle};
  int w = 0, h = 0, subsampling = 0, colorspace = 0;
  // The API of this libjpeg-turbo takes a non-const buffer but does not write to it.
  auto* bytes = const_cast<unsigned char*>(data.data());
  if (tjDecompressHeader3(handle, bytes, static_cast<unsigned long>(data.size()), &w, &h, &subsampling,
                          &colorspace) != 0) {
    return fail(std::string("JPEG header: ") + tjGetErrorStr2(handle));
  }
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return fail("JPEG size out of range");
  // Decoded into memory that is not cleared first: a decoder that stops early never touches the
  // rest of a picture the header claims to be large.
  const size_t count = size_t(w) * size_t(h);
  const auto pixels = std::make_unique_for_overwrite<uint32_t[]>(count);
  // A warning (for example data cut short) counts as a failure too: half a picture is no picture.
  // So the decoder stops at the first one rather than working through the rest of a picture that
  // is then refused: five hundred bytes of progressive JPEG claiming 8192 x 8192 kept it busy for
  // over a second.
  if (tjDecompress2(handle, bytes, static_cast<unsigned long>(data.size()),
                    reinterpret_cast<unsigned char*>(pixels.get()), w, w * 4, h, TJPF_BGRA,
                    TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING) != 0) {
    return fail(std::string("JPEG data: ") + tjGetErrorStr2(handle));
  }
  // BGRA in memory on a little-endian machine is 0xAARRGGBB, and the decoder writes A as 0xff.
  width_ = w;
  height_ = h;
  pixels_.assign(pixels.get(), pixels.get() + count);
  return true;
}

bool Picture::LoadBmp(std::span<const uint8_t> data, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  reader.setDecideFormatFromContent(false);
  // The header's claimed size is checked before anything is allocated. A bitmap stored top row
  // first states a negative height, and the reader reports the header's number as it is.
  const QSize size = reader.size();
  const int64_t width = size.width(), height = std::abs(int64_t(size.height()));
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return fail("bitmap size out of range or unreadable header");
  }
  QImage image;
  if (!reader.read(&image)) return fail("bitmap: " + reader.errorString().toStdString());
  image = image.convertToFormat(QImage::Format_RGB32);
  width_ = image.width();
  height_ = image.height();
  pixels_.resize(size_t(width_) * size_t(height_));
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < width_; ++x) pixels_[size_t(y) * size_t(width_) + size_t(x)] = row[x] | 0xff000000u;
  }
  return true;
}

}  // namespace platform
