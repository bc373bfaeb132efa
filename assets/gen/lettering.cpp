// Text as painter paths, so that fill, outline and shadow share one outline of the letters.
#include "lettering.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <stdexcept>
#include <string>

#include "raster.h"

namespace gen {

// Only kSerifBold picks the serif family, and both kSansBold and kSerifBold are bold. Hinting is
// turned off so that letter shapes follow the outlines instead of being fitted to the pixel grid.
QFont MakeFont(Face face, int pixel_size) {
  QFont f(face == Face::kSerifBold ? "DejaVu Serif" : "DejaVu Sans");
  f.setPixelSize(pixel_size);
  f.setBold(face != Face::kSans);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

namespace {

// Gives the letters' outline with the baseline at y = 0 and the text starting at x = 0; DrawText
// moves it into place. An empty path for a text with visible characters means no font drew it,
// which throws. A blank or all-space text may be empty.
QPainterPath TextPath(const QString& text, const TextStyle& style) {
  QFont font = style.font;
  if (style.letter_spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.letter_spacing);
  QPainterPath path;
  path.addText(0, 0, font, text);
  if (path.isEmpty() && !text.trimmed().isEmpty())
    throw std::runtime_error("no font draws \"" + text.toStdString() + "\": install fonts-dejavu-core");
  return path;
}

// This is the advance width, not the ink's box. It uses the same letter spacing as TextPath, so
// anchoring matches the path that is drawn.
float Width(const QString& text, const TextStyle& style) {
  QFont font = style.font;
  if (style.letter_spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.letter_spacing);
  return float(QFontMetricsF(font).horizontalAdvance(text));
}

// Draws the fill, plus the stroke when there is an outline, in black into a mask padded by three
// blur radii plus two pixels on each side, so the blur does not clip. It blurs the coverage, then
// blends the shadow colour into the image at the rounded offset. The blend is scaled by the shadow
// colour's alpha, and the image's own alpha is left as it was.
void PaintShadow(QImage& image, const QPainterPath& path, const TextStyle& style) {
  const QRectF box = path.boundingRect().adjusted(-style.shadow_blur * 3 - 2, -style.shadow_blur * 3 - 2,
                                                  style.shadow_blur * 3 + 2, style.shadow_blur * 3 + 2);
  const int left = int(std::floor(box.left())), top = int(std::floor(box.top()));
  QImage mask(int(box.width()) + 2, int(box.height()) + 2, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    // Shifts the path so that the padded box's top-left corner lands on the mask's origin.
    p.translate(-left, -top);
    p.fillPath(path, Qt::black);
    if (style.outline_width > 0) p.strokePath(path, QPen(Qt::black, style.outline_width));
  }
  FloatMap alpha(mask.width(), mask.height());
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) alpha.At(x, y) = qAlpha(mask.pixel(x, y)) / 255.f;
  alpha.Blur(style.shadow_blur);
  const float strength = style.shadow.alphaF();
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      const int ix = x + left + int(std::lround(style.shadow_dx)),
                iy = y + top + int(std::lround(style.shadow_dy));
      // Shadow pixels that fall outside the picture are skipped.
      if (ix < 0 || iy < 0 || ix >= image.width() || iy >= image.height()) continue;
      const float a = Clamp01(alpha.At(x, y) * strength);
      const QColor under = image.pixelColor(ix, iy);
      const QColor s = style.shadow;
      image.setPixelColor(ix, iy,
                          QColor::fromRgbF(Mix(under.redF(), s.redF(), a), Mix(under.greenF(), s.greenF(), a),
                                           Mix(under.blueF(), s.blueF(), a), under.alphaF()));
    }
}

}  // namespace

float TextWidth(const QString& text, const TextStyle& style) { return Width(text, style); }

namespace {
// While this is set, DrawTextIn appends every measurement, including a text that then fails to
// fit, since the push comes before the check.
std::vector<FittedText>* fit_log = nullptr;
}  // namespace

// Null stops the logging. The caller owns the vector and must keep it alive while it is set.
void SetFitLog(std::vector<FittedText>* log) { fit_log = log; }

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

float DrawTextIn(QImage& image, const QString& text, float x, float y, const TextStyle& style, Anchor anchor,
                 float room) {
  const float width = Width(text, style);
  if (fit_log) fit_log->push_back({text, width, room});
  // Example: a width of 120.3 in a room of 120 throws, reporting 121 pixels and a place of 120.
  if (width > room)
    throw std::runtime_error("\"" + text.toStdString() + "\" is " + std::to_string(int(std::ceil(width))) +
                             " pixels wide, its place " + std::to_string(int(room)));
  return DrawText(image, text, x, y, style, anchor);
}

float DrawText(QImage& image, const QString& text, float x, float y, const TextStyle& style, Anchor anchor) {
  QPainterPath path = TextPath(text, style);
  const float width = Width(text, style);
  // Example: kCenter at x 200 with a width of 100 puts the path's left edge at 150.
  const float left = anchor == Anchor::kLeft ? x : anchor == Anchor::kCenter ? x - width / 2 : x - width;
  path.translate(left, y);
  // Shadow, then outline, then fill, so each covers the one before. The outline is stroked centred
  // on the path, and the fill hides its inner half.
  if (style.shadow.alpha() > 0) PaintShadow(image, path, style);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (style.outline_width > 0)
    p.strokePath(path, QPen(style.outline, style.outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QRectF box = path.boundingRect();
  // The gradient spans the path's box: `top` at its highest point and `bottom` at its lowest,
  // which lies below the baseline when letters have descenders.
  QLinearGradient fill(0, box.top(), 0, box.bottom());
  fill.setColorAt(0, style.top);
  fill.setColorAt(1, style.bottom);
  p.fillPath(path, fill);
  return width;
}

}  // namespace gen
