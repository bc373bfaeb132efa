// Holes and bumpers painted onto a lit table, at exactly the centres and radii the game uses:
// a ball bounces off a bumper when its centre is radius + 20 away, so the bumper's visible edge is
// its radius; a hole's mouth is its radius.
#pragma once

#include <vector>

#include "looks.h"
#include "raster.h"
#include "zone_designs.h"

namespace gen {

// Sub-samples per pixel side when a hole is painted; the in-hole pictures use the same grid so
// that their edges meet the painted floor.
constexpr int kHoleSamples = 4;

// The floor of every hole as a function of the offset from its centre, whatever its radius: the
// square of 40 x 40 pixels around the centre shows nothing but this floor.
Rgb HoleFloor(const Look& look, float dx, float dy);

// With `scale` above 1 the hole, its place and its rim are painted that many times larger.
void PaintHole(Canvas& canvas, const Circle& hole, const Look& look, float scale = 1.f);
// Soft shadows of all bumpers on the table; paint them before the holes and bumper bodies.
void PaintBumperShadows(Canvas& canvas, const std::vector<Circle>& bumpers);
void PaintBumper(Canvas& canvas, const Circle& bumper, const Look& look, uint32_t seed);

}  // namespace gen
