// The hint goes at the shot, or when the player takes another ball than its own.
#pragma once

#include <cstdint>

#include "state/game_state.h"

// The hint goes: at the shot, once the aim over it is taken off.
void ClearHint(GameState& state);
// The player acts on the table, taking ball `taken` (a slot, or -1 when no ball is taken): the note
// that no pot was found goes, and a hint shown goes when another ball than its own is taken. Every
// way of choosing calls it after the aim shown is taken off and before the new aim is drawn.
void HintOnAct(GameState& state, int32_t taken);
