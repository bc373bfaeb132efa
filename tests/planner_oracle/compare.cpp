/*
 * Compares two planner runs that started from copies of one GameState and lists each part where
 * they disagree, in a fixed order: the chosen ball, the press and aim points, the random
 * generator's next draws, the ball and hole records, the pot list and the step chain. Within each
 * list only the first differing entry is named, except the two chain steps, which are each
 * reported. The caller reads an empty string as agreement, so any text at all counts as a
 * difference.
 */
#include "tests/planner_oracle/compare.h"

#include <bit>
#include <cstring>
#include <sstream>

namespace planner_tables {
namespace {

// Compares bit patterns rather than using ==, so 0.0f and -0.0f differ, and two NaNs match only
// when their bits are identical.
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool SameBall(const Ball& a, const Ball& b) {
  return a.Team == b.Team && Same(a.Mass, b.Mass) && Same(a.Radius, b.Radius) && Same(a.X, b.X) &&
         Same(a.Y, b.Y) && Same(a.VX, b.VX) && Same(a.VY, b.VY) && Same(a.Speed, b.Speed) &&
         Same(a.Decel, b.Decel);
}

// Need is not printed, so two pots that differ only in Need print the same text on both sides.
std::string Describe(const ShotStep& s) {
  std::ostringstream o;
  o << "{mover " << s.Mover << " dir " << s.DirX << "," << s.DirY << " strike " << s.StrikeX << ","
    << s.StrikeY << " head " << s.HeadX << "," << s.HeadY << " length " << s.Length << " bank " << s.Bank
    << "}";
  return o.str();
}

}  // namespace

bool SameStep(const ShotStep& a, const ShotStep& b) {
  return a.Mover == b.Mover && Same(a.DirX, b.DirX) && Same(a.DirY, b.DirY) && Same(a.StrikeX, b.StrikeX) &&
         Same(a.StrikeY, b.StrikeY) && Same(a.HeadX, b.HeadX) && Same(a.HeadY, b.HeadY) &&
         Same(a.Length, b.Length) && Same(a.Need, b.Need) && a.Bank == b.Bank;
}

std::string PlanDifference(GameState& es, const TPlannedShot& e, GameState& as, const TPlannedShot& a) {
  std::ostringstream o;
  if (e.Ball != a.Ball) o << "ball " << a.Ball << " instead of " << e.Ball << "; ";
  if (!Same(e.PressPoint.x, a.PressPoint.x) || !Same(e.PressPoint.y, a.PressPoint.y)) o << "press point; ";
  if (!Same(e.AimPoint.x, a.AimPoint.x) || !Same(e.AimPoint.y, a.AimPoint.y)) {
    o << "aim point " << a.AimPoint.x << "," << a.AimPoint.y << " instead of " << e.AimPoint.x << ","
      << e.AimPoint.y << "; ";
  }
  // The generators agree when they go on with the same draws.
  platform::Random er = es.Random, ar = as.Random;
  // Draws from local copies, so the states passed in keep their generator position; four equal
  // draws in a row count as the same position.
  for (int k = 0; k < 4; ++k) {
    if (er.Next() != ar.Next()) {
      o << "random generator at another draw; ";
      break;
    }
  }
  const Table &et = es.Table, &at = as.Table;
  if (et.BallCount != at.BallCount || et.HoleCount != at.HoleCount) o << "counts; ";
  // Walks only the shared prefix of the two lists; a count mismatch has already been reported
  // above.
  for (int k = 0; k < et.BallCount && k < at.BallCount; ++k) {
    if (!SameBall(et.Balls[k], at.Balls[k])) {
      o << "ball record " << k << "; ";
      break;
    }
  }
  for (int k = 0; k < et.HoleCount && k < at.HoleCount; ++k) {
    // Compares raw bytes, so padding inside RoundObject takes part, and float fields are compared
    // bit for bit as well.
    if (std::memcmp(&et.Holes[k], &at.Holes[k], sizeof(RoundObject)) != 0) {
      o << "hole record " << k << "; ";
      break;
    }
  }
  if (es.PotCount != as.PotCount) o << "pot count " << as.PotCount << " instead of " << es.PotCount << "; ";
  for (int k = 0; k < es.PotCount && k < as.PotCount; ++k) {
    if (!SameStep(es.PotList[k], as.PotList[k])) {
      o << "pot " << k << " " << Describe(as.PotList[k]) << " instead of " << Describe(es.PotList[k]) << "; ";
      break;
    }
  }
  if (es.ChainDepth != as.ChainDepth)
    o << "chain depth " << as.ChainDepth << " instead of " << es.ChainDepth << "; ";
  // Both chain slots are checked whatever ChainDepth is, and unlike the loops above there is no
  // break, so each differing step is reported.
  for (int k = 0; k < 2; ++k) {
    if (!SameStep(es.StepChain[k], as.StepChain[k])) {
      o << "chain step " << k << " " << Describe(as.StepChain[k]) << " instead of "
        << Describe(es.StepChain[k]) << "; ";
    }
  }
  return o.str();
}

}  // namespace planner_tables
