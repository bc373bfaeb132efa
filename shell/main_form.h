// The main window: the table under a menu bar, 790 x 520 at the least, resizable, maximizable and
// full screen on F11, its size and state kept from one run to the next. It owns the game's state record,
// makes the controls, and routes timer, mouse and menu events to the game's operations; it holds no game
// rules of its own.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <memory>
#include <string>

#include "state/game_state.h"

class QAction;
class QResizeEvent;
class QMenu;
class TAboutForm;
class TSplashForm;
class TQtWindow;
class TTableView;
class TTurnStatus;
class TPadPoller;
class TPullGauge;

class TMainForm : public QMainWindow {
 public:
  // Builds the window and the game in the order of start-up; raises when the desktop is too narrow
  // or a zone data file cannot be opened. `language` chooses the pictures with words and the manual
  // ("" English; see shell/language.h); the texts follow the translations installed in the
  // application.
  explicit TMainForm(const std::string& language = "");
  ~TMainForm() override;

  GameState& State() { return *state_; }
  TQtWindow& Window() { return *window_; }
  TTableView* AreaView() { return view_; }
  TSplashForm* SplashForm() { return splash_; }
  TAboutForm* AboutForm() { return about_; }
  TTurnStatus* TurnStatus() { return status_; }
  TPullGauge* PullGauge() const { return gauge_; }
  TPadPoller* PadPoller() { return pads_; }
  // The folder the game's data came from at start-up.
  const std::string& DataFolder() const;

  QAction* MContinue = nullptr;
  QAction* MMenu = nullptr;
  QAction* MHint = nullptr;  // "Hint", also H: the shot the computer would play for the player
  QMenu* MOptions = nullptr;
  QAction* MSound = nullptr;
  QAction* MNoSound = nullptr;  // "No sound device", disabled: shown when "Sounds" is hidden
  QAction* MPlayers = nullptr;  // "Two players", ticked for two people at one computer
  QMenu* MHelp = nullptr;
  QAction* Guide1 = nullptr;
  QAction* WWWHomepage1 = nullptr;
  QAction* About1 = nullptr;

  // Mirrors the record's control states and the game's status into the widgets and repaints the
  // table.
  void Sync();

  // Escape: "Menu" during a level, "Continue" on the level-select screen, where they are enabled;
  // while the user aims, it lets go of the ball first.
  void EscapeKeyDown();
  // F11: full screen, or back to the window as it was before.
  void ToggleFullScreen();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;    // FormShow
  void closeEvent(QCloseEvent* event) override;  // FormClose
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MakeMenus();
  // The size and state stored at the last close, a size clamped to the screen.
  void RestorePlacement(const QScreen* screen);
  void Guide1Click();
  void WWWHomepage1Click();
  void About1Click();
  // Says where a page is when no program could be found to open it: the player can open it by hand.
  void CannotOpen(const QString& what, const QString& where);
  // The keys stay the game's when a menu closes: see MakeMenus.
  void KeepKeysFromMenus();
  // Whether a key's press is a new one, not a held key's repeat.
  bool NewPress(const QKeyEvent& event);

  std::string language_;
  std::unique_ptr<GameState> state_;
  std::unique_ptr<TQtWindow> window_;
  TTableView* view_ = nullptr;
  TSplashForm* splash_ = nullptr;
  TAboutForm* about_ = nullptr;
  TTurnStatus* status_ = nullptr;
  TPullGauge* gauge_ = nullptr;
  TPadPoller* pads_ = nullptr;
  QSet<int> held_;  // keys down whose repeats are not new presses
  QHash<int, quint64> released_at_;
  Qt::WindowStates placed_state_ = Qt::WindowNoState;  // the stored state, until the first show
  Qt::WindowStates before_full_screen_ = Qt::WindowNoState;
  bool menu_from_keys_ = false;  // the open menu was opened from the menu bar's keyboard mode
  QSize normal_size_;            // the last size the window had while neither maximized nor full screen
};
