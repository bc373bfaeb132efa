// Small games for tests: a game state behind a recording window with the 790 x 520 walls, a
// patterned clean background and plain sprites whose pixels say which picture they came from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "tests/support/table_fixture.h"
#include "view/view.h"

namespace testing_support {

// The window as a test sees it: the real pictures of the view, sounds and music recorded instead of
// played, timers that only keep their flags (the test fires them), pending events counted.
class RecordingWindow : public TView {
 public:
  RecordingWindow();
  bool PlayWave(const char* name) override;
  bool SetMusic(bool pause) override;
  void PlayContactSound(const char* name, float loudness) override;
  void StartTimer(GameTimer t) override;
  void StopTimer(GameTimer t) override;
  bool TimerEnabled(GameTimer t) const override { return enabled_[int(t)]; }
  void ProcessPendingEvents() override { ++PendingEventCalls; }

  std::vector<std::string> Played;        // every wave asked for that started, in order
  std::vector<std::string> Music;         // "pause" / "resume", in order
  bool SoundAvailable = true;             // false: every wave is refused, as with no sound device
  bool MusicAvailable = true;             // false: the music refuses to play
  int TimerStarts[kGameTimerCount] = {};  // starts of a stopped timer, by timer
  int PendingEventCalls = 0;
  struct ContactSound {
    std::string Name;
    float Loudness;
  };
  std::vector<ContactSound> ContactSounds;  // every contact sound asked for, in order

 private:
  bool enabled_[kGameTimerCount] = {};
};

// A game state wired to its recording window.
struct TestGame : GameState {
  TestGame() { Window = &View; }
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  RecordingWindow View;
  bool Timer(GameTimer t) const { return View.TimerEnabled(t); }
};

// Runs a timer's event as the window would when it fires.
void FireTimer(TestGame& s, GameTimer t);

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

// Saves a picture as PNG under the build's folder of test pictures; returns the path.
std::string SavePicture(const platform::Picture& p, const std::string& name);

// Appends a ball to Balls.
inline void AddBall(GameState& s, const Ball& b) { AddBall(s.Table, b); }

// Whether the display picture equals the clean background outside the given squares.
bool DisplayCleanOutside(const TView& view, const std::vector<IntRect>& covered);

}  // namespace testing_support
