// A game controller's reading, handed to the screen on top as the keys are. On the table, on the
// turn its player has (match/players_option.h): the shoulder buttons step through the balls, the left stick
// points the aim (and takes a ball when none is aimed), the D-pad turns it finely and changes the
// pull in steps, the right stick or the triggers lengthen and shorten the pull, A shoots and B lets
// go. On the level-select screen the D-pad moves the focus, A plays its level and Y turns the
// difficulty dial; on the result screen A goes on. Start stands for "Menu" and "Continue" everywhere.
#pragma once

#include "platform/gamepad.h"
#include "state/game_state.h"

// Below these a stick or trigger counts as at rest.
constexpr float kStickAimDeflection = 0.5f;  // the left stick points the aim only when pushed this far
constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerDeadZone = 0.05f;
// Pixels of pull a second at full deflection: from the shortest pull to the longest in 1.25 s.
constexpr float kPadPullRate = 100.0f;

// Hands the reading of the controller in `slot` to the game, `seconds` after the last; `pads`
// controllers are plugged in. True when anything changed.
bool RoutePad(GameState& state, int slot, int pads, const platform::PadReading& pad, float seconds);
