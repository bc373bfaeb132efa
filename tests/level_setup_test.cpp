// Level setup: the free cells of the grid, the scattering of both teams' balls on them, the
// free-cell test, and turning the holes live after the settle phase.
#include "match/level_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <new>
#include <string_view>
#include <vector>

#include "table/table_objects.h"
#include "tests/support/fixtures.h"

// Live heap blocks of this binary, so that a test can see that a failed layout frees its list.
namespace {
std::atomic<long> g_live_blocks{0};
}

void* operator new(size_t n) {
  if (void* p = std::malloc(n ? n : 1)) {
    g_live_blocks.fetch_add(1, std::memory_order_relaxed);
    return p;
  }
  throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept {
  if (p) g_live_blocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

using testing_support::MakeTable;

constexpr int kGridCells = 18 * 12;
constexpr int kGridDraws = 4 * kGridCells;

// The cells the two holes of zone 0 keep balls off.
const HPos kZone0Blocked[] = {{122, 82},  {162, 82},  {122, 122}, {162, 122}, {122, 162},
                              {162, 162}, {602, 362}, {642, 362}, {682, 362}, {602, 402},
                              {642, 402}, {682, 402}, {642, 442}};

// Zone 0's free cells in grid order: column by column, top to bottom within a column.
std::vector<HPos> Zone0FreeCells() {
  std::vector<HPos> cells;
  for (int x = 42; x <= 722; x += 40) {
    for (int y = 42; y <= 482; y += 40) {
      const HPos p(x, y);
      if (std::find(std::begin(kZone0Blocked), std::end(kZone0Blocked), p) == std::end(kZone0Blocked)) {
        cells.push_back(p);
      }
    }
  }
  return cells;
}

// The table as LoadZone leaves zone 0 for a new level: its two holes stand in Bumpers.
class ZoneZero : public ::testing::Test {
 protected:
  void SetUp() override {
    ZoneDef& z = s_->Zones[0];
    z.HoleCentre[0] = {144, 129};
    z.HoleCentre[1] = {641, 388};
    z.HoleRadius[0] = z.HoleRadius[1] = 38;
    z.ZoneHoleCount = 2;
    z.ZoneBumperCount = 0;
    s_->Match.CurLevel = 2;
    s_->Table.Bumpers[0] = testing_support::TestRoundObject(144, 129, 38);
    s_->Table.Bumpers[1] = testing_support::TestRoundObject(641, 388, 38);
    s_->Table.BumperCount = 2;
    s_->Table.HoleCount = 0;
    s_->Random.Seed(20240611);
  }

  std::unique_ptr<testing_support::TestGame> s_ = MakeTable();
};

TEST_F(ZoneZero, grid_keeps_203_free_cells_in_column_order_whatever_the_sub_pixel_draws) {
  // Smallest test-point shift (10/1197), largest (108/199), and the generator's own draws.
  auto repeat = [](int32_t a, int32_t b) {
    std::deque<int32_t> d;
    for (int k = 0; k < kGridDraws / 2; ++k) d.insert(d.end(), {a, b});
    return d;
  };
  const std::deque<int32_t> cases[] = {repeat(0, 998), repeat(98, 0), {}};
  const std::vector<HPos> expected = Zone0FreeCells();
  ASSERT_EQ(expected.size(), 203u);
  for (const auto& draws : cases) {
    s_->Random.Script(draws);
    POrderList<HPos> cells(kFreeCellsCapacity);
    CollectFreeCells(s_->Table, s_->Random, cells);
    EXPECT_EQ(s_->Random.Scripted(), 0u);
    ASSERT_EQ(cells.GetCount(), 203);
    for (int k = 0; k < 203; ++k) {
      EXPECT_EQ(cells.At(k), expected[k])
          << "free cell " << k << " is (" << cells.At(k).x << ", " << cells.At(k).y << ")";
    }
    EXPECT_EQ(cells.Capacity, 400) << "the list grows at its 100th and its 200th cell";
  }
}

TEST_F(ZoneZero, cell_is_blocked_by_walls_and_by_every_hole_and_bumper_but_free_at_exact_reach) {
  s_->Table.Holes[0] =
      testing_support::TestRoundObject(400, 260, 30);  // reach 50, for the Holes half of the test
  s_->Table.HoleCount = 1;
  struct Case {
    float x, y;
    bool blocked;
  };
  const Case cases[] = {
      // Walls (20, 20, 770, 500): the limits themselves are inside.
      {20, 300, false},
      {19.99f, 300, true},
      {770, 300, false},
      {770.01f, 300, true},
      {300, 20, false},
      {300, 19.99f, true},
      {300, 500, false},
      {300, 500.01f, true},
      // Zone 0's first hole, standing in Bumpers: reach 58.
      {202, 129, false},
      {201.99f, 129, true},
      {144 + 40, 129 + 42, false},  // 40² + 42² = 58²
      {144 + 40, 129 + 41.99f, true},
      // Its second hole, the last entry of Bumpers.
      {641, 446, false},
      {641, 445.99f, true},
      // The hole in Holes.
      {450, 260, false},
      {449.99f, 260, true},
      {400, 260, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellBlocked(s_->Table, c.x, c.y), c.blocked) << "at (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(ZoneZero, balls_take_the_drawn_cells_of_what_is_left_with_the_drawn_velocities) {
  std::deque<int32_t> draws(kGridDraws, 0);
  auto then = [&draws](std::initializer_list<int32_t> more) { draws.insert(draws.end(), more); };
  // Each ball draws its cell, then vx (term, numerator, denominator), vy the same way, then its x shift.
  // Cell 188 of 203; vx = 2 + 99/199; vy = -2 + 50/200; x + 50/200.
  then({188 + 203, 5, 98, 0, 4, 49, 1, 49, 1});
  // Cell 188 of the 202 left, the one after the first ball's; vx = 0 + 1/1197; vy = -1 + 1/200; x + 99/199.
  then({188 + 2 * 202, 2, 0, 998, 3, 0, 1, 98, 0});
  // Team 1 takes the first cell left, then the next: vx = vy = 2 + 1/199; x + 1/199.
  then({0, 0, 0, 0, 0, 0, 0, 0, 0});
  then({0, 0, 0, 0, 0, 0, 0, 0, 0});
  then({12345});  // not drawn
  s_->Random.Script(draws);
  ScatterBalls(s_->Table, s_->Match, s_->Random, 2);

  EXPECT_EQ(s_->Random.Scripted(), 1u) << "864 draws for the grid, then 9 per ball";
  ASSERT_EQ(s_->Table.BallCount, 4);
  const std::vector<HPos> cells = Zone0FreeCells();
  struct Expected {
    HPos cell;
    Team team;
    float x_shift, vx, vy;
  };
  const Expected expected[] = {
      {cells[188], 0, 0.25f, 2.f + 99.f / 199.f, -1.75f},
      {cells[189], 0, 99.f / 199.f, 1.f / 1197.f, -1.f + 1.f / 200.f},
      {cells[0], 1, 1.f / 199.f, 2.f + 1.f / 199.f, 2.f + 1.f / 199.f},
      {cells[1], 1, 1.f / 199.f, 2.f + 1.f / 199.f, 2.f + 1.f / 199.f},
  };
  for (int k = 0; k < 4; ++k) {
    const Ball& b = s_->Table.Balls[k];
    const Expected& e = expected[k];
    SCOPED_TRACE(testing::Message() << "ball " << k);
    EXPECT_EQ(b.Team, e.team);
    EXPECT_FLOAT_EQ(b.X, float(e.cell.x) + e.x_shift);
    EXPECT_EQ(b.Y, float(e.cell.y));
    EXPECT_FLOAT_EQ(b.VX, e.vx);
    EXPECT_FLOAT_EQ(b.VY, e.vy);
    EXPECT_EQ(b.Mass, kBallMass);
    EXPECT_EQ(b.Radius, kBallRadius);
  }
}

TEST_F(ZoneZero, each_team_gets_n_balls_on_distinct_free_cells_and_the_holes_stay_bumpers) {
  const std::vector<HPos> free_cells = Zone0FreeCells();
  for (int n : {2, 6, 24, kMaxBallsPerTeam}) {
    SCOPED_TRACE(testing::Message() << n << " per team");
    ScatterBalls(s_->Table, s_->Match, s_->Random, n);
    ASSERT_EQ(s_->Table.BallCount, 2 * n);
    EXPECT_EQ(s_->Match.BallsLeft[0], n);
    EXPECT_EQ(s_->Match.BallsLeft[1], n);
    std::vector<HPos> taken;
    for (int k = 0; k < 2 * n; ++k) {
      const Ball& b = s_->Table.Balls[k];
      EXPECT_EQ(b.Team, k < n ? 0 : 1) << "ball " << k;
      const HPos cell(int32_t(b.X), int32_t(b.Y));
      EXPECT_EQ(b.Y, float(cell.y)) << "ball " << k;
      EXPECT_GT(b.X - float(cell.x), 0.0f) << "ball " << k;
      EXPECT_LT(b.X - float(cell.x), 0.5f) << "ball " << k;
      for (float v : {b.VX, b.VY}) {
        EXPECT_GE(v, -2.f + 1.f / 1197.f) << "ball " << k;
        EXPECT_LE(v, 2.f + 99.f / 199.f) << "ball " << k;
      }
      EXPECT_NE(std::find(free_cells.begin(), free_cells.end(), cell), free_cells.end())
          << "ball " << k << " on a blocked cell";
      EXPECT_EQ(std::find(taken.begin(), taken.end(), cell), taken.end())
          << "ball " << k << " on a taken cell";
      taken.push_back(cell);
    }
    const auto untaken = std::count_if(free_cells.begin(), free_cells.end(), [&](const HPos& c) {
      return std::find(taken.begin(), taken.end(), c) == taken.end();
    });
    EXPECT_EQ(untaken, 203 - 2 * n);  // 155 for the third level of zone 0
    EXPECT_EQ(s_->Table.HoleCount, 0);
    ASSERT_EQ(s_->Table.BumperCount, 2);
    EXPECT_EQ(s_->Table.Bumpers[0].X, 144.0f);
    EXPECT_EQ(s_->Table.Bumpers[1].X, 641.0f);
  }
}

TEST_F(ZoneZero, more_balls_per_team_than_balls_holds_is_refused_before_anything_changes) {
  s_->Random.Script({7});
  try {
    ScatterBalls(s_->Table, s_->Match, s_->Random, kMaxBallsPerTeam + 1);
    ADD_FAILURE() << "51 balls per team were scattered";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Too many balls per team!");
  }
  EXPECT_EQ(s_->Table.BallCount, 0);
  EXPECT_EQ(s_->Match.BallsLeft[0], 0);
  EXPECT_EQ(s_->Random.Scripted(), 1u) << "nothing was drawn";
}

// A bumper so wide that only the four corner cells, about 405 from its centre, stay free.
class FourFreeCells : public ::testing::Test {
 protected:
  void SetUp() override {
    s_->Table.Bumpers[0] = testing_support::TestRoundObject(382, 262, 375);  // reach 395
    s_->Table.BumperCount = 1;
    s_->Random.Seed(7);
  }

  std::unique_ptr<testing_support::TestGame> s_ = MakeTable();
  const HPos corners_[4] = {{42, 42}, {42, 482}, {722, 42}, {722, 482}};
};

TEST_F(FourFreeCells, running_out_of_cells_raises_error_position_keeps_the_placed_balls_and_frees_the_list) {
  {
    POrderList<HPos> cells(kFreeCellsCapacity);
    CollectFreeCells(s_->Table, s_->Random, cells);
    ASSERT_EQ(cells.GetCount(), 4);
  }
  bool raised = false;
  const long live_before = g_live_blocks.load();
  try {
    ScatterBalls(s_->Table, s_->Match, s_->Random, 3);  // the fifth ball finds no cell
  } catch (const platform::Exception& e) {
    raised = std::string_view(e.what()) == "Error position!";
  }
  const long live_after = g_live_blocks.load();

  EXPECT_TRUE(raised);
  EXPECT_EQ(live_after, live_before) << "the free-cell list was not freed";
  ASSERT_EQ(s_->Table.BallCount, 4);
  EXPECT_EQ(s_->Match.BallsLeft[0], 3);
  EXPECT_EQ(s_->Match.BallsLeft[1], 3);
  const int32_t teams[] = {0, 0, 0, 1};
  for (int k = 0; k < 4; ++k) {
    const Ball& b = s_->Table.Balls[k];
    EXPECT_EQ(b.Team, teams[k]) << "ball " << k;
    const HPos cell(int32_t(b.X), int32_t(b.Y));
    EXPECT_NE(std::find(std::begin(corners_), std::end(corners_), cell), std::end(corners_)) << "ball " << k;
  }
}

TEST_F(FourFreeCells, ball_that_finds_no_cell_draws_its_velocity_but_no_cell_index) {
  std::deque<int32_t> draws(kGridDraws + 4 * 9 + 6, 0);
  draws.push_back(99);  // would be the fifth ball's cell index, or its x shift
  s_->Random.Script(draws);
  EXPECT_THROW(ScatterBalls(s_->Table, s_->Match, s_->Random, 3), platform::Exception);
  EXPECT_EQ(s_->Random.Scripted(), 1u);
}

TEST_F(FourFreeCells, exactly_enough_cells_take_every_ball) {
  ScatterBalls(s_->Table, s_->Match, s_->Random, 2);
  ASSERT_EQ(s_->Table.BallCount, 4);
  for (const HPos& corner : corners_) {
    const bool taken = std::any_of(s_->Table.Balls, s_->Table.Balls + 4,
                                   [&](const Ball& b) { return HPos(int32_t(b.X), int32_t(b.Y)) == corner; });
    EXPECT_TRUE(taken) << "corner (" << corner.x << ", " << corner.y << ")";
  }
}

TEST(SubPixelPoint, tested_point_is_the_cell_moved_by_the_first_fraction_in_x_and_the_second_in_y) {
  // A bumper whose reach passes 0.3 pixels beyond the cell (42, 42), to its right or below it:
  // the cell is blocked only when the fraction towards the bumper exceeds 0.3. Each fraction is
  // drawn numerator first: (89, 0) gives 99/199, (0, 0) gives 10/199.
  struct Case {
    float bumper_x, bumper_y;
    int32_t draws[4];
    bool blocked;
  };
  const Case cases[] = {
      {100.3f, 42, {89, 0, 0, 0}, true},
      {100.3f, 42, {0, 0, 89, 0}, false},
      {42, 100.3f, {0, 0, 89, 0}, true},
      {42, 100.3f, {89, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    auto s = MakeTable();
    s->Table.Bumpers[0] = testing_support::TestRoundObject(c.bumper_x, c.bumper_y, 38);
    s->Table.BumperCount = 1;
    s->Random.Script({c.draws[0], c.draws[1], c.draws[2], c.draws[3]});
    POrderList<HPos> cells(kFreeCellsCapacity);
    CollectFreeCells(s->Table, s->Random, cells);
    EXPECT_EQ(!cells.Contains(HPos(42, 42)), c.blocked)
        << "bumper at (" << c.bumper_x << ", " << c.bumper_y << "), first draw " << c.draws[0];
  }
}

TEST_F(ZoneZero, holes_go_live_in_holes_and_leave_bumpers_empty_on_zone_0) {
  MakeHolesLive(s_->Table, s_->Zones[s_->Match.CurLevel / kLevelsPerZone]);
  ASSERT_EQ(s_->Table.HoleCount, 2);
  EXPECT_EQ(s_->Table.BumperCount, 0);
  EXPECT_EQ(s_->Table.Holes[0].X, 144.0f);
  EXPECT_EQ(s_->Table.Holes[0].Y, 129.0f);
  EXPECT_EQ(s_->Table.Holes[1].X, 641.0f);
  EXPECT_EQ(s_->Table.Holes[1].Y, 388.0f);
  EXPECT_EQ(s_->Table.Holes[1].Reach2, 58.0f * 58.0f);
}

TEST(LiveHoles, rebuilds_holes_and_bumpers_of_the_current_zone_in_zone_order) {
  auto s = MakeTable();
  ZoneDef& z = s->Zones[4];
  const HPos holes[] = {{100, 100}, {400, 120}, {700, 450}};
  const int32_t hole_radii[] = {30, 34, 38};
  const HPos bumpers[] = {{250, 300}, {550, 260}};
  const int32_t bumper_radii[] = {15, 22};
  for (int k = 0; k < 3; ++k) {
    z.HoleCentre[k] = holes[k];
    z.HoleRadius[k] = hole_radii[k];
  }
  for (int k = 0; k < 2; ++k) {
    z.BumperCentre[k] = bumpers[k];
    z.BumperRadius[k] = bumper_radii[k];
  }
  z.ZoneHoleCount = 3;
  z.ZoneBumperCount = 2;
  s->Zones[0].ZoneHoleCount = 1;  // a zone that must not be read
  // What LoadZone left for the settle phase: holes and bumpers all in Bumpers.
  for (int k = 0; k < 5; ++k)
    s->Table.Bumpers[k] = testing_support::TestRoundObject(600, 100 + 50 * float(k), 10);
  s->Table.BumperCount = 5;
  s->Match.CurLevel = 14;  // the third level of zone 4

  MakeHolesLive(s->Table, s->Zones[s->Match.CurLevel / kLevelsPerZone]);

  ASSERT_EQ(s->Table.HoleCount, 3);
  ASSERT_EQ(s->Table.BumperCount, 2);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s->Table.Holes[k].X, float(holes[k].x)) << "hole " << k;
    EXPECT_EQ(s->Table.Holes[k].Y, float(holes[k].y)) << "hole " << k;
    EXPECT_EQ(s->Table.Holes[k].Radius, float(hole_radii[k])) << "hole " << k;
  }
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(s->Table.Bumpers[k].X, float(bumpers[k].x)) << "bumper " << k;
    EXPECT_EQ(s->Table.Bumpers[k].Y, float(bumpers[k].y)) << "bumper " << k;
    EXPECT_EQ(s->Table.Bumpers[k].Reach, float(bumper_radii[k]) + kBallRadius) << "bumper " << k;
  }
}

}  // namespace
