// The application object: title "Tarnwick", and every error that reaches the event loop shown in a
// message box while the program goes on.
#pragma once

#include <QApplication>
#include <string>

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The message as the box shows it: a full stop is added when the last character sorts after ".".
std::string ErrorBoxText(const std::string& message);

// A modal error box with the application's title and one OK button.
void ShowErrorBox(const std::string& message);
