#include "shell/application.h"

#include <QIcon>
#include <QMessageBox>
#include <exception>

#include "view/builtin_pictures.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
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
