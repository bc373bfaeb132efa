// Lettering for the decorated pictures: filled with a vertical gradient, outlined, with a soft
// drop shadow. DejaVu faces only, sized in pixels so that the output does not depend on the
// screen's resolution.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace gen {

enum class Face { kSans, kSansBold, kSerifBold };

QFont MakeFont(Face face, int pixel_size);

struct TextStyle {
  QFont font;
  QColor top, bottom;  // fill, from the top of the letters to their baseline
  QColor outline = Qt::transparent;
  float outline_width = 0;
  QColor shadow = Qt::transparent;
  float shadow_dx = 2, shadow_dy = 3;
  int shadow_blur = 2;
  float letter_spacing = 0;  // extra pixels between letters
};

// The style with a close, soft drop shadow (1 pixel right and down, blurred by 1) of the given
// opacity: small lettering on busy backgrounds.
inline TextStyle WithSmallShadow(TextStyle style, int alpha) {
  style.shadow = QColor(0, 0, 0, alpha);
  style.shadow_dx = 1;
  style.shadow_dy = 1;
  style.shadow_blur = 1;
  return style;
}

enum class Anchor { kLeft, kCenter, kRight };

// Draws text with its baseline at y; x is its left edge, centre or right edge. Returns the width.
// Throws when the font draws nothing: a build without fonts must not ship blank pictures.
float DrawText(QImage& image, const QString& text, float x, float y, const TextStyle& style,
               Anchor anchor = Anchor::kLeft);

// Width of the text in the style, in pixels.
float TextWidth(const QString& text, const TextStyle& style);

// DrawText for a text that must keep to `room` pixels of width (its box, measured along the
// anchor: for a centred text the box is centred on x): throws when the text is wider, so that no
// language's picture ships a clipped or overflowing text.
float DrawTextIn(QImage& image, const QString& text, float x, float y, const TextStyle& style, Anchor anchor,
                 float room);

// Every text drawn with DrawTextIn while a log is set: the text, its width and its room.
struct FittedText {
  QString text;
  float width = 0, room = 0;
};
void SetFitLog(std::vector<FittedText>* log);

// A text in the language of the translation installed in the generator (English when none is).
QString Tr(const char* context, const char* text);

}  // namespace gen
