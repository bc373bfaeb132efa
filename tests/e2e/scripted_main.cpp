// The game for tests that drive it from outside, as a player would: the real window and libraries,
// with a fixed seed and a report of the table written whenever the player may act or the menu bar's
// status changes, so that a script knows where the balls lie and what the window says.
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <cstdlib>
#include <exception>

#include "shell/application.h"
#include "shell/main_form.h"
#include "shell/turn_status.h"

namespace {

void WriteReport(const GameState& s, const QString& status, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  QByteArray text;
  text += "turn " + QByteArray::number(s.Controls.AreaImageEnabled ? 1 : 0) + "\n";
  text += "first " + QByteArray::number(s.FirstShot ? 1 : 0) + "\n";
  text += "human " + QByteArray::number(s.HumanTeam) + "\n";
  text += "result " + QByteArray::number(s.Controls.StatImageVisible ? 1 : 0) + "\n";
  text += "menu " + QByteArray::number(s.Controls.MenuImageVisible ? 1 : 0) + "\n";
  text += "status " + status.toUtf8() + "\n";
  text += "balls " + QByteArray::number(s.Table.BallCount) + "\n";
  for (int i = 0; i < s.Table.BallCount; ++i) {
    const Ball& b = s.Table.Balls[i];
    text += "ball " + QByteArray::number(int(b.X)) + " " + QByteArray::number(int(b.Y)) + " " +
            QByteArray::number(b.Team) + "\n";
  }
  file.write(text);
  file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  try {
    TMainForm form;
    GameState& s = form.State();
    s.Random.Seed(uint32_t(std::strtoul(qgetenv("TARNWICK_TEST_SEED").constData(), nullptr, 10)));
    const QString report = QString::fromLocal8Bit(qgetenv("TARNWICK_TEST_REPORT"));
    QTimer poll;
    QByteArray last;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      const QString status = form.TurnStatus()->Text();
      const QByteArray now =
          QByteArray::number(s.Controls.AreaImageEnabled) + QByteArray::number(s.Table.BallCount) +
          QByteArray::number(s.Controls.StatImageVisible) + QByteArray::number(s.FirstShot) +
          QByteArray::number(s.Controls.MenuImageVisible) + status.toUtf8();
      if (!report.isEmpty() && now != last) WriteReport(s, status, report);
      last = now;
    });
    poll.start(50);
    form.show();
    app.exec();
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  }
  return 0;
}
