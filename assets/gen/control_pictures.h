// The level buttons and the difficulty badge of the level-select screen.
#pragma once

#include <QImage>

#include "raster.h"
#include "zone_designs.h"

namespace gen {

constexpr int kButtonSize = 25;
constexpr int kBadgeWidth = 137, kBadgeHeight = 90;
// The menu picture shows this colour under each button, so the buttons' corners blend in.
constexpr Rgb kSocketColour = Rgb8(12, 12, 14);

enum class ButtonKind { kUnlocked, kLocked, kHighlighted };
QImage LevelButton(ButtonKind kind);

// The level-select focus of the keys and a controller: a ring of aqua light around a level button,
// kFocusMargin pixels wide outside the button on every side (the gap between two buttons is 4), so
// that it never covers a button. Transparent (alpha 0) inside the ring and beyond it.
constexpr int kFocusMargin = 4;
constexpr int kFocusSize = kButtonSize + 2 * kFocusMargin;
QImage LevelFocus();

enum class Difficulty { kEasy = 0, kNormal = 1, kHard = 2 };
// The badge painted over `under`, the 137 x 90 piece of the menu picture it covers.
QImage DifficultyBadge(const QImage& under, Difficulty difficulty);

// The plate that says two players play, shown under the badge while the choice is ticked: a plaque
// like the badge's with a ball of each side and the words, painted over `under`, the piece of the
// menu picture it covers.
constexpr int kPlayersPlateWidth = 137, kPlayersPlateHeight = 46;
QImage TwoPlayersPlate(const QImage& under, Color8 side1, Color8 side2);

}  // namespace gen
