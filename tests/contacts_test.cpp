// The contacts a tick reports: what struck what, where, and how hard, without changing the motion.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/holes_bumpers.h"
#include "physics/tick.h"
#include "tests/support/table_fixture.h"

namespace {

using testing_support::AddBall;
using testing_support::PlainTable;
using testing_support::TestBall;
using testing_support::TestRoundObject;

// One substep of a table, and the contacts it reported.
struct Substep {
  // A fresh plain table per Substep, so no ball, bumper or hole carries over between cases.
  Table table = PlainTable();
  TTickReport report;
  // One substep only: the report gathers what that substep noted.
  void Run() { RunSubstep(table, report); }
};

TEST(Contacts, two_balls_closing_report_their_closing_speed_along_the_line_of_centres) {
  Substep s;
  AddBall(s.table, TestBall(100, 100, 2, 0.5f, 0));
  AddBall(s.table, TestBall(135, 115, -1, 0, 1));
  // After the striker's move and slowing down the centres are (102, 100.5) and (135, 115), then the
  // pair meets.
  const float nx = 33, ny = 14.5f, d = std::hypot(nx, ny);
  const float slowed = 1 - 0.002f / std::hypot(2.f, 0.5f);
  // Closing speed is the striker's slowed velocity along the unit line of centres minus the struck
  // ball's; with |v| about 2.0616, slowed is about 0.99903, d about 36.045, and closing about
  // 2.030 + 0.916 = 2.946.
  const float closing = (2 * slowed * nx + 0.5f * slowed * ny) / d - (-1 * nx) / d;
  s.Run();
  ASSERT_EQ(s.report.ContactCount, 1);
  const TContact& c = s.report.Contacts[0];
  EXPECT_EQ(c.Kind, ContactKind::Ball);
  EXPECT_EQ(c.Striker, 0);
  EXPECT_EQ(c.Struck, 1) << "the struck ball's side";
  EXPECT_NEAR(c.Speed, closing, 1e-4f);
  // Both move back by half the overlap: they touch halfway between the centres they met at.
  EXPECT_NEAR(c.X, (102 + 135) / 2.f, 1e-3f);
  EXPECT_NEAR(c.Y, (100.5f + 115) / 2, 1e-3f);
}

TEST(Contacts, overlapping_balls_that_move_apart_exchange_but_do_not_strike) {
  Substep s;
  AddBall(s.table, TestBall(100, 100, -1, 0));
  AddBall(s.table, TestBall(130, 100.5f));
  s.Run();
  EXPECT_EQ(s.report.ContactCount, 0);
  // Ball 0 moves away at -1, so no strike is reported, yet ball 1 takes up that velocity.
  EXPECT_LT(s.table.Balls[1].VX, -0.9f) << "the exchange happens all the same";
}

TEST(Contacts, a_cushion_reports_its_side_the_touching_point_and_the_speed_into_it) {
  struct Case {
    const char* name;
    float x, y, vx, vy;
    Cushion cushion;
    float touch_x, touch_y, speed;
  };
  // Each touching point is on the cushion line (x 0 or 790, y 0 or 520) at the ball's position
  // after its move, e.g. left: y 100 + 0.5; the speed is the velocity component into that cushion.
  const Case cases[] = {
      {"left", 21, 100, -3, 0.5f, Cushion::Left, 0, 100.5f, 3},
      {"right", 769, 100, 2, 0, Cushion::Right, 790, 100, 2},
      {"top", 100, 21, 0, -1.5f, Cushion::Top, 100, 0, 1.5f},
      {"bottom", 100, 499, 0.25f, 2.5f, Cushion::Bottom, 100.25f, 520, 2.5f},
  };
  for (const Case& c : cases) {
    Substep s;
    AddBall(s.table, TestBall(c.x, c.y, c.vx, c.vy, 1));
    s.Run();
    ASSERT_EQ(s.report.ContactCount, 1) << c.name;
    const TContact& t = s.report.Contacts[0];
    EXPECT_EQ(t.Kind, ContactKind::Cushion) << c.name;
    // Struck holds the Cushion value and Striker the ball's side.
    EXPECT_EQ(t.Struck, int32_t(c.cushion)) << c.name;
    EXPECT_EQ(t.Striker, 1) << c.name;
    EXPECT_FLOAT_EQ(t.X, c.touch_x) << c.name;
    EXPECT_FLOAT_EQ(t.Y, c.touch_y) << c.name;
    EXPECT_FLOAT_EQ(t.Speed, c.speed) << c.name;
  }
  Substep corner;
  AddBall(corner.table, TestBall(21, 21, -3, -2));
  corner.Run();
  // Moving left and up from (21, 21), the ball reaches both the left and the top cushion in one
  // substep.
  EXPECT_EQ(corner.report.ContactCount, 2) << "a corner is two cushions";
}

TEST(Contacts, bumpers_report_their_index_and_the_speed_into_them_holes_among_them_as_holes) {
  struct Case {
    const char* name;
    int bumper_holes;  // how many of the first Bumpers are the zone's holes
    ContactKind kind;
  };
  const Case cases[] = {{"a bumper", 0, ContactKind::Bumper},
                        {"a hole while the table settles", 2, ContactKind::Hole}};
  for (const Case& c : cases) {
    Substep s;
    s.table.Bumpers[0] = TestRoundObject(600, 100, 30);
    s.table.Bumpers[1] = TestRoundObject(300, 300, 30);  // reach 50
    s.table.BumperCount = 2;
    s.table.BumperHoleCount = c.bumper_holes;
    // After the move the ball is at 250.5, 49.5 from the bumper's centre at 300.
    AddBall(s.table, TestBall(248, 300, 2.5f, 0));  // 50 - 0.5 after its move: touching
    s.Run();
    ASSERT_EQ(s.report.ContactCount, 1) << c.name;
    const TContact& t = s.report.Contacts[0];
    EXPECT_EQ(t.Kind, c.kind) << c.name;
    EXPECT_EQ(t.Struck, 1) << c.name;
    EXPECT_FLOAT_EQ(t.Speed, 2.5f) << c.name;
    // 300 minus the radius of 30: the bumper's edge on the ball's side.
    EXPECT_FLOAT_EQ(t.X, 270) << c.name << ": on the edge, towards the ball";
    EXPECT_FLOAT_EQ(t.Y, 300) << c.name;
  }
}

TEST(Contacts, a_bumper_that_pushes_a_ball_moving_away_reports_nothing) {
  Ball b = TestBall(349, 300, 1, 0);  // inside the reach, moving away
  EXPECT_EQ(BounceOffBumper(b, TestRoundObject(300, 300, 30)), 0.0f);
  // Pushed out to the reach of 50 from 300 although no contact is counted.
  EXPECT_FLOAT_EQ(b.X, 350.0f) << "pushed out all the same";
}

TEST(Contacts, beyond_the_capacity_contacts_are_counted_not_kept) {
  TTickReport report;
  for (int i = 0; i < kMaxContacts + 6; ++i) {
    // Y carries the index, so the kept entries show which contacts survived.
    NoteContact(report, {ContactKind::Cushion, 0, int32_t(Cushion::Left), 0, float(i), 1});
  }
  EXPECT_EQ(report.ContactCount, kMaxContacts);
  EXPECT_EQ(report.ContactsOverflow, 6);
  EXPECT_EQ(report.Contacts[kMaxContacts - 1].Y, float(kMaxContacts - 1)) << "the first ones are kept";
  Table table = PlainTable();
  // AdvanceTable empties the report's contact list and overflow count when a new tick begins.
  AdvanceTable(table, report);
  EXPECT_EQ(report.ContactCount, 0) << "a new tick starts a new list";
  EXPECT_EQ(report.ContactsOverflow, 0);
}

TEST(Contacts, a_contact_names_the_sides_not_the_slots_that_a_capture_moves) {
  Substep s;
  s.table.Holes[0] = TestRoundObject(400, 300, 30);
  s.table.HoleCount = 1;
  AddBall(s.table, TestBall(398, 300, 1, 0, 1));     // falls at once; the last ball takes its slot
  AddBall(s.table, TestBall(100, 100, 2, 0, 0));     // A
  AddBall(s.table, TestBall(139, 100.5f, 0, 0, 1));  // B, at rest, now in slot 0, meets A
  s.Run();
  ASSERT_EQ(s.report.CaptureCount, 1);
  ASSERT_EQ(s.report.ContactCount, 1);
  const TContact& c = s.report.Contacts[0];
  // Striker and Struck hold sides, and the lower slot is Striker, so B, now in slot 0 and at rest,
  // is the striker even though A moved into it.
  EXPECT_EQ(c.Striker, 1) << "B, which took the fallen ball's slot, is the earlier slot of the pair";
  EXPECT_EQ(c.Struck, 0);
  // About halfway between A after its move (about 102) and B (139).
  EXPECT_NEAR(c.X, 120.f, 1.f);
  EXPECT_NEAR(c.Speed, 2.f, 0.01f);
}

}  // namespace
