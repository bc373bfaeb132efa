// The two small windows beside the main window: the splash shown while the game loads, and the
// About box.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QWidget>
#include <string>

// Borderless 400 x 238 picture with the hourglass cursor, centred on the screen.
class TSplashForm : public QWidget {
 public:
  TSplashForm(QWidget* owner, const std::string& language = "");

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// The About box is 231 x 229, wider where its title needs more room: a window manager draws the
// title in its title font between its buttons and cuts what does not fit. kTitleBarRoom is what the
// common ones take beside the title (an icon, three buttons and the margins).
constexpr int kAboutWidth = 231, kAboutHeight = 229;
constexpr int kTitleBarRoom = 130;
int AboutWidth(const QString& title);

// Modal box: picture, the game's name and version, and "Ok".
class TAboutForm : public QDialog {
 public:
  TAboutForm(QWidget* owner, const std::string& language = "");
};

// Reads a built-in picture into a QImage (the windows' own pictures, shown as they are), in the
// language's set where it has one ("" English).
QImage BuiltinImage(const char* name, const std::string& language = "");
