#include "match/status.h"

#include "input/persons.h"
#include "platform/translate.h"

namespace {
// Translated where they are shown.
const char* const kSettling = TR_TEXT("Status", "Balls settling\u2026");
const char* const kOpeningShot =
    TR_TEXT("Status", "Your shot: take a ball of either colour; it becomes your side");
const char* const kYourTurn = TR_TEXT("Status", "Your turn");
const char* const kComputersTurn = TR_TEXT("Status", "Computer's turn");
const char* const kPlayer1sOpeningShot =
    TR_TEXT("Status", "Player 1: take a ball of either colour; it becomes your side");
const char* const kPlayer1sTurn = TR_TEXT("Status", "Player 1's turn");
const char* const kPlayer2sTurn = TR_TEXT("Status", "Player 2's turn");
const char* const kHintNoPot = TR_TEXT("Status", "Hint: no pot to be found");
const char* const kTwoPlayersOn = TR_TEXT("Status", "Two players at one computer");
}  // namespace

const char* const kStatusTexts[9] = {kSettling,      kOpeningShot,         kYourTurn,
                                     kComputersTurn, kPlayer1sOpeningShot, kPlayer1sTurn,
                                     kPlayer2sTurn,  kHintNoPot,           kTwoPlayersOn};

TStatus StatusOf(const TControls& controls, const TMatch& match, const TPlayers& players, const THint& hint) {
  TStatus s;
  if (controls.MenuImageVisible && players.TwoPlayers) {
    // The level-select screen says that the next level is played by two.
    s.Kind = TStatusKind::TwoPlayersOn;
    s.Text = kTwoPlayersOn;
    return s;
  }
  if (controls.MenuImageVisible || controls.StatImageVisible) return s;
  s.Zone = match.CurLevel / kLevelsPerZone;
  if (match.SettlePhase) {
    s.Kind = TStatusKind::Settling;
    s.Text = kSettling;
    return s;
  }
  const bool two = players.TwoPlayers;
  if (hint.NoPot) {
    // Until the player acts, in the place of the turn.
    s.Kind = TStatusKind::HintNoPot;
    s.Text = kHintNoPot;
    s.ShowSides = !match.FirstShot;
  } else if (match.FirstShot) {
    // The opening shot: no side is the user's until a ball is released.
    s.Kind = two ? TStatusKind::Player1sOpeningShot : TStatusKind::OpeningShot;
    s.Text = two ? kPlayer1sOpeningShot : kOpeningShot;
    return s;
  } else if (two) {
    const bool first = PlayerOf(players, match, match.TeamToShoot) == 1;
    s.Kind = first ? TStatusKind::Player1sTurn : TStatusKind::Player2sTurn;
    s.Text = first ? kPlayer1sTurn : kPlayer2sTurn;
    s.ShowSides = true;
  } else {
    const bool yours = match.TeamToShoot == match.HumanTeam;
    s.Kind = yours ? TStatusKind::YourTurn : TStatusKind::ComputersTurn;
    s.Text = yours ? kYourTurn : kComputersTurn;
    s.ShowSides = true;
  }
  if (!s.ShowSides) return s;
  // With two players the side whose turn it is comes first; alone, the player's own.
  const bool turn_first = two && match.TeamToShoot == match.ComputerTeam;
  s.Sides[0] = turn_first ? match.ComputerTeam : match.HumanTeam;
  s.Sides[1] = turn_first ? match.HumanTeam : match.ComputerTeam;
  s.BallsLeft[0] = match.BallsLeft[s.Sides[0]];
  s.BallsLeft[1] = match.BallsLeft[s.Sides[1]];
  return s;
}
