// A zone's complete table picture: lit surface, frame, holes and bumpers.
#pragma once

#include "raster.h"
#include "zone_designs.h"

namespace gen {

// 790 x 522: the table's 790 x 520 and two spare rows that continue the frame. The bare table has
// only the lit surface and its frame; the complete one adds the holes and bumpers to it.
Canvas PaintBareTable(const Zone& zone);
Canvas PaintTable(const Zone& zone, Canvas bare);

}  // namespace gen
