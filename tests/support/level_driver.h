// Plays a level headless as the main window's timers and a player would: DrawTimer ticks until the
// table rests, InHoleTimer 500 ms (20 ticks) after the latest capture or at the rest, the user's
// turns taken by a caller's script, the computer's released by AnalyzTimer. Every timer's event runs
// through the game's own FireTimer. The soak, the level-play tests, the planner's tables and the
// golden record all play through it; what each looks at, it sees through the hooks.
#pragma once

#include <functional>

#include "state/game_state.h"

namespace testing_support {

constexpr int kInHoleTicks = 20;  // InHoleTimer's 500 ms in DrawTimer's 25 ms ticks

// Why a play stopped.
enum class PlayEnd {
  Result,        // the result picture shows
  ShotLimit,     // MaxShots shots and still no result
  NoRest,        // a shot rolled MaxTicksPerShot ticks and the table still moved
  NoShot,        // the user's turn shot nothing
  NobodyShoots,  // the table rests, yet nobody has the turn
  Stopped,       // MayShoot said no
};
const char* Describe(PlayEnd end);

// Shots are numbered from 1; shot 0 is the settle phase of the layout (or whatever moves when the
// play starts). Hooks left empty are not called, but for UserShot, which a level needs.
struct LevelPlay {
  // The user has the turn: press, drag and release (or Shoot); false when no shot was released.
  std::function<bool(int shot)> UserShot;
  // The computer's shot is shown; AnalyzTimer fires right after.
  std::function<void(int shot)> ComputerShot;
  // After each DrawTimer tick (from 1), with the number of balls that fell in it.
  std::function<void(int shot, int tick, int fell)> AfterTick;
  // InHoleTimer fired after tick `tick`, or at the rest when tick is 0.
  std::function<void(int shot, int tick)> InHoleFired;
  // The table rests after the shot, before the result is looked at.
  std::function<void(int shot)> AtRest;
  // Asked before each shot; false stops the play there.
  std::function<bool()> MayShoot;
  int MaxShots = 80;
  int MaxTicksPerShot = 6000;  // 150 s of play
};

// Plays from the state as it is (a level just started, or a shot under way) until the result
// picture shows or the play stops. The state's window must keep its timers' flags.
PlayEnd PlayToResult(GameState& state, const LevelPlay& play);

}  // namespace testing_support
