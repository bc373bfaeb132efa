// The game as it starts, timed: the real window and libraries, which print how long it took from
// the moment the caller launched the process (TARNWICK_LAUNCHED_AT, nanoseconds of the real-time
// clock) to the first paint of the level-select picture, then quit.
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "shell/application.h"
#include "shell/language.h"
#include "shell/main_form.h"
#include "shell/table_view.h"

namespace {

class FirstPaint : public QObject {
 public:
  FirstPaint(const GameState& state, long long launched_ns) : state_(state), launched_ns_(launched_ns) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && state_.Controls.MenuImageVisible && !done_) {
      done_ = true;
      const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
      std::printf("level-select painted after %.3f s\n", double(now - launched_ns_) / 1e9);
      std::fflush(stdout);
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

 private:
  const GameState& state_;
  long long launched_ns_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const char* launched = std::getenv("TARNWICK_LAUNCHED_AT");
  const long long launched_ns = launched ? std::atoll(launched) : 0;
  TApplication app(argc, argv);
  try {
    TMainForm form(InstallTranslations(app));
    FirstPaint filter(form.State(), launched_ns);
    form.AreaView()->installEventFilter(&filter);
    form.show();
    app.exec();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
