// The referee of a level: laying it out, running its ticks, judging every shot once the table
// rests, and handing the turn to the user's mouse or the computer's planner.
#pragma once

#include "physics/tick.h"
#include "state/game_state.h"

constexpr int kDuelBallsPerTeam = 2;
constexpr int32_t kBallClearance2 = 1594;  // 40 * 40 - 6: another ball blocks a computer path

// Lays out level n (0..17) and starts its settle phase. The caller has stopped DrawTimer and
// AnalyzTimer.
void StartLevel(GameState& state, int n);

// A click on the result picture starts CurLevel: the next level after a win, the same after a loss,
// a duel after a draw.
void StatImageMouseDown(GameState& state);

// DrawTimer's event: erases every ball, runs one simulation tick, plays its contacts' sounds, shows
// and counts what fell, then ShotFinished.
void DrawTimerTimer(GameState& state);

// What a capture means to the match: the ball shown in its hole, the shooter's goal or own goal
// counted with its sound, the in-hole timer restarted, the side's count lowered.
void ApplyCapture(GameState& state, const TCapture& capture);

// Ends every simulation tick: draws every ball; once every ball rests, stops DrawTimer and either
// ends the settle phase or judges the shot: statistics, won / lost / draw, the turn rule.
void ShotFinished(GameState& state);

// Gives the turn to the user's mouse or to the computer's planner, whose shot is shown with the
// selection mark and the aim line until AnalyzTimer fires.
void NextTurn(GameState& state);

// AnalyzTimer's event: fires once per computer turn and releases the shown shot.
void AnalyzTimerTimer(GameState& state);
