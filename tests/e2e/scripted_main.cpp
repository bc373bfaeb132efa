// The game for tests that drive it from outside, as a player would: the real window and libraries,
// with a fixed seed and a report of the table written whenever the player may act, takes or lets go
// of a ball, or the menu bar's status changes, so that a script knows where the balls lie and what
// the window says. For frame pacing it can start a level at once and log every Draw tick, every
// paint of the table, what each tick changed on screen and whether the paints covered it.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QRegion>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "match/level_buttons.h"
#include "match/level_menu.h"
#include "match/progress.h"
#include "match/result_screen.h"
#include "match/turn_flow.h"
#include "opponent/plan.h"
#include "shell/application.h"
#include "shell/language.h"
#include "shell/main_form.h"
#include "shell/pull_gauge.h"
#include "shell/qt_window.h"
#include "shell/table_view.h"
#include "shell/turn_status.h"

namespace {

// Where the game stands, for a script that waits for a moment: the level-select screen, the settle
// phase, the user's turn, a shot rolling, the computer's aim shown, the result.
QByteArray Phase(const GameState& s, const TWindow& w) {
  if (s.Controls.MenuImageVisible) return "menu";
  if (s.Controls.StatImageVisible) return "result";
  if (w.TimerEnabled(GameTimer::Analyz)) return "computer-wait";
  if (w.TimerEnabled(GameTimer::Draw)) return s.Match.SettlePhase ? "settling" : "rolling";
  if (s.Controls.AreaImageEnabled) return "user";
  return "other";
}

// On a person's turn, the shot the game's planner would choose for the side to shoot, planned on a
// copy: where to press and where to let go, so that a script can play both sides of a two-player
// game to its end with the mouse.
QByteArray PlanLine(const GameState& s) {
  if (!s.Controls.AreaImageEnabled || s.Controls.MenuImageVisible || s.Controls.StatImageVisible) return "";
  auto table = std::make_unique<Table>(s.Table);
  auto memory = std::make_unique<TPlannerMemory>(s.Planner);
  platform::Random random;
  const Team side = s.Match.FirstShot ? s.Match.HumanTeam : s.Match.TeamToShoot;
  TPlannerSettings steady = s.PlannerSettings;
  steady.AimError = 0;
  const TPlannedShot plan = PlanComputerShot(*table, 1 - side, side, *memory, steady, random);
  if (plan.Ball == -1) return "";
  return "plan " + QByteArray::number(int(plan.PressPoint.x)) + " " +
         QByteArray::number(int(plan.PressPoint.y)) + " " + QByteArray::number(int(plan.AimPoint.x)) + " " +
         QByteArray::number(int(plan.AimPoint.y)) + "\n";
}

QByteArray MenuBarLine(const QMenuBar& bar) {
  QByteArray text = "bar " + QByteArray::number(bar.hasFocus() ? 1 : 0) + " " +
                    (bar.activeAction() ? bar.activeAction()->text().toUtf8() : QByteArray("-")) + "\n";
  const auto* popup = qobject_cast<const QMenu*>(QApplication::activePopupWidget());
  text += "popup " + QByteArray::number(popup ? 1 : 0) + "\n";
  if (!popup) return text;
  for (QAction* a : popup->actions()) {
    if (!a->isVisible() || a->isSeparator()) continue;
    const QRect r = popup->actionGeometry(a);
    const QPoint at = popup->mapToGlobal(r.topLeft());
    text += "popupitem " + QByteArray::number(at.x()) + " " + QByteArray::number(at.y()) + " " +
            QByteArray::number(r.width()) + " " + QByteArray::number(r.height()) + " " + a->text().toUtf8() +
            "\n";
  }
  return text;
}

void WriteReport(const GameState& s, const TWindow& w, const QString& status, const QRect& view,
                 const QMenuBar& bar, const TMainForm& form, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  QByteArray text;
  text += "phase " + Phase(s, w) + "\n";
  text += "turn " + QByteArray::number(s.Controls.AreaImageEnabled ? 1 : 0) + "\n";
  text += "first " + QByteArray::number(s.Match.FirstShot ? 1 : 0) + "\n";
  text += "human " + QByteArray::number(s.Match.HumanTeam) + "\n";
  text += "result " + QByteArray::number(s.Controls.StatImageVisible ? 1 : 0) + "\n";
  text += "menu " + QByteArray::number(s.Controls.MenuImageVisible ? 1 : 0) + "\n";
  text += "selected " + QByteArray::number(s.Aim.SelectedBall) + "\n";
  text += "toshoot " + QByteArray::number(s.Match.TeamToShoot) + "\n";
  text += "two " + QByteArray::number(s.Players.TwoPlayers ? 1 : 0) + "\n";
  text += "hint " + QByteArray::number(s.Hint.Shown ? 1 : 0) + "\n";
  text += "maxlevel " + QByteArray::number(s.Settings.MaxLevel) + "\n";
  // Menu bar items' centres in the window, for a script that clicks them.
  for (const auto& [name, action] :
       {std::pair{"hint-item", form.MHint}, {"options-item", form.MOptions->menuAction()}}) {
    const QPoint c = bar.mapTo(&form, bar.actionGeometry(action).center());
    text += QByteArray(name) + " " + QByteArray::number(c.x()) + " " + QByteArray::number(c.y()) + "\n";
  }
  text += PlanLine(s);
  // The aim that the keys hold (its direction and pull) and the points it makes.
  text += "keyaim " + QByteArray::number(s.Aim.KeyAim.Active ? 1 : 0) + " " +
          QByteArray::number(s.Aim.KeyAim.Dir.x, 'g', 9) + " " +
          QByteArray::number(s.Aim.KeyAim.Dir.y, 'g', 9) + " " +
          QByteArray::number(s.Aim.KeyAim.Pull, 'g', 9) + "\n";
  text += "aim " + QByteArray::number(s.Aim.PressPoint.x, 'g', 9) + " " +
          QByteArray::number(s.Aim.PressPoint.y, 'g', 9) + " " +
          QByteArray::number(s.Aim.AimPoint.x, 'g', 9) + " " + QByteArray::number(s.Aim.AimPoint.y, 'g', 9) +
          "\n";
  text += "left " + QByteArray::number(s.Match.BallsLeft[s.Match.HumanTeam]) + " " +
          QByteArray::number(s.Match.BallsLeft[s.Match.ComputerTeam]) + "\n";
  text += "level " + QByteArray::number(s.Match.CurLevel) + " " + QByteArray::number(s.Settings.Difficulty) +
          " " + QByteArray::number(s.LevelSelect.LevelFocus.Shown ? 1 : 0) + " " +
          QByteArray::number(s.LevelSelect.LevelFocus.Level) + "\n";
  text += "status " + status.toUtf8() + "\n";
  text += "view " + QByteArray::number(view.x()) + " " + QByteArray::number(view.y()) + " " +
          QByteArray::number(view.width()) + " " + QByteArray::number(view.height()) + "\n";
  for (int i = 0; i < s.Table.HoleCount; ++i) {
    const RoundObject& h = s.Table.Holes[i];
    text += "hole " + QByteArray::number(int(h.X)) + " " + QByteArray::number(int(h.Y)) + " " +
            QByteArray::number(int(h.Radius)) + "\n";
  }
  // Where the menu bar's items are, in the window: "item X Y W H TEXT".
  for (QAction* a : bar.actions()) {
    const QRect r(bar.mapTo(bar.window(), bar.actionGeometry(a).topLeft()), bar.actionGeometry(a).size());
    text += "item " + QByteArray::number(r.x()) + " " + QByteArray::number(r.y()) + " " +
            QByteArray::number(r.width()) + " " + QByteArray::number(r.height()) + " " + a->text().toUtf8() +
            "\n";
  }
  // The keyboard's owner: "bar" while the menu bar takes the keys (the item it highlights, or "-"), an
  // open menu's items on the screen ("popupitem X Y W H TEXT"), and the pull gauge.
  text += MenuBarLine(bar);
  text += "gauge " + QByteArray::number(form.PullGauge()->Aiming() ? 1 : 0) + " " +
          QByteArray::number(form.PullGauge()->Share(), 'g', 6) + "\n";
  text += "balls " + QByteArray::number(s.Table.BallCount) + "\n";
  for (int i = 0; i < s.Table.BallCount; ++i) {
    const Ball& b = s.Table.Balls[i];
    text += "ball " + QByteArray::number(int(b.X)) + " " + QByteArray::number(int(b.Y)) + " " +
            QByteArray::number(b.Team) + "\n";
  }
  file.write(text);
  file.commit();
}

// The table as the view shows it, 790 x 520: the picture on top, with the result picture over the
// table while it shows.
void TableOnScreen(const GameState& s, const TView& v, std::vector<platform::Color>& out) {
  out.assign(size_t(kTableWidth) * kTableHeight, 0);
  const platform::Picture& top = s.Controls.MenuImageVisible ? v.MenuImage : v.AreaImage;
  for (int y = 0; y < std::min(top.Height(), kTableHeight); ++y)
    std::copy_n(top.Scanline(y), std::min(top.Width(), kTableWidth), &out[size_t(y) * kTableWidth]);
  if (s.Controls.MenuImageVisible || !s.Controls.StatImageVisible) return;
  const IntRect& r = kStatImageRect;
  const platform::Picture& stat = v.StatImage;
  for (int y = 0; y < std::min(stat.Height(), r.bottom - r.top); ++y)
    std::copy_n(stat.Scanline(y), std::min(stat.Width(), r.right - r.left),
                &out[size_t(r.top + y) * kTableWidth + r.left]);
}

// Writes, in milliseconds since start-up: "tick MS" as each Draw tick begins, "paint MS" for every
// paint of the table, "synced MS" once the window has painted and handed the tick's picture to the
// window system, and "drawn MS CHANGED UNCOVERED" as the tick ends: how many table pixels the
// tick changed on screen, and how many of those the paints since the tick began left out (each
// changed pixel's centre, under the current fit, must lie in a painted region). "run MS" and "stop
// MS" say when the Draw timer was seen to start and stop: at each tick and whenever the event loop
// is about to wait.
class FrameLog : public QObject {
 public:
  FrameLog(const QString& path, TMainForm& form) : file_(path), form_(form) {
    file_.open(QIODevice::WriteOnly);
    clock_.start();
    form.AreaView()->installEventFilter(this);
    GameState& s = form.State();
    form.Window().TimerOf(GameTimer::Draw).SetHandler([this, &s, &form] {
      Watch();
      Note("tick");
      TableOnScreen(s, form.Window(), before_);
      painted_ = QRegion();
      DrawTimerTimer(s);
      form.Sync();
      Note("synced");
      TableOnScreen(s, form.Window(), after_);
      const auto [changed, uncovered] = Compare();
      Note("drawn", " " + QByteArray::number(changed) + " " + QByteArray::number(uncovered));
      Watch();
    });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { Watch(); });
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      Note("paint");
      painted_ += static_cast<QPaintEvent*>(e)->region();
    }
    return false;
  }

 private:
  void Watch() {
    const bool running = form_.Window().TimerEnabled(GameTimer::Draw);
    if (running != running_) Note(running ? "run" : "stop");
    running_ = running;
  }
  // The table pixels the tick changed, and those of them no paint covered.
  std::pair<int, int> Compare() const {
    const TTableFit fit = form_.AreaView()->Fit();
    int changed = 0, uncovered = 0;
    for (int y = 0; y < kTableHeight; ++y) {
      const size_t row = size_t(y) * kTableWidth;
      if (std::equal(&before_[row], &before_[row] + kTableWidth, &after_[row])) continue;
      // The painted spans on the client row through the centres of this table row.
      const int cy = int(fit.Top + (y + 0.5) * fit.Scale);
      std::vector<std::pair<int, int>> spans;
      for (const QRect& r : painted_)
        if (r.top() <= cy && cy <= r.bottom()) spans.emplace_back(r.left(), r.right());
      for (int x = 0; x < kTableWidth; ++x) {
        if (before_[row + x] == after_[row + x]) continue;
        ++changed;
        const int cx = int(fit.Left + (x + 0.5) * fit.Scale);
        if (std::none_of(spans.begin(), spans.end(),
                         [cx](auto sp) { return sp.first <= cx && cx <= sp.second; }))
          ++uncovered;
      }
    }
    return {changed, uncovered};
  }
  void Note(const char* what, const QByteArray& more = {}) {
    file_.write(QByteArray(what) + " " + QByteArray::number(double(clock_.nsecsElapsed()) / 1e6, 'f', 3) +
                more + "\n");
    file_.flush();
  }
  QFile file_;
  TMainForm& form_;
  QElapsedTimer clock_;
  bool running_ = false;
  std::vector<platform::Color> before_, after_;
  QRegion painted_;
};

// Calls back, once the event has been handled, after each key, button, pointer move or wheel event.
class InputWatch : public QObject {
 public:
  explicit InputWatch(std::function<void()> after) : after_(std::move(after)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
        QMetaObject::invokeMethod(this, after_, Qt::QueuedConnection);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void()> after_;
};

}  // namespace

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  try {
    TMainForm form(InstallTranslations(app));
    GameState& s = form.State();
    const uint32_t seed = uint32_t(std::strtoul(qgetenv("TARNWICK_TEST_SEED").constData(), nullptr, 10));
    s.Random.Seed(seed);
    s.Hint.Random.Seed(seed);
    const QString report = QString::fromLocal8Bit(qgetenv("TARNWICK_TEST_REPORT"));
    // A shortcut for scripts that need the result screen: the first time the user may shoot, the
    // level ends as lost.
    const bool result_shortcut = qgetenv("TARNWICK_TEST_SHORTCUT") == "result";
    QTimer poll;
    QByteArray last;
    const auto check = [&] {
      if (result_shortcut && s.Controls.AreaImageEnabled && !s.Controls.StatImageVisible) {
        ShowResult(s, kLost);
        form.Sync();
      }
      const QString status = form.TurnStatus()->Text();
      const QRect view(form.AreaView()->mapTo(&form, QPoint(0, 0)), form.AreaView()->size());
      const QByteArray now =
          Phase(s, form.Window()) + QByteArray::number(s.Controls.AreaImageEnabled) +
          QByteArray::number(s.Table.BallCount) + QByteArray::number(s.Match.FirstShot) +
          QByteArray::number(s.Controls.MenuImageVisible) + QByteArray::number(s.Aim.SelectedBall) +
          status.toUtf8() + QByteArray::number(s.Aim.AimPoint.x) + QByteArray::number(s.Aim.AimPoint.y) +
          QByteArray::number(s.Settings.Difficulty) + QByteArray::number(s.LevelSelect.LevelFocus.Level) +
          QByteArray::number(s.LevelSelect.LevelFocus.Shown) + QByteArray::number(s.Match.TeamToShoot) +
          QByteArray::number(s.Hint.Shown) + QByteArray::number(s.Players.TwoPlayers) +
          QByteArray::number(s.Match.CurLevel) + QByteArray::number(view.width()) +
          QByteArray::number(view.height()) + MenuBarLine(*form.menuBar()) +
          QByteArray::number(form.PullGauge()->Share());
      if (!report.isEmpty() && now != last)
        WriteReport(s, form.Window(), status, view, *form.menuBar(), form, report);
      last = now;
    };
    QObject::connect(&poll, &QTimer::timeout, check);
    poll.start(50);
    // Also right after each key and button the game handles, before the next pass of the event loop
    // answers a script's ping (tests/e2e/x_sync.cpp): after that wait, the report is current.
    InputWatch watch(check);
    app.installEventFilter(&watch);
    std::unique_ptr<FrameLog> frames;
    if (const QString path = QString::fromLocal8Bit(qgetenv("TARNWICK_TEST_FRAMES")); !path.isEmpty())
      frames = std::make_unique<FrameLog>(path, form);
    form.show();
    // A level started at once, unlocked first when needed.
    if (const QByteArray level = qgetenv("TARNWICK_TEST_LEVEL"); !level.isEmpty()) {
      const int n = level.toInt();
      while (s.Settings.MaxLevel < n && UnlockNextLevel(s.Settings, s.Match, s.Random)) {
      }
      RedrawLevelMenu(s);
      s.LevelSelect.HoverLevel = n;
      MenuImageMouseDown(s, 0, 0);
      form.Sync();
    }
    app.exec();
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  }
  return 0;
}
