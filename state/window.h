// The one narrow interface through which game logic reaches the window, in two halves: sounds,
// music, timers and pending events; the level-select screen and the pictures. A window is a picture
// side (the view's real pictures, or none) with a sound-and-timer side: the real one in shell/, the
// quiet one of headless play, the tests and the manual (state/quiet_window.h), or the null window's.
// The simulation never uses it.
#pragma once

#include "state/records.h"

struct Table;
struct TAim;
struct THint;
struct TLevelSelect;
struct TMatch;
struct TProgressSettings;
struct TZoneColors;

// What SetMusic asks of the menu music.
enum class MusicChange { Pause, Resume };

// How a contact sound is mixed: its loudness scaled by `Level`; and at most `Voices` contact sounds
// at once, a new one that finds them all sounding left out, or with Voices 0 as many as the mixer
// has channels for, the one that started first making way for a new one.
struct TContactMix {
  float Level = 1.0f;
  int Voices = 0;
};

// The main window's four timers.
enum class GameTimer { Draw, Analyz, InHole, Blink };
constexpr int kGameTimerCount = 4;

// The sound and timer half.
class TSoundsAndTimers {
 public:
  virtual ~TSoundsAndTimers() = default;

  // Plays the built-in wave sound `name` asynchronously at `loudness` (0 to 1, 1 the wave's own
  // level), cutting off the one still playing; false when it cannot be played.
  virtual bool PlayWave(const char* name, float loudness) = 0;
  // Pauses or resumes the menu music; a resume after the piece ended plays it again. False when the
  // music could not be played the first time it was asked to.
  virtual bool SetMusic(MusicChange change) = 0;
  // Plays the built-in contact sound `name` (balls, cushions, bumpers, holes' rims) at `loudness`,
  // 0 to 1, mixed as `mix` says, beside the wave sounds: it never cuts one of them off. Nothing is
  // attempted while no sound device is open.
  virtual void PlayContactSound(const char* name, float loudness, TContactMix mix) = 0;

  // Enabling a running timer changes nothing; restarting is a stop, then a start.
  virtual void StartTimer(GameTimer timer) = 0;
  virtual void StopTimer(GameTimer timer) = 0;
  virtual bool TimerEnabled(GameTimer timer) const = 0;
  void RestartTimer(GameTimer timer) {
    StopTimer(timer);
    StartTimer(timer);
  }

  // Lets the window handle waiting events (paints), then returns. Input that arrives meanwhile is
  // held back by the window, or refused by the game (GameState::InputRefused).
  virtual void ProcessPendingEvents() = 0;
};

// The picture half.
class TWindowPictures {
 public:
  virtual ~TWindowPictures() = default;

  // Repaints the level-select picture for the difficulty, the unlocked levels and whether two players
  // play, its buttons where the level-select geometry puts them, and the keys' focus.
  virtual void RedrawLevelMenu(const TProgressSettings& settings, const TLevelSelect& select,
                               bool two_players) = 0;

  // Pictures of the table.
  virtual void InstallZone(int zone) = 0;  // its background and ball pictures become current
  virtual void ShowCleanTable() = 0;       // the display picture becomes the clean background
  virtual void EraseBalls(const Table& table) = 0;
  virtual void DrawBalls(const Table& table) = 0;
  // A ball fell: its square is erased and its in-hole picture drawn on the hole.
  virtual void ShowCapture(const Ball& fallen, const RoundObject& hole) = 0;
  // The in-hole pictures go: every hole's square shows the clean background again, with the balls
  // drawn over it.
  virtual void RemoveInHolePictures(const Table& table) = 0;
  // The mark on the aimed ball (TAim::SelectedBall) and the line of the aim's drag, in the zone's
  // line colour.
  virtual void DrawSelectionMark(const Table& table, const TAim& aim, const TZoneColors& colors) = 0;
  virtual void EraseSelectionMark(const Table& table, const TAim& aim) = 0;
  virtual void DrawAimLine(const Table& table, const TAim& aim, const TZoneColors& colors) = 0;
  virtual void EraseAimLine() = 0;
  // The hint's plan: the ways of its balls and the hole it aims for, in colours of their own that
  // stand out on every zone; erasing gives every pixel it covered its colour back. Whatever was
  // drawn over it is taken off first.
  virtual void DrawHint(const Table& table, const THint& hint, const TZoneColors& colors) = 0;
  virtual void EraseHint() = 0;
  // The result picture of `outcome`, with the match's counts in the sides' colours.
  virtual void DrawResult(const TMatch& match, const TZoneColors& colors, Outcome outcome) = 0;
  // Level `level`'s button (the current level's) on the level-select picture shows its other picture.
  virtual void BlinkLevelButton(const TLevelSelect& select, int32_t level) = 0;
  // The level-select focus moved, came or went: it is drawn around its button, and only there.
  virtual void ShowLevelFocus(const TLevelSelect& select) = 0;
};

// The window the game reaches (GameState::Window): both halves.
class TWindow : public TSoundsAndTimers, public TWindowPictures {};

// Draws nothing: the picture side of the null window and of headless play.
class TNullPictures : public TWindow {
 public:
  void RedrawLevelMenu(const TProgressSettings&, const TLevelSelect&, bool) override {}
  void InstallZone(int) override {}
  void ShowCleanTable() override {}
  void EraseBalls(const Table&) override {}
  void DrawBalls(const Table&) override {}
  void ShowCapture(const Ball&, const RoundObject&) override {}
  void RemoveInHolePictures(const Table&) override {}
  void DrawSelectionMark(const Table&, const TAim&, const TZoneColors&) override {}
  void EraseSelectionMark(const Table&, const TAim&) override {}
  void DrawAimLine(const Table&, const TAim&, const TZoneColors&) override {}
  void EraseAimLine() override {}
  void DrawHint(const Table&, const THint&, const TZoneColors&) override {}
  void EraseHint() override {}
  void DrawResult(const TMatch&, const TZoneColors&, Outcome) override {}
  void BlinkLevelButton(const TLevelSelect&, int32_t) override {}
  void ShowLevelFocus(const TLevelSelect&) override {}
};

// A window with nothing behind it: sounds "play", no timer runs, pictures are not drawn.
class TNullWindow : public TNullPictures {
 public:
  bool PlayWave(const char*, float) override { return true; }
  bool SetMusic(MusicChange) override { return true; }
  void PlayContactSound(const char*, float, TContactMix) override {}
  void StartTimer(GameTimer) override {}
  void StopTimer(GameTimer) override {}
  bool TimerEnabled(GameTimer) const override { return false; }
  void ProcessPendingEvents() override {}
};

// Holds nothing, so one serves every game state that has no window of its own.
inline TNullWindow NullWindow;
