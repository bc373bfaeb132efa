// Small tables for tests: a state record with the 790 x 520 walls, a patterned clean background and
// plain sprites whose pixels say which picture they came from.
#pragma once

#include <memory>

#include "shell/game_state.h"

namespace testing_support {

// Sprite colours of the test pictures.
constexpr platform::Color kBallColor[2] = {platform::RGB(10, 200, 30), platform::RGB(220, 20, 40)};
constexpr platform::Color kInHoleColor[2] = {platform::RGB(1, 2, 3), platform::RGB(4, 5, 6)};

// A clean background whose every pixel differs from its neighbours and from the sprite colours.
platform::Color BackgroundAt(int x, int y);

// Walls (20, 20, 770, 500) in the record and in TableBounds; BackImage and AreaImage hold the
// same patterned background; ball sprites are discs of kBallColor under a round mask; in-hole
// pictures are solid squares of kInHoleColor.
std::unique_ptr<GameState> MakeTable();

// Fills Zones[z] like the built-in zone 0 (two holes of radius 38 at (144, 129) and (641, 388), no
// bumpers, 6 / 12 / 24 balls per team) with the test pictures, and gives the result pictures solid
// colours (kResultColor, by outcome picture: won, zone, lost, draw).
void InstallTestZone(GameState& s, int z);
constexpr platform::Color kResultColor[4] = {platform::RGB(0, 90, 0), platform::RGB(0, 0, 90),
                                             platform::RGB(90, 0, 0), platform::RGB(90, 90, 0)};

// Saves a picture as PNG under the build's folder of test pictures; returns the path.
std::string SavePicture(const platform::Picture& p, const std::string& name);

Ball TestBall(float x, float y, float vx = 0, float vy = 0, int32_t team = 0);

// Appends a ball to Balls.
void AddBall(GameState& s, const Ball& b);

// Whether the display picture equals the clean background outside the given squares.
bool DisplayCleanOutside(const GameState& s, const std::vector<IntRect>& covered);

}  // namespace testing_support
