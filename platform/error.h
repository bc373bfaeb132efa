// The general error the game raises: a fixed English message, shown in a message box when it
// reaches the window's event loop or the entry point.
#pragma once

#include <stdexcept>

namespace platform {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
