// The two small windows beside the main window: the splash shown while the game loads, and the
// About box.
#pragma once

#include <QDialog>
#include <QWidget>

#include "platform/picture.h"

// Borderless 400 x 238 picture with the hourglass cursor, centred on the screen.
class TSplashForm : public QWidget {
 public:
  explicit TSplashForm(QWidget* owner);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::Picture picture_;
};

// Modal box: picture, the game's name and version, and "Ok".
class TAboutForm : public QDialog {
 public:
  explicit TAboutForm(QWidget* owner);
};

// Reads a built-in picture into a QImage (the windows' own pictures, shown as they are).
QImage BuiltinImage(const char* name);
