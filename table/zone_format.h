// The layout of a zone data file, shared by its reader and its writer: six length-prefixed pictures
// (background JPEG, team 0 and team 1 balls, their in-hole pictures, the ball mask, all BMP but the
// first), then a fixed layout block, every number little-endian.
#pragma once

#include <cstddef>

// Size of the fixed layout block after a zone file's six pictures.
constexpr size_t kZoneBlockSize = 224;
