// The player's language: chosen from the system locale as gettext chooses it, among the languages
// the game carries translations for, English when none fits. Installing it puts the game's
// translation and Qt's own (the standard dialog buttons) in front of every text the window shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QCoreApplication;
class QTranslator;

// The language (a code such as "de"), or "" for English, the language the game is written in.
// LC_ALL, LC_MESSAGES and LANG in that order give the locale of messages; a locale of "C" or
// "POSIX" (or none) means English whatever LANGUAGE says. Otherwise each language of the
// colon-separated LANGUAGE list, then the locale's own, is taken in turn: the first that the game
// carries wins, and English ("en") ends the search.
std::string ChooseLanguage(const std::function<std::string(const char*)>& environment,
                           const std::vector<std::string>& carried);

// The languages whose translations are built into the program.
std::vector<std::string> CarriedLanguages();

// Installs a language's translations into the application: the game's own and Qt's (the standard
// buttons of dialogs), each that is found; nothing for English (""). Returns what it installed,
// owned by the application.
std::vector<QTranslator*> InstallLanguage(QCoreApplication& app, const std::string& language);

// Chooses the language from the process's environment and installs its translations. Returns the
// language, "" for English.
std::string InstallTranslations(QCoreApplication& app);

// The manual's file in a language: "manual.html" for English, "manual.de.html" for German.
std::string ManualFileName(const std::string& language);
