#include "match/players_option.h"

#include "input/persons.h"
#include "match/progress.h"

bool ReadPlayersText(const std::optional<std::string>& text) { return text && ParseStoredInt(*text) == 2; }

std::string PlayersText(bool two_players) { return two_players ? "2" : "1"; }

bool PlayersChangeable(const GameState& state) { return state.Controls.MenuImageVisible; }

void MPlayersClick(GameState& state) {
  if (!PlayersChangeable(state)) return;
  state.Players.TwoPlayers = !state.Players.TwoPlayers;
  state.Controls.MContinueEnabled = false;
}

bool PadPlaysTurn(const GameState& state, int slot, int pads) {
  const Team turn = state.Match.TeamToShoot;
  if (!IsPerson(state, turn)) return false;
  if (!state.Players.TwoPlayers || pads < 2) return true;
  return slot == (turn == state.Match.HumanTeam ? 0 : 1);
}
