// Who is at the table: the computer against one person, or two people at one computer. Player 1
// takes the opening shot and with it HumanTeam; Player 2 plays ComputerTeam, in the computer's place.
#pragma once

#include "state/game_state.h"

// Whether a person plays `side`: HumanTeam always, ComputerTeam only with two players.
inline bool IsPerson(const GameState& state, Team side) {
  return state.Players.TwoPlayers || side == state.Match.HumanTeam;
}

// 1 for the person who plays HumanTeam, 2 for the one who plays ComputerTeam with two players, 0
// for the computer.
inline int PlayerOf(const GameState& state, Team side) {
  if (side == state.Match.HumanTeam) return 1;
  return state.Players.TwoPlayers ? 2 : 0;
}

// The side whose balls the person at the table may take outside the opening shot: HumanTeam with
// one player, the side to shoot with two.
inline Team PersonsSide(const GameState& state) {
  return state.Players.TwoPlayers ? state.Match.TeamToShoot : state.Match.HumanTeam;
}
