// The hint on the player's turn, with one player on Easy and Normal: H or the "Hint" item shows the
// shot the computer's search would choose for the player, its mark and dotted line in a colour of
// their own, until the player acts. When the search finds no pot, the status says so instead.
#pragma once

#include "state/game_state.h"

// Whether a hint may be asked for now: one player, Easy or Normal, the player's turn on the table,
// no ball chosen, no hint asked for yet this turn.
bool HintAvailable(const GameState& state);

// H, or the "Hint" item: plans the hint and shows it, or notes that there is no pot. Nothing of the
// game changes: its table, generator and planner's memory are as before.
void MHintClick(GameState& state);
