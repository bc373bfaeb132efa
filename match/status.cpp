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
const char* const kPlayer1sTurn = TR_TEXT("Status", "Player 1");
const char* const kPlayer2sTurn = TR_TEXT("Status", "Player 2");
const char* const kHintNoPot = TR_TEXT("Status", "Hint: no pot to be found");
}  // namespace

const char* const kStatusTexts[8] = {
    kSettling,     kOpeningShot,  kYourTurn, kComputersTurn, kPlayer1sOpeningShot,
    kPlayer1sTurn, kPlayer2sTurn, kHintNoPot};

TStatus StatusOf(const TControls& controls, const TMatch& match, const TPlayers& players, const THint& hint) {
  TStatus s;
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
  s.Sides[0] = match.HumanTeam;
  s.Sides[1] = match.ComputerTeam;
  s.BallsLeft[0] = match.BallsLeft[match.HumanTeam];
  s.BallsLeft[1] = match.BallsLeft[match.ComputerTeam];
  return s;
}
