// The player's language: how the game chooses it from the locale, and that each translation it
// carries is complete where the player sees it: the window's menus and status, the About box, the
// result picture's texts measured against their boxes, Qt's own buttons, the pictures with words and
// the manual.
#include "shell/language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <filesystem>
#include <map>

#include "platform/picture.h"
#include "shell/forms.h"
#include "shell/main_form.h"
#include "shell/turn_status.h"
#include "view/builtin_pictures.h"
#include "view/view.h"

namespace {

// ---- Choosing the language ----------------------------------------------------------------------

struct LocaleCase {
  const char* what;
  std::map<std::string, std::string> environment;
  std::string want;
};

// The cases pin the order ChooseLanguage must follow: LC_ALL, then LC_MESSAGES, then LANG name the
// locale, and a C or POSIX locale gives English whatever LANGUAGE holds. Otherwise LANGUAGE's
// entries are tried in turn, skipping empty and uncarried ones, and English stops the search.
TEST(ChooseLanguage, follows_the_locale_as_gettext_does_among_the_languages_carried) {
  // Passed in rather than read from the build, so these cases do not change when the build carries
  // more languages.
  const std::vector<std::string> carried = {"de", "fr"};
  // Example: LANG de_DE.UTF-8 with LANGUAGE "es:fr" skips es as not carried and takes fr before de
  // from LANG is ever reached.
  const LocaleCase cases[] = {
      {"no locale at all", {}, ""},
      {"the C locale", {{"LANG", "C"}}, ""},
      {"the C locale in UTF-8", {{"LANG", "C.UTF-8"}}, ""},
      {"POSIX, whatever LANGUAGE says", {{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, ""},
      {"German", {{"LANG", "de_DE.UTF-8"}}, "de"},
      {"French", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
      {"Canadian French", {{"LANG", "fr_CA.UTF-8"}}, "fr"},
      {"Austrian German with a modifier", {{"LANG", "de_AT@euro"}}, "de"},
      {"English", {{"LANG", "en_GB.UTF-8"}}, ""},
      {"a language without a translation", {{"LANG", "es_ES.UTF-8"}}, ""},
      {"LANGUAGE before the locale", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de"}}, "fr"},
      {"LANGUAGE's first carried language", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es:fr"}}, "fr"},
      {"English first in LANGUAGE", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, ""},
      {"empty entries in LANGUAGE", {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "::de_CH:"}}, "de"},
      {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
      {"LC_ALL before both", {{"LC_ALL", "C"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, ""},
  };
  for (const LocaleCase& c : cases) {
    // Stands in for the process environment: a name the case does not set reads as an empty
    // string, so unset and empty are the same to ChooseLanguage.
    const auto environment = [&c](const char* name) {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? std::string() : it->second;
    };
    EXPECT_EQ(ChooseLanguage(environment, carried), c.want) << c.what;
  }
}

// The carried list is compared whole, so adding a translation to the build must also be written
// here; the manual's name gains ".<language>" except for English.
TEST(ChooseLanguage, the_build_carries_german_and_french) {
  EXPECT_EQ(CarriedLanguages(), (std::vector<std::string>{"de", "fr"}));
  EXPECT_EQ(ManualFileName(""), "manual.html");
  EXPECT_EQ(ManualFileName("de"), "manual.de.html");
}

// ---- Each language the game carries -------------------------------------------------------------

// The language's translations installed for one test, and taken out again after it.
class Language : public ::testing::TestWithParam<std::string> {
 protected:
  // The working directory becomes the run directory before installing, and the old one is kept, so
  // relative file names such as the manual's resolve there during the test.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(TARNWICK_RUN_DIR);
    // For the English parameter, the empty string, the test below expects no translator at all.
    installed_ = InstallLanguage(*qApp, GetParam());
  }
  // Each translator is taken out of the application before it is deleted, and the default locale
  // and working directory are put back, so the next parameter starts as the first did.
  void TearDown() override {
    for (QTranslator* t : installed_) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    QLocale::setDefault(QLocale::c());
    std::filesystem::current_path(old_);
  }
  std::vector<QTranslator*> installed_;
  std::filesystem::path old_;
};

TEST_P(Language, installs_the_games_translation_and_qts_own) {
  // Two translators, the game's and Qt's own; the message names the package that supplies Qt's.
  ASSERT_EQ(installed_.size(), GetParam().empty() ? 0u : 2u) << "qt6-translations-l10n installed?";
  if (GetParam().empty()) return;
  // A text of the game, and a standard button of Qt's.
  EXPECT_NE(QCoreApplication::translate("MainWindow", "Continue"), QStringLiteral("Continue"));
  // The box is built after installing, so its button takes its text from Qt's translator; '&' is
  // removed because a translation may place its mnemonic anywhere.
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  EXPECT_NE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Cancel"));
}

TEST_P(Language, every_text_of_the_result_picture_fits_its_box) {
  const std::vector<TTextRoom> rooms = ResultTextRooms();
  ASSERT_FALSE(rooms.empty());
  for (const TTextRoom& r : rooms) {
    EXPECT_LE(platform::Picture::TextWidth(r.Text, kResultFont), r.Room) << r.Text;
  }
}

TEST_P(Language, the_menu_bar_holds_its_items_and_the_longest_status_side_by_side) {
  TMainForm form(GetParam());
  form.show();
  // The window is checked at its narrowest width, so a fit shown here also holds when it is wider.
  ASSERT_EQ(form.width(), kTableWidth);  // the narrowest the window gets
  const QMenuBar* bar = form.menuBar();
  const QWidget* status = bar->cornerWidget(Qt::TopRightCorner);
  ASSERT_NE(status, nullptr);
  for (QAction* a : bar->actions()) {
    // An item the bar could not place has no valid geometry, and it must fail here rather than
    // pass the comparison below.
    ASSERT_TRUE(bar->actionGeometry(a).isValid()) << a->text().toStdString();
    EXPECT_LT(bar->actionGeometry(a).right(), status->geometry().left()) << a->text().toStdString();
  }
  // The status is as wide as its longest text needs.
  for (const char* text : kStatusTexts) {
    const QString shown = QCoreApplication::translate("Status", text);
    // Every status text must differ from its source once a translation is installed, which catches
    // a text left untranslated.
    if (!GetParam().empty()) {
      EXPECT_NE(shown, QString::fromUtf8(text));
    }
    // Measured in the status widget's own font against the corner's width.
    EXPECT_LE(form.TurnStatus()->fontMetrics().horizontalAdvance(shown), status->width())
        << shown.toStdString();
  }
  form.close();
}

TEST_P(Language, the_about_box_shows_its_texts_whole) {
  TAboutForm about(nullptr, GetParam());
  for (const QLabel* label : about.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;  // the picture
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
        << label->text().toStdString();
  }
  const auto* ok = about.findChild<QPushButton*>();
  ASSERT_NE(ok, nullptr);
  // The button's text needs 8 pixels of margin inside the button.
  EXPECT_LE(ok->fontMetrics().horizontalAdvance(ok->text()) + 8, ok->width());
  // The title whole in a window manager's title bar, beside its buttons; the box no narrower than
  // its picture.
  const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  // kTitleBarRoom is kept beside the title for the title bar's buttons, measured in the system's
  // title font.
  EXPECT_GE(about.width(), title.horizontalAdvance(about.windowTitle()) + kTitleBarRoom)
      << about.windowTitle().toStdString();
  EXPECT_GE(about.width(), kAboutWidth);
}

TEST_P(Language, has_its_own_pictures_with_words_and_its_own_manual) {
  namespace n = builtin_pictures;
  for (const char* name : {n::kMenu, n::kEasy, n::kHard, n::kTwoPlayers, n::kWon, n::kZone, n::kLost,
                           n::kDraw, n::kSplash, n::kAbout}) {
    const std::string path = n::PathOf(name, GetParam());
    // Example: for "de" and kMenu the path is kPrefix, then "de/", then kMenu; English uses
    // kPrefix and kMenu alone.
    EXPECT_EQ(path, GetParam().empty() ? std::string(n::kPrefix) + name
                                       : std::string(n::kPrefix) + GetParam() + "/" + name);
    // A null QImage means the file is missing or could not be decoded.
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull()) << path;
  }
  // The pictures without words are shared.
  EXPECT_EQ(n::PathOf(n::kLevel10, GetParam()), std::string(n::kPrefix) + n::kLevel10);
  // Relative to the run directory chosen in SetUp.
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(ManualFileName(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(EnglishGermanFrench, Language, ::testing::Values("", "de", "fr"),
                         [](const auto& info) {
                           // Test names cannot use the empty English parameter, so it is named
                           // "en".
                           return info.param.empty() ? std::string("en") : info.param;
                         });

}  // namespace
