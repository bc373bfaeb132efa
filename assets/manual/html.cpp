// Markup helpers: escaping, and pictures as base64 data URIs.
#include "html.h"

#include <QByteArray>

#include "assets/gen/encode.h"

namespace manual {

// Replaces the four characters with the entities XML predefines, so the page stays readable by an
// XML parser. The single quote passes through unchanged, which holds only as long as every
// attribute on the page is written in double quotes, as Img writes them.
std::string Escape(std::string_view text) {
  std::string out;
  // The escaped text is never shorter than the input, so this is a lower bound; each escape makes
  // the string longer.
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

Embedded Embed(const QImage& image, Encoding encoding) {
  // The media type written into the URI below has to match the encoder chosen here; both tests
  // look at the same encoding.
  const gen::Bytes bytes = encoding == Encoding::kPng ? gen::Png(image) : gen::Jpeg(image);
  const QByteArray base64 =
      QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())).toBase64();
  Embedded e;
  e.uri = encoding == Encoding::kPng ? "data:image/png;base64," : "data:image/jpeg;base64,";
  e.uri.append(base64.constData(), size_t(base64.size()));
  // The width and height attributes are the image's own pixel size.
  e.width = image.width();
  e.height = image.height();
  return e;
}

std::string Img(const Embedded& picture, std::string_view alt, std::string_view css_class) {
  std::string out = "<img src=\"" + picture.uri + "\" width=\"" + std::to_string(picture.width) +
                    "\" height=\"" + std::to_string(picture.height) + "\" alt=\"" + Escape(alt) + "\"";
  if (!css_class.empty()) out += " class=\"" + std::string(css_class) + "\"";
  return out + " />";
}

}  // namespace manual
