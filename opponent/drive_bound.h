// Quick and safe answers for CanDrive, for the many strikers the planner tries against one step.
#pragma once

#include <cmath>

#include "opponent/geometry.h"
#include "state/table.h"

// CanDrive gives the struck ball k * proj along its direction D,
// proj = 1.5 (v . D) / |v| and k = 2 Ms / (Ms + Mp), and compares the square with Need. Its float
// steps move proj by less than 1e-6 and the square by less than 1e-5 of itself, so
// - when 1.5 |v . D| / |v| < sqrt(Need / (k^2 |D|^2 (1 + 1e-5))) - 1e-6 with the heaviest striker's k,
//   CanDrive is certainly false;
// - when 1.5 |v . D| / |v| > sqrt(Need / (k^2 |D|^2 (1 - 1e-5))) + 1e-6 with the lightest striker's k,
//   it is certainly true.
// The tests square both sides and so need no root or division per striker; only strikers between
// the two bounds are left to CanDrive itself.
struct TDriveBound {
  double Limit2 = -1;       // the first right side squared; negative when it proves nothing
  double Sure2 = INFINITY;  // the second right side squared; infinite when it proves nothing
  float StrikeX = 0, StrikeY = 0;
  double DirX = 0, DirY = 0;

  // heaviest, lightest: the largest and smallest Mass a striker can have, or 0 when the bounds are
  // not to be used.
  TDriveBound(const ShotStep& prev, const Table& t, float heaviest, float lightest)
      : StrikeX(prev.StrikeX), StrikeY(prev.StrikeY) {
    DirX = prev.DirX;
    DirY = prev.DirY;
    const double mover = t.Balls[prev.Mover].Mass;
    const double dd = DirX * DirX + DirY * DirY;
    if (heaviest <= 0 || lightest <= 0 || !(mover > 0) || !(prev.Need > 0) || !(dd > 0)) return;
    const double most = kTransferFactor * double(heaviest) / (double(heaviest) + mover);
    const double below = std::sqrt(double(prev.Need) / (most * most * dd * (1 + 1e-5))) - 1e-6;
    if (below > 0) Limit2 = below * below;
    const double least = kTransferFactor * double(lightest) / (double(lightest) + mover);
    const double above = std::sqrt(double(prev.Need) / (least * least * dd * (1 - 1e-5))) + 1e-6;
    Sure2 = above * above;
  }

  // Exactly CanDrive(t, prev, striker, p), where prev is the step the bounds were made for.
  bool Drives(const Table& t, const ShotStep& prev, int striker, FloatPoint p) const {
    const int decided = Decide(p);
    return decided > 0 || (decided == 0 && CanDrive(t, prev, striker, p));
  }

  // -1 where CanDrive(prev, striker, p) is certainly false for every striker, 1 where it is certainly
  // true, 0 where it has to be asked.
  int Decide(FloatPoint p) const {
    const float vx = StrikeX - p.x, vy = StrikeY - p.y;  // as CanDrive computes them
    const double along = double(vx) * DirX + double(vy) * DirY;
    const double speed2 = double(kStrikeSpeed) * kStrikeSpeed;
    const double left = speed2 * along * along, length2 = double(vx) * vx + double(vy) * vy;
    return left < Limit2 * length2 ? -1 : left > Sure2 * length2 ? 1 : 0;
  }
};
