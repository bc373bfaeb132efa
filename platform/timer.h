// A window timer: enabled flag, interval in milliseconds and a handler, fired on the UI thread.
// Without a running application it is only a flag, and tests call Fire() themselves.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class Timer {
 public:
  explicit Timer(int interval_ms);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return enabled_; }
  // Enabling a stopped timer starts a full interval; enabling a running one changes nothing.
  void SetEnabled(bool on);
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  // Runs the handler once, unless it is already running: ticks never overlap, even when a handler
  // lets pending events run.
  void Fire();

 private:
  struct Impl;
  bool enabled_ = false;
  bool firing_ = false;
  int interval_;
  std::function<void()> handler_;
  std::unique_ptr<Impl> impl_;  // the system timer, made when first enabled inside an application
};

}  // namespace platform
