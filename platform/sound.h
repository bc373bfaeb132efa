// Plays the game's built-in wave sounds by name, asynchronously, one at a time.
// This player does not make a sound yet: it records every name asked for, in order, so the game
// and its tests see which sounds a moment would have made.
#pragma once

#include <string>
#include <vector>

namespace platform {

class SoundPlayer {
 public:
  // Returns whether the sound started. A player that cannot play refuses every request.
  bool Play(const char* name) {
    if (!available_) return false;
    played_.emplace_back(name);
    return true;
  }

  // Test hooks: the names played so far, and a player whose device is gone.
  const std::vector<std::string>& Played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  void SetAvailable(bool on) { available_ = on; }

 private:
  bool available_ = true;
  std::vector<std::string> played_;
};

}  // namespace platform
