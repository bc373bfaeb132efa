// Who plays which side, and which controller plays whose turn.
#pragma once

#include "state/game_state.h"

// Whether a person plays `side`. One player today: the user plays HumanTeam (Player 1, whose side
// the opening shot chooses) and the computer the other. A mode of two players at one computer
// answers true for both sides here, and the controllers follow it.
bool SideIsPerson(const GameState& state, Team side);

// Whether the controller in `slot` (0 the first plugged in, 1 the second, ...) may play the turn now,
// with `pads` controllers plugged in. With two people and two controllers the first plays Player 1
// (HumanTeam) and the second Player 2; otherwise any controller plays whichever person has the turn.
bool PadPlaysTurn(const GameState& state, int slot, int pads);
