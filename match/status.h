// The status at the right end of the menu bar: whose turn it is while a level is played, and each
// side's balls left. The level-select screen says when two players play; the result screen says nothing.
#pragma once

#include <cstdint>

#include "state/controls.h"
#include "state/hint.h"
#include "state/match.h"
#include "state/players.h"
#include "state/records.h"

enum class TStatusKind {
  None,
  Settling,
  OpeningShot,
  YourTurn,
  ComputersTurn,
  Player1sOpeningShot,  // two players: Player 1 shoots first and takes a side with it
  Player1sTurn,
  Player2sTurn,
  HintNoPot,     // the hint was asked for and the search found no pot
  TwoPlayersOn,  // the level-select screen, with two players chosen
};

struct TStatus {
  TStatusKind Kind = TStatusKind::None;
  const char* Text = "";  // UTF-8, in English: the window shows it translated (context "Status")
  // A turn names both sides: the user's side first, or with two players the side whose turn it is.
  bool ShowSides = false;
  Team Sides[2] = {};
  int32_t BallsLeft[2] = {};  // in the order of Sides
  int Zone = 0;               // whose ball pictures stand for the sides
};

// Every text the status shows, for a window that makes room for the longest.
extern const char* const kStatusTexts[9];

// The status of the game as it is now. While a shot rolls, the turn is that of the side that shot.
TStatus StatusOf(const TControls& controls, const TMatch& match, const TPlayers& players, const THint& hint);
