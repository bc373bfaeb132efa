// Closing the window when the settings cannot be written: the player is told once, with the place.
// Qt fixes where the settings live when the process makes its first settings object, so this test
// has a process of its own and points the settings below a regular file before anything reads them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "shell/main_form.h"

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST(UnsavedSettings, closing_says_once_that_the_progress_was_not_saved_and_where) {
  QTemporaryDir home;
  const QString blocker = home.path() + "/not-a-folder";
  std::ofstream(blocker.toStdString()) << "a regular file where the settings folder would go";
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  {
    const ScopedEnv config("XDG_CONFIG_HOME", (blocker + "/config").toLocal8Bit());
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(TARNWICK_RUN_DIR);
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes.append(box->text());
        box->accept();
      }
    });
    closer.start(20);
    {
      TMainForm form;
      form.show();
      form.State().Settings.Difficulty = 2;
      EXPECT_TRUE(form.close());
      EXPECT_FALSE(form.isVisible()) << "the window closes after the message";
    }
    closer.stop();
    std::filesystem::current_path(old);

    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillfen", "Tarnwick").fileName();
    EXPECT_TRUE(file.startsWith(blocker)) << file.toStdString();
    ASSERT_EQ(boxes.size(), 1) << "one message for the whole store";
    EXPECT_EQ(boxes[0], "Your progress and settings could not be saved: the settings file \"" + file +
                            "\" cannot be written.");
  }
  EXPECT_EQ(qgetenv("XDG_CONFIG_HOME"), before) << "the environment is as it was";
}

}  // namespace
