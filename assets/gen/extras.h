// The splash screen, the About picture and the program icon.
#pragma once

#include <QImage>

#include "raster.h"

namespace gen {

QImage SplashPicture(const Canvas& first_table);  // 400 x 238
QImage AboutPicture(const Canvas& first_table);   // 230 x 81
// The program icon, a square tile with alpha: the window's is 64 pixels wide; any other size
// paints the same scene larger or smaller.
constexpr int kWindowIconSize = 64;
QImage IconPicture(int size = kWindowIconSize);

}  // namespace gen
