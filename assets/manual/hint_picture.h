// The manual's picture of the hint: a level of the first zone laid out and settled by the game
// itself from a fixed seed, the hint planned by the game's own search and drawn by the game's own
// view, on the table built from the same generated pictures as the game's.
#pragma once

#include <QImage>

#include "assets/gen/zone_files.h"

namespace manual {

// The level and the seeds of the game's generator and of the hint's.
constexpr int kHintLevel = 1;
constexpr unsigned kHintGameSeed = 11;
constexpr unsigned kHintSeed = 7;

struct HintScene {
  QImage table;           // the whole table with the hint shown
  QImage close;           // every way of the plan, from the ringed ball to the marked hole, enlarged
  int pass = -1;          // 0: the marked ball strikes the potted ball itself; 1, 2: through as many others
  bool straight = false;  // ... and nothing goes off a cushion
};

// Throws when the search finds no pot on the seeded table: the manual must show a real hint.
HintScene MakeHintScene(const gen::ZonePictures& zone0);

}  // namespace manual
