// Starting a part of SDL (the sound, the controllers), whichever starts first.
#pragma once

#include <cstdint>

namespace platform {

// Starts SDL's subsystem `flags` (SDL_INIT_...), SDL's signal handlers always left off: the window
// handles quitting, and SDL must not take over the terminal's signals. False when it cannot start.
bool InitSdlSubSystem(uint32_t flags);

}  // namespace platform
