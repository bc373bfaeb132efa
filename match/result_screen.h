// The result screen: a picture over the frozen table naming the outcome, both sides' statistics
// and a caption that says what a click does. A win moves on to the next level and unlocks it.
#pragma once

#include "state/game_state.h"

// The result picture's place on the table.
constexpr IntRect kStatImageRect = {222, 58, 222 + 350, 58 + 245};

// outcome is kWon, kLost or kDraw; a win may become kZoneComplete or kLastLevelWon inside.
void ShowResult(GameState& state, Outcome outcome);

// Whether a point of the client area lies on the result picture.
bool OnStatImage(int x, int y);
