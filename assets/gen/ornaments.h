// Shared decoration of the menu, result, splash and About pictures: quilted leather, vignettes,
// gold frames and inset panels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <cstdint>

#include "raster.h"

namespace gen {

// Buttoned leather, lit from the upper left; `cell` is the diamond's width in pixels.
Canvas QuiltedLeather(int width, int height, Rgb colour, float cell, uint32_t seed);
// Darkens towards the corners; strength 0 to 1.
void Vignette(Canvas& canvas, float strength);
// A ray burst from a centre point, added as light.
void Rays(Canvas& canvas, float cx, float cy, int count, Rgb colour, float strength, float phase);

QImage ToPaintable(const Canvas& canvas);  // ARGB32 premultiplied, for QPainter

// A bevelled gold border along a rounded rectangle.
void GoldFrame(QPainter& p, const QRectF& rect, float radius, float width);
// A sunken panel of one flat colour inside a thin dark edge.
void InsetPanel(QPainter& p, const QRectF& rect, float radius, const QColor& fill);

}  // namespace gen
