/*
 * Builds the splash and About windows from built-in pictures fetched through BuiltinImage, which
 * throws rather than show a blank window when a picture is absent. The About box's width comes
 * from AboutWidth, and its labels and button sit at fixed offsets from a left margin that centres
 * the 231-pixel layout in that width. Its texts go through QCoreApplication::translate in the
 * "About" context, so they follow whatever translators are installed when the box is built.
 */
#include "shell/forms.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/error.h"
#include "shell/version.h"
#include "view/builtin_pictures.h"

namespace {
constexpr int kSplashWidth = 400, kSplashHeight = 238;

// "Version 1.015", the word in the player's language.
QString VersionText() {
  const QString english = QString::fromLatin1(kVersionText);
  // The last space-separated word of the English text is taken as the number, and the words before
  // it are replaced by the translated "Version %1".
  const QString number = english.section(QLatin1Char(' '), -1);
  return QCoreApplication::translate("About", "Version %1").arg(number);
}
}  // namespace

int AboutWidth(const QString& title) {
  const QFontMetrics title_font(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  // A title 160 pixels wide in the title font gives 160 + 130 = 290; any title of 101 pixels or
  // less keeps the width of 231.
  return std::max(kAboutWidth, title_font.horizontalAdvance(title) + kTitleBarRoom);
}

QImage BuiltinImage(const char* name, const std::string& language) {
  QImage image(QString::fromStdString(builtin_pictures::PathOf(name, language)));
  // A null image means the picture could not be read, and the exception reaches whoever is
  // building the window.
  if (image.isNull()) throw platform::Exception(std::string("Built-in picture missing: ") + name);
  return image;
}

TSplashForm::TSplashForm(QWidget* owner, const std::string& language)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::SplashScreen),
      image_(BuiltinImage(builtin_pictures::kSplash, language)) {
  setFixedSize(kSplashWidth, kSplashHeight);
  setCursor(Qt::WaitCursor);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

void TSplashForm::paintEvent(QPaintEvent*) { QPainter(this).drawImage(QPoint(0, 0), image_); }

TAboutForm::TAboutForm(QWidget* owner, const std::string& language) : QDialog(owner) {
  const QString title = QCoreApplication::translate("About", "About Tarnwick");
  setWindowTitle(title);
  const int width = AboutWidth(title);
  setFixedSize(width, kAboutHeight);
  // The contents keep their places in a box of the About picture's own width, centred in a wider one.
  const int left = (width - kAboutWidth) / 2;
  setModal(true);
  // The game's felt green under the picture, cream lettering; the button stays a standard one.
  QPalette felt = palette();
  felt.setColor(QPalette::Window, QColor(16, 52, 30));
  felt.setColor(QPalette::WindowText, QColor(240, 232, 200));
  setPalette(felt);
  setAutoFillBackground(true);
  auto* image = new QLabel(this);
  image->setGeometry(left, 0, 230, 82);
  image->setPixmap(QPixmap::fromImage(BuiltinImage(builtin_pictures::kAbout, language)));
  QFont bold = font();
  bold.setBold(true);
  auto* name = new QLabel(QStringLiteral("Tarnwick"), this);
  name->setGeometry(left + 16, 96, 201, 13);
  name->setFont(bold);
  auto* version = new QLabel(VersionText(), this);
  version->setGeometry(left + 16, 112, 185, 13);
  auto* ok = new QPushButton(QCoreApplication::translate("About", "Ok"), this);
  // Without this the dialog's felt palette would pass to the button, as a child takes its parent's
  // palette.
  ok->setPalette(QApplication::palette());
  ok->setGeometry(left + 80, 192, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
