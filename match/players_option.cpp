/*
 * The one-or-two players option. It reads the stored text, toggles the choice only while the
 * level-select picture is visible, and assigns the turn to a controller slot when two players
 * share two or more pads.
 */
#include "match/players_option.h"

#include "input/persons.h"
#include "match/level_buttons.h"
#include "match/level_menu.h"
#include "match/progress.h"

// ParseStoredInt trims white space and accepts a sign, so " +2 " also reads as two players.
bool ReadPlayersText(const std::optional<std::string>& text) { return text && ParseStoredInt(*text) == 2; }

std::string PlayersText(bool two_players) { return two_players ? "2" : "1"; }

bool PlayersChangeable(const TControls& controls) { return controls.MenuImageVisible; }

void MPlayersClick(GameState& state) {
  if (!PlayersChangeable(state.Controls)) return;
  state.Players.TwoPlayers = !state.Players.TwoPlayers;
  // Continue is disabled here, and the picture is then redrawn so it shows the new choice.
  state.Controls.MContinueEnabled = false;
  // The level-select picture shows the choice.
  RedrawLevelMenu(state);
}

bool PadPlaysTurn(const TPlayers& players, const TMatch& match, int slot, int pads) {
  const Team turn = match.TeamToShoot;
  if (!IsPerson(players, match, turn)) return false;
  if (!players.TwoPlayers || pads < 2) return true;
  // Slot 0 plays HumanTeam's turn, and slot 1 plays the other team's turn; any higher slot plays
  // neither.
  return slot == (turn == match.HumanTeam ? 0 : 1);
}
