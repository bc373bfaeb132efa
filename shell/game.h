// The game's events, wired to the operations of the subsystems. The window owns a GameState and
// forwards its timer, mouse and menu events here; tests call the same functions headless.
#pragma once

#include <functional>

#include "shell/game_state.h"

enum class GameButton { Left, Right, Middle };

// One simulation tick: erase, 7 substeps, then ShotFinished.
void DrawTimerTimer(GameState& state);

// Sets the handlers of the record's timers; after_event runs after each one (the window repaints).
void InstallTimerHandlers(GameState& state, std::function<void()> after_event = {});

// Mouse events of the client area, handed to the picture on top: the level-select picture when it
// is shown, else the result picture where it lies, else the table while it takes input.
void RouteMouseDown(GameState& state, GameButton button, int x, int y);
void RouteMouseMove(GameState& state, int x, int y);
void RouteMouseUp(GameState& state, GameButton button);
