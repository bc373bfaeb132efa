/*
 * Wraps a precise QTimer that is made only when first enabled inside an application; its timeout
 * calls Fire, which refuses to run while the handler is still running.
 */
#include "platform/timer.h"

#include <QCoreApplication>
#include <QTimer>

namespace platform {

struct Timer::Impl {
  QTimer timer;
};

Timer::Timer(int interval_ms) : interval_(interval_ms) {}

Timer::~Timer() = default;

void Timer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Without an application, only the flag changes; the QTimer is made on a later enable.
  if (on && !impl_ && QCoreApplication::instance()) {
    impl_ = std::make_unique<Impl>();
    impl_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] { Fire(); });
  }
  if (!impl_) return;
  if (on) {
    impl_->timer.start(interval_);
  } else {
    impl_->timer.stop();
  }
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  if (impl_ && enabled_) impl_->timer.start(interval_);
}

void Timer::Fire() {
  if (firing_ || !handler_) return;
  firing_ = true;
  // Clears firing_ even when the handler throws, so later ticks still run.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{firing_};
  handler_();
}

}  // namespace platform
