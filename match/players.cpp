#include "match/players.h"

#include "match/progress.h"

bool ReadPlayersText(const std::optional<std::string>& text) { return text && ParseStoredInt(*text) == 2; }

std::string PlayersText(bool two_players) { return two_players ? "2" : "1"; }

bool PlayersChangeable(const GameState& state) { return state.Controls.MenuImageVisible; }

void MPlayersClick(GameState& state) {
  if (!PlayersChangeable(state)) return;
  state.Players.TwoPlayers = !state.Players.TwoPlayers;
  state.Controls.MContinueEnabled = false;
}
