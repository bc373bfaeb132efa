// Table drawing: balls are sprites on the display picture, removed by copying the same square back
// from the clean background. Outside the squares covered by sprites, the display picture always
// equals the clean background.
#pragma once

#include "shell/game_state.h"

void EraseBall(GameState& state, const Ball& ball);
void DrawBall(GameState& state, const Ball& ball);
// DrawBall for every ball, slot 0 first: a later slot is drawn over an earlier one.
void RedrawBalls(GameState& state);
