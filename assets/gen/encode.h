// File formats of the generated pictures: Windows bitmaps written byte by byte (24-bit colour, or
// 8-bit palette for the mask), JPEG and PNG through Qt, and plain file output.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "raster.h"

namespace gen {

Bytes Bmp24(const Canvas& canvas);
// An 8-bit palette bitmap of a grey ramp: each value is both index and grey level.
Bytes Bmp8(const std::vector<uint8_t>& grey, int width, int height);
Bytes Jpeg(const QImage& image);
Bytes Png(const QImage& image);

// Decodes a picture file and throws unless it has the expected size.
QImage DecodeChecked(const Bytes& bytes, const char* format, int width, int height, const std::string& what);

}  // namespace gen
