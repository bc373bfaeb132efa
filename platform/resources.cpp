/*
 * Reads resources through QFile, which resolves ":/" paths; when opening fails *bytes is left
 * untouched, otherwise it is replaced by the whole content.
 */
#include "platform/resources.h"

#include <QFile>

namespace platform {

bool ReadResource(const std::string& path, std::vector<uint8_t>* bytes) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.readAll();
  bytes->assign(data.begin(), data.end());
  return true;
}

bool ResourceExists(const std::string& path) { return QFile::exists(QString::fromStdString(path)); }

}  // namespace platform
