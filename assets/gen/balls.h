// Balls: the 40 x 40 sprites of each team, their mask, the pictures of a ball lying in a hole, and
// larger balls for the decorated pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "looks.h"
#include "raster.h"
#include "zone_designs.h"

namespace gen {

constexpr int kSprite = 2 * kBallRadius;

// Whether a sprite pixel belongs to the ball; the mask and the sprites agree on it.
bool InBallDisc(int x, int y);

Canvas BallSprite(Color8 team);
// 0 (black) where the ball is drawn, 255 (white) where the table shows through.
std::vector<uint8_t> BallMask();
// A ball of the team sunk in a hole of the zone's look, on the hole's plain floor.
Canvas InHoleSprite(Color8 team, const Look& look);

// A shaded ball of any size with a soft shadow, smoothly edged, for decorations.
void PaintBall(Canvas& canvas, float cx, float cy, float radius, Color8 team);

}  // namespace gen
