// The table: balls, holes, bumpers and walls, as one plain value. Copy it with = and step the copy:
// the game on screen does not notice.
#pragma once

#include <cstdint>
#include <type_traits>

#include "state/records.h"

constexpr int kMaxBalls = 100;
constexpr int kMaxRoundObjects = 16;  // 8 holes and 8 bumpers, all in Bumpers while a level settles

struct Table {
  Ball Balls[kMaxBalls];
  int32_t BallCount = 0;
  RoundObject Holes[kMaxRoundObjects];
  int32_t HoleCount = 0;
  RoundObject Bumpers[kMaxRoundObjects];
  int32_t BumperCount = 0;
  int32_t BumperHoleCount = 0;  // while a level settles, the first Bumpers are the zone's holes
  FloatRect Walls;
};

static_assert(std::is_trivially_copyable_v<Table>);
