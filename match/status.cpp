#include "match/status.h"

#include "platform/translate.h"

namespace {
// Translated where they are shown.
const char* const kSettling = TR_TEXT("Status", "Balls settling\u2026");
const char* const kOpeningShot =
    TR_TEXT("Status", "Your shot: take a ball of either colour; it becomes your side");
const char* const kYourTurn = TR_TEXT("Status", "Your turn");
const char* const kComputersTurn = TR_TEXT("Status", "Computer's turn");
}  // namespace

const char* const kStatusTexts[4] = {kSettling, kOpeningShot, kYourTurn, kComputersTurn};

TStatus StatusOf(const GameState& state) {
  TStatus s;
  const TControls& c = state.Controls;
  if (c.MenuImageVisible || c.StatImageVisible) return s;
  s.Zone = state.Match.CurLevel / kLevelsPerZone;
  if (state.Match.SettlePhase) {
    s.Kind = TStatusKind::Settling;
    s.Text = kSettling;
    return s;
  }
  if (state.Match.FirstShot) {
    // The opening shot: no side is the user's until a ball is released.
    s.Kind = TStatusKind::OpeningShot;
    s.Text = kOpeningShot;
    return s;
  }
  const bool yours = state.Match.TeamToShoot == state.Match.HumanTeam;
  s.Kind = yours ? TStatusKind::YourTurn : TStatusKind::ComputersTurn;
  s.Text = yours ? kYourTurn : kComputersTurn;
  s.ShowSides = true;
  s.Sides[0] = state.Match.HumanTeam;
  s.Sides[1] = state.Match.ComputerTeam;
  s.BallsLeft[0] = state.Match.BallsLeft[state.Match.HumanTeam];
  s.BallsLeft[1] = state.Match.BallsLeft[state.Match.ComputerTeam];
  return s;
}
