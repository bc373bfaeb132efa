// Small pieces of the manual's markup. The page is written as XHTML-compatible HTML (every element
// closed, void elements self-closed, no named entities) so that an XML reader can check it.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace manual {

// Escapes the characters that markup and attribute values may not hold as they are.
std::string Escape(std::string_view text);

enum class Encoding { kPng, kJpeg };

// A picture embedded in the page as a data URI, with the size it is shown at.
struct Embedded {
  std::string uri;
  int width = 0, height = 0;
};

// PNG for sharp pixels (single-pixel dots, sprites with transparency), JPEG for painted tables.
Embedded Embed(const QImage& image, Encoding encoding);

// An <img> element; `css_class` may be empty.
std::string Img(const Embedded& picture, std::string_view alt, std::string_view css_class = {});

}  // namespace manual
