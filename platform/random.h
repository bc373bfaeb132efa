// The game's one random generator. Each draw lies in 0 .. 2^31-1; the game takes it modulo n.
// Seeded once at start-up; tests seed it or script the exact draws it returns.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace platform {

class Random {
 public:
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // Queues draws that Next returns, in order, before the generator's own.
  void Script(std::initializer_list<int32_t> draws) { script_.insert(script_.end(), draws); }
  void Script(const std::deque<int32_t>& draws) { script_.insert(script_.end(), draws.begin(), draws.end()); }
  size_t Scripted() const { return script_.size(); }

  int32_t Next() {
    if (!script_.empty()) {
      const int32_t r = script_.front();
      script_.pop_front();
      return r;
    }
    return int32_t(engine_() >> 1);
  }

 private:
  std::mt19937 engine_{0};
  std::deque<int32_t> script_;
};

}  // namespace platform
