// The game state, in named parts, owned by the main window for the whole run: the table, the zones'
// layouts and colours, the match, the aim, the planner's memory and settings, the progress settings,
// the level-select screen and the control mirror. Each part lives in a header of its own here and
// says which folder gives it meaning. Everything is in fixed-capacity arrays: nothing here is
// allocated per level, shot or tick, and nothing here is a picture, a timer or a sound: those are
// reached through the window interface (state/window.h).
#pragma once

#include "platform/random.h"
#include "state/aim.h"
#include "state/controls.h"
#include "state/level_select.h"
#include "state/match.h"
#include "state/planner_memory.h"
#include "state/progress_settings.h"
#include "state/records.h"
#include "state/table.h"
#include "state/window.h"
#include "state/zone_colors.h"

struct GameState {
  // The window behind the game; the null window until a window installs itself. A copy of the
  // state shares its window.
  TWindow* Window = &NullWindow;
  // The game's one generator, seeded once.
  platform::Random Random;

  ::Table Table;
  ZoneDef Zones[kZoneCount];
  TZoneColors Colors;
  TMatch Match;
  TAim Aim;
  TPlannerMemory Planner;
  TPlannerSettings PlannerSettings;
  TProgressSettings Settings;
  TLevelSelect LevelSelect;
  TControls Controls;
  // A change (a level's start, the level-select redraw) is letting the window handle waiting events:
  // input that arrives now is refused, since the change goes on afterwards over what it would do.
  bool InputRefused = false;
};

// Lets the window handle waiting events in the middle of a change: the paints go ahead, input is
// refused until the change has finished (nested changes keep it refused until the outer one ends).
class TInputRefusal {
 public:
  explicit TInputRefusal(GameState& state) : state_(state), was_(state.InputRefused) {
    state.InputRefused = true;
  }
  ~TInputRefusal() { state_.InputRefused = was_; }
  TInputRefusal(const TInputRefusal&) = delete;
  TInputRefusal& operator=(const TInputRefusal&) = delete;

 private:
  GameState& state_;
  bool was_;
};
