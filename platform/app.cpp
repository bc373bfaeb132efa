#include "platform/app.h"

#include <QCoreApplication>

namespace platform {

void ProcessPendingEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace platform
