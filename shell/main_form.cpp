#include "shell/main_form.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>
#include <ctime>

#include "platform/app.h"
#include "shell/forms.h"
#include "shell/game.h"
#include "shell/level_menu.h"
#include "shell/music.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/stored_pictures.h"
#include "shell/table_view.h"

namespace {
// Where "WWW Home page" leads.
const char* const kHomePage = "https://tarnwick.example.com/";
}  // namespace

TMainForm::TMainForm() : state_(std::make_unique<GameState>()) {
  GameState& s = *state_;
  // 1. The controls.
  setWindowTitle(QStringLiteral("Tarnwick"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  LoadStoredPictures(s.Stored);
  s.AreaImage.SetSize(kTableWidth, kTableHeight);
  view_ = new TTableView(
      s, [this] { Sync(); }, this);
  setCentralWidget(view_);
  MakeMenus();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  InstallTimerHandlers(s, [this] { Sync(); });

  // 2. The arrays start zeroed with the record. 3. The desktop must be wide enough.
  const QScreen* screen = QGuiApplication::primaryScreen();
  CheckDesktopWidth(screen ? screen->geometry().width() : 0);
  // 4. The only seeding of the game's random generator.
  s.Random.Seed(uint32_t(std::time(nullptr)));
  // 5. The splash stays up until the main window is shown.
  splash_ = new TSplashForm(this);
  splash_->show();
  platform::ProcessPendingEvents();
  // 6.
  about_ = new TAboutForm(this);
  // 7 to 18.
  BuildGame(s);

  adjustSize();
  if (screen) move(screen->geometry().center() - rect().center());
  Sync();
}

TMainForm::~TMainForm() = default;

void TMainForm::MakeMenus() {
  QMenuBar* bar = menuBar();
  MContinue = bar->addAction(QStringLiteral("Continue"));
  MMenu = bar->addAction(QStringLiteral("Menu"));
  MOptions = bar->addMenu(QStringLiteral("Options"));
  MSound = MOptions->addAction(QStringLiteral("Sounds"));
  MSound->setCheckable(true);
  MHelp = bar->addMenu(QStringLiteral("Help"));
  Guide1 = MHelp->addAction(QStringLiteral("Manual"));
  Guide1->setShortcut(QKeySequence(Qt::Key_F1));
  Guide1->setShortcutContext(Qt::ApplicationShortcut);
  WWWHomepage1 = MHelp->addAction(QStringLiteral("WWW Home page"));
  About1 = MHelp->addAction(QStringLiteral("About"));

  connect(MContinue, &QAction::triggered, this, [this] {
    MContinueClick(*state_);
    Sync();
  });
  connect(MMenu, &QAction::triggered, this, [this] {
    MMenuClick(*state_);
    Sync();
  });
  connect(MSound, &QAction::triggered, this, [this] {
    MSoundClick(*state_);
    Sync();
  });
  connect(Guide1, &QAction::triggered, this, [this] { Guide1Click(); });
  connect(WWWHomepage1, &QAction::triggered, this, [this] { WWWHomepage1Click(); });
  connect(About1, &QAction::triggered, this, [this] { About1Click(); });
}

void TMainForm::Sync() {
  const TControls& c = state_->Controls;
  MContinue->setEnabled(c.MContinueEnabled);
  MMenu->setEnabled(c.MMenuEnabled);
  MSound->setChecked(c.MSoundChecked);
  MSound->setVisible(c.MSoundVisible);
  Cursor cursor = c.MenuImageVisible ? c.MenuImageCursor : c.AreaImageCursor;
  // The result picture shows the hand wherever it takes a click.
  const QPoint mouse = view_->mapFromGlobal(QCursor::pos());
  if (!c.MenuImageVisible && c.StatImageVisible && c.StatImageEnabled &&
      QRect(kStatImageLeft, kStatImageTop, kStatImageWidth, kStatImageHeight).contains(mouse)) {
    cursor = Cursor::HandPoint;
  }
  view_->setCursor(cursor == Cursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
  view_->update();
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (splash_) splash_->hide();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  WriteSettings(*state_);
  event->accept();
}

void TMainForm::Guide1Click() {
  // Opened by the desktop's browser, without waiting for it; a missing manual or browser does nothing.
  QDesktopServices::openUrl(
      QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("manual.html"))));
}

void TMainForm::WWWHomepage1Click() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePage))); }

void TMainForm::About1Click() { about_->exec(); }
