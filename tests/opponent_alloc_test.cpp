// Planning the computer's shot makes no heap allocation, even where the search runs through every
// pass.
#include <gtest/gtest.h>

#include "opponent/plan.h"
#include "tests/planner_oracle/tables.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace planner_tables;

TEST(PlanAllocation, a_plan_that_searches_every_pass_allocates_nothing) {
  // Fixed seeds make the same table on every run, so the counted plans are repeatable.
  std::mt19937 rng(4);
  auto s = EmptyTable(8);
  FencedTable(*s, rng, 24);
  s->AimError = 15;
  // Anything the first plan allocates stays outside the count. Only the three plans that follow
  // are measured.
  PlanComputerShot(*s);  // warm-up
  const long before = testing_support::Allocations();
  for (int plan = 0; plan < 3; ++plan) {
    const TPlannedShot shot = PlanComputerShot(*s);
    ASSERT_NE(shot.Ball, -1);
  }
  EXPECT_EQ(testing_support::Allocations() - before, 0);
  // Checked after the count: a chain depth of 1 shows the search failed on every pass, so every
  // pass was run.
  ASSERT_EQ(s->ChainDepth, 1) << "the search must have failed on every pass for this check";
}

TEST(PlanAllocation, a_plan_on_an_open_table_allocates_nothing) {
  std::mt19937 rng(5);
  auto s = EmptyTable(9);
  RandomTable(*s, rng, {50, 50, 8, 8});
  // Warm-up, as above: only the three plans on the next lines are counted.
  PlanComputerShot(*s);
  const long before = testing_support::Allocations();
  for (int plan = 0; plan < 3; ++plan) PlanComputerShot(*s);
  EXPECT_EQ(testing_support::Allocations() - before, 0);
}

}  // namespace
