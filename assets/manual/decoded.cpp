/*
 * Decoded loads JPEG or BMP bytes into a platform::Picture and throws a runtime_error carrying the
 * caller's label and the loader's message when loading fails; ToImage copies such a picture into a
 * 32-bit RGB QImage.
 */
#include "decoded.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace manual {

platform::Picture Decoded(const gen::Bytes& bytes, bool jpeg, const char* what) {
  platform::Picture p;
  std::string error;
  if (!(jpeg ? p.LoadJpeg(bytes, &error) : p.LoadBmp(bytes, &error)))
    throw std::runtime_error(std::string("manual: ") + what + ": " + error);
  return p;
}

QImage ToImage(const platform::Picture& p) {
  QImage img(p.Width(), p.Height(), QImage::Format_RGB32);
  for (int y = 0; y < p.Height(); ++y)
    std::copy_n(p.Scanline(y), p.Width(), reinterpret_cast<uint32_t*>(img.scanLine(y)));
  return img;
}

}  // namespace manual
