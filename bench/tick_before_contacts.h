// The simulation tick as it was before it reported contacts: the same motion, captures only.
#pragma once

#include "physics/tick.h"

namespace before_contacts {

struct Report {
  TCapture Captures[kMaxBalls];
  int32_t CaptureCount = 0;
  bool Moving = false;
};

void AdvanceTable(Table& table, Report& report);

}  // namespace before_contacts
