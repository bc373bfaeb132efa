// A tick of moving balls (no capture, no stop), the mouse moving while aiming, and planning the
// computer's shot, even where the search runs through every pass, make no heap allocation in the
// game's code.
#include <gtest/gtest.h>

#include "input/aiming.h"
#include "input/selection.h"
#include "match/turn_flow.h"
#include "opponent/plan.h"
#include "tests/reference/planner_tables.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/fixtures.h"

namespace {

// A 10 × 10 grid of balls, 72 apart across and 46 apart down, with velocities varied by index and
// alternating teams, so every pair of balls and walls code is exercised across the ticks measured.
TEST(TickAllocation, a_tick_of_moving_balls_allocates_nothing) {
  auto s = testing_support::MakeTable();
  for (int i = 0; i < 100; ++i) {
    testing_support::AddBall(
        *s, testing_support::TestBall(40 + float(i % 10) * 72, 40 + float(i / 10) * 46,
                                      2.5f - float(i % 7) * 0.7f, 1.5f - float(i % 4) * 0.9f, i % 2));
  }
  s->View.StartTimer(GameTimer::Draw);
  // The first tick runs outside the count, so any allocation made only on first use does not fail
  // the check.
  DrawTimerTimer(*s);  // warm-up
  const long before = testing_support::Allocations();
  for (int t = 0; t < 20; ++t) DrawTimerTimer(*s);
  const long after = testing_support::Allocations();
  // Checked after counting: only a tick with all 100 balls still in play and still moving is the
  // case this test claims to cover.
  ASSERT_EQ(s->Table.BallCount, 100);
  ASSERT_TRUE(s->Timer(GameTimer::Draw)) << "balls must still be moving for this check";
  EXPECT_EQ(after - before, 0);
}

TEST(AimAllocation, moving_the_mouse_while_aiming_allocates_nothing) {
  auto s = testing_support::MakeTable();
  s->Colors.LineColor = platform::kWhite;
  testing_support::AddBall(*s, testing_support::TestBall(400, 260));
  s->Match.HumanTeam = 0;
  ListSelectableBalls(s->Aim, s->Table, s->Players, s->Match);
  s->Controls.AreaImageEnabled = true;
  AreaImageMouseDown(*s, MouseButton::Left, 400, 260);
  ASSERT_NE(s->Aim.SelectedBall, -1);
  AreaImageMouseMove(*s, 300, 250);  // warm-up
  const long before = testing_support::Allocations();
  // The pointer sweeps x from 400 down to −197 and cycles y through 160 to 355, so it also leaves
  // the table to the left.
  for (int i = 0; i < 200; ++i) AreaImageMouseMove(*s, 400 - 3 * i, 260 + (i % 40) * 5 - 100);
  EXPECT_EQ(testing_support::Allocations() - before, 0);
}

TEST(PlanAllocation, a_plan_that_searches_every_pass_allocates_nothing) {
  using namespace planner_tables;
  std::mt19937 rng(4);
  auto s = EmptyTable(8);
  FencedTable(*s, rng, 24);
  s->PlannerSettings.AimError = 15;
  PlanOnState(*s);  // warm-up
  const long before = testing_support::Allocations();
  for (int plan = 0; plan < 3; ++plan) {
    const TPlannedShot shot = PlanOnState(*s);
    ASSERT_NE(shot.Ball, -1);
  }
  EXPECT_EQ(testing_support::Allocations() - before, 0);
  // Asserted after the count so that the zero allocations measured above are known to cover the
  // every-pass path.
  ASSERT_EQ(s->Planner.ChainDepth, 1) << "the search must have failed on every pass for this check";
}

TEST(PlanAllocation, a_plan_on_an_open_table_allocates_nothing) {
  using namespace planner_tables;
  std::mt19937 rng(5);
  auto s = EmptyTable(9);
  // An open random table with seed 5 covers the ordinary path, where the search succeeds.
  RandomTable(*s, rng, {50, 50, 8, 8});
  PlanOnState(*s);
  const long before = testing_support::Allocations();
  for (int plan = 0; plan < 3; ++plan) PlanOnState(*s);
  EXPECT_EQ(testing_support::Allocations() - before, 0);
}

}  // namespace
