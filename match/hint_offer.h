// The hint on the player's turn, with one player on Easy and Normal: H or the "Hint" item shows the
// shot the computer's search would choose for the player: the way of the struck ball to its contact,
// of each ball it sends on, and the hole it aims for. It stays while the player aims with that ball,
// under the player's own aim, until the shot or another ball is taken. H again takes it: the ball
// and the aim are set as the keys set them, for Space to shoot. When the search finds no pot, the
// status says so instead.
#pragma once

#include "state/game_state.h"

// Whether H or the "Hint" item does anything now: one player, Easy or Normal, the player's turn on
// the table, and either no ball chosen and no hint asked for yet this turn (it is asked for), or a
// hint shown and no ball held by the mouse (it is taken).
bool HintAvailable(const GameState& state);

// H, or the "Hint" item: plans the hint and shows it, or notes that there is no pot; with the hint
// shown, takes it. Asking changes nothing of the game: its table, generator and planner's memory
// are as before.
void MHintClick(GameState& state);
