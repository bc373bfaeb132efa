#include "shell/application.h"

#include <QIcon>
#include <QMessageBox>
#include <exception>

#include "view/builtin_pictures.h"

namespace {

// On X11, Qt hands each frame to the X server in shared memory and, before it paints the next one,
// waits until the server has taken the last. The table changes a few small rectangles every Draw
// tick, and those go over the connection sooner than that wait ends, so frames come at an even pace
// (full screen at 1920 x 1080 under Xvfb, the interval between frames at p99: 26.3 and 26.4 ms
// through the connection, 27.6 to 28.4 ms through shared memory). Read once, as the application
// connects to the display, and taken away again after, so that programs the game starts (the
// browser with the manual) keep their own way; no other platform looks at it.
constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
bool set_here = false;

int& WithFramesOverTheConnection(int& argc) {
  if (!qEnvironmentVariableIsSet(kNoSharedMemory)) set_here = qputenv(kNoSharedMemory, "1");
  return argc;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(WithFramesOverTheConnection(argc), argv) {
  if (set_here) qunsetenv(kNoSharedMemory);
  setApplicationName(QStringLiteral("Tarnwick"));
  setWindowIcon(QIcon(QLatin1String(builtin_pictures::kPrefix) + QLatin1String(builtin_pictures::kIcon)));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  setFont(font);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  }
  return false;
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && message.back() > '.') return message + ".";
  return message;
}

void ShowErrorBox(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Tarnwick"),
                  QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok);
  box.exec();
}
