/*
 * Looks up translated text through Qt, and fills values into numbered placeholders.
 */
#include "platform/translate.h"

#include <QCoreApplication>

namespace platform {

std::string Translate(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

std::string FillIn(std::string text, std::initializer_list<std::string> values) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The digit after '%' picks a value from 1 upward; a final '%' or an unmatched digit is copied
    // as is. Example: "%2 of %1" with {"a", "b"} gives "b of a".
    const size_t n = i + 1 < text.size() ? size_t(text[i + 1] - '1') : values.size();
    if (c == '%' && n < values.size()) {
      out += *(values.begin() + n);
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace platform
