/*
 * Keeps the window placement and the game's stored values as texts in the platform's per-user
 * settings, opening a fresh QSettings on the same store for each call. Reading collects the stored
 * values that are present, by their index, and hands them to ReadStoredTexts, then reads the
 * players value on its own. Writing turns the game state into texts, writes each stored value and
 * the players value, then syncs and reports whether the store could be saved.
 */
#include "shell/settings.h"

#include <QSettings>
#include <algorithm>

#include "match/game_setup.h"
#include "match/players_option.h"

namespace {

// Every call builds a new QSettings object over the same user store, so the functions below share
// values through the store itself.
QSettings Store() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillfen"),
                   QStringLiteral("Tarnwick"));
}

// Read order, then write order, of the stored values (indexes of kStoredValueNames).
constexpr int kReadOrder[kStoredValueCount] = {0, 3, 1, 4, 2, 5, kSoundValue, kDifficultyValue};
constexpr int kWriteOrder[kStoredValueCount] = {0, 3, 1, 4, 2, 5, kDifficultyValue, kSoundValue};

// The window's placement, beside the eight stored values.
const QString kWindowWidth = QStringLiteral("WindowWidth");
const QString kWindowHeight = QStringLiteral("WindowHeight");
const QString kWindowMaximized = QStringLiteral("WindowMaximized");
const QString kWindowFullScreen = QStringLiteral("WindowFullScreen");

}  // namespace

TWindowPlacement ReadWindowPlacement() {
  const QSettings store = Store();
  // A value that is not a number reads as 0: no stored size, not maximized, not full screen.
  auto number = [&store](const QString& key) { return store.value(key).toString().toInt(); };
  TWindowPlacement p;
  // A negative stored size, e.g. "-5", is clamped to 0, which means no stored size.
  p.Width = std::max(0, number(kWindowWidth));
  p.Height = std::max(0, number(kWindowHeight));
  // Any nonzero number, e.g. "2", counts as true.
  p.Maximized = number(kWindowMaximized) != 0;
  p.FullScreen = number(kWindowFullScreen) != 0;
  return p;
}

void WriteWindowPlacement(const TWindowPlacement& p) {
  QSettings store = Store();
  // Numbers and the flags "1"/"0" are written as text, which ReadWindowPlacement parses back with
  // toInt.
  store.setValue(kWindowWidth, QString::number(p.Width));
  store.setValue(kWindowHeight, QString::number(p.Height));
  store.setValue(kWindowMaximized, QString::number(p.Maximized ? 1 : 0));
  store.setValue(kWindowFullScreen, QString::number(p.FullScreen ? 1 : 0));
}

TSettings ReadStoredSettings() {
  const QSettings store = Store();
  TStoredTexts texts;
  for (int i : kReadOrder) {
    const QVariant v = store.value(QLatin1String(kStoredValueNames[i]));
    // A value that is missing from the store leaves its slot empty, so ReadStoredTexts can tell a
    // missing value from stored empty text.
    if (v.isValid()) texts[i] = v.toString().toStdString();
  }
  TSettings settings = ReadStoredTexts(texts);
  const QVariant players = store.value(QLatin1String(kPlayersValueName));
  settings.TwoPlayers =
      ReadPlayersText(players.isValid() ? std::optional(players.toString().toStdString()) : std::nullopt);
  return settings;
}

bool WriteSettings(const GameState& state, std::string* where) {
  QSettings store = Store();
  const TStoredTexts texts = StoredTextsOf(SettingsOf(state.Settings, state.Controls, state.Players));
  for (int i : kWriteOrder) {
    // An empty slot is written as "", so every stored value is present after a save.
    store.setValue(QLatin1String(kStoredValueNames[i]), QString::fromStdString(texts[i].value_or("")));
  }
  store.setValue(QLatin1String(kPlayersValueName),
                 QString::fromStdString(PlayersText(state.Players.TwoPlayers)));
  // sync forces the write now, so status() reports a failure that would otherwise go unnoticed.
  store.sync();
  if (store.status() == QSettings::NoError) return true;
  // where may be null; it is filled only on failure.
  if (where) *where = store.fileName().toStdString();
  return false;
}
