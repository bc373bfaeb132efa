// Small games for tests: a game state behind a recording window with the 790 x 520 walls, a
// patterned clean background and plain sprites whose pixels say which picture they came from.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "match/timer_events.h"
#include "state/game_state.h"
#include "state/quiet_window.h"
#include "tests/support/table_fixture.h"
#include "view/view.h"

namespace testing_support {

// The window as a test sees it: the real pictures of the view behind the quiet window's recording
// (state/quiet_window.h); the test fires the timers (FireTimer, match/timer_events.h).
using RecordingWindow = TQuietWindow<TView>;

// A game state wired to its recording window.
struct TestGame : GameState {
  TestGame() { Window = &View; }
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  RecordingWindow View;
  bool Timer(GameTimer t) const { return View.TimerEnabled(t); }
};

// Sprite colours of the test pictures.
constexpr platform::Color kBallColor[2] = {platform::RGB(10, 200, 30), platform::RGB(220, 20, 40)};
constexpr platform::Color kInHoleColor[2] = {platform::RGB(1, 2, 3), platform::RGB(4, 5, 6)};

// A clean background whose every pixel differs from its neighbours and from the sprite colours.
platform::Color BackgroundAt(int x, int y);

// Walls (20, 20, 770, 500); BackImage and AreaImage hold the same patterned background; ball
// sprites are discs of kBallColor under a round mask; in-hole pictures are solid squares of
// kInHoleColor.
std::unique_ptr<TestGame> MakeTable();

// Fills zone z like the built-in zone 0 (two holes of radius 38 at (144, 129) and (641, 388), no
// bumpers, 6 / 12 / 24 balls per team) with the test pictures, and gives the result pictures solid
// colours (kResultColor, by outcome picture: won, zone, lost, draw).
void InstallTestZone(TestGame& s, int z);
constexpr platform::Color kResultColor[4] = {platform::RGB(0, 90, 0), platform::RGB(0, 0, 90),
                                             platform::RGB(90, 0, 0), platform::RGB(90, 90, 0)};

// Unlike every background pixel (blue 100 and more) and both ball sprites: the aim line's colour on a
// user's turn.
constexpr platform::Color kLineColor = platform::RGB(250, 240, 0);

// A user's turn on the test table: the balls drawn in slot order, the user playing team 0, the
// selectable balls listed and the table open to the mouse, "Menu" enabled as during a level.
std::unique_ptr<TestGame> UserTurn(std::initializer_list<Ball> balls, bool first_shot = false);

// Saves a picture as PNG under the build's folder of test pictures; returns the path.
std::string SavePicture(const platform::Picture& p, const std::string& name);

// Appends a ball to Balls.
inline void AddBall(GameState& s, const Ball& b) { AddBall(s.Table, b); }

// Whether the display picture equals the clean background outside the given squares.
bool DisplayCleanOutside(const TView& view, const std::vector<IntRect>& covered);

}  // namespace testing_support
