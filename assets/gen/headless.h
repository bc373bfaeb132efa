// The frame of a build-time generator: arguments checked, a Qt application without a display, and
// any failure reported on stderr with the program's name.
#pragma once

#include <functional>

namespace gen {

// Runs `work` with argv[1] onwards when argc is at least `argc_wanted`, else prints `usage`. Returns the
// process's exit code: 0 done, 1 failed, 2 wrong arguments.
int RunHeadless(int argc, char** argv, int argc_wanted, const char* usage, const std::function<void()>& work);

}  // namespace gen
