// A plain table for tests of the simulation: the 790 x 520 walls and balls added by hand.
#pragma once

#include "state/table.h"
#include "table/table_objects.h"

namespace testing_support {

constexpr FloatRect kTestWalls = kTableWalls;

inline Table PlainTable() {
  Table t;
  t.Walls = kTestWalls;
  return t;
}

inline Ball TestBall(float x, float y, float vx = 0, float vy = 0, int32_t team = 0) {
  return MakeBall(x, y, vx, vy, kBallMass, kBallRadius, team);
}

inline RoundObject TestRoundObject(float x, float y, float radius) {
  return MakeRoundObject(x, y, radius, kTestWalls);
}

// Appends a ball to Balls.
inline void AddBall(Table& t, const Ball& b) { t.Balls[t.BallCount++] = b; }

}  // namespace testing_support
