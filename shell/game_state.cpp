/*
 * Holds the storage for the program-wide TableBounds.
 */
#include "shell/game_state.h"

TWalls TableBounds;
