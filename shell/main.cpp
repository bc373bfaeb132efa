// Tarnwick's entry point: the application, the main window and its event loop. An error that
// escapes any of them is shown in a message box, and the program ends normally.
#include <exception>

#include "shell/application.h"
#include "shell/language.h"
#include "shell/main_form.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  try {
    TMainForm form(InstallTranslations(app));
    form.show();
    app.exec();
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  }
  return 0;
}
