// What a fuzz target does when the game breaks one of its own promises: say which, then stop the
// run as a crash, so that libFuzzer keeps the input that showed it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace fuzz
