// Every test binary runs headless, silent, and away from the real user's settings and data, however
// it is started (by CTest or by hand).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

namespace testing_support {

class TestEnvironment {
 public:
  TestEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QDir(home_.path()).mkpath("config");
    QDir(home_.path()).mkpath("data");
    QDir(home_.path()).mkpath("runtime");
    QFile::setPermissions(home_.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home_.path() + "/runtime").toLocal8Bit());
  }

 private:
  QTemporaryDir home_;
};

}  // namespace testing_support
