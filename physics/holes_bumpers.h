// What happens when a moving ball meets a bumper or falls into a hole.
#pragma once

#include "physics/tick_report.h"
#include "state/table.h"

// Reflects the ball off the bumper when their centres are closer than the bumper's reach, and
// pushes it out to exactly that distance. Elastic: the normal component is reversed. Returns the
// ball's speed into the bumper before the bounce, or 0 when it does not touch or moves away.
float BounceOffBumper(Ball& ball, const RoundObject& bumper);

// Takes the ball in slot j off the table into hole k: reports it as it fell and moves the last
// ball into its slot.
void CaptureBall(Table& table, int j, int k, TTickReport& report);
