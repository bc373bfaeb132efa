// Start-up steps of the main window that are game logic rather than window making.
#pragma once

#include "shell/game_state.h"

constexpr int kMinDesktopWidth = 800;

// Raises "The minimal resolution for game - 800 x 600" when the desktop is narrower than 800
// pixels; only the width counts.
void CheckDesktopWidth(int width);

// Walls from the table picture's size, copied into TableBounds before any hole or bumper is built.
void InitWalls(GameState& state);

// Points on the four wall lines, 40 pixels apart, for the computer's last-resort shot.
void MakeWallPoints(GameState& state);

// Steps 7 to 18 of construction, after the splash window is up: level buttons, zone anchors,
// walls, zone 0, music, settings, the level-select screen, then the zone data files.
void BuildGame(GameState& state);
