#include "tests/support/level_driver.h"

#include "match/timer_events.h"

namespace testing_support {

namespace {

// Fires DrawTimer until it stops, and InHoleTimer kInHoleTicks ticks after its latest (re)start;
// `in_hole_ticks` is left at the ticks still to go. False when the table does not come to rest.
bool Roll(GameState& s, const LevelPlay& play, int shot, int& in_hole_ticks) {
  const TWindow& w = *s.Window;
  for (int tick = 1; w.TimerEnabled(GameTimer::Draw); ++tick) {
    if (tick > play.MaxTicksPerShot) return false;
    const int count = s.Table.BallCount;
    FireTimer(s, GameTimer::Draw);
    const int fell = count - s.Table.BallCount;
    if (play.AfterTick) play.AfterTick(shot, tick, fell);
    if (fell > 0) {
      in_hole_ticks = kInHoleTicks;  // every capture restarts InHoleTimer
    } else if (in_hole_ticks > 0 && --in_hole_ticks == 0 && w.TimerEnabled(GameTimer::InHole)) {
      FireTimer(s, GameTimer::InHole);
      if (play.InHoleFired) play.InHoleFired(shot, tick);
    }
  }
  return true;
}

}  // namespace

const char* Describe(PlayEnd end) {
  switch (end) {
    case PlayEnd::Result:
      return "the result shows";
    case PlayEnd::ShotLimit:
      return "no result within the shot limit";
    case PlayEnd::NoRest:
      return "a shot never comes to rest";
    case PlayEnd::NoShot:
      return "the user's release shot nothing";
    case PlayEnd::NobodyShoots:
      return "the table rests, yet nobody has the turn";
    case PlayEnd::Stopped:
      break;
  }
  return "stopped before a shot";
}

PlayEnd PlayToResult(GameState& s, const LevelPlay& play) {
  const TWindow& w = *s.Window;
  int in_hole_ticks = 0;  // ticks until InHoleTimer is due, 0 when none is pending
  for (int shot = 0;; ++shot) {
    if (shot > 0) {
      if (play.MayShoot && !play.MayShoot()) return PlayEnd::Stopped;
      if (shot > play.MaxShots) return PlayEnd::ShotLimit;
      if (s.Controls.AreaImageEnabled && !s.Controls.MenuImageVisible) {
        if (!play.UserShot(shot)) return PlayEnd::NoShot;
      } else if (w.TimerEnabled(GameTimer::Analyz)) {
        if (play.ComputerShot) play.ComputerShot(shot);
        FireTimer(s, GameTimer::Analyz);
      } else {
        return PlayEnd::NobodyShoots;
      }
    }
    if (!Roll(s, play, shot, in_hole_ticks)) return PlayEnd::NoRest;
    if (play.AtRest) play.AtRest(shot);
    if (s.Controls.StatImageVisible) return PlayEnd::Result;
    // The table rests: a pending in-hole removal comes before anyone shoots (the computer waits
    // three times as long, and no user is quicker).
    if (in_hole_ticks > 0 && w.TimerEnabled(GameTimer::InHole)) {
      FireTimer(s, GameTimer::InHole);
      if (play.InHoleFired) play.InHoleFired(shot, 0);
    }
    in_hole_ticks = 0;
  }
}

}  // namespace testing_support
