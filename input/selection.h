// Which balls the user may take this turn, and the ball under a press.
#pragma once

#include <cstdint>

#include "state/aim.h"
#include "state/match.h"
#include "state/players.h"
#include "state/table.h"

// Makes the first selectable ball under (x, y) SelectedBall, or none; returns whether it found one.
bool PickBall(TAim& aim, const Table& table, const TPlayers& players, const TMatch& match, int32_t x,
              int32_t y);

// Whether the user may take that ball this turn: any on the opening shot, else the user's own.
bool MayTake(const TPlayers& players, const TMatch& match, const Ball& b);

// Fills SelectableBalls with the squares of the balls the user may take this turn, in Balls order;
// the aim that keys hold starts afresh with the turn.
void ListSelectableBalls(TAim& aim, const Table& table, const TPlayers& players, const TMatch& match);
