#include "platform/app.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

void ProcessPendingEvents() {
  // The player's input stays queued and reaches the window once the caller has finished.
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace platform
