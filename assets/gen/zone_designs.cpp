// Layouts of the six zones and the rules they must keep: the game scatters 2n balls on free grid
// cells, so a level of n balls per team needs at least 2n of them.
#include "zone_designs.h"

#include <QCoreApplication>
#include <cmath>
#include <stdexcept>

#include "zonefile/names.h"

namespace gen {
namespace {

constexpr int kMaxRoundObjects = 8;
constexpr int kMaxBallsPerTeam = 50;
constexpr int kMinHoleRadius = 34;  // leaves an inner wall around the holes' common floor
constexpr int kMaxHoleRadius = 45;
constexpr int kMinBumperRadius = 16;
constexpr int kMaxBumperRadius = 45;
constexpr int kCell = 40;       // grid pitch of the scatter cells
constexpr int kCellOffset = 2;  // cell points sit at i * 40 + 2
// The scatter moves the tested point by a fraction of a pixel; the free count must not depend on it.
constexpr float kMinFraction = 0.008f, kMaxFraction = 0.543f;
constexpr int kWallLow = kBallRadius, kWallRightX = kTableWidth - kBallRadius,
              kWallBottomY = kTableHeight - kBallRadius;
// A ball must pass between two objects, or between an object and a wall, or not try at all: a
// gap narrower than a ball but not closed would trap balls that settle into it.
constexpr int kMinPassage = 2 * kBallRadius + 6;

bool CellBlocked(const Zone& z, float x, float y) {
  if (x < kWallLow || x > kWallRightX || y < kWallLow || y > kWallBottomY) return true;
  auto hits = [&](const Circle& c) {
    const float dx = float(c.x) - x, dy = float(c.y) - y;
    const float reach = float(c.r) + float(kBallRadius);
    return dx * dx + dy * dy < reach * reach;
  };
  for (const Circle& h : z.holes)
    if (hits(h)) return true;
  for (const Circle& b : z.bumpers)
    if (hits(b)) return true;
  return false;
}

void Fail(int index, const std::string& why) {
  throw std::runtime_error("zone " + std::to_string(index) + ": " + why);
}

}  // namespace

static_assert(zonefile::kZoneNames.size() == kZoneCount);

const std::array<Zone, kZoneCount>& Zones() {
  static const std::array<Zone, kZoneCount> zones = {{
      // The built-in zone: the values the game carries as constants.
      {.name = zonefile::kZoneNames[0],
       .surface = Surface::kFelt,
       .seed = 11u,
       .team = {{96, 96, 255}, {255, 0, 0}},
       .line = {255, 255, 255},
       .holes = {{144, 129, 38}, {641, 388, 38}},
       .bumpers = {},
       .balls_per_team = {6, 12, 24}},
      // Point-symmetric about the centre: a big middle hole, two guarded corners.
      {.name = zonefile::kZoneNames[1],
       .surface = Surface::kOak,
       .seed = 23u,
       .team = {{245, 236, 214}, {20, 190, 120}},
       .line = {200, 250, 255},
       .holes = {{395, 260, 42}, {124, 112, 38}, {666, 408, 38}},
       .bumpers = {{236, 372, 26}, {554, 148, 26}},
       .balls_per_team = {8, 14, 26}},
      // Four holes in a square around a central pillar, four pillars at the sides.
      {.name = zonefile::kZoneNames[2],
       .surface = Surface::kMarble,
       .seed = 37u,
       .team = {{255, 140, 20}, {160, 90, 255}},
       .line = {140, 0, 36},
       .holes = {{205, 135, 38}, {585, 135, 38}, {205, 385, 38}, {585, 385, 38}},
       .bumpers = {{395, 260, 34}, {395, 70, 22}, {395, 450, 22}, {68, 260, 22}, {722, 260, 22}},
       .balls_per_team = {10, 16, 30}},
      // Corner holes and a wide centre hole ringed by four snow boulders.
      {.name = zonefile::kZoneNames[3],
       .surface = Surface::kIce,
       .seed = 41u,
       .team = {{235, 30, 60}, {40, 200, 70}},
       .line = {0, 48, 140},
       .holes = {{112, 104, 40}, {678, 104, 40}, {112, 416, 40}, {678, 416, 40}, {395, 260, 44}},
       .bumpers = {{395, 108, 26}, {395, 412, 26}, {218, 260, 28}, {572, 260, 28}},
       .balls_per_team = {12, 20, 34}},
      // Two rows of three holes with a colonnade between them.
      {.name = zonefile::kZoneNames[4],
       .surface = Surface::kSandstone,
       .seed = 53u,
       .team = {{0, 215, 215}, {235, 60, 180}},
       .line = {72, 24, 0},
       .holes =
           {{150, 128, 38}, {395, 96, 38}, {640, 128, 38}, {150, 392, 38}, {395, 424, 38}, {640, 392, 38}},
       .bumpers =
           {{272, 204, 24}, {518, 204, 24}, {272, 316, 24}, {518, 316, 24}, {66, 260, 20}, {724, 260, 20}},
       .balls_per_team = {14, 24, 40}},
      // Eight holes and eight obsidian domes: the crowded finale.
      {.name = zonefile::kZoneNames[5],
       .surface = Surface::kBasalt,
       .seed = 67u,
       .team = {{120, 220, 255}, {255, 200, 0}},
       .line = {255, 255, 255},
       .holes = {{84, 84, 36},
                 {395, 62, 36},
                 {706, 84, 36},
                 {84, 436, 36},
                 {395, 460, 36},
                 {706, 436, 36},
                 {246, 260, 37},
                 {544, 260, 37}},
       .bumpers = {{240, 128, 20},
                   {550, 128, 20},
                   {240, 392, 20},
                   {550, 392, 20},
                   {395, 190, 22},
                   {395, 330, 22},
                   {64, 260, 18},
                   {726, 260, 18}},
       .balls_per_team = {16, 30, 50}},
  }};
  return zones;
}

int FreeCells(const Zone& z) {
  const int nx = kTableWidth / kCell, ny = kTableHeight / kCell;
  int free = 0;
  for (int i = 1; i < nx; ++i)
    for (int j = 1; j < ny; ++j)
      if (!CellBlocked(z, float(i * kCell + kCellOffset), float(j * kCell + kCellOffset))) ++free;
  return free;
}

void CheckZone(int index, const Zone& z) {
  if (z.holes.size() < 1 || z.holes.size() > kMaxRoundObjects) Fail(index, "needs 1 to 8 holes");
  if (z.bumpers.size() > kMaxRoundObjects) Fail(index, "has more than 8 bumpers");
  for (const Circle& h : z.holes) {
    if (h.r < kMinHoleRadius || h.r > kMaxHoleRadius) Fail(index, "hole radius out of range");
    // A ball's centre must be able to come within the capture radius of the hole's centre.
    if (h.x < kWallLow || h.x > kWallRightX || h.y < kWallLow || h.y > kWallBottomY)
      Fail(index, "hole centre out of the balls' reach");
  }
  for (const Circle& b : z.bumpers) {
    if (b.r < kMinBumperRadius || b.r > kMaxBumperRadius) Fail(index, "bumper radius out of range");
    if (b.x - b.r < 0 || b.y - b.r < 0 || b.x + b.r > kTableWidth || b.y + b.r > kTableHeight)
      Fail(index, "bumper leaves the table");
    const int walls[4] = {b.x - b.r, b.y - b.r, kTableWidth - b.x - b.r, kTableHeight - b.y - b.r};
    for (int gap : walls)
      if (gap > 0 && gap < kMinPassage) Fail(index, "bumper leaves a trap at a wall");
  }
  std::vector<Circle> all = z.holes;
  all.insert(all.end(), z.bumpers.begin(), z.bumpers.end());
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size(); ++b) {
      const float gap = std::hypot(float(all[a].x - all[b].x), float(all[a].y - all[b].y)) - float(all[a].r) -
                        float(all[b].r);
      if (gap < kMinPassage) Fail(index, "two holes or bumpers stand too close");
    }
  // The sub-pixel shift of the tested point must not change a single cell.
  const int nx = kTableWidth / kCell, ny = kTableHeight / kCell;
  for (int i = 1; i < nx; ++i)
    for (int j = 1; j < ny; ++j) {
      const float x = float(i * kCell + kCellOffset), y = float(j * kCell + kCellOffset);
      const bool blocked = CellBlocked(z, x, y);
      for (float fx : {kMinFraction, kMaxFraction})
        for (float fy : {kMinFraction, kMaxFraction})
          if (CellBlocked(z, x + fx, y + fy) != blocked)
            Fail(index, "grid cell (" + std::to_string(int(x)) + ", " + std::to_string(int(y)) +
                            ") lies on a reach border");
    }
  const int free = FreeCells(z);
  int previous = 0;
  for (int n : z.balls_per_team) {
    if (n < 1 || n > kMaxBallsPerTeam) Fail(index, "ball count out of range");
    if (n <= previous) Fail(index, "ball counts must grow through the zone");
    if (free < 2 * n)
      Fail(index, "only " + std::to_string(free) + " free cells for " + std::to_string(n) + " balls a team");
    previous = n;
  }
}

QString ZoneName(int z) { return QCoreApplication::translate("Zones", zonefile::kZoneNames[z]); }

}  // namespace gen
