/*
 * Picks the player's language from the environment among the translations compiled into the
 * resources, then loads the matching translator files into the application. ChooseLanguage takes
 * the environment as a function, so it can be run without touching the process.
 * InstallTranslations feeds it getenv and the list that CarriedLanguages reads from the resource
 * folder. InstallTranslations drops InstallLanguage's result, since the translators belong to the
 * application.
 */
#include "shell/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Where the build puts the compiled translations: ":/translations/tarnwick_de.qm".
const char* const kTranslations = ":/translations";
const char* const kPrefix = "tarnwick_";

// The language part of a locale name: "de" of "de_AT.UTF-8@euro".
std::string LanguageOf(const std::string& locale) { return locale.substr(0, locale.find_first_of("_.@")); }

}  // namespace

std::string ChooseLanguage(const std::function<std::string(const char*)>& environment,
                           const std::vector<std::string>& carried) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(name);
    if (!locale.empty()) break;
  }
  // Any locale starting with "C.", such as "C.UTF-8", counts as English as well.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "";
  std::vector<std::string> wanted;
  const std::string list = environment("LANGUAGE");
  // Splits on colons, and the end > start test skips empty entries: "fr_CA::de" yields "fr" and
  // "de", and an empty LANGUAGE yields nothing.
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(':', start), list.size());
    if (end > start) wanted.push_back(LanguageOf(list.substr(start, end - start)));
    start = end + 1;
  }
  wanted.push_back(LanguageOf(locale));
  for (const std::string& language : wanted) {
    // English anywhere before a carried language wins, even when a later entry is carried.
    if (language == "en") return "";
    if (std::find(carried.begin(), carried.end(), language) != carried.end()) return language;
  }
  return "";
}

std::vector<std::string> CarriedLanguages() {
  std::vector<std::string> languages;
  const QStringList files = QDir(QLatin1String(kTranslations)).entryList({QLatin1String(kPrefix) + "*.qm"});
  for (const QString& file : files)
    languages.push_back(file.mid(int(qstrlen(kPrefix))).chopped(3).toStdString());
  return languages;
}

std::vector<QTranslator*> InstallLanguage(QCoreApplication& app, const std::string& language) {
  std::vector<QTranslator*> installed;
  if (language.empty()) return installed;
  const QString code = QString::fromStdString(language);
  // The game's texts, then Qt's own (the standard buttons of message boxes) from the system's Qt
  // translations; without those they stay English.
  const std::pair<QString, QString> files[] = {
      {QLatin1String(kPrefix) + code, QLatin1String(kTranslations)},
      {QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}};
  for (const auto& [name, folder] : files) {
    auto* translator = new QTranslator(&app);
    if (translator->load(name, folder) && app.installTranslator(translator)) {
      installed.push_back(translator);
    } else {
      delete translator;
    }
  }
  // The default locale is set even when neither file loaded.
  QLocale::setDefault(QLocale(code));
  return installed;
}

std::string InstallTranslations(QCoreApplication& app) {
  const std::string language = ChooseLanguage(
      [](const char* name) {
        const char* value = std::getenv(name);
        // An unset variable reads as empty, which ChooseLanguage treats as absent.
        return std::string(value ? value : "");
      },
      CarriedLanguages());
  InstallLanguage(app, language);
  return language;
}

std::string ManualFileName(const std::string& language) {
  return language.empty() ? "manual.html" : "manual." + language + ".html";
}
