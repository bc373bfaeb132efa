// The shared frame of gen_assets and gen_manual.
#include "headless.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace gen {

int RunHeadless(int argc, char** argv, int argc_wanted, const char* usage,
                const std::function<void()>& work) {
  if (argc < argc_wanted) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return 2;
  }
  // Builds run without a display, and often without a session's runtime folder.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  QGuiApplication app(argc, argv);
  try {
    work();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", std::filesystem::path(argv[0]).filename().c_str(), e.what());
    return 1;
  }
  return 0;
}

}  // namespace gen
