// Mouse events of the client area, handed to the picture on top: the level-select picture when it
// is shown, else the result picture where it lies, else the table while it takes input. The keys,
// to the same screen: Escape stands for the "Menu" and "Continue" items. And the clicks on those
// items and "Sounds". All of them are refused while a change lets the window handle waiting events.
#pragma once

#include "input/aiming.h"
#include "state/game_state.h"

void RouteMouseDown(GameState& state, MouseButton button, int x, int y);
void RouteMouseMove(GameState& state, int x, int y);
void RouteMouseUp(GameState& state, MouseButton button);

// A click on a menu item of the game: "Continue", "Menu" or "Sounds".
void RouteMenuClick(GameState& state, void (*click)(GameState&));

// The keys the game plays with. Enter is either Return key; Shift is told apart where it matters.
enum class GameKey { Tab, BackTab, Left, Right, Up, Down, Enter, Space, D, Escape };

// A key pressed (a held key's repeats included for Tab and the arrows). On the table, on a person's
// turn: Tab and Shift+Tab step through the balls, Left and Right turn the aim (finely with Shift),
// Up and Down change the pull (finely with Shift), Space or Enter shoots, Escape lets go. On the
// level-select screen the arrows move the focus, Enter plays its level and D turns the difficulty
// dial. On the result screen Enter goes on, as a click does.
void KeyDown(GameState& state, GameKey key, bool shift);

// "Continue" on the level-select screen, "Menu" elsewhere, each only while its item is enabled.
void MenuOrContinue(GameState& state);

// Escape: "Continue" on the level-select screen, "Menu" elsewhere, each only while its item is
// enabled. While the user aims, it only lets go of the ball, as a right press does; the next Escape
// chooses "Menu".
void EscapeKeyDown(GameState& state);
