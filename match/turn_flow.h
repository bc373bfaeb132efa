// The referee of a level: laying it out, judging every shot once the table rests, and handing the
// turn to the user's mouse or the computer's planner.
#pragma once

#include "shell/game_state.h"

constexpr int kDuelBallsPerTeam = 2;
constexpr int32_t kBallClearance2 = 1594;  // 40 * 40 - 6: another ball blocks a computer path

// Lays out level n (0..17) and starts its settle phase. The caller has stopped DrawTimer and
// AnalyzTimer.
void StartLevel(GameState& state, int n);

// Ends every simulation tick: draws every ball; once every ball rests, stops DrawTimer and either
// ends the settle phase or judges the shot: statistics, won / lost / draw, the turn rule.
void ShotFinished(GameState& state);

// Gives the turn to the user's mouse or to the computer's planner.
void NextTurn(GameState& state);
