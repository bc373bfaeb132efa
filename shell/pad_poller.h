// The game controllers, read about sixty times a second once the window has painted its first
// picture, and handed to the game (match/pad_routing.h). Controllers may be plugged in and out at any
// time; without SDL's controller support the game plays on without them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/gamepad.h"
#include "state/game_state.h"

class TPadPoller : public QObject {
 public:
  TPadPoller(GameState& state, std::function<void()> after_event, QObject* parent);

  // Starts the controllers and their polling; after the sound has started, so that SDL starts in the
  // order it always has.
  void Start();
  platform::Gamepads& Pads() { return pads_; }

 private:
  void Poll();

  GameState& state_;
  std::function<void()> after_event_;
  platform::Gamepads pads_;
  QTimer timer_;
  QElapsedTimer clock_;
};
