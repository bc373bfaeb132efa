// A zone's complete table picture: lit surface, frame, holes and bumpers.
#pragma once

#include "raster.h"
#include "zones.h"

namespace gen {

// 790 x 522: the table's 790 x 520 and two spare rows that continue the frame.
Canvas PaintTable(const Zone& zone);

}  // namespace gen
