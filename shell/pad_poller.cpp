/*
 * Polls the controllers every 16 ms once Start opens them, hands each connected slot's reading and
 * the elapsed seconds to the game, and calls after_event only when some routing changed the game.
 */
#include "shell/pad_poller.h"

#include <utility>

#include "match/pad_routing.h"

namespace {
constexpr int kPollMs = 16;
}  // namespace

TPadPoller::TPadPoller(GameState& state, std::function<void()> after_event, QObject* parent)
    : QObject(parent), state_(state), after_event_(std::move(after_event)) {
  timer_.setInterval(kPollMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
}

void TPadPoller::Start() {
  if (timer_.isActive() || !pads_.Open()) return;
  clock_.start();
  timer_.start();
}

void TPadPoller::Poll() {
  pads_.Poll();
  // restart returns the milliseconds since the previous poll, so a late tick passes the real
  // elapsed time rather than kPollMs.
  const float seconds = float(clock_.restart()) / 1000.0f;
  bool changed = false;
  for (int slot = 0; slot < platform::kPadSlots; ++slot) {
    if (pads_.Connected(slot)) changed |= RoutePad(state_, slot, pads_.Count(), pads_.Reading(slot), seconds);
  }
  if (changed && after_event_) after_event_();
}
