// The manual's pictures, painted by the generator that paints the game's own pictures and drawn on
// with the game's own canvas operations: what the player sees in play, frozen at a good moment.
#pragma once

#include <QImage>
#include <array>

#include "assets/gen/zone_designs.h"
#include "hint_picture.h"

namespace manual {

// The statistics on the result screen the manual shows: the user played team 0 on the first level
// of the first zone (6 balls a side) and won. The numbers agree with the turn rule: each side lost
// the turn three times, and the user, who shot first, also shot last.
struct SampleSide {
  int strikes, misses, goals, own_goals, doubles, triples;
};
constexpr SampleSide kSampleUser{8, 3, 6, 1, 1, 0};
constexpr SampleSide kSampleComputer{5, 3, 2, 0, 0, 0};

// Where the aiming picture has the chosen ball and the mouse, in table pixels.
constexpr int kAimBallX = 400, kAimBallY = 300;
constexpr int kAimMouseX = 460, kAimMouseY = 380;

struct Pictures {
  QImage title;                   // a corner of the first table with a game under way
  QImage aiming;                  // the opening shot: a ball chosen, the mark, the aim line and the pointer
  QImage aiming_close;            // the chosen ball and the start of the line, enlarged
  QImage result;                  // the result screen over the table
  QImage level_select;            // the level-select screen as it is drawn, with buttons
  HintScene hint;                 // a real hint on a seeded table
  std::array<QImage, 3> badges;   // Easy, Normal, Hard
  std::array<QImage, 3> buttons;  // unlocked, locked, highlighted
  QImage level_focus;             // zone 1's buttons with the keys' focus on the second, enlarged
  std::array<QImage, gen::kZoneCount> zone_views;                 // each table, scaled
  std::array<std::array<QImage, 2>, gen::kZoneCount> zone_balls;  // each team's ball, with alpha
};

Pictures MakePictures();

}  // namespace manual
