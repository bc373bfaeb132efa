#include "match/turn_flow.h"

#include "input/aiming.h"
#include "match/level_setup.h"
#include "match/result_screen.h"
#include "opponent/plan.h"
#include "physics/drawing.h"
#include "platform/app.h"
#include "shell/play_wave.h"
#include "table/zones.h"

namespace {
// The computer's aim jitter in pixels, by difficulty: Easy, Normal, Hard.
constexpr float kAimError[3] = {15.0f, 7.0f, 0.0f};
}  // namespace

void StartLevel(GameState& s, int n) {
  PlayWave(s, "SND_STRIKE");
  s.InHoleTimer.SetEnabled(false);
  const int zone = n / 3;
  LoadZone(s, zone);
  s.SettlePhase = true;
  s.CurLevel = n;
  if (s.Hooks.RedrawLevelMenu) s.Hooks.RedrawLevelMenu(s);
  s.BallClearance2 = kBallClearance2;
  ScatterBalls(s, s.DuelNext ? kDuelBallsPerTeam : s.Zones[zone].BallsPerTeam[n % 3]);
  s.DuelNext = false;
  s.AreaImage.Assign(s.BackImage);
  s.SelectedBall = nullptr;
  s.HumanTeam = 1;
  s.ComputerTeam = 0;
  s.FirstShot = true;
  s.MatchStats = TMatchStats{};
  TControls& c = s.Controls;
  s.BlinkTimer.SetEnabled(false);
  c.MMenuEnabled = true;
  c.MContinueEnabled = false;
  c.AreaImageEnabled = false;
  c.StatImageVisible = false;
  c.MenuImageVisible = false;
  // The table is painted before anything moves; no game timer runs now and the table takes no input.
  platform::ProcessPendingEvents();
  s.TeamToShoot = s.HumanTeam;
  s.DrawTimer.SetEnabled(true);
}

void ShotFinished(GameState& s) {
  bool moving = false;
  for (int i = 0; i < s.BallCount; ++i) {
    const Ball& b = s.Balls[i];
    DrawBall(s, b);
    if (b.VX != 0 || b.VY != 0) moving = true;
  }
  if (moving) return;
  s.DrawTimer.SetEnabled(false);

  if (s.SettlePhase) {
    // The first rest of a new layout: holes start to capture and the user shoots first.
    MakeHolesLive(s);
    s.SettlePhase = false;
    NextTurn(s);
    return;
  }

  const int32_t shooter = s.TeamToShoot, other = 1 - shooter;
  const int32_t captured = s.ShotCaptures[other];
  TMatchStats& m = s.MatchStats;
  if (captured == 0) m.Misses[shooter] += 1;
  if (captured == 2) m.Doubles[shooter] += 1;
  if (captured >= 3) m.Triples[shooter] += 1;

  // The user's side is looked at first: a shot that empties both sides is a draw, whoever shot.
  if (s.BallsLeft[s.HumanTeam] == 0) {
    if (s.BallsLeft[s.ComputerTeam] == 0) {
      s.DuelNext = true;
      ShowResult(s, kDraw);
    } else {
      ShowResult(s, kLost);
    }
    return;
  }
  if (s.BallsLeft[s.ComputerTeam] == 0) {
    ShowResult(s, kWon);
    return;
  }
  // A side keeps the turn only after sinking the other side's balls and none of its own.
  if (s.ShotCaptures[shooter] > 0 || captured == 0) s.TeamToShoot = other;
  NextTurn(s);
}

void NextTurn(GameState& s) {
  if (s.TeamToShoot == s.HumanTeam) {
    ListSelectableBalls(s);
    s.Controls.AreaImageEnabled = true;
    return;
  }
  s.AimError = kAimError[s.Difficulty >= 0 && s.Difficulty < 3 ? s.Difficulty : 1];
  PlanComputerShot(s);
  if (!s.SelectedBall) return;
  DrawSelectionMark(s);
  DrawAimLine(s);
  s.AnalyzTimer.SetEnabled(true);
}
