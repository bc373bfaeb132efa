// Balls, holes and bumpers: their constructors and the small tests the mouse handling uses.
#pragma once

#include "state/records.h"

// Contact distances rest on the fixed ball radius of 20.
constexpr float kBallRadius = 20.0f;
constexpr float kBallMass = 1.0f;
constexpr float kDecelPerMass = 0.002f;  // speed lost per substep, per unit of mass

Ball MakeBall(float x, float y, float vx, float vy, float mass, float radius, int32_t team);

// Builds a hole or bumper with every derived field; rim points beyond the walls become the centre.
RoundObject MakeRoundObject(float x, float y, float radius, const FloatRect& walls);

// The offset of a diagonal rim point along each axis for rim radius h: h * 0.707107.
float RimDiagonal(float h);

// Stores rim point i (1 to 8), or the centre when the point lies beyond the walls.
void SetRimPoint(RoundObject& object, int i, float px, float py, const FloatRect& walls);

// Whether the mouse point (px, py) lies on the ball.
bool PointOnBall(const Ball& ball, int32_t px, int32_t py);

// The ball's square, right and bottom exclusive.
IntRect BallRect(const Ball& ball);
