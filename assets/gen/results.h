// The four result pictures (350 x 245): won, zone cleared, lost, draw.
#pragma once

#include <QImage>

namespace gen {

enum class Result { kWon, kZone, kLost, kDraw };

QImage ResultPicture(Result result);

}  // namespace gen
