// The drag that releases a planned shot, as a user's press and pointer would make it: its length
// follows the chain of strikes found, and the difficulty's jitter is added to its end.
#pragma once

#include "opponent/planner_parts.h"

// The drag that sends `ball` toward (tx, ty): its length carries a random term, 10 per step of
// StepChain below the striker, 50 when any of StepChain[0..ChainDepth] is a one-wall step, and
// `offset`; then AimError's jitter.
TPlannedShot AimComputerShot(TPlan& plan, int ball, float tx, float ty, float offset);
