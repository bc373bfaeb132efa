// The application object's services the game calls from its own code.
#pragma once

namespace platform {

// Lets the window handle the events that are waiting (paints, input), then returns. Does nothing
// without a running application.
void ProcessPendingEvents();

}  // namespace platform
