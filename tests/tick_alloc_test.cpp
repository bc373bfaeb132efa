// A tick of moving balls (no capture, no stop) makes no heap allocation in the game's code.
#include <gtest/gtest.h>

#include "input/aiming.h"
#include "match/turn_flow.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/fixtures.h"

namespace {

TEST(TickAllocation, a_tick_of_moving_balls_allocates_nothing) {
  auto s = testing_support::MakeTable();
  for (int i = 0; i < 100; ++i) {
    testing_support::AddBall(
        *s, testing_support::TestBall(40 + float(i % 10) * 72, 40 + float(i / 10) * 46,
                                      2.5f - float(i % 7) * 0.7f, 1.5f - float(i % 4) * 0.9f, i % 2));
  }
  s->View.StartTimer(GameTimer::Draw);
  DrawTimerTimer(*s);  // warm-up
  const long before = testing_support::Allocations();
  for (int t = 0; t < 20; ++t) DrawTimerTimer(*s);
  const long after = testing_support::Allocations();
  ASSERT_EQ(s->Table.BallCount, 100);
  ASSERT_TRUE(s->Timer(GameTimer::Draw)) << "balls must still be moving for this check";
  EXPECT_EQ(after - before, 0);
}

TEST(AimAllocation, moving_the_mouse_while_aiming_allocates_nothing) {
  auto s = testing_support::MakeTable();
  s->LineColor = platform::kWhite;
  testing_support::AddBall(*s, testing_support::TestBall(400, 260));
  s->HumanTeam = 0;
  ListSelectableBalls(*s);
  s->Controls.AreaImageEnabled = true;
  AreaImageMouseDown(*s, MouseButton::Left, 400, 260);
  ASSERT_NE(s->SelectedBall, -1);
  AreaImageMouseMove(*s, 300, 250);  // warm-up
  const long before = testing_support::Allocations();
  for (int i = 0; i < 200; ++i) AreaImageMouseMove(*s, 400 - 3 * i, 260 + (i % 40) * 5 - 100);
  EXPECT_EQ(testing_support::Allocations() - before, 0);
}

}  // namespace
