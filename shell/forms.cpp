#include "shell/forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/error.h"
#include "shell/version.h"
#include "view/builtin_pictures.h"

namespace {
constexpr int kSplashWidth = 400, kSplashHeight = 238;
}  // namespace

QImage BuiltinImage(const char* name) {
  QImage image(QLatin1String(builtin_pictures::kPrefix) + QLatin1String(name));
  if (image.isNull()) throw platform::Exception(std::string("Built-in picture missing: ") + name);
  return image;
}

TSplashForm::TSplashForm(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::SplashScreen) {
  setFixedSize(kSplashWidth, kSplashHeight);
  setCursor(Qt::WaitCursor);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

void TSplashForm::paintEvent(QPaintEvent*) {
  static const QImage image = BuiltinImage(builtin_pictures::kSplash);
  QPainter(this).drawImage(QPoint(0, 0), image);
}

TAboutForm::TAboutForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("About Tarnwick"));
  setFixedSize(231, 229);
  setModal(true);
  // The game's felt green under the picture, cream lettering; the button stays a standard one.
  QPalette felt = palette();
  felt.setColor(QPalette::Window, QColor(16, 52, 30));
  felt.setColor(QPalette::WindowText, QColor(240, 232, 200));
  setPalette(felt);
  setAutoFillBackground(true);
  auto* image = new QLabel(this);
  image->setGeometry(0, 0, 230, 82);
  image->setPixmap(QPixmap::fromImage(BuiltinImage(builtin_pictures::kAbout)));
  QFont bold = font();
  bold.setBold(true);
  auto* name = new QLabel(QStringLiteral("Tarnwick"), this);
  name->setGeometry(16, 96, 201, 13);
  name->setFont(bold);
  auto* version = new QLabel(QString::fromLatin1(kVersionText), this);
  version->setGeometry(16, 112, 185, 13);
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setPalette(QApplication::palette());
  ok->setGeometry(80, 192, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
