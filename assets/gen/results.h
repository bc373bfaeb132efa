// The result pictures (350 x 245): won, zone cleared, lost, draw; and with two players, the winner
// named: Player 1 or Player 2 wins.
#pragma once

#include <QImage>

namespace gen {

enum class Result { kWon, kZone, kLost, kDraw, kPlayer1, kPlayer2 };

QImage ResultPicture(Result result);

}  // namespace gen
