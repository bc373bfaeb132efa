// Bumper bounces, captures and the removal of in-hole pictures.
#include "physics/holes_bumpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "physics/drawing.h"
#include "physics/tick.h"
#include "table/table_objects.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::AddBall;
using testing_support::kBallColor;
using testing_support::kInHoleColor;
using testing_support::MakeTable;
using testing_support::TestBall;

class Bumper : public ::testing::Test {
 protected:
  void SetUp() override { TableBounds = {20, 20, 770, 500}; }
  RoundObject bumper_ = MakeRoundObject(300, 300, 30);  // reach 50
};

TEST_F(Bumper, ball_exactly_at_reach_is_not_touched) {
  Ball b = TestBall(350, 300, -1, 0);
  BounceOffBumper(b, bumper_);
  EXPECT_EQ(b.X, 350.0f);
  EXPECT_EQ(b.VX, -1.0f);
}

TEST_F(Bumper, ball_a_hair_inside_is_pushed_out_to_exactly_reach) {
  Ball b = TestBall(349.99f, 300, -1, 0);
  BounceOffBumper(b, bumper_);
  EXPECT_FLOAT_EQ(b.X, 350.0f);
  EXPECT_FLOAT_EQ(b.VX, 1.0f);
}

TEST_F(Bumper, head_on_hit_reverses_the_velocity_and_keeps_the_speed) {
  struct Case {
    float x, y, vx, vy;
  };
  const Case cases[] = {
      {345, 300, -2, 0}, {300, 252, 0, 2}, {300 + 30, 300 + 30, -std::sqrt(2.f), -std::sqrt(2.f)}};
  for (const Case& c : cases) {
    Ball b = TestBall(c.x, c.y, c.vx, c.vy);
    BounceOffBumper(b, bumper_);
    EXPECT_NEAR(b.VX, -c.vx, 1e-5f);
    EXPECT_NEAR(b.VY, -c.vy, 1e-5f);
    EXPECT_NEAR(b.Speed, 2.0f, 1e-5f);
    EXPECT_NEAR(std::hypot(b.X - 300, b.Y - 300), 50.0f, 1e-4f);
  }
}

TEST_F(Bumper, grazing_ball_keeps_its_tangential_component_and_speed) {
  // Touching at the top of the bumper while moving sideways: the normal is vertical.
  Ball b = TestBall(300, 250.5f, 2, 0);
  BounceOffBumper(b, bumper_);
  EXPECT_FLOAT_EQ(b.VX, 2.0f);
  EXPECT_EQ(b.VY, 0.0f);
  EXPECT_FLOAT_EQ(b.Speed, 2.0f);
  EXPECT_FLOAT_EQ(b.Y, 250.0f);
}

TEST_F(Bumper, ball_on_the_bumper_centre_gets_finite_values) {
  // No line through two equal centres: the ball is sent back along its travel, never NaN.
  struct Case {
    float vx, vy;
  };
  for (const Case& c : {Case{1.5f, 0}, Case{0, -2}, Case{0, 0}}) {
    Ball b = TestBall(300, 300, c.vx, c.vy);
    BounceOffBumper(b, bumper_);
    for (float v : {b.X, b.Y, b.VX, b.VY, b.Speed}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(std::hypot(b.X - 300, b.Y - 300), 50.0f, 1e-4f);
    EXPECT_NEAR(b.Speed, std::hypot(c.vx, c.vy), 1e-5f);
    EXPECT_LE(b.VX * c.vx + b.VY * c.vy, 0.0f) << "sent back the way it came";
  }
}

TEST_F(Bumper, bumper_push_beyond_a_wall_is_corrected_by_the_wall_step) {
  auto s = MakeTable();
  s->Bumpers[0] = MakeRoundObject(60, 300, 30);  // reach 50 reaches past the left wall line
  s->BumperCount = 1;
  AddBall(*s, TestBall(22, 300, 2, 0));
  RunSubstep(*s);
  EXPECT_EQ(s->Balls[0].X, 20.0f);
  EXPECT_GT(s->Balls[0].VX, 0.0f);
}

TEST_F(Bumper, holes_in_bumpers_bounce_during_the_settle_phase) {
  auto s = MakeTable();
  s->Bumpers[0] = MakeRoundObject(400, 300, 38);
  s->BumperCount = 1;
  AddBall(*s, TestBall(340, 300, 2.5f, 0));
  for (int i = 0; i < 20; ++i) RunSubstep(*s);
  EXPECT_EQ(s->BallCount, 1);
  EXPECT_LT(s->Balls[0].VX, 0.0f);
}

struct CaptureCase {
  const char* name;
  int32_t shooter;
  int32_t fallen_team;
  const char* sound;
  bool own_goal;
};

void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

class Capture : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(Capture, counts_plays_and_shows_the_ball_in_the_hole) {
  const CaptureCase& c = GetParam();
  auto s = MakeTable();
  const RoundObject hole = MakeRoundObject(400.6f, 300.2f, 30);
  s->Holes[0] = hole;
  s->HoleCount = 1;
  s->TeamToShoot = c.shooter;
  s->BallsLeft[0] = s->BallsLeft[1] = 3;
  AddBall(*s, TestBall(100, 100, 0, 0, c.fallen_team));
  AddBall(*s, TestBall(405, 303, 1, 1, c.fallen_team));
  DrawBall(*s, s->Balls[1]);
  CaptureBall(*s, s->Balls[1], hole);

  EXPECT_EQ(s->BallCount, 1);
  EXPECT_EQ(s->ShotCaptures[c.fallen_team], 1);
  EXPECT_EQ(s->ShotCaptures[1 - c.fallen_team], 0);
  EXPECT_EQ(s->BallsLeft[c.fallen_team], 2);
  EXPECT_EQ(s->MatchStats.OwnGoals[c.shooter], c.own_goal ? 1 : 0);
  EXPECT_EQ(s->MatchStats.Goals[c.shooter], c.own_goal ? 0 : 1);
  ASSERT_EQ(s->Sound.Played().size(), 1u);
  EXPECT_EQ(s->Sound.Played()[0], c.sound);
  EXPECT_TRUE(s->InHoleTimer.Enabled());
  // The in-hole picture covers the hole's sprite square, (380, 280)-(420, 320).
  for (auto [x, y] : {std::pair{380, 280}, {419, 319}, {400, 300}}) {
    EXPECT_EQ(s->AreaImage.Pixel(x, y), kInHoleColor[c.fallen_team]) << x << "," << y;
  }
  EXPECT_EQ(s->AreaImage.Pixel(379, 300), s->BackImage.Pixel(379, 300));
  // Where the ball was drawn outside the hole's square, its sprite is erased.
  EXPECT_EQ(s->AreaImage.Pixel(422, 303), s->BackImage.Pixel(422, 303));
}

INSTANTIATE_TEST_SUITE_P(Teams, Capture,
                         ::testing::Values(CaptureCase{"other side falls", 0, 1, "SND_INHOLE1", false},
                                           CaptureCase{"own ball falls", 0, 0, "SND_INHOLE2", true},
                                           CaptureCase{"team 1 shoots, team 0 falls", 1, 0, "SND_INHOLE1",
                                                       false}),
                         [](const auto& info) {
                           return std::string(info.param.own_goal ? "own" : "other") +
                                  std::to_string(info.index);
                         });

TEST(CaptureSlots, slot_rule_with_five_balls) {
  struct Case {
    int slot;
    int moved_in_from;  // -1: nothing moves
  };
  for (const Case& c : {Case{1, 4}, Case{4, -1}, Case{0, 4}}) {
    auto s = MakeTable();
    const RoundObject hole = MakeRoundObject(400, 300, 30);
    for (int i = 0; i < 5; ++i) AddBall(*s, TestBall(100 + 50 * i, 100, 0, 0, i % 2));
    const Ball before[5] = {s->Balls[0], s->Balls[1], s->Balls[2], s->Balls[3], s->Balls[4]};
    CaptureBall(*s, s->Balls[c.slot], hole);
    EXPECT_EQ(s->BallCount, 4);
    for (int i = 0; i < 4; ++i) {
      const int from = (i == c.slot && c.moved_in_from >= 0) ? c.moved_in_from : i;
      EXPECT_EQ(s->Balls[i].X, before[from].X) << "slot " << i << " after capturing slot " << c.slot;
    }
  }
}

TEST(CaptureSound, sounds_switched_off_play_nothing_and_a_failed_sound_turns_them_off) {
  auto s = MakeTable();
  const RoundObject hole = MakeRoundObject(400, 300, 30);
  AddBall(*s, TestBall(400, 300, 1, 0));
  AddBall(*s, TestBall(400, 300, 1, 0));
  s->Sound.SetAvailable(false);
  CaptureBall(*s, s->Balls[1], hole);
  EXPECT_FALSE(s->Controls.MSoundChecked);
  EXPECT_FALSE(s->Controls.MSoundVisible);
  s->Sound.SetAvailable(true);
  CaptureBall(*s, s->Balls[0], hole);
  EXPECT_TRUE(s->Sound.Played().empty());
  EXPECT_EQ(s->BallCount, 0);
}

TEST(InHoleTimer, restores_every_hole_square_and_redraws_the_balls) {
  auto s = MakeTable();
  s->Holes[0] = MakeRoundObject(200, 200, 30);
  s->Holes[1] = MakeRoundObject(500, 300, 30);
  s->HoleCount = 2;
  // Both squares show in-hole pictures; a resting ball overlaps the second hole's square.
  s->InHoleImages.Draw(s->AreaImage, 0, 180, 180);
  s->InHoleImages.Draw(s->AreaImage, 1, 480, 280);
  AddBall(*s, TestBall(530, 300));
  DrawBall(*s, s->Balls[0]);
  s->InHoleTimer.SetEnabled(true);
  InHoleTimerTimer(*s);

  EXPECT_FALSE(s->InHoleTimer.Enabled());
  EXPECT_EQ(s->AreaImage.Pixel(200, 200), s->BackImage.Pixel(200, 200));
  EXPECT_EQ(s->AreaImage.Pixel(485, 300), s->BackImage.Pixel(485, 300));
  EXPECT_EQ(s->AreaImage.Pixel(515, 300), kBallColor[0]) << "the ball over the square is whole again";
  EXPECT_TRUE(testing_support::DisplayCleanOutside(*s, {BallRect(s->Balls[0])}));
}

}  // namespace
