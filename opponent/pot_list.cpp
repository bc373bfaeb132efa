// PotList: every way a HumanTeam ball reaches a hole's target point, straight or off one wall.
#include "opponent/pot_list.h"

#include <cmath>
#include <utility>

#include "opponent/geometry.h"
#include "opponent/shot_choice.h"

namespace {

constexpr int kTargetPoints = 9;  // a hole's centre and its eight rim points

FloatPoint Target(const RoundObject& hole, int k) { return {hole.RimX[k], hole.RimY[k]}; }

// How far the hole's target points lie from its centre, at most.
float TargetSpread(const RoundObject& hole) {
  double spread = 0;
  for (int k = 0; k < kTargetPoints; ++k) {
    spread = std::fmax(spread, std::hypot(double(hole.RimX[k]) - hole.X, double(hole.RimY[k]) - hole.Y));
  }
  return float(spread);
}

// A full list stays as it is: whatever would come later is dropped, so the list holds the first
// kPotListCapacity pots in the order the sweeps find them.
bool Full(const TPlan& plan) { return plan.Memory.PotCount == kPotListCapacity; }

}  // namespace

void BuildPotList(TPlan& plan) { BuildPotList(plan, GatherObstacles(plan.Table, plan.Settings)); }

void BuildPotList(TPlan& plan, const TObstacles& o) {
  const Table& t = plan.Table;
  plan.Memory.PotCount = 0;
  float spread[kMaxRoundObjects];
  for (int h = 0; h < t.HoleCount; ++h) spread[h] = TargetSpread(t.Holes[h]);
  // Straight pots; the shortest found so far stands at index 0, the earlier of equal ones first.
  for (int b = 0; b < t.BallCount; ++b) {
    if (t.Balls[b].Team != plan.HumanTeam) continue;
    const FloatPoint centre = Centre(t.Balls[b]);
    for (int h = 0; h < t.HoleCount; ++h) {
      const RoundObject& hole = t.Holes[h];
      TObstacleSet exempt;
      exempt.Add(o.Ball(b));
      exempt.Add(o.Hole(h));
      const TCorridor corridor =
          BuildCorridor(o, t.Walls, centre, {hole.X, hole.Y}, spread[h], kNoClip, exempt, b);
      if (corridor.Blocked) continue;
      for (int k = 0; k < kTargetPoints; ++k) {
        const FloatPoint p = Target(hole, k);
        // A ball already on the target point has no direction to be sent in.
        if ((p.x == centre.x && p.y == centre.y) || !ClearOf(o, corridor.Near, centre, p)) continue;
        if (Full(plan)) return;
        plan.Memory.PotList[plan.Memory.PotCount] = StraightStep(t, b, p);
        plan.Memory.PotCount += 1;
        if (plan.Memory.PotList[plan.Memory.PotCount - 1].Length < plan.Memory.PotList[0].Length) {
          std::swap(plan.Memory.PotList[plan.Memory.PotCount - 1], plan.Memory.PotList[0]);
        }
      }
    }
  }
  // One-wall pots, in the order found. The first leg is tested against every hole, the second
  // against every hole but the target.
  // Which target points lie on the table's side of each wall line, and whether all of a hole's do.
  bool targetInside[kMaxRoundObjects][kTargetPoints][kWallCount];
  bool targetsInside[kMaxRoundObjects][kWallCount];
  for (int h = 0; h < t.HoleCount; ++h) {
    for (int w = 0; w < kWallCount; ++w) {
      targetsInside[h][w] = true;
      for (int k = 0; k < kTargetPoints; ++k) {
        targetInside[h][k][w] = Inside(t.Walls, w, Target(t.Holes[h], k));
        targetsInside[h][w] = targetsInside[h][w] && targetInside[h][k][w];
      }
    }
  }
  for (int b = 0; b < t.BallCount; ++b) {
    if (t.Balls[b].Team != plan.HumanTeam) continue;
    const Ball& ball = t.Balls[b];
    const FloatPoint centre = Centre(ball);
    bool ballInside[kWallCount];
    for (int w = 0; w < kWallCount; ++w) ballInside[w] = Inside(t.Walls, w, centre);
    for (int h = 0; h < t.HoleCount; ++h) {
      const RoundObject& hole = t.Holes[h];
      const FloatPoint holeCentre{hole.X, hole.Y};
      TObstacleSet exempt1, exempt2;
      exempt1.Add(o.Ball(b));
      exempt2 = exempt1;
      exempt2.Add(o.Hole(h));
      // The corridors of both legs off each wall, built when first needed; the second leg's only when
      // the first leg's is not blocked. They hold while the ball and the target point lie on the
      // table's side of the wall line.
      TCorridor leg1[kWallCount], leg2[kWallCount];
      bool built[kWallCount] = {};
      auto blocked = [&](int w) {
        if (!built[w]) {
          built[w] = true;
          leg1[w] =
              BuildCorridor(o, t.Walls, centre, Mirror(t.Walls, w, holeCentre), spread[h], w, exempt1, b);
          if (!leg1[w].Blocked) {
            leg2[w] =
                BuildCorridor(o, t.Walls, Mirror(t.Walls, w, centre), holeCentre, spread[h], w, exempt2);
          }
        }
        return leg1[w].Blocked || leg2[w].Blocked;
      };
      // A wall whose corridors hold for every target point and are blocked gives no pot at all.
      bool open[kWallCount];
      bool anyOpen = false;
      for (int w = 0; w < kWallCount; ++w) {
        open[w] = !(ballInside[w] && targetsInside[h][w] && blocked(w));
        anyOpen = anyOpen || open[w];
      }
      if (!anyOpen) continue;
      TObstacleSet all1 = o.All, all2 = o.All;
      for (int k = 0; k < int(std::size(all1.Words)); ++k) {
        all1.Words[k] &= ~exempt1.Words[k];
        all2.Words[k] &= ~exempt2.Words[k];
      }
      for (int k = 0; k < kTargetPoints; ++k) {
        const FloatPoint p = Target(hole, k);
        for (int w = 0; w < kWallCount; ++w) {
          if (!open[w]) continue;
          const bool inside = ballInside[w] && targetInside[h][k][w];
          FloatPoint bank;
          if ((inside && blocked(w)) || !BankPoint(t.Walls, w, ball, p, bank)) continue;
          if (!ClearOf(o, inside ? leg1[w].Near : all1, centre, bank) ||
              !ClearOf(o, inside ? leg2[w].Near : all2, bank, p)) {
            continue;
          }
          if (Full(plan)) return;
          plan.Memory.PotList[plan.Memory.PotCount] = BankStep(ball, b, bank, p);
          plan.Memory.PotCount += 1;
        }
      }
    }
  }
}
