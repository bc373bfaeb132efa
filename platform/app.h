// The application object's services the game calls from its own code.
#pragma once

namespace platform {

// Lets the window handle the events that are waiting (paints, timers), then returns; the user's
// input waits until later. Does nothing without a running application.
void ProcessPendingEvents();

}  // namespace platform
