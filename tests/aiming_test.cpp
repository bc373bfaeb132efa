// Aiming and shooting: picking a ball, the hover cursor, the selection mark, the aim line and its
// pixel-exact removal, the release rule and Shoot.
#include "input/aiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "input/selection.h"
#include "input/shoot.h"
#include "table/table_objects.h"
#include "tests/support/fixtures.h"

namespace {

using platform::Picture;
using testing_support::AddBall;
using testing_support::MakeTable;
using testing_support::TestBall;
using testing_support::TestGame;
using testing_support::UserTurn;

// Every test recognises the selection mark and the aim-line dots as pixels of this colour.
constexpr platform::Color kLine = testing_support::kLineColor;

// The box the selection mark may cover: 5 pixels around the centre, truncated.
IntRect MarkBox(const Ball& b) {
  // The int32_t casts truncate toward zero, so a ball at (200.7, 150.2) gives the box (195,
  // 145)-(205, 155), the box SelectionMark checks by hand.
  return {int32_t(b.X - 5), int32_t(b.Y - 5), int32_t(b.X + 5), int32_t(b.Y + 5)};
}

// Right and bottom edges are excluded, so the box (195, 145)-(205, 155) covers x 195 to 204 and y
// 145 to 154.
bool Inside(const IntRect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Bounds come from the area picture itself, so dots that lie outside the walls but still on the
// picture count as on it.
bool OnPicture(const TestGame& s, int x, int y) {
  return x >= 0 && y >= 0 && x < s.View.AreaImage.Width() && y < s.View.AreaImage.Height();
}

// The first Count entries of the save record, in the order they were stored; the tests read index
// i as step i along the line from its first dot.
std::vector<std::pair<int, int>> Dots(const TestGame& s) {
  const TAimLineSave& save = s.View.AimLineSave;
  std::vector<std::pair<int, int>> dots;
  for (int i = 0; i < save.Count; ++i) dots.emplace_back(save.X[i], save.Y[i]);
  return dots;
}

// Pixels that differ from `before` outside the mark's box and the dots of the current line: a
// move while aiming may change nothing else.
int StrayChanges(const TestGame& s, const Picture& before) {
  // The box comes from the selected ball, so every caller uses this only while a ball is selected.
  const IntRect mark = MarkBox(s.Table.Balls[s.Aim.SelectedBall]);
  // A set, so each changed pixel is looked up in logarithmic time. Dots off the picture do no harm
  // here because the loop below only visits pixels on it.
  std::set<std::pair<int, int>> dots;
  for (auto [x, y] : Dots(s)) dots.emplace(x, y);
  int stray = 0;
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) {
      // A changed pixel is excused only by the mark's box or a dot of the current line, so any
      // pixel an earlier line left unrestored is counted.
      if (s.View.AreaImage.Pixel(x, y) != before.Pixel(x, y) && !Inside(mark, x, y) &&
          !dots.contains({x, y})) {
        ++stray;
      }
    }
  }
  return stray;
}

// Dots of the current line that lie on the picture and do not show the line's colour.
int UnpaintedDots(const TestGame& s) {
  int n = 0;
  for (auto [x, y] : Dots(s)) {
    // Dots off the picture are never drawn, so only on-picture dots must show the line colour.
    if (OnPicture(s, x, y) && s.View.AreaImage.Pixel(x, y) != kLine) ++n;
  }
  return n;
}

// ---------------------------------------------------------------------------------------------
// The aim line's shape

TEST(AimLine, mouse_three_pixels_left_of_the_centre_gives_seven_dots_from_the_mouse_point) {
  // The press lands 3 pixels left of the ball's centre, so the ball is picked and the line runs
  // from the mouse point through the centre and beyond.
  auto s = UserTurn({TestBall(400, 260)});
  AreaImageMouseDown(*s, MouseButton::Left, 397, 260);
  ASSERT_EQ(s->Aim.SelectedBall, 0);
  // Steps of 3 from the mouse: 397 + 6 × 3 = 415, seven dots in all.
  const std::vector<std::pair<int, int>> want = {{397, 260}, {400, 260}, {403, 260}, {406, 260},
                                                 {409, 260}, {412, 260}, {415, 260}};
  EXPECT_EQ(Dots(*s), want);
  EXPECT_EQ(UnpaintedDots(*s), 0);
}

// A 200-pixel drag to the left. Traced: 51 dots from 248 to 398 in steps of 3, dot 51 at 401, then
// 123 more steps reach 770 at dot 174. The remaining 135 steps run back from 770 to 365.
TEST(AimLine, long_drag_starts_fifty_steps_before_the_ball_and_bounces_off_the_right_wall) {
  auto s = UserTurn({TestBall(400, 260)});
  AreaImageMouseDown(*s, MouseButton::Left, 400, 260);
  AreaImageMouseMove(*s, 200, 260);
  const auto dots = Dots(*s);
  ASSERT_EQ(dots.size(), 310u);
  EXPECT_EQ(dots.front().first, 248) << "48 pixels (16 steps) right of the mouse";
  int before_centre = 0;
  while (before_centre < 310 && dots[before_centre].first < 400) ++before_centre;
  int max_at = 0;
  for (int i = 0; i < 310; ++i) {
    EXPECT_EQ(dots[i].second, 260) << "dot " << i;
    if (dots[i].first > dots[max_at].first) max_at = i;
  }
  const int max_x = dots[max_at].first;
  EXPECT_EQ(before_centre, 51) << "dots on the mouse's side of the centre";
  EXPECT_EQ(dots[51].first, 401) << "the line passes the centre";
  EXPECT_EQ(max_x, 770) << "the line reaches Walls.right and goes no further";
  EXPECT_EQ(max_at, 174);
  EXPECT_EQ(dots[175].first, 767) << "reflected at the right wall";
  EXPECT_EQ(dots.back().first, 365);
  EXPECT_EQ(UnpaintedDots(*s), 0);
}

// A 45-degree drag, so each step adds 3 to both x and y: dot 23 is (700 + 69, 430 + 69).
TEST(AimLine, line_into_a_corner_flips_x_on_one_step_and_y_on_the_next) {
  auto s = UserTurn({TestBall(740, 470)});
  AreaImageMouseDown(*s, MouseButton::Left, 740, 470);
  AreaImageMouseMove(*s, 700, 430);
  const auto dots = Dots(*s);
  ASSERT_EQ(dots.size(), 94u) << "Limit = 7 x 40/3 = 93.3: the smallest whole number not below it";
  EXPECT_EQ(dots[23], std::pair(769, 499));
  EXPECT_EQ(dots[24], std::pair(766, 502)) << "only x flipped: this dot lies beyond the bottom wall";
  EXPECT_EQ(dots[25], std::pair(763, 499)) << "y flips on the next step";
  EXPECT_EQ(dots[26], std::pair(760, 496));
  // The dot that lies below the bottom wall is still inside the picture, which is 520 pixels high,
  // so it is painted.
  EXPECT_EQ(s->View.AreaImage.Pixel(766, 502), kLine);
}

// A press on the exact centre gives a zero-length drag, which has no direction, so no dot is saved
// and only the mark changes the picture.
TEST(AimLine, press_on_the_exact_centre_draws_no_line) {
  auto s = UserTurn({TestBall(400, 260)});
  const Picture before = s->View.AreaImage;
  AreaImageMouseDown(*s, MouseButton::Left, 400, 260);
  ASSERT_EQ(s->Aim.SelectedBall, 0);
  EXPECT_EQ(s->View.AimLineSave.Count, 0);
  EXPECT_EQ(StrayChanges(*s, before), 0) << "only the mark is drawn";
}

// The mouse goes to (-100, -50) for a ball at (40, 40): dx 140, dy 90. Each step moves x, the
// longer axis, by 3 and y by 3 × 90/140 = 1.93, giving -48.07 for dot 1. Dot 46 sits at x 38, just
// short of the centre.
TEST(AimLine, dots_off_the_picture_count_but_only_the_part_on_it_is_drawn) {
  auto s = UserTurn({TestBall(40, 40)});
  const Picture before = s->View.AreaImage;
  AreaImageMouseDown(*s, MouseButton::Left, 40, 40);
  AreaImageMouseMove(*s, -100, -50);
  const auto dots = Dots(*s);
  ASSERT_EQ(dots.size(), 310u);
  EXPECT_EQ(dots[0], std::pair(-100, -50)) << "the line starts at the mouse point, off the table";
  EXPECT_EQ(dots[1].second, -48) << "-48.07 truncated toward zero";
  for (int i = 1; i <= 46; ++i) {
    EXPECT_EQ(dots[i].first - dots[i - 1].first, 3) << "no reflection before the ball's centre, dot " << i;
  }
  // The mouse keeps moving far off the table while the button is held.
  for (auto [mx, my] : {std::pair{-100, -50}, {30, -140}, {-300, 900}, {5000, -5000}, {-2, -2}}) {
    AreaImageMouseMove(*s, mx, my);
    int off = 0;
    for (auto [x, y] : Dots(*s)) off += OnPicture(*s, x, y) ? 0 : 1;
    EXPECT_GT(off, 0) << mx << "," << my;
    EXPECT_LT(off, s->View.AimLineSave.Count) << mx << "," << my;
    EXPECT_EQ(UnpaintedDots(*s), 0) << mx << "," << my;
    EXPECT_EQ(StrayChanges(*s, before), 0) << mx << "," << my;
  }
  // A right press cancels the aim, and every pixel the line and the mark covered comes back.
  AreaImageMouseDown(*s, MouseButton::Right, -2, -2);
  EXPECT_TRUE(s->View.AreaImage == before);
}

// ---------------------------------------------------------------------------------------------
// Pixel-exact removal

TEST(AimLine, moves_touch_only_the_line_and_every_pixel_comes_back_after_a_cancel) {
  // Both ways of cancelling must restore the picture exactly after the same set of moves.
  enum class CancelBy { ReleaseNearTheBall, RightPress };
  // Long and short drags, across the other balls, into corners, onto the ball's own centre (no
  // line), and far off the picture in both directions.
  const std::pair<int, int> moves[] = {{200, 260},  {400, 100},    {600, 450}, {395, 262}, {400, 260},
                                       {-300, 900}, {5000, -5000}, {760, 20},  {-5, 515},  {470, 262},
                                       {30, 490},   {900, 600},    {400, 259}, {410, 255}};
  for (CancelBy cancel : {CancelBy::ReleaseNearTheBall, CancelBy::RightPress}) {
    SCOPED_TRACE(cancel == CancelBy::RightPress ? "right press" : "release near the ball");
    // The second ball is the computer's and the third sits at fractional coordinates, so lines
    // cross other balls and a mark box that is not aligned to whole pixels.
    auto s = UserTurn({TestBall(400, 260), TestBall(470, 260, 0, 0, 1), TestBall(330.6f, 300.3f)});
    const Picture before = s->View.AreaImage;
    // (401, 262) is 2.2 pixels from ball 0's centre, so ball 0 is picked.
    AreaImageMouseDown(*s, MouseButton::Left, 401, 262);
    for (auto [x, y] : moves) {
      AreaImageMouseMove(*s, x, y);
      EXPECT_EQ(StrayChanges(*s, before), 0) << "after the move to " << x << "," << y;
      EXPECT_EQ(UnpaintedDots(*s), 0) << "after the move to " << x << "," << y;
    }
    if (cancel == CancelBy::RightPress) {
      AreaImageMouseDown(*s, MouseButton::Right, 410, 255);
    } else {
      // The last move was to (410, 255): sqrt(10² + 5²) = 11.2 from the centre, within the
      // 20-pixel radius, so the release cancels.
      AreaImageMouseUp(*s, MouseButton::Left);  // 11.2 pixels from the centre
    }
    EXPECT_EQ(s->Aim.SelectedBall, -1);
    EXPECT_TRUE(s->View.AreaImage == before) << "every pixel has its colour from before the press";
    // A cancel counts no strike, starts no draw timer and leaves the area enabled.
    EXPECT_EQ(s->Match.MatchStats.Strikes[0], 0);
    EXPECT_FALSE(s->Timer(GameTimer::Draw));
    EXPECT_TRUE(s->Controls.AreaImageEnabled);
  }
}

// Entries are stored directly into the save record at positions off each side of the picture, plus
// one far off both. Erasing must skip all of them, still empty the record, and change no pixel.
TEST(AimLine, erasing_an_entry_off_the_picture_writes_nothing) {
  auto s = UserTurn({});
  const Picture before = s->View.AreaImage;
  const std::pair<int, int> outside[] = {{-1, 10}, {790, 10}, {10, -1}, {10, 520}, {-70000, 90000}};
  for (auto [x, y] : outside) {
    TAimLineSave& save = s->View.AimLineSave;
    save.X[save.Count] = x;
    save.Y[save.Count] = y;
    save.Color[save.Count] = int32_t(kLine);
    ++save.Count;
  }
  s->View.EraseAimLine();
  EXPECT_EQ(s->View.AimLineSave.Count, 0);
  EXPECT_TRUE(s->View.AreaImage == before);
}

TEST(SelectionMark, fills_its_box_and_erasing_it_leaves_the_ball_whole) {
  // The fractional centre checks that the mark lands on the truncated centre (200, 150) and stays
  // inside the truncated box.
  auto s = UserTurn({TestBall(200.7f, 150.2f)});
  const Picture before = s->View.AreaImage;
  s->Aim.SelectedBall = 0;
  s->View.DrawSelectionMark(s->Table, s->Aim, s->Colors);
  EXPECT_EQ(s->View.AreaImage.Pixel(200, 150), kLine);
  const IntRect box{195, 145, 205, 155};
  int outside = 0;
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) {
      if (s->View.AreaImage.Pixel(x, y) != before.Pixel(x, y) && !Inside(box, x, y)) ++outside;
    }
  }
  EXPECT_EQ(outside, 0) << "the mark stays inside (195, 145)-(205, 155)";
  // Erasing must bring back the ball's own pixels under the mark, not just the table behind it.
  s->View.EraseSelectionMark(s->Table, s->Aim);
  EXPECT_TRUE(s->View.AreaImage == before);
}

// ---------------------------------------------------------------------------------------------
// Picking a ball

TEST(PickBall, takes_the_first_selectable_ball_under_the_press) {
  struct Case {
    const char* name;
    int x, y;
    bool first_shot;
    int want_slot;  // -1: none
  };
  // The discs have radius 20. A press at 310 is 10 from ball 0 and 10 from ball 1. A press at 335
  // is 35 from ball 0 and 15 from ball 1. At 490, only ball 2 (the computer's) is within reach. At
  // 510, both ball 2 and ball 3 are.
  const Case cases[] = {
      {"overlap: the lower index wins", 310, 260, false, 0},
      {"only the second disc", 335, 260, false, 1},
      {"a computer ball under the press is passed over", 510, 260, false, 3},
      {"a computer ball alone is not selectable", 490, 260, false, -1},
      {"first shot: a computer ball alone", 490, 260, true, 2},
      {"first shot: the lower index wins whatever its team", 510, 260, true, 2},
      {"empty table", 100, 100, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument marks whether this is the first shot of the level, when every team's
    // ball is selectable.
    auto s =
        UserTurn({TestBall(300, 260), TestBall(320, 260), TestBall(500, 260, 0, 0, 1), TestBall(520, 260)},
                 c.first_shot);
    const Picture before = s->View.AreaImage;
    AreaImageMouseDown(*s, MouseButton::Left, c.x, c.y);
    EXPECT_EQ(s->Aim.SelectedBall, c.want_slot);
    if (c.want_slot < 0) {
      EXPECT_TRUE(s->View.AreaImage == before) << "a press that picks nothing draws nothing";
    } else {
      const Ball& b = s->Table.Balls[c.want_slot];
      // PressPoint takes the picked ball's centre, not the mouse point, while AimPoint takes the
      // mouse point.
      EXPECT_EQ(s->Aim.PressPoint.x, b.X);
      EXPECT_EQ(s->Aim.PressPoint.y, b.Y);
      EXPECT_EQ(s->Aim.AimPoint.x, float(c.x));
      EXPECT_EQ(s->Aim.AimPoint.y, float(c.y));
      EXPECT_EQ(s->View.AreaImage.Pixel(int(b.X), int(b.Y)), kLine) << "the mark is on the picked ball";
    }
  }
}

// With no aim in progress, a middle press and a right press are both ignored.
TEST(MouseDown, middle_press_and_right_press_without_an_aim_change_nothing) {
  auto s = UserTurn({TestBall(400, 260)});
  const Picture before = s->View.AreaImage;
  AreaImageMouseDown(*s, MouseButton::Middle, 400, 260);
  AreaImageMouseDown(*s, MouseButton::Right, 400, 260);
  EXPECT_EQ(s->Aim.SelectedBall, -1);
  EXPECT_TRUE(s->View.AreaImage == before);

  AreaImageMouseDown(*s, MouseButton::Left, 398, 261);
  AreaImageMouseMove(*s, 300, 200);
  const Picture aiming = s->View.AreaImage;
  const FloatPoint aim = s->Aim.AimPoint;
  // Once aiming, a middle press keeps the selection, the aim point and the drawn line exactly as
  // they were.
  AreaImageMouseDown(*s, MouseButton::Middle, 100, 100);
  EXPECT_EQ(s->Aim.SelectedBall, 0) << "a middle press while aiming neither cancels nor re-picks";
  EXPECT_EQ(s->Aim.AimPoint.x, aim.x);
  EXPECT_EQ(s->Aim.AimPoint.y, aim.y);
  EXPECT_TRUE(s->View.AreaImage == aiming);
}

// ---------------------------------------------------------------------------------------------
// Hover cursor

TEST(Hover, hand_shows_within_twenty_pixels_of_the_squares_integer_centre_strictly_inside_it) {
  // Team 0 at (300.5, 200.7): square (280, 180)-(320, 220), integer centre (300, 200).
  // Team 0 of radius 30 at (500, 350): square (470, 320)-(530, 380), larger than the circle.
  // Team 0 of radius 10 at (650, 400): square (640, 390)-(660, 410), inside the circle.
  // Team 1 at (650, 200): not the user's ball.
  struct Case {
    int x, y;
    bool hand;
    const char* why;
  };
  // The test is squared distance below 400, measured from the integer centre. (312, 216) gives 144
  // + 256 = 400 and shows no hand. (286, 186) gives 14² + 14² = 392 and shows the hand, even
  // though it is 426 from the true centre.
  const Case cases[] = {
      {300, 200, true, "centre"},
      {319, 200, true, "19 right"},
      {281, 200, true, "19 left"},
      {300, 181, true, "19 up"},
      {300, 219, true, "19 down"},
      {312, 216, false, "exactly 20 away"},
      {286, 186, true, "392 from the integer centre, 426 from the ball's own"},
      {314, 215, false, "421 from the integer centre, 387 from the ball's own"},
      {510, 350, true, "large ball, 10 away"},
      {525, 350, false, "inside the large square, but 25 away"},
      {641, 400, true, "small ball, just inside the left edge"},
      {640, 400, false, "small ball, on the left edge"},
      {659, 400, true, "small ball, just inside the right edge"},
      {660, 400, false, "small ball, on the right edge (exclusive anyway)"},
      {650, 390, false, "small ball, on the top edge"},
      {650, 409, true, "small ball, just inside the bottom edge"},
      {650, 410, false, "small ball, on the bottom edge"},
      {650, 200, false, "computer's ball"},
      {100, 100, false, "bare table"},
      {-40, 9000, false, "off the picture"},
  };
  auto s = UserTurn({TestBall(300.5f, 200.7f), MakeBall(500, 350, 0, 0, 1, 30, 0),
                     MakeBall(650, 400, 0, 0, 1, 10, 0), TestBall(650, 200, 0, 0, 1)});
  for (const Case& c : cases) {
    // The cursor is preset to the opposite of the expected result, so every case proves that the
    // move itself set the cursor.
    s->Controls.AreaImageCursor = c.hand ? Cursor::Default : Cursor::HandPoint;
    AreaImageMouseMove(*s, c.x, c.y);
    EXPECT_EQ(s->Controls.AreaImageCursor, c.hand ? Cursor::HandPoint : Cursor::Default)
        << c.x << "," << c.y << ": " << c.why;
  }
  EXPECT_EQ(s->Aim.SelectedBall, -1);
}

// ---------------------------------------------------------------------------------------------
// Release

TEST(Release, drag_length_decides_between_cancel_and_shot_and_sets_the_power) {
  struct Case {
    const char* name;
    float ball_x;
    int mouse_x;
    bool shoots;
    float power;
  };
  // Power is the drag over 50, capped at 3. A drag of 20.1 gives 0.402, a drag of 50 gives 1, and
  // drags of 150 or 400 give 3. A drag of exactly 20, the radius, cancels.
  const Case cases[] = {
      {"exactly the radius cancels", 500.0f, 480, false, 0},
      {"20.1 shoots", 500.1f, 480, true, 0.402f},
      {"50 pixels", 500.0f, 450, true, 1.0f},
      {"150 pixels: full strength", 500.0f, 350, true, 3.0f},
      {"400 pixels: capped", 500.0f, 100, true, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = UserTurn({TestBall(c.ball_x, 260)});
    const Picture before = s->View.AreaImage;
    AreaImageMouseDown(*s, MouseButton::Left, 500, 260);
    AreaImageMouseMove(*s, c.mouse_x, 260);
    AreaImageMouseUp(*s, MouseButton::Left);
    const Ball& b = s->Table.Balls[0];
    EXPECT_EQ(s->Aim.SelectedBall, -1);
    EXPECT_TRUE(s->View.AreaImage == before);
    EXPECT_EQ(s->Match.MatchStats.Strikes[0], c.shoots ? 1 : 0);
    EXPECT_EQ(s->Timer(GameTimer::Draw), c.shoots);
    EXPECT_NEAR(b.Speed, c.power, 1e-6f);
    // The ball moves away from the mouse: the mouse is to the left, so VX is positive.
    EXPECT_NEAR(b.VX, c.power, 1e-6f) << "towards the press point, away from the mouse";
    EXPECT_EQ(b.VY, 0.0f);
  }
}

// A 100-pixel drag shoots whichever button is released, and the release puts back the default
// cursor.
TEST(Release, any_button_ends_the_aim_with_the_default_cursor) {
  for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    SCOPED_TRACE(int(button));
    auto s = UserTurn({TestBall(400, 260)});
    AreaImageMouseMove(*s, 400, 260);
    ASSERT_EQ(s->Controls.AreaImageCursor, Cursor::HandPoint);
    AreaImageMouseDown(*s, MouseButton::Left, 400, 260);
    AreaImageMouseMove(*s, 300, 260);
    EXPECT_EQ(s->Controls.AreaImageCursor, Cursor::HandPoint) << "aiming leaves the cursor alone";
    AreaImageMouseUp(*s, button);
    EXPECT_GT(s->Table.Balls[0].VX, 0.0f) << "shot";
    EXPECT_EQ(s->Controls.AreaImageCursor, Cursor::Default);
  }
}

// The right press already ended the aim, so the later releases shoot nothing. The cursor keeps the
// hand it got from hovering over the ball before the press, because aiming never changes the
// cursor.
TEST(Release, after_a_right_press_cancel_does_nothing_and_leaves_the_cursor) {
  auto s = UserTurn({TestBall(400, 260)});
  const Picture before = s->View.AreaImage;
  AreaImageMouseMove(*s, 401, 259);
  AreaImageMouseDown(*s, MouseButton::Left, 401, 259);
  AreaImageMouseMove(*s, 250, 300);
  AreaImageMouseDown(*s, MouseButton::Right, 250, 300);
  EXPECT_EQ(s->Aim.SelectedBall, -1);
  EXPECT_TRUE(s->View.AreaImage == before);
  AreaImageMouseUp(*s, MouseButton::Left);
  AreaImageMouseUp(*s, MouseButton::Right);
  EXPECT_EQ(s->Controls.AreaImageCursor, Cursor::HandPoint);
  EXPECT_EQ(s->Match.MatchStats.Strikes[0], 0);
  EXPECT_EQ(s->Table.Balls[0].VX, 0.0f);
  EXPECT_TRUE(s->View.AreaImage == before);
}

// ---------------------------------------------------------------------------------------------
// The first shot of a level

TEST(FirstShot, every_ball_is_listed_and_shows_the_hand_otherwise_only_the_users) {
  for (bool first_shot : {true, false}) {
    SCOPED_TRACE(first_shot ? "first shot" : "later shot");
    // The balls alternate teams, and the last one has a fractional centre, to check that
    // BallRect's truncated squares are what get listed.
    auto s = UserTurn({TestBall(100, 100, 0, 0, 1), TestBall(200, 100), TestBall(300, 100, 0, 0, 1),
                       TestBall(400.4f, 100.9f)},
                      first_shot);
    std::vector<IntRect> want;
    for (int i = 0; i < s->Table.BallCount; ++i) {
      if (first_shot || s->Table.Balls[i].Team == 0) want.push_back(BallRect(s->Table.Balls[i]));
    }
    const std::vector<IntRect> listed(s->Aim.SelectableBalls.Rects,
                                      s->Aim.SelectableBalls.Rects + s->Aim.SelectableBalls.Count);
    EXPECT_EQ(listed, want) << "the selectable squares in Balls order";
    for (int i = 0; i < s->Table.BallCount; ++i) {
      const Ball& b = s->Table.Balls[i];
      AreaImageMouseMove(*s, int(b.X), int(b.Y));
      const bool hand = first_shot || b.Team == 0;
      EXPECT_EQ(s->Controls.AreaImageCursor, hand ? Cursor::HandPoint : Cursor::Default) << "ball " << i;
    }
  }
}

// The fixture's sides are overwritten to look provisional. A 60-pixel drag shoots, and the release
// gives the user the team of whichever ball was shot.
TEST(FirstShot, the_opening_release_fixes_the_sides) {
  for (int32_t team : {0, 1}) {
    SCOPED_TRACE(team);
    auto s = UserTurn({TestBall(200, 200, 0, 0, 0), TestBall(500, 200, 0, 0, 1)}, true);
    // As the level starts: sides provisional.
    s->Match.HumanTeam = 1;
    s->Match.ComputerTeam = 0;
    s->Match.TeamToShoot = 1;
    const int cx = team == 0 ? 200 : 500;
    AreaImageMouseDown(*s, MouseButton::Left, cx, 200);
    AreaImageMouseMove(*s, cx - 60, 200);
    AreaImageMouseUp(*s, MouseButton::Left);
    EXPECT_FALSE(s->Match.FirstShot);
    EXPECT_EQ(s->Match.HumanTeam, team);
    EXPECT_EQ(s->Match.ComputerTeam, 1 - team);
    EXPECT_EQ(s->Match.TeamToShoot, team);
    EXPECT_EQ(s->Match.MatchStats.Strikes[team], 1);
    EXPECT_EQ(s->Match.MatchStats.Strikes[1 - team], 0);
  }
}

TEST(FirstShot, a_cancelled_opening_aim_keeps_it) {
  auto s = UserTurn({TestBall(200, 200, 0, 0, 0)}, true);
  s->Match.HumanTeam = 1;
  s->Match.ComputerTeam = 0;
  s->Match.TeamToShoot = 1;
  AreaImageMouseDown(*s, MouseButton::Left, 200, 200);
  // A drag from (200, 200) to (190, 195) measures sqrt(125) = 11.2, under the radius. The release
  // cancels, so the first-shot state and the provisional sides stay as they were.
  AreaImageMouseMove(*s, 190, 195);
  AreaImageMouseUp(*s, MouseButton::Left);
  EXPECT_TRUE(s->Match.FirstShot);
  EXPECT_EQ(s->Match.HumanTeam, 1);
  EXPECT_EQ(s->Match.ComputerTeam, 0);
  EXPECT_EQ(s->Match.TeamToShoot, 1);
}

// ---------------------------------------------------------------------------------------------
// Shoot, as the computer's timer calls it

TEST(Shoot, releases_the_ball_and_hands_the_table_to_the_simulation) {
  struct Case {
    const char* name;
    FloatPoint aim;
    float vx, vy, speed;
  };
  // The ball flies from the aim point toward the press point at drag/50. (370, 300) gives dx -30
  // and dy 40, a drag of 50, so velocity (0.6, -0.8). (430, 260) gives a drag of 30, so velocity
  // (-0.6, 0).
  const Case cases[] = {
      {"a 3-4-5 drag", {370, 300}, 0.6f, -0.8f, 1.0f},
      {"a drag through the ball sends it back towards the mouse side", {430, 260}, -0.6f, 0, 0.6f},
      {"no drag at all: released without motion", {400, 260}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = UserTurn({TestBall(100, 100), TestBall(400, 260, 0, 0, 1)});
    // The area is disabled while the mark and line are drawn, as on the computer's turn, then
    // re-enabled so the test sees Shoot disable it.
    s->Controls.AreaImageEnabled = false;  // the computer's turn
    const Picture before = s->View.AreaImage;
    s->Aim.SelectedBall = 1;
    s->Aim.PressPoint = {400, 260};
    s->Aim.AimPoint = c.aim;
    s->View.DrawSelectionMark(s->Table, s->Aim, s->Colors);
    s->View.DrawAimLine(s->Table, s->Aim, s->Colors);
    s->Controls.AreaImageEnabled = true;  // Shoot shuts it whatever it was
    // Nonzero per-shot captures, which Shoot must reset to zero for both teams.
    s->Match.ShotCaptures[0] = 2;
    s->Match.ShotCaptures[1] = 1;

    Shoot(*s);
    const Ball& b = s->Table.Balls[1];
    // A zero-length drag must not divide zero by zero into NaN; it gives zero velocity and zero
    // speed.
    EXPECT_FALSE(std::isnan(b.VX) || std::isnan(b.VY) || std::isnan(b.Speed));
    EXPECT_NEAR(b.VX, c.vx, 1e-6f);
    EXPECT_NEAR(b.VY, c.vy, 1e-6f);
    EXPECT_NEAR(b.Speed, c.speed, 1e-6f);
    EXPECT_EQ(b.X, 400.0f);
    EXPECT_EQ(s->Match.MatchStats.Strikes[1], 1);
    EXPECT_EQ(s->Match.MatchStats.Strikes[0], 0);
    EXPECT_EQ(s->Match.ShotCaptures[0], 0);
    EXPECT_EQ(s->Match.ShotCaptures[1], 0);
    EXPECT_EQ(s->Aim.SelectedBall, -1);
    EXPECT_FALSE(s->Controls.AreaImageEnabled);
    EXPECT_TRUE(s->Timer(GameTimer::Draw));
    EXPECT_EQ(s->View.Played, std::vector<std::string>{"SND_STRIKE"});
    EXPECT_TRUE(s->View.AreaImage == before) << "mark and line gone, the ball whole";
  }
}

TEST(Shoot, the_launch_sound_follows_the_pull_from_quiet_to_the_waves_own_level) {
  struct Case {
    const char* name;
    float drag;      // pixels, straight to the left of the ball
    float loudness;  // of the launch sound: the share of the strongest shot
  };
  // Loudness is power over the full strength of 3. A 21-pixel pull gives power 0.42 and loudness
  // 0.14. A 75-pixel pull gives 1.5/3 = 0.5. Anything at 150 pixels or beyond gives 1.
  const Case cases[] = {
      {"the shortest pull that shoots", 21, 0.14f}, {"a 29-pixel tap", 29, 0.58f / 3},
      {"half the strongest shot", 75, 0.5f},        {"the strongest shot", 150, 1.0f},
      {"beyond the strongest shot", 400, 1.0f},
  };
  // The cases are ordered by pull length, so comparing each loudness with the one before checks
  // that loudness never falls as the pull grows.
  float last = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = UserTurn({TestBall(100, 100), TestBall(400, 260, 0, 0, 1)});
    s->Aim.SelectedBall = 1;
    s->Aim.PressPoint = {400, 260};
    s->Aim.AimPoint = {400 - c.drag, 260};
    Shoot(*s);
    ASSERT_EQ(s->View.Played, std::vector<std::string>{"SND_STRIKE"});
    // The last loudness recorded belongs to the only sound played, the launch.
    const float loudness = s->View.WaveLoudness.back();
    EXPECT_NEAR(loudness, c.loudness, 1e-5f);
    EXPECT_GE(loudness, last) << "a longer pull is never quieter";
    last = loudness;
  }
}

}  // namespace
