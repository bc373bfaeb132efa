// The level buttons and the difficulty badge of the level-select screen.
#pragma once

#include <QImage>

#include "raster.h"

namespace gen {

constexpr int kButtonSize = 25;
constexpr int kBadgeWidth = 137, kBadgeHeight = 90;
// The menu picture shows this colour under each button, so the buttons' corners blend in.
constexpr Rgb kSocketColour = Rgb8(12, 12, 14);

enum class ButtonKind { kUnlocked, kLocked, kHighlighted };
QImage LevelButton(ButtonKind kind);

enum class Difficulty { kEasy = 0, kNormal = 1, kHard = 2 };
// The badge painted over `under`, the 137 x 90 piece of the menu picture it covers.
QImage DifficultyBadge(const QImage& under, Difficulty difficulty);

}  // namespace gen
