// The program icon at the sizes of a desktop icon theme: one large painting, reduced to each size
// by averaging whole blocks of pixels, so every size shows the same picture, smoothly edged.
#pragma once

#include <QImage>
#include <map>

namespace gen {

constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The side of the painting the theme's icons are reduced from; every size divides it.
constexpr int kIconPaintingSize = 768;

// Averages each `factor` x `factor` block of `image` into one pixel, in linear light and weighted
// by alpha: a half-covered pixel keeps its colour and gets half the opacity.
QImage ReduceBox(const QImage& image, int factor);

// Size -> icon, one for each of kThemeIconSizes.
std::map<int, QImage> ThemeIcons();

}  // namespace gen
