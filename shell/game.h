// The game's events, wired to the operations of the subsystems. The window owns a GameState and
// forwards its timer, mouse and menu events here; tests call the same functions headless.
#pragma once

#include <functional>

#include "input/aiming.h"
#include "shell/game_state.h"

// The result picture's place on the table.
constexpr int kStatImageLeft = 222, kStatImageTop = 58, kStatImageWidth = 350, kStatImageHeight = 245;

// One simulation tick: erase, 7 substeps, then ShotFinished.
void DrawTimerTimer(GameState& state);

// Sets the handlers of the record's timers; after_event runs after each one (the window repaints).
void InstallTimerHandlers(GameState& state, std::function<void()> after_event = {});

// Mouse events of the client area, handed to the picture on top: the level-select picture when it
// is shown, else the result picture where it lies, else the table while it takes input.
void RouteMouseDown(GameState& state, MouseButton button, int x, int y);
void RouteMouseMove(GameState& state, int x, int y);
void RouteMouseUp(GameState& state, MouseButton button);
