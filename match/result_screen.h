// The result screen: a picture over the frozen table naming the outcome, both sides' statistics
// and a caption that says what a click does.
#pragma once

#include "shell/game_state.h"

// outcome is kWon, kLost or kDraw; a win may become kZoneComplete or kLastLevelWon inside.
void ShowResult(GameState& state, int outcome);

// A click on the result picture: the next level after a win, the same after a loss, a duel after a draw.
void StatImageMouseDown(GameState& state);
