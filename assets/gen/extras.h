// The splash screen, the About picture and the program icon.
#pragma once

#include <QImage>

#include "raster.h"

namespace gen {

QImage SplashPicture(const Canvas& first_table);  // 400 x 238
QImage AboutPicture(const Canvas& first_table);   // 230 x 81
QImage IconPicture();                             // 64 x 64 with alpha

}  // namespace gen
