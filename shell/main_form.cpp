#include "shell/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <ctime>
#include <iterator>
#include <utility>

#include "input/shoot.h"
#include "match/hint_offer.h"
#include "match/level_menu.h"
#include "match/players_option.h"
#include "match/result_screen.h"
#include "match/routing.h"
#include "match/status.h"
#include "platform/app.h"
#include "platform/data_folder.h"
#include "shell/forms.h"
#include "shell/language.h"
#include "shell/pad_poller.h"
#include "shell/pull_gauge.h"
#include "shell/qt_window.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/table_view.h"
#include "shell/turn_status.h"

namespace {
// Where "WWW Home page" leads.
const char* const kHomePage = "https://tarnwick.example.com/";
// How long a new window size must stand, in no other state, to be the size to come back to.
constexpr int kSettleMs = 300;
// Mixed into the start-up time for the hint's generator, so that it does not draw what the game's does.
constexpr uint32_t kHintSeedMix = 0x9e3779b9u;
}  // namespace

TMainForm::TMainForm(const std::string& language)
    : language_(language),
      state_(std::make_unique<GameState>()),
      window_(std::make_unique<TQtWindow>(*state_, [this] { Sync(); })) {
  GameState& state = *state_;
  state.Window = window_.get();
  // The controls, and the pictures built into the program.
  setWindowTitle(QStringLiteral("Tarnwick"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  LoadBuiltinPictures(*window_, state.Zones, language_);
  view_ = new TTableView(
      state, *window_, [this] { Sync(); }, this);
  setCentralWidget(view_);
  MakeMenus();

  // The game state starts zeroed. The desktop must be wide enough.
  const QScreen* screen = QGuiApplication::primaryScreen();
  CheckDesktopWidth(screen ? screen->geometry().width() : 0);
  // The only seeding of the game's random generator.
  state.Random.Seed(uint32_t(std::time(nullptr)));
  // The hint's own generator, so that asking for a hint never changes what the game draws.
  state.Hint.Random.Seed(uint32_t(std::time(nullptr)) ^ kHintSeedMix);
  // The splash stays up until the main window is shown.
  splash_ = new TSplashForm(this, language_);
  splash_->show();
  platform::ProcessPendingEvents();
  about_ = new TAboutForm(this, language_);
  BuildGame(*window_, state);
  pads_ = new TPadPoller(
      state, [this] { Sync(); }, this);
  view_->AfterFirstPaint([this] {
    LoadMenuMusic(*window_, *state_);
    pads_->Start();
    Sync();
  });

  adjustSize();
  RestorePlacement(screen);
  normal_size_ = size();
  Sync();
}

void TMainForm::RestorePlacement(const QScreen* screen) {
  const TWindowPlacement placed = ReadWindowPlacement();
  if (screen && placed.Width > 0 && placed.Height > 0) {
    resize(QSize(placed.Width, placed.Height)
               .boundedTo(screen->availableGeometry().size())
               .expandedTo(minimumSizeHint()));
  }
  if (screen) move(screen->geometry().center() - rect().center());
  // Taken on once the window is shown at its own size, so that the window manager knows the size to
  // come back to.
  if (placed.Maximized) placed_state_ |= Qt::WindowMaximized;
  if (placed.FullScreen) placed_state_ |= Qt::WindowFullScreen;
}

void TMainForm::ToggleFullScreen() {
  if (windowState() & Qt::WindowFullScreen) {
    setWindowState(before_full_screen_ & ~Qt::WindowFullScreen);
  } else {
    before_full_screen_ = windowState();
    setWindowState(windowState() | Qt::WindowFullScreen);
  }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A window manager may resize the window a moment before it says it maximized it: the size counts
  // as the window's own once it has stood a little while in no other state.
  QTimer::singleShot(kSettleMs, this, [this, size = size()] {
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && size == this->size())
      normal_size_ = size;
  });
}

TMainForm::~TMainForm() {
  // The timers stop before the state their handlers work on goes.
  for (GameTimer t : {GameTimer::Draw, GameTimer::Analyz, GameTimer::InHole, GameTimer::Blink})
    window_->StopTimer(t);
}

void TMainForm::MakeMenus() {
  QMenuBar* bar = menuBar();
  MContinue = bar->addAction(QCoreApplication::translate("MainWindow", "Continue"));
  MMenu = bar->addAction(QCoreApplication::translate("MainWindow", "Menu"));
  MOptions = bar->addMenu(QCoreApplication::translate("MainWindow", "Options"));
  MSound = MOptions->addAction(QCoreApplication::translate("MainWindow", "Sounds"));
  MSound->setCheckable(true);
  // In the switch's place once a sound could not be played; the menu stays for what it will hold.
  MNoSound = MOptions->addAction(QCoreApplication::translate("MainWindow", "No sound device"));
  MNoSound->setEnabled(false);
  MNoSound->setVisible(false);
  MPlayers = MOptions->addAction(QCoreApplication::translate("MainWindow", "Two players"));
  MPlayers->setCheckable(true);
  MHelp = bar->addMenu(QCoreApplication::translate("MainWindow", "Help"));
  Guide1 = MHelp->addAction(QCoreApplication::translate("MainWindow", "Manual"));
  Guide1->setShortcut(QKeySequence(Qt::Key_F1));
  Guide1->setShortcutContext(Qt::ApplicationShortcut);
  WWWHomepage1 = MHelp->addAction(QCoreApplication::translate("MainWindow", "WWW Home page"));
  About1 = MHelp->addAction(QCoreApplication::translate("MainWindow", "About"));
  // Last, so that the items before it keep their places.
  MHint = bar->addAction(QCoreApplication::translate("MainWindow", "Hint"));
  MHint->setShortcut(QKeySequence(Qt::Key_H));
  MHint->setShortcutContext(Qt::ApplicationShortcut);
  MHint->setEnabled(false);
  // Measured before it is added: the status and the gauge keep to the height the items give the bar.
  // The gauge stands at the bar's right end, after the status, so that neither moves the other.
  const int corner_height = MenuBarCornerHeight(*bar);
  auto* corner = new QWidget(bar);
  auto* row = new QHBoxLayout(corner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  status_ = new TTurnStatus(*window_, corner_height, corner);
  gauge_ = new TPullGauge(corner_height, corner);
  row->addWidget(status_);
  row->addWidget(gauge_);
  bar->setCornerWidget(corner, Qt::TopRightCorner);

  connect(MContinue, &QAction::triggered, this, [this] {
    RouteMenuClick(*state_, MContinueClick);
    Sync();
  });
  connect(MMenu, &QAction::triggered, this, [this] {
    RouteMenuClick(*state_, MMenuClick);
    Sync();
  });
  connect(MSound, &QAction::triggered, this, [this] {
    RouteMenuClick(*state_, MSoundClick);
    Sync();
  });
  connect(MHint, &QAction::triggered, this, [this] {
    RouteMenuClick(*state_, MHintClick);
    Sync();
  });
  connect(MPlayers, &QAction::triggered, this, [this] {
    RouteMenuClick(*state_, MPlayersClick);
    Sync();
  });
  auto* full_screen = new QAction(this);
  full_screen->setShortcut(QKeySequence(Qt::Key_F11));
  full_screen->setShortcutContext(Qt::ApplicationShortcut);
  addAction(full_screen);
  connect(full_screen, &QAction::triggered, this, [this] { ToggleFullScreen(); });
  KeepKeysFromMenus();
  connect(Guide1, &QAction::triggered, this, [this] { Guide1Click(); });
  connect(WWWHomepage1, &QAction::triggered, this, [this] { WWWHomepage1Click(); });
  connect(About1, &QAction::triggered, this, [this] { About1Click(); });
}

// The keys are the game's, and the menu bar takes them only when the player asks for it with Alt.
// Left to itself, Qt's menu bar keeps them after a menu closes: Escape in a menu hands the keyboard to
// the bar (its keyboard mode, on the menu's item), and when the bar gives it back it returns it to
// the widget that had the focus before, and with none, keeps it. So the window holds the focus
// itself, for the bar to give back; and Escape in a menu opened with the mouse closes it as a click
// elsewhere does, without handing the keyboard to the bar. A menu opened from the keyboard mode
// (Alt, then an arrow or Enter) goes back to the bar on Escape, as Qt's menus do. While the bar has
// the keyboard its item shows highlighted, which the style otherwise does only while a menu is open.
namespace {
class TMenuBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
      QStyleOptionMenuItem item = *qstyleoption_cast<const QStyleOptionMenuItem*>(option);
      item.state |= State_Sunken;
      QProxyStyle::drawControl(element, &item, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};
}  // namespace

void TMainForm::KeepKeysFromMenus() {
  setFocusPolicy(Qt::StrongFocus);
  QMenuBar* bar = menuBar();
  auto* style = new TMenuBarStyle(QApplication::style()->name());
  style->setParent(bar);
  bar->setStyle(style);
  // With the keyboard mode the bar lights its first item, enabled or not: the first it can act on.
  bar->installEventFilter(this);
  for (QMenu* menu : {MOptions, MHelp}) {
    menu->installEventFilter(this);
    connect(menu, &QMenu::aboutToShow, this, [this, bar] { menu_from_keys_ = bar->hasFocus(); });
  }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == menuBar() && event->type() == QEvent::FocusIn) {
    QTimer::singleShot(0, this, [bar = menuBar()] {
      if (!bar->hasFocus() || !bar->activeAction() || bar->activeAction()->isEnabled()) return;
      QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
      QCoreApplication::sendEvent(bar, &right);
    });
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      !menu_from_keys_ && (watched == MOptions || watched == MHelp)) {
    static_cast<QMenu*>(watched)->hide();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::Sync() {
  const TControls& c = state_->Controls;
  MContinue->setEnabled(c.MContinueEnabled);
  MMenu->setEnabled(c.MMenuEnabled);
  MSound->setChecked(c.MSoundChecked);
  MSound->setVisible(c.MSoundVisible);
  MNoSound->setVisible(!c.MSoundVisible);
  MHint->setEnabled(HintAvailable(*state_));
  MPlayers->setChecked(state_->Players.TwoPlayers);
  MPlayers->setEnabled(PlayersChangeable(state_->Controls));
  Cursor cursor = c.MenuImageVisible ? c.MenuImageCursor : c.AreaImageCursor;
  // The result picture shows the hand wherever it takes a click.
  if (!c.MenuImageVisible && c.StatImageVisible && c.StatImageEnabled) {
    const QPoint mouse = view_->TablePoint(view_->mapFromGlobal(QCursor::pos()));
    if (OnStatImage(mouse.x(), mouse.y())) cursor = Cursor::HandPoint;
  }
  view_->setCursor(cursor == Cursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
  status_->Show(StatusOf(state_->Controls, state_->Match, state_->Players, state_->Hint));
  gauge_->Show(PersonAims(state_->Controls, state_->Aim), PullShare(state_->Table, state_->Aim));
  view_->Present();
}

void TMainForm::EscapeKeyDown() {
  ::EscapeKeyDown(*state_);
  Sync();
}

bool TMainForm::NewPress(const QKeyEvent& event) {
  // A held key repeats. Qt does not always mark the repeats: a server may hold back the releases and
  // send bare presses, or send each repeat as a release and a press at the same moment, which no hand
  // can do.
  const int key = event.key();
  const bool repeat = event.isAutoRepeat() || held_.contains(key) ||
                      (event.timestamp() != 0 && released_at_.value(key, 0) == event.timestamp());
  held_.insert(key);
  return !repeat;
}

bool TMainForm::event(QEvent* event) {
  // Tab and Shift+Tab choose balls here; they move no keyboard focus between the window's parts.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  return QMainWindow::event(event);
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  // Holding Escape must not flick between the table and the level-select screen, nor Enter start
  // level after level: only new presses count for them. Tab and the arrows repeat while held.
  struct KeyOf {
    int qt;
    GameKey key;
    bool repeats;
  };
  static constexpr KeyOf kKeys[] = {
      {Qt::Key_Escape, GameKey::Escape, false},
      {Qt::Key_Return, GameKey::Enter, false},
      {Qt::Key_Enter, GameKey::Enter, false},
      {Qt::Key_Space, GameKey::Space, false},
      {Qt::Key_D, GameKey::D, false},
      {Qt::Key_Tab, GameKey::Tab, true},
      {Qt::Key_Backtab, GameKey::BackTab, true},
      {Qt::Key_Left, GameKey::Left, true},
      {Qt::Key_Right, GameKey::Right, true},
      {Qt::Key_Up, GameKey::Up, true},
      {Qt::Key_Down, GameKey::Down, true},
  };
  const auto* k =
      std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyOf& k) { return k.qt == event->key(); });
  // Shift is the game's; with Ctrl, Alt or Meta the key is not the game's.
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (k == std::end(kKeys) || !plain) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  if (!k->repeats && !NewPress(*event)) return;
  if (k->key == GameKey::Escape) {
    EscapeKeyDown();
    return;
  }
  KeyDown(*state_, k->key, event->modifiers() & Qt::ShiftModifier);
  Sync();
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) {
    held_.remove(event->key());
    released_at_.insert(event->key(), event->timestamp());
  }
  QMainWindow::keyReleaseEvent(event);
}

void TMainForm::changeEvent(QEvent* event) {
  // A release that went to another window is lost: the next press is a new one.
  if (event->type() == QEvent::ActivationChange) held_.clear();
  QMainWindow::changeEvent(event);
}

const std::string& TMainForm::DataFolder() const { return window_->DataFolder(); }

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  setFocus(Qt::ActiveWindowFocusReason);  // the keys' home, for the menu bar to give them back to
  if (splash_) splash_->hide();
  if (placed_state_ != Qt::WindowNoState) {
    const Qt::WindowStates state = std::exchange(placed_state_, Qt::WindowNoState);
    QTimer::singleShot(0, this, [this, state] { setWindowState(windowState() | state); });
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // The size to come back to is the one the window has when neither maximized nor full screen.
  const bool placed = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  const QSize normal = placed && normal_size_.isValid() ? normal_size_ : size();
  WriteWindowPlacement({normal.width(), normal.height(), bool(windowState() & Qt::WindowMaximized),
                        bool(windowState() & Qt::WindowFullScreen)});
  std::string file;
  if (!WriteSettings(*state_, &file)) {
    // Said once, before the window goes: the unlocks of this run are lost otherwise unnoticed.
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Tarnwick"),
        QCoreApplication::translate(
            "MainWindow",
            "Your progress and settings could not be saved: the settings file \"%1\" cannot be written.")
            .arg(QString::fromStdString(file)),
        QMessageBox::Ok, this);
    box.exec();
  }
  event->accept();
}

void TMainForm::Guide1Click() {
  // Opened by the desktop's browser, without waiting for it. A browser that starts and then fails
  // cannot be seen from here.
  // The manual in the game's language where the data folder has it, else the English one.
  std::string path = platform::PathIn(DataFolder(), ManualFileName(language_));
  if (!QFileInfo::exists(QString::fromStdString(path)))
    path = platform::PathIn(DataFolder(), ManualFileName(""));
  const QString manual = QString::fromStdString(path);
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
    CannotOpen(QCoreApplication::translate("MainWindow", "The manual"), manual);
}

void TMainForm::WWWHomepage1Click() {
  const QString page = QString::fromLatin1(kHomePage);
  if (!QDesktopServices::openUrl(QUrl(page)))
    CannotOpen(QCoreApplication::translate("MainWindow", "The home page"), page);
}

void TMainForm::CannotOpen(const QString& what, const QString& where) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Tarnwick"),
                  QCoreApplication::translate("MainWindow",
                                              "No program to open web pages was found. %1 is at:\n\n%2\n\n"
                                              "Open it in a web browser by hand.")
                      .arg(what, where),
                  QMessageBox::Ok, this);
  // The player may copy the address from the box.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

void TMainForm::About1Click() { about_->exec(); }
