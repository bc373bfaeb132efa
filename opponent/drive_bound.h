// A quick and safe no for CanDrive, for the many strikers the planner tries against one step.
#pragma once

#include <cmath>

#include "opponent/geometry.h"
#include "state/game_state.h"

// CanDrive gives the struck ball k * proj along its direction D,
// proj = 1.5 (v . D) / |v| and k = 2 Ms / (Ms + Mp), and compares the square with Need. Its float
// steps move proj by less than 1e-6 and the square by less than 1e-5 of itself, so when
// 1.5 |v . D| / |v| < sqrt(Need / (k^2 |D|^2 (1 + 1e-5))) - 1e-6, CanDrive is certainly false; the
// test squares both sides and so needs no root or division per striker.
struct TDriveBound {
  double Limit2 = -1;  // the right side squared; negative when the bound proves nothing
  float StrikeX = 0, StrikeY = 0;
  double DirX = 0, DirY = 0;

  // heaviest: the largest Mass a striker can have, or 0 when the bound is not to be used.
  TDriveBound(const ShotStep& prev, const Table& t, float heaviest)
      : StrikeX(prev.StrikeX), StrikeY(prev.StrikeY) {
    DirX = prev.DirX;
    DirY = prev.DirY;
    const double mover = t.Balls[prev.Mover].Mass;
    const double dd = DirX * DirX + DirY * DirY;
    if (heaviest <= 0 || !(mover > 0) || !(prev.Need > 0) || !(dd > 0)) return;
    const double k = kTransferFactor * double(heaviest) / (double(heaviest) + mover);
    const double m = std::sqrt(double(prev.Need) / (k * k * dd * (1 + 1e-5))) - 1e-6;
    if (m > 0) Limit2 = m * m;
  }

  // False only when CanDrive(prev, striker, p) is false for every striker.
  bool MayDrive(FloatPoint p) const {
    const float vx = StrikeX - p.x, vy = StrikeY - p.y;  // as CanDrive computes them
    const double along = double(vx) * DirX + double(vy) * DirY;
    const double speed2 = double(kStrikeSpeed) * kStrikeSpeed;
    return !(speed2 * along * along < Limit2 * (double(vx) * vx + double(vy) * vy));
  }
};
