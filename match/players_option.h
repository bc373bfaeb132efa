// One player or two: the "Options" item that switches between them, which only the level-select
// screen offers, and how the choice is kept under a key of its own beside the eight stored values.
#pragma once

#include <optional>
#include <string>

#include "state/game_state.h"

// The key the choice is kept under, and its texts: "2" for two players, "1" for one.
inline constexpr const char* kPlayersValueName = "Players";

// Two players only for the text "2" (white space around it allowed); anything else, or nothing, is
// one player.
bool ReadPlayersText(const std::optional<std::string>& text);
std::string PlayersText(bool two_players);

// Whether the choice may be changed now: on the level-select screen only, never during a level.
bool PlayersChangeable(const TControls& controls);

// "Two players" clicked: switches between one player and two. A level left with "Menu" is given up,
// as it was begun for the other number of players.
void MPlayersClick(GameState& state);

// Whether the controller in `slot` (0 the first plugged in, 1 the second, ...) may play the turn now,
// with `pads` controllers plugged in. With two people and two controllers the first plays Player 1
// (HumanTeam) and the second Player 2; otherwise any controller plays whichever person has the turn.
bool PadPlaysTurn(const TPlayers& players, const TMatch& match, int slot, int pads);
