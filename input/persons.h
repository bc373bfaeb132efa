// Who is at the table: the computer against one person, or two people at one computer. Player 1
// takes the opening shot and with it HumanTeam; Player 2 plays ComputerTeam, in the computer's place.
#pragma once

#include "state/match.h"
#include "state/players.h"

// Whether a person plays `side`: HumanTeam always, ComputerTeam only with two players.
inline bool IsPerson(const TPlayers& players, const TMatch& match, Team side) {
  return players.TwoPlayers || side == match.HumanTeam;
}

// 1 for the person who plays HumanTeam, 2 for the one who plays ComputerTeam with two players, 0
// for the computer.
inline int PlayerOf(const TPlayers& players, const TMatch& match, Team side) {
  if (side == match.HumanTeam) return 1;
  return players.TwoPlayers ? 2 : 0;
}

// The side whose balls the person at the table may take outside the opening shot: HumanTeam with
// one player, the side to shoot with two.
inline Team PersonsSide(const TPlayers& players, const TMatch& match) {
  return players.TwoPlayers ? match.TeamToShoot : match.HumanTeam;
}
