// The program and its main window, headless: start-up, controls, the menu bar's status, keys,
// tooltips, error boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <filesystem>
#include <functional>

#include "match/level_menu.h"
#include "match/routing.h"
#include "match/status.h"
#include "platform/error.h"
#include "shell/application.h"
#include "shell/forms.h"
#include "shell/main_form.h"
#include "shell/qt_window.h"
#include "shell/startup.h"
#include "shell/table_view.h"
#include "shell/turn_status.h"
#include "table/zones.h"

namespace {

// Runs the test in the game's run folder, where the zone data files are.
class Window : public ::testing::Test {
 protected:
  // Changes the process's working folder to the run folder before each test, so that the form's
  // start-up finds the zone data files there. The old folder is kept first so that TearDown can
  // put it back; tests that move elsewhere themselves rely on that restore.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(TARNWICK_RUN_DIR);
  }
  // Puts the working folder back, so that a test that moved it does not change where the next
  // test's form looks for its files.
  void TearDown() override { std::filesystem::current_path(old_); }
  std::filesystem::path old_;
};

// Closes the next modal box after it appears and reports its text.
void CloseNextBox(QString* text) {
  // The timer has to be queued before the call that opens the box: a modal box runs its own event
  // loop until it is answered, and the 50 ms timer fires inside that loop. If no message box is
  // the active modal widget when it fires, nothing is read or accepted, and the caller's string
  // stays as it was.
  QTimer::singleShot(50, [text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *text = box->text();
      box->accept();
    }
  });
}

// Constructing the form runs start-up up to the point of showing: the splash is already up and the
// About form exists but is hidden. Calling show() then lays out the level-select screen and takes
// the splash away.
TEST_F(Window, start_up_leaves_the_level_select_screen_in_a_790_by_520_table_that_can_grow) {
  TMainForm form;
  // The splash is up from early in start-up until the main window is shown.
  ASSERT_TRUE(form.SplashForm()->isVisible());
  EXPECT_EQ(form.SplashForm()->size(), QSize(400, 238));
  EXPECT_EQ(form.SplashForm()->cursor().shape(), Qt::WaitCursor);
  EXPECT_TRUE(form.SplashForm()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(form.AboutForm()->isVisible());
  EXPECT_EQ(form.AboutForm()->windowTitle(), "About Tarnwick");
  form.show();
  GameState& s = form.State();
  TQtWindow& w = form.Window();
  EXPECT_EQ(form.windowTitle(), "Tarnwick");
  // The central widget opens at the table's own size, 790 x 520, with that size as its minimum. A
  // maximum wider than 790, together with the maximize button, lets the table grow with the
  // window.
  EXPECT_EQ(form.centralWidget()->size(), QSize(790, 520));
  EXPECT_EQ(form.centralWidget()->minimumSize(), QSize(790, 520)) << "today's size is the smallest";
  EXPECT_GT(form.centralWidget()->maximumSize().width(), 790);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);

  struct Item {
    QAction* action;
    const char* caption;
    bool enabled;
  };
  // Continue and Menu start disabled because no level has been left or started yet; every other
  // item can be used from the first screen.
  for (const Item& i : {Item{form.MContinue, "Continue", false}, Item{form.MMenu, "Menu", false},
                        Item{form.MSound, "Sounds", true}, Item{form.Guide1, "Manual", true},
                        Item{form.WWWHomepage1, "WWW Home page", true}, Item{form.About1, "About", true}}) {
    EXPECT_EQ(i.action->text(), i.caption);
    EXPECT_EQ(i.action->isEnabled(), i.enabled) << i.caption;
  }
  EXPECT_TRUE(form.MSound->isCheckable());
  EXPECT_TRUE(form.MSound->isChecked()) << "a first run has sounds on";
  EXPECT_EQ(form.Guide1->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(form.MOptions->title(), "Options");
  EXPECT_EQ(form.MHelp->title(), "Help");

  struct TimerCase {
    GameTimer timer;
    int interval;
    bool enabled;
  };
  // Intervals are in milliseconds. Of the four game timers, only Blink runs on the level-select
  // screen. Draw, Analyz and InHole wait until a level starts.
  for (const TimerCase& t :
       {TimerCase{GameTimer::Draw, 25, false}, TimerCase{GameTimer::Analyz, 1500, false},
        TimerCase{GameTimer::InHole, 500, false}, TimerCase{GameTimer::Blink, 200, true}}) {
    // Both the timer object's own flag and the window's query are checked, so the two views of a
    // timer's state must agree.
    EXPECT_EQ(w.TimerOf(t.timer).Interval(), t.interval);
    EXPECT_EQ(w.TimerOf(t.timer).Enabled(), t.enabled) << t.interval;
    EXPECT_EQ(w.TimerEnabled(t.timer), t.enabled) << t.interval;
  }
  // The walls are set at start-up 20 pixels inside the 790 x 520 table: 20 to 770 across and 20 to
  // 500 down.
  const FloatRect& walls = s.Table.Walls;
  EXPECT_EQ(walls.left, 20.0f);
  EXPECT_EQ(walls.top, 20.0f);
  EXPECT_EQ(walls.right, 770.0f);
  EXPECT_EQ(walls.bottom, 500.0f);
  EXPECT_EQ(s.Planner.WallPointCount, 66);

  // The menu button pictures are held as one list of three 25 x 25 images in the order on, off,
  // select. Drawing entry i at the origin of a blank picture must give the stored picture back
  // exactly.
  ASSERT_EQ(w.MenuBtnImages.Count(), 3);
  const platform::Picture* buttons[3] = {&w.Stored.OnBtnImage, &w.Stored.OffBtnImage,
                                         &w.Stored.SelectBtnImage};
  for (int i = 0; i < 3; ++i) {
    platform::Picture drawn(25, 25);
    w.MenuBtnImages.Draw(drawn, i, 0, 0);
    EXPECT_TRUE(drawn == *buttons[i]) << "button picture " << i;
  }
  EXPECT_TRUE(s.Controls.MenuImageVisible);
  EXPECT_EQ(s.Settings.Difficulty, 1) << "a first run plays Normal";
  EXPECT_EQ(s.Settings.MaxLevel, 0);
  // Every zone is read during construction, both its game data and the window's background
  // picture, so no zone is loaded on demand later.
  for (int n = 0; n < kZoneCount; ++n) {
    EXPECT_TRUE(s.Zones[n].Loaded) << "zone " << n << " read at start-up";
    EXPECT_TRUE(w.Zones[n].Background) << "zone " << n << " read at start-up";
  }
  EXPECT_FALSE(form.SplashForm()->isVisible()) << "the splash goes when the main window is shown";

  // Holes and bumpers are built against the walls start-up set: a hole of radius 38 at x = 745 has
  // its right rim point (x + 29) beyond the right wall, so that point falls back to the centre,
  // while its left one stays.
  s.Zones[0].HoleCentre[1] = HPos(745, 388);
  // Reloading zone 0 after moving its hole rebuilds the bumpers against the walls that start-up
  // already set.
  LoadZone(s, 0);
  EXPECT_EQ(s.Table.Bumpers[1].RimX[1], 745.0f) << "the right wall stops at 770";
  // Tracing the rule with the numbers: the right rim point is 745 + 29 = 774, which lies past the
  // wall at 770, so it falls back to the centre at 745. The left rim point is 745 - 29 = 716,
  // which lies inside, so it stays.
  EXPECT_EQ(s.Table.Bumpers[1].RimX[3], 716.0f);
}

TEST_F(Window, a_level_button_click_starts_the_level_and_menu_continue_suspend_it) {
  TMainForm form;
  form.show();
  GameState& s = form.State();
  TQtWindow& w = form.Window();
  QWidget* view = form.centralWidget();
  // Sends a left-button event straight to the view, with the left button both as the cause and as
  // held. At 790 x 520 the table is drawn at scale 1, so the view's coordinates are table pixels,
  // and (187, 37) lies on level 0's button, which spans x 175 to 200.
  auto click = [&](QEvent::Type type, QPoint p) {
    QMouseEvent e(type, p, view->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &e);
  };
  // The move comes first because the press acts on the hovered button. The two-player test does
  // the same by setting HoverLevel and then pressing at 0, 0.
  click(QEvent::MouseMove, QPoint(187, 37));
  click(QEvent::MouseButtonPress, QPoint(187, 37));
  EXPECT_FALSE(s.Controls.MenuImageVisible);
  EXPECT_EQ(s.Match.CurLevel, 0);
  EXPECT_EQ(s.Table.BallCount, 12);
  EXPECT_TRUE(w.TimerEnabled(GameTimer::Draw));
  EXPECT_TRUE(form.MMenu->isEnabled());
  // Level 0 plays on the built-in zone: its table picture and sprites are the program's own.
  EXPECT_EQ(w.BackImage.Width(), 790);
  EXPECT_EQ(w.BackImage.Height(), 522);
  EXPECT_EQ(w.BallImages.Count(), 2);
  EXPECT_EQ(w.InHoleImages.Count(), 2);

  // Menu suspends the level: the draw timer stops and Continue becomes enabled. Continue then
  // resumes the draw timer, because the balls were still settling when the level was left.
  form.MMenu->trigger();
  EXPECT_FALSE(w.TimerEnabled(GameTimer::Draw));
  EXPECT_TRUE(s.Controls.MenuImageVisible);
  EXPECT_TRUE(form.MContinue->isEnabled());
  form.MContinue->trigger();
  EXPECT_TRUE(w.TimerEnabled(GameTimer::Draw)) << "the settling balls roll on";
  EXPECT_FALSE(form.MContinue->isEnabled());
}

TEST_F(Window, with_no_sound_device_at_all_the_game_runs_silent) {
  // SDL reads SDL_AUDIODRIVER to choose its audio driver; naming one it does not have leaves the
  // game with no sound device at all. The variable is set back to SDL's dummy driver only after
  // the form's block ends, so later forms in this process find a device again.
  qputenv("SDL_AUDIODRIVER", "none_such");
  {
    TMainForm form;
    form.show();
    GameState& s = form.State();
    // The music loads once the first picture is painted.
    for (int i = 0; i < 200 && s.Controls.MenuMediaEnabled; ++i) {
      QEventLoop wait;
      QTimer::singleShot(10, &wait, &QEventLoop::quit);
      wait.exec();
    }
    EXPECT_FALSE(s.Controls.MenuMediaEnabled) << "no music for the run";
    EXPECT_TRUE(form.MSound->isVisible());
    // What "Options" holds besides "Sounds" and "Two players": nothing the player can choose.
    auto shown_in_options = [&] {
      QStringList shown;
      for (const QAction* a : form.MOptions->actions()) {
        if (a->isVisible() && a != form.MSound && a != form.MPlayers)
          shown << a->text() + (a->isEnabled() ? "" : " (disabled)");
      }
      return shown.join(", ").toStdString();
    };
    EXPECT_EQ(shown_in_options(), "") << "while the switch is there";
    QWidget* view = form.centralWidget();
    // A move and then a press at (187, 37) start level 0, as in the level-button test. Starting
    // the level is what first tries to play a sound.
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress}) {
      QMouseEvent e(type, QPointF(187, 37), view->mapToGlobal(QPointF(187, 37)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view, &e);
    }
    EXPECT_EQ(s.Table.BallCount, 12) << "the level starts";
    EXPECT_TRUE(form.Window().TimerEnabled(GameTimer::Draw));
    EXPECT_FALSE(s.Controls.MSoundChecked) << "the first wave failed: sounds are off for the run";
    EXPECT_FALSE(form.MSound->isVisible()) << "and the switch is gone from the menu";
    EXPECT_TRUE(form.MOptions->menuAction()->isVisible());
    EXPECT_TRUE(form.MOptions->menuAction()->isEnabled());
    EXPECT_EQ(shown_in_options(), "No sound device (disabled)") << "Options says why it is empty";
  }
  qputenv("SDL_AUDIODRIVER", "dummy");
}

TEST_F(Window, closing_the_window_stores_the_difficulty_and_the_sound_switch) {
  {
    TMainForm form;
    form.show();
    form.State().Settings.Difficulty = 2;
    form.MSound->trigger();  // sounds off
    // Closing the window writes the settings; the block ends the form before the store is read
    // back.
    form.close();
  }
  // A settings object made with the same scope and names reads the same store the form wrote. The
  // second form, in turn, reads its start-up values from that store.
  const QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quillfen", "Tarnwick");
  EXPECT_EQ(store.value("1753").toString(), "2");
  EXPECT_EQ(store.value("5314").toString(), "0");
  TMainForm again;
  EXPECT_EQ(again.State().Settings.Difficulty, 2);
  EXPECT_FALSE(again.MSound->isChecked());
}

TEST_F(Window, mouse_positions_are_truncated_to_table_pixels_as_on_a_scaled_screen) {
  TMainForm form;
  form.show();
  GameState& s = form.State();
  // Level 0's button spans x 175 to 200 exclusive of both: 175.9 is still its left edge, 176.2 is on it.
  struct Case {
    double x;
    int want_hover;
  };
  // The view truncates positions to whole table pixels. 175.9 becomes 175, the button's left edge,
  // which is excluded, so no button is hovered. 176.2 becomes 176 and 199.9 becomes 199, both on
  // the button. 200.4 becomes 200, the right edge, which is excluded.
  for (const Case& c : {Case{175.9, -1}, Case{176.2, 0}, Case{199.9, 0}, Case{200.4, -1}}) {
    const QPointF at(c.x, 37.5);
    QMouseEvent move(QEvent::MouseMove, at, form.AreaView()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form.AreaView(), &move);
    EXPECT_EQ(s.LevelSelect.HoverLevel, c.want_hover) << "x " << c.x;
  }
}

TEST(ErrorBox, a_full_stop_is_added_when_the_last_character_sorts_after_it) {
  struct Case {
    const char* message;
    const char* shown;
  };
  // The rule compares character codes with the full stop. '!' sorts before '.' and '.' does not
  // sort after itself, so "Error position!" and "Done." stay as they are. 'e' and '0' both sort
  // after '.', so "code" and "600" gain a full stop. An empty message stays empty.
  for (const Case& c : {Case{"Error position!", "Error position!"},
                        Case{"Cannot open file sclzone1 code", "Cannot open file sclzone1 code."},
                        Case{"Done.", "Done."}, Case{"800 x 600", "800 x 600."}, Case{"", ""}}) {
    EXPECT_EQ(ErrorBoxText(c.message), c.shown);
  }
}

TEST(ErrorBox, an_error_inside_an_event_handler_is_shown_and_the_program_goes_on) {
  // This QObject throws from every event it is sent. The handler's error surfaces as a box,
  // sendEvent returns false, and the zero-delay timer then proves that the event loop still
  // dispatches afterwards.
  struct Thrower : QObject {
    bool event(QEvent*) override { throw platform::Exception("Error position!"); }
  } thrower;
  QString shown;
  // The box closer is queued first because the box is modal and blocks sendEvent until it is
  // answered.
  CloseNextBox(&shown);
  QEvent event(QEvent::User);
  EXPECT_FALSE(QApplication::sendEvent(&thrower, &event));
  EXPECT_EQ(shown, "Error position!");
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  QApplication::processEvents();
  EXPECT_TRUE(ran) << "the event loop goes on";
}

TEST(StartUp, desktop_width_check_counts_only_the_width) {
  // A width of 800 passes and 799 throws, whatever the height. FAIL() is reached only if no
  // exception was thrown.
  EXPECT_NO_THROW(CheckDesktopWidth(800));
  try {
    CheckDesktopWidth(799);
    FAIL();
  } catch (const platform::Exception& e) {
    // The spaces around the "x" are U+00A0 no-break spaces, which is why the expected text is
    // built from UTF-8.
    EXPECT_EQ(QString::fromUtf8(e.what()),
              QString::fromUtf8("The minimal resolution for game - 800\u00a0x\u00a0600"))
        << "the size never splits across lines";
  }
}

// Runs construction from an empty temporary folder, with no zone files anywhere nearby. The
// exception must name the first file it could not open, then list the folders searched in order:
// the current folder, the program's own folder, and a share/tarnwick folder.
TEST(StartUp, no_data_folder_stops_construction_naming_the_file_and_the_folders_tried) {
  QTemporaryDir empty;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(empty.path().toStdString());
  try {
    TMainForm form;
    ADD_FAILURE() << "construction went on without zone files";
  } catch (const platform::Exception& e) {
    const QStringList lines = QString::fromUtf8(e.what()).split('\n');
    ASSERT_EQ(lines.size(), 5) << e.what();
    EXPECT_EQ(lines[0], "Cannot open file sclzone1 code.");
    EXPECT_EQ(lines[1], "Folders tried, in this order:");
    EXPECT_EQ(lines[2], '"' + empty.path() + '"');
    EXPECT_EQ(lines[3], '"' + QApplication::applicationDirPath() + '"');
    EXPECT_TRUE(lines[4].endsWith("/share/tarnwick\"")) << lines[4].toStdString();
  }
  // This is a plain test without the fixture, so the working folder is put back by hand.
  std::filesystem::current_path(old);
}

// A level under way in a shown window, chosen as the player chooses it; the game's timers are fired
// by hand, as the window fires them.
class Level : public Window {
 protected:
  // Each Level test starts from a shown form with the random seed fixed at 7 before the level
  // begins, so the level's random choices repeat from run to run. A move, press and release on
  // level 0's button then start the level as a player would.
  void SetUp() override {
    Window::SetUp();
    form_ = std::make_unique<TMainForm>();
    form_->show();
    form_->State().Random.Seed(7);
    Mouse(QEvent::MouseMove, QPoint(187, 37));
    Mouse(QEvent::MouseButtonPress, QPoint(187, 37));
    Mouse(QEvent::MouseButtonRelease, QPoint(187, 37));
  }
  // The form is destroyed while the run folder is still current, and only then is the old folder
  // put back.
  void TearDown() override {
    form_.reset();
    Window::TearDown();
  }

  // A release reports no buttons held; every other event type reports the left button as held, so
  // moves made between a press and a release count as drags.
  void Mouse(QEvent::Type type, QPoint p) {
    QWidget* view = form_->AreaView();
    QMouseEvent e(type, p, view->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &e);
  }
  // Fires a game timer at once, without waiting for real time, so the game advances one tick per
  // call and does so deterministically.
  void Fire(GameTimer t) { form_->Window().TimerOf(t).Fire(); }
  // Fires Draw up to 5000 times for as long as the window keeps it enabled. Draw stopping is taken
  // as the sign that the balls are at rest.
  void RunUntilRest() {
    for (int i = 0; i < 5000 && form_->Window().TimerEnabled(GameTimer::Draw); ++i) Fire(GameTimer::Draw);
  }
  // Pulls the first ball of `team` 100 pixels away and lets go.
  void Shoot(Team team) {
    // The pull goes toward the table's middle: right by 100 pixels for a ball left of x 400, left
    // by 100 otherwise, so the pull point stays on the 790-wide table. If no ball of that team
    // remains, nothing is sent.
    const Table& t = form_->State().Table;
    for (int i = 0; i < t.BallCount; ++i) {
      if (t.Balls[i].Team != team) continue;
      const QPoint at(int(t.Balls[i].X), int(t.Balls[i].Y));
      Mouse(QEvent::MouseButtonPress, at);
      Mouse(QEvent::MouseMove, at + QPoint(at.x() < 400 ? 100 : -100, 0));
      Mouse(QEvent::MouseButtonRelease, at);
      return;
    }
  }
  // Presses on the first ball and pulls 80 pixels away from it, the button held; returns the press.
  QPoint AimFirstBall() {
    // The button is left held, so the aim stays active until the caller releases the ball or
    // cancels it.
    const Ball& b = form_->State().Table.Balls[0];
    const QPoint at(int(b.X), int(b.Y));
    Mouse(QEvent::MouseButtonPress, at);
    Mouse(QEvent::MouseMove, at + QPoint(at.x() < 400 ? 80 : -80, 0));
    return at;
  }
  // The window as laid out once the status's change has been taken in.
  QSize WindowSize() {
    // Delivers the posted layout requests first, so the size read reflects any change the status
    // just made.
    QApplication::sendPostedEvents();
    return form_->size();
  }

  std::unique_ptr<TMainForm> form_;
};

TEST_F(Level, the_status_says_whose_turn_it_is_without_changing_the_window_size) {
  TTurnStatus* status = form_->TurnStatus();
  QMenuBar* bar = form_->menuBar();
  // The expected window is the table at 1:1 below the menu bar. Every stage the test checks must
  // keep both this size and the bar's height.
  const QSize size(790, bar->height() + 520);
  const QRect help = bar->actionGeometry(form_->MHelp->menuAction());
  auto expect_fits = [&](const char* where) {
    EXPECT_EQ(WindowSize(), size) << where;
    EXPECT_EQ(bar->height() + 520, size.height()) << where << ": the menu bar keeps its height";
    EXPECT_LE(status->height(), bar->height()) << where;
    // The status with the pull gauge beside it.
    const QRect corner = bar->cornerWidget(Qt::TopRightCorner)->geometry();
    EXPECT_GT(corner.left(), help.right()) << where << ": the status leaves the items alone";
    EXPECT_LE(corner.right(), bar->width()) << where;
    for (const QLabel* label : status->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(status)) continue;
      EXPECT_TRUE(status->rect().contains(label->geometry())) << where << ": " << label->text().toStdString();
      EXPECT_GE(label->width(), label->sizeHint().width()) << where << ": " << label->text().toStdString();
    }
  };
  EXPECT_EQ(status->Text(), QString::fromUtf8("Balls settling\u2026"));
  expect_fits("settling");
  RunUntilRest();
  EXPECT_EQ(status->Text(), "Your shot: take a ball of either colour; it becomes your side");
  EXPECT_TRUE(status->SidePicture(0).isNull()) << "no side is the user's yet";
  expect_fits("opening shot");

  // On the opening shot any ball may be taken. Taking a team-1 ball makes team 1 the user's side,
  // and each side then counts 6 balls.
  Shoot(1);
  GameState& s = form_->State();
  ASSERT_EQ(s.Match.HumanTeam, 1);
  EXPECT_EQ(status->Text(), "Your turn");
  EXPECT_EQ(status->BallsLeftText(0), "6");
  EXPECT_EQ(status->BallsLeftText(1), "6");
  // Each side's ball picture, scaled to the bar: the user's side (team 1, red in zone 0) first.
  const std::vector<uint32_t> sprites[2] = {form_->Window().BallImages.Argb(0),
                                            form_->Window().BallImages.Argb(1)};
  for (int i = 0; i < 2; ++i) {
    const QImage picture = status->SidePicture(i).toImage();
    ASSERT_FALSE(picture.isNull()) << i;
    EXPECT_EQ(status->SidePicture(i).deviceIndependentSize().height(), status->height()) << i;
    const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
    const QRgb own = sprites[1 - i][20 * 40 + 20], other = sprites[i][20 * 40 + 20];
    auto distance = [](QRgb a, QRgb b) {
      return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    EXPECT_LT(distance(centre, own), distance(centre, other)) << "side " << i;
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the table shows through the corner";
  }
  expect_fits("your turn");

  // Whose turn it is, shot after shot, until the computer has had one.
  bool computer_seen = false;
  // Plays at most 30 shots, stopping once the computer has had a turn or the result screen is up.
  // On the computer's turn, firing the analysis timer starts its shot.
  for (int shot = 0; shot < 30 && !computer_seen && !s.Controls.StatImageVisible; ++shot) {
    RunUntilRest();
    if (s.Controls.StatImageVisible) break;
    const bool yours = s.Match.TeamToShoot == s.Match.HumanTeam;
    EXPECT_EQ(status->Text(), yours ? "Your turn" : "Computer's turn");
    // The counts are checked per side: the user's side comes first, then the computer's.
    EXPECT_EQ(status->BallsLeftText(0), QString::number(s.Match.BallsLeft[s.Match.HumanTeam]));
    EXPECT_EQ(status->BallsLeftText(1), QString::number(s.Match.BallsLeft[s.Match.ComputerTeam]));
    expect_fits("after a shot");
    if (yours) {
      Shoot(s.Match.HumanTeam);
    } else {
      computer_seen = true;
      Fire(GameTimer::Analyz);
      EXPECT_EQ(status->Text(), "Computer's turn") << "while its shot rolls";
    }
  }
  EXPECT_TRUE(computer_seen);

  // Menu leaves the level, and the status empties, dropping both the text and the side pictures.
  form_->MMenu->trigger();
  EXPECT_EQ(status->Text(), "") << "the level-select screen";
  EXPECT_TRUE(status->SidePicture(0).isNull());
  expect_fits("level-select screen");
}

TEST_F(Level, escape_goes_to_the_level_select_screen_and_back_as_the_menu_items_do) {
  GameState& s = form_->State();
  ASSERT_TRUE(form_->MMenu->isEnabled());
  // keyClick sends a press and a release to the form. Escape acts like Menu during a level and
  // like Continue on the screen a level was left from, and the items' enabled states follow at
  // once.
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_TRUE(s.Controls.MenuImageVisible);
  EXPECT_FALSE(form_->MMenu->isEnabled()) << "the items follow at once";
  EXPECT_TRUE(form_->MContinue->isEnabled());
  EXPECT_FALSE(form_->Window().TimerEnabled(GameTimer::Draw));
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_FALSE(s.Controls.MenuImageVisible);
  EXPECT_TRUE(form_->MMenu->isEnabled());
  EXPECT_FALSE(form_->MContinue->isEnabled());
  EXPECT_TRUE(form_->Window().TimerEnabled(GameTimer::Draw)) << "the settling balls roll on";

  // While the user aims, the first Escape only lets the ball go; the next one chooses "Menu".
  RunUntilRest();
  const QPoint at = AimFirstBall();
  ASSERT_NE(s.Aim.SelectedBall, -1);
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_EQ(s.Aim.SelectedBall, -1);
  EXPECT_FALSE(s.Controls.MenuImageVisible) << "the first Escape cancels the aim only";
  EXPECT_TRUE(form_->MMenu->isEnabled());
  // The release that comes after a cancelled aim finds no selected ball, so no shot is made and
  // the opening shot is still to come.
  Mouse(QEvent::MouseButtonRelease, at);
  EXPECT_TRUE(s.Match.FirstShot) << "the release after Escape shoots nothing";
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_TRUE(s.Controls.MenuImageVisible) << "the next Escape chooses Menu";
}

TEST_F(Level, a_menu_closed_any_way_leaves_every_key_to_the_game) {
  GameState& s = form_->State();
  RunUntilRest();
  // The window must be active so that keys sent through its window handle reach the widget holding
  // the keyboard focus, as keys from the window system would.
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  QMenuBar* bar = form_->menuBar();
  QMenu* options = form_->MOptions;
  const bool sound = form_->MSound->isChecked();
  // Keys as the window system hands them in: to the widget that has the keyboard.
  const auto key = [this](Qt::Key k) { QTest::keyClick(form_->windowHandle(), k); };
  struct Way {
    const char* what;
    std::function<void()> close;
  };
  // Three ways to close the open Options menu: Escape on the popup, a click at a point outside it,
  // and choosing the Sounds item.
  const Way ways[] = {
      {"Escape", [&] { QTest::keyClick(options, Qt::Key_Escape); }},
      {"a click elsewhere", [&] { QTest::mouseClick(options, Qt::LeftButton, {}, QPoint(-40, 200)); }},
      {"an item chosen",
       [&] {
         QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(form_->MSound).center());
       }},
  };
  for (const Way& way : ways) {
    for (int twice = 0; twice < 2; ++twice) {  // "Sounds" chosen twice leaves the sound as it was
      // Opens Options by clicking its title in the bar, then waits until the popup is active, and
      // after closing it waits until no popup is left.
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == options; })) << way.what;
      way.close();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); })) << way.what;
    }
    // After each way of closing, the bar must hold neither the focus nor a highlighted item. Tab
    // must then take a ball for keyboard aiming, and Escape must let that ball go instead of
    // choosing Menu.
    EXPECT_FALSE(bar->hasFocus()) << way.what << ": the menu bar kept the keyboard";
    EXPECT_EQ(bar->activeAction(), nullptr) << way.what << ": an item stays lit";
    key(Qt::Key_Tab);
    EXPECT_NE(s.Aim.SelectedBall, -1) << way.what << ": Tab took no ball";
    key(Qt::Key_Right);
    key(Qt::Key_Escape);
    EXPECT_EQ(s.Aim.SelectedBall, -1) << way.what << ": Escape did not let the ball go";
    EXPECT_FALSE(s.Controls.MenuImageVisible);
  }
  EXPECT_EQ(form_->MSound->isChecked(), sound) << "Sounds was chosen twice over";
  QTest::qWait(20);  // a new press, not the last Escape's repeat
  key(Qt::Key_Escape);
  EXPECT_TRUE(s.Controls.MenuImageVisible) << "Escape chooses Menu";
  QTest::qWait(20);
  key(Qt::Key_Escape);
  EXPECT_FALSE(s.Controls.MenuImageVisible) << "and then Continue";
}

TEST_F(Level, escape_held_down_acts_once_however_long_it_is_held) {
  GameState& s = form_->State();
  RunUntilRest();
  AimFirstBall();
  ASSERT_NE(s.Aim.SelectedBall, -1);
  // A press with no release: the first Escape only cancels the aim.
  QTest::keyPress(form_.get(), Qt::Key_Escape);
  EXPECT_EQ(s.Aim.SelectedBall, -1);
  // The keyboard repeats a held key: the repeats are not new presses, whether or not they come
  // marked as repeats (an X server that holds back the releases sends bare presses).
  for (bool marked : {true, false, true, false}) {
    // The last argument is QKeyEvent's autorepeat flag. Both marked and unmarked repeats, sent
    // without a release in between, must be ignored while the key is held.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), marked);
    QApplication::sendEvent(form_.get(), &repeat);
    EXPECT_FALSE(s.Controls.MenuImageVisible) << (marked ? "marked repeat" : "bare repeat");
  }
  // Or as a release and a press at the same moment.
  for (ulong at : {5000ul, 5040ul}) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    release.setTimestamp(at);
    QApplication::sendEvent(form_.get(), &release);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    press.setTimestamp(at);
    QApplication::sendEvent(form_.get(), &press);
    EXPECT_FALSE(s.Controls.MenuImageVisible) << "release and press at " << at;
  }
  // A real release followed by a press opens the menu. A further press with no release in between
  // is held, so it does not choose Continue; after a release, a full click does.
  QTest::keyRelease(form_.get(), Qt::Key_Escape);
  QTest::keyPress(form_.get(), Qt::Key_Escape);
  EXPECT_TRUE(s.Controls.MenuImageVisible) << "a new press chooses Menu";
  QTest::keyPress(form_.get(), Qt::Key_Escape);
  EXPECT_TRUE(s.Controls.MenuImageVisible) << "and holding it does not choose Continue";
  QTest::keyRelease(form_.get(), Qt::Key_Escape);
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_FALSE(s.Controls.MenuImageVisible) << "the press after it does";
}

TEST_F(Level, on_a_scaled_table_the_hand_shows_over_a_ball_and_a_drag_aims_from_the_table_pixels) {
  GameState& s = form_->State();
  RunUntilRest();
  TTableView* view = form_->AreaView();
  const Ball ball = s.Table.Balls[0];
  // Three enlarged sizes of the view. The client lambda maps the middle of table pixel (x, y)
  // through the fit's offset and scale, as ClientPixel does in the frame test.
  for (const QSize size : {QSize(1185, 780), QSize(1700, 1100), QSize(1580, 1040)}) {
    view->resize(size);
    const TTableFit fit = view->Fit();
    const std::string at = std::to_string(size.width()) + " x " + std::to_string(size.height());
    // The client position at the middle of table pixel (x, y).
    const auto client = [&](double x, double y) {
      return QPointF(fit.Left + (x + 0.5) * fit.Scale, fit.Top + (y + 0.5) * fit.Scale);
    };
    const auto move_to = [&](QPointF p, Qt::MouseButtons held) {
      QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, held, Qt::NoModifier);
      QApplication::sendEvent(view, &move);
    };
    // Over the ball's own pixel the cursor is a hand; 30 table pixels to its right it is an arrow
    // again.
    move_to(client(int(ball.X), int(ball.Y)), Qt::NoButton);
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor) << at;
    move_to(client(int(ball.X) + 30, int(ball.Y)), Qt::NoButton);
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor) << at;

    // Pressed on the ball and pulled 80 table pixels away: the aim follows the table pixels.
    const QPointF press = client(int(ball.X), int(ball.Y));
    QMouseEvent down(QEvent::MouseButtonPress, press, view->mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &down);
    ASSERT_EQ(s.Aim.SelectedBall, 0) << at;
    // The aim point starts at the ball's truncated pixel and then follows the 80-pixel pull in
    // whole table pixels, whatever the window's scale.
    EXPECT_EQ(s.Aim.AimPoint.x, float(int(ball.X))) << at;
    const int pull = ball.X < 400 ? 80 : -80;
    move_to(client(int(ball.X) + pull, int(ball.Y)), Qt::LeftButton);
    EXPECT_EQ(s.Aim.AimPoint.x, float(int(ball.X) + pull)) << at;
    EXPECT_EQ(s.Aim.AimPoint.y, float(int(ball.Y))) << at;
    // Called off with the right button, so that the next size starts from the same table.
    QMouseEvent right(QEvent::MouseButtonPress, press, view->mapToGlobal(press), Qt::RightButton,
                      Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view, &right);
    EXPECT_EQ(s.Aim.SelectedBall, -1) << at;
  }
}

TEST_F(Window, escape_on_the_first_level_select_screen_does_nothing) {
  TMainForm form;
  form.show();
  // On the first screen no level has been left, so Escape has nothing to go back to, and neither
  // Menu nor Continue becomes enabled.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.State().Controls.MenuImageVisible);
  EXPECT_FALSE(form.MMenu->isEnabled());
  EXPECT_FALSE(form.MContinue->isEnabled());
}

TEST_F(Window, a_locked_level_button_says_which_level_to_win_first_where_it_covers_nothing_to_read) {
  TMainForm form;
  form.show();
  GameState& s = form.State();
  ASSERT_EQ(s.Settings.MaxLevel, 0);
  QWidget* view = form.AreaView();
  // The tip the table shows when the mouse rests at `at`, "" for none.
  auto tip_at = [&](QPoint at) {
    // Hides any earlier tip and waits until it is gone, then sends the view a ToolTip help event
    // at the point. An empty string means no tip was shown.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // With nothing unlocked, locked level buttons show tips. Level 0's button is open, and x 452 is
  // level 4's left edge, which is excluded, so neither shows a tip, and neither does a spot away
  // from any button. At MaxLevel 3 level 4 is still locked; at 4 it opens, and level 5, at x 490,
  // takes its place as the first locked one.
  struct Case {
    int max_level;
    QPoint at;
    const char* tip;
  };
  // Level 4's button spans (452, 25)-(477, 50); level 1's (204, 25)-(229, 50); level 17's
  // (729, 365)-(754, 390).
  for (const Case& c :
       {Case{0, {460, 37}, "Win Zone 2, level 1 first"}, Case{0, {210, 37}, "Win Zone 1, level 1 first"},
        Case{0, {740, 377}, "Win Zone 6, level 2 first"}, Case{0, {187, 37}, ""}, Case{0, {452, 37}, ""},
        Case{0, {300, 300}, ""}, Case{3, {460, 37}, "Win Zone 2, level 1 first"}, Case{4, {460, 37}, ""},
        Case{4, {490, 37}, "Win Zone 2, level 2 first"}}) {
    s.Settings.MaxLevel = c.max_level;
    EXPECT_EQ(tip_at(c.at), c.tip) << "unlocked to " << c.max_level << ", at " << c.at.x() << "," << c.at.y();
  }
  // Locked buttons still take no click and show no hand.
  s.Settings.MaxLevel = 0;
  QMouseEvent move(QEvent::MouseMove, QPointF(460, 37), view->mapToGlobal(QPointF(460, 37)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &move);
  // A locked button shows an arrow cursor, not a hand.
  EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);

  // The tip covers nothing the player reads. What a player reads on each zone's card, from its level buttons'
  // top-left corner: the header with the zone's name and the buttons, the ball counts, the holes and bumpers.
  const QRect readable[] = {QRect(QPoint(-148, -11), QPoint(90, 33)), QRect(QPoint(-5, 38), QPoint(90, 70)),
                            QRect(QPoint(5, 90), QPoint(90, 120))};
  // Each listed level is checked at its button's top-left corner plus 12, which is the middle of a
  // 25-pixel button. The tip must carry LockedLevelHint's text for that level.
  for (int level : {1, 2, 4, 5, 8, 11, 13, 17}) {
    const HPos& tl = s.LevelSelect.LevelButtons[level];
    ASSERT_EQ(tip_at(QPoint(tl.x + 12, tl.y + 12)), QString::fromStdString(LockedLevelHint(level)));
    QRect tip;
    // Finds the visible top-level tooltip label by its class name and maps its position into the
    // view's coordinates. It must lie wholly inside the view and overlap none of the readable
    // areas of any zone, each area shifted by that zone's anchor.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->inherits("QTipLabel") && w->isVisible()) tip = QRect(view->mapFromGlobal(w->pos()), w->size());
    }
    ASSERT_FALSE(tip.isEmpty()) << "level " << level;
    EXPECT_TRUE(view->rect().contains(tip)) << "level " << level;
    for (int z = 0; z < kZoneCount; ++z) {
      for (const QRect& r : readable) {
        const QRect covered = r.translated(s.LevelSelect.ZoneAnchors[z].x, s.LevelSelect.ZoneAnchors[z].y);
        EXPECT_FALSE(tip.intersects(covered))
            << "the tip of level " << level << " at " << tip.x() << "," << tip.y() << " " << tip.width()
            << "x" << tip.height() << " covers text of zone " << z;
      }
    }
  }
  QToolTip::hideText();
}

// Receives the documents the game hands to the desktop.
class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void Open(const QUrl& url) { urls.append(url); }
};

TEST_F(Window, the_manual_opens_from_the_data_folder_found_at_start_up) {
  TMainForm form;
  OpenedUrls opened;
  QDesktopServices::setUrlHandler("file", &opened, "Open");
  // The current folder may change later: the manual stays the one beside the zone files.
  QTemporaryDir elsewhere;
  // The working folder is moved after construction, and the fixture's TearDown moves it back.
  std::filesystem::current_path(elsewhere.path().toStdString());
  form.Guide1->trigger();
  // The handler is removed again so that later tests use the desktop's default.
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(opened.urls.size(), 1);
  // The manual is the one beside the zone files found at start-up, not one in the current folder.
  EXPECT_EQ(std::filesystem::path(opened.urls[0].toLocalFile().toStdString()),
            std::filesystem::path(TARNWICK_RUN_DIR) / "manual.html");
  EXPECT_EQ(form.DataFolder(), std::filesystem::path(TARNWICK_RUN_DIR).string());
}

TEST_F(Window, without_a_program_for_web_pages_help_names_the_manual_and_the_home_page) {
  TMainForm form;
  form.show();
  // Offscreen there is nothing to open a page with: the desktop reports failure at once.
  const QString manual =
      QString::fromStdString((std::filesystem::path(TARNWICK_RUN_DIR) / "manual.html").string());
  struct Case {
    QAction* item;
    QString named;
  };
  for (const Case& c : {Case{form.Guide1, manual}, Case{form.WWWHomepage1, "https://"}}) {
    QString text;
    // The box closer is queued before the trigger, because the box blocks until it is answered.
    CloseNextBox(&text);
    c.item->trigger();
    EXPECT_TRUE(text.contains(c.named)) << c.item->text().toStdString() << ": " << text.toStdString();
    EXPECT_TRUE(text.contains("No program to open web pages was found")) << text.toStdString();
  }
}

// ---- The table in a window of any size ---------------------------------------------------------

TEST_F(Window, the_level_select_screen_scales_with_the_window_and_takes_clicks_at_every_size) {
  TMainForm form;
  form.show();
  GameState& s = form.State();
  TTableView* view = form.AreaView();
  // 790 x 520 is scale 1, and 1185 x 780 is exactly 1.5 in both directions. 1700 x 1100 gives
  // about 2.15 across and 2.12 down, so the fit takes the smaller scale and leaves a surround.
  for (const QSize size : {QSize(790, 520), QSize(1185, 780), QSize(1700, 1100)}) {
    view->resize(size);
    const TTableFit fit = view->Fit();
    const std::string at = std::to_string(size.width()) + " x " + std::to_string(size.height());
    // The picture drawn: its pixels where the fit puts them, the surround around it.
    const QImage shot = view->grab().toImage();
    // This is the middle of table pixel (400, 300). Only at a crisp fit is the drawn colour
    // exactly the menu picture's; the mask 0xffffff drops the alpha byte before the compare.
    const int inside_x = int(fit.Left + 400.5 * fit.Scale), inside_y = int(fit.Top + 300.5 * fit.Scale);
    if (fit.Crisp) {
      EXPECT_EQ(shot.pixel(inside_x, inside_y) & 0xffffff,
                form.Window().MenuImage.Scanline(300)[400] & 0xffffff)
          << at;
    }
    // When the picture leaves at least one pixel free on the left, the surround at the left and
    // right edges must be one colour.
    if (fit.Left >= 1) {
      const QRgb surround = shot.pixel(0, size.height() / 2);
      EXPECT_EQ(surround, shot.pixel(size.width() - 1, size.height() / 2)) << at << ": one colour around";
    }
    // Level 0's button spans table x 175 to 200 exclusive of both.
    for (const auto& [x, hover] : {std::pair{175.9, -1}, std::pair{176.2, 0}, std::pair{200.4, -1}}) {
      const QPointF p(fit.Left + x * fit.Scale, fit.Top + 37.5 * fit.Scale);
      QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(view, &move);
      EXPECT_EQ(s.LevelSelect.HoverLevel, hover) << at << ", table x " << x;
    }
    // The difficulty dial spans table x 613 to 681 inclusive: the hand over it, a click turns it.
    for (const auto& [x, on_dial] :
         {std::pair{612.5, false}, std::pair{613.5, true}, std::pair{681.5, true}, std::pair{682.5, false}}) {
      // Points are placed on the dial's row through the fit. 612.5 truncates to 612, off the dial;
      // 613.5 and 681.5 fall at its inclusive ends; 682.5 is off. Each click on the dial steps the
      // difficulty by one and wraps, so 2 becomes 0.
      const QPointF p(fit.Left + x * fit.Scale, fit.Top + 200.5 * fit.Scale);
      const int before = s.Settings.Difficulty;
      QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(view, &move);
      EXPECT_EQ(view->cursor().shape(), on_dial ? Qt::PointingHandCursor : Qt::ArrowCursor)
          << at << ", table x " << x;
      for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, p, view->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &click);
      }
      EXPECT_EQ(s.Settings.Difficulty, on_dial ? (before + 1) % 3 : before) << at << ", table x " << x;
    }
  }
}

TEST_F(Window, size_maximized_and_full_screen_are_kept_and_a_size_too_large_is_clamped) {
  // Within the headless screen (800 x 600), above the smallest window.
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  // The kept size is 5 pixels narrower and 10 lower than the screen's available area, which still
  // leaves it above the window's smallest size.
  const QSize kept(screen.width() - 5, screen.height() - 10);
  {
    TMainForm form;
    form.show();
    ASSERT_LT(form.minimumSizeHint().height(), kept.height());
    form.resize(kept);
    form.close();
  }
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quillfen", "Tarnwick");
  EXPECT_EQ(store.value("WindowWidth").toInt(), kept.width());
  EXPECT_EQ(store.value("WindowHeight").toInt(), kept.height());
  EXPECT_EQ(store.value("WindowMaximized").toString(), "0");
  EXPECT_EQ(store.value("WindowFullScreen").toString(), "0");
  EXPECT_TRUE(store.contains("5202")) << "beside the stored values";
  {
    TMainForm again;
    EXPECT_EQ(again.size(), kept);
  }
  // A stored size 500 pixels past the screen, with full screen on. sync() writes these values
  // before the next form reads them.
  store.setValue("WindowWidth", QString::number(screen.width() + 500));
  store.setValue("WindowHeight", QString::number(screen.height() + 500));
  store.setValue("WindowFullScreen", "1");
  store.sync();
  {
    TMainForm big;
    // The size is clamped to the screen at construction, while full screen takes effect only once
    // the window is shown and its events have been processed.
    EXPECT_LE(big.width(), screen.width());
    EXPECT_LE(big.height(), screen.height());
    big.show();
    QApplication::processEvents();
    EXPECT_TRUE(big.windowState() & Qt::WindowFullScreen) << "once shown";
    big.ToggleFullScreen();
    EXPECT_FALSE(big.windowState() & Qt::WindowFullScreen) << "F11 goes back";
  }
  // The window keys are removed so that later tests start from a first run's window.
  for (const char* key : {"WindowWidth", "WindowHeight", "WindowMaximized", "WindowFullScreen"})
    store.remove(key);
}

}  // namespace

#include "window_test.moc"

namespace {

// The status keeps one fixed size, made for the longest of its texts: each of them, with the sides'
// pictures and counts beside it, fits whole, the two-player turns and the hint's word included.
TEST_F(Level, every_status_text_fits_the_status_whole_beside_both_sides) {
  TTurnStatus* status = form_->TurnStatus();
  // The size is taken before any text is shown. Each text is then shown with both sides' pictures
  // and the widest count, kZoneMaxBallsPerTeam, and the layout is activated at once so the
  // geometry is current when it is read. The size must not change, and every visible label must
  // fit whole.
  const QSize fixed = status->size();
  for (const char* text : kStatusTexts) {
    TStatus s;
    s.Kind = TStatusKind::YourTurn;
    s.Text = text;
    s.ShowSides = true;
    s.Sides[0] = 1;
    s.BallsLeft[0] = s.BallsLeft[1] = kZoneMaxBallsPerTeam;
    status->Show(s);
    status->layout()->activate();
    EXPECT_EQ(status->size(), fixed) << text;
    for (const QLabel* label : status->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(status)) continue;
      EXPECT_TRUE(status->rect().contains(label->geometry())) << text;
      EXPECT_GE(label->width(), label->sizeHint().width()) << text << ": " << label->text().toStdString();
    }
  }
}

TEST_F(Level, the_hint_item_and_h_show_the_hint_on_the_players_turn) {
  QAction* hint = form_->MHint;
  GameState& s = form_->State();
  EXPECT_EQ(hint->text(), "Hint");
  EXPECT_EQ(hint->shortcut(), QKeySequence(Qt::Key_H));
  // Hint is disabled while the balls settle and becomes enabled on the player's opening shot on
  // Normal.
  EXPECT_FALSE(hint->isEnabled()) << "while the balls settle";
  s.Settings.Difficulty = 1;  // Normal, whatever an earlier test left stored
  s.Players.TwoPlayers = false;
  RunUntilRest();
  ASSERT_TRUE(s.Controls.AreaImageEnabled);
  EXPECT_TRUE(hint->isEnabled()) << "on the player's opening shot, on Normal";
  hint->trigger();
  // Asking for a hint either shows one or finds that no ball can be potted. In the latter case the
  // item turns off and the test ends there.
  EXPECT_TRUE(s.Hint.Shown || s.Hint.NoPot);
  if (s.Hint.NoPot) {
    EXPECT_FALSE(hint->isEnabled()) << "no pot, and asked already";
    return;
  }
  // Shown, the item takes it; H does the same.
  EXPECT_TRUE(hint->isEnabled()) << "the hint shown cannot be taken";
  form_->activateWindow();
  QTest::keyClick(form_.get(), Qt::Key_H);
  // With a hint shown, H selects the hint's ball and starts keyboard aiming.
  EXPECT_EQ(s.Aim.SelectedBall, s.Hint.Ball) << "H did not take the hint";
  EXPECT_TRUE(s.Aim.KeyAim.Active);
}

TEST_F(Window, two_players_is_chosen_on_the_level_select_screen_and_kept_under_a_key_of_its_own) {
  {
    TMainForm form;
    form.show();
    QAction* players = form.MPlayers;
    EXPECT_EQ(players->text(), "Two players");
    EXPECT_TRUE(players->isCheckable());
    EXPECT_FALSE(players->isChecked()) << "a first run is one player";
    EXPECT_TRUE(players->isEnabled()) << "on the level-select screen";
    players->trigger();
    EXPECT_TRUE(form.State().Players.TwoPlayers);
    EXPECT_TRUE(players->isChecked());
    EXPECT_FALSE(form.MHint->isEnabled());
    GameState& s = form.State();
    // Sets the hover to level 0 and routes a press to the game directly, which starts the level.
    // Sync makes the menu items take in the new state before Two players is checked.
    s.LevelSelect.HoverLevel = 0;
    RouteMouseDown(s, MouseButton::Left, 0, 0);
    form.Sync();
    EXPECT_FALSE(players->isEnabled()) << "changed during a level";
    form.close();
  }
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quillfen", "Tarnwick");
  // The choice is stored as "2" under its own key. A new form reads it back and ticks the item,
  // and the key is removed afterwards so that later tests start with one player.
  EXPECT_EQ(store.value("Players").toString(), "2");
  {
    TMainForm again;
    EXPECT_TRUE(again.State().Players.TwoPlayers);
    EXPECT_TRUE(again.MPlayers->isChecked());
  }
  store.remove("Players");
}

}  // namespace
