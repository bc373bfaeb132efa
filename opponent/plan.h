// The computer's turn: choosing and aiming its shot, and releasing it when AnalyzTimer fires.
#pragma once

#include "shell/game_state.h"

// Leaves SelectedBall, PressPoint and AimPoint as a user's drag would, for a ComputerTeam ball.
// Called only while both sides have balls on the table.
void PlanComputerShot(GameState& state);

// AnalyzTimer's event: fires once per computer turn and releases the planned shot.
void AnalyzTimerTimer(GameState& state);
