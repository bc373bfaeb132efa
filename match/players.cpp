/*
 * SideIsPerson counts only HumanTeam as a person. As a result, PadPlaysTurn lets every controller
 * play HumanTeam's turn and no controller play the other side's turn.
 */
#include "match/players.h"

bool SideIsPerson(const GameState& state, Team side) { return side == state.Match.HumanTeam; }

bool PadPlaysTurn(const GameState& state, int slot, int pads) {
  const Team turn = state.Match.TeamToShoot;
  if (!SideIsPerson(state, turn)) return false;
  const bool two_people = SideIsPerson(state, 0) && SideIsPerson(state, 1);
  if (!two_people || pads < 2) return true;
  return slot == (turn == state.Match.HumanTeam ? 0 : 1);
}
