// The hint goes as soon as the player acts.
#pragma once

#include "state/game_state.h"

// The player acts on the table (a press, a shot): a hint shown goes first, so that nothing the
// player does is drawn over it. Every way of choosing, aiming or shooting calls it before it draws.
void ClearHint(GameState& state);
