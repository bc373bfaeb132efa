// The pictures built into the program.
#pragma once

#include "shell/game_state.h"

// Decodes every built-in picture into the stores; raises when one is missing or damaged.
void LoadStoredPictures(TStoredPictures& stored);
