// A zone's complete table picture: lit surface, frame, holes and bumpers.
#pragma once

#include "raster.h"
#include "zones.h"

namespace gen {

// 790 x 522: the table's 790 x 520 and two spare rows that continue the frame.
Canvas PaintTable(const Zone& zone);

// The same table with no holes and no bumpers: the lit surface and its frame.
Canvas PaintBareTable(const Zone& zone);

}  // namespace gen
