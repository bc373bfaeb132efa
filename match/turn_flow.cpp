#include "match/turn_flow.h"

#include "input/persons.h"
#include "input/selection.h"
#include "input/shoot.h"
#include "match/contact_sounds.h"
#include "match/level_buttons.h"
#include "match/level_setup.h"
#include "match/progress.h"
#include "match/result_screen.h"
#include "opponent/plan.h"
#include "state/sounds.h"
#include "table/zones.h"

namespace {
// The computer's aim jitter in pixels, by difficulty: Easy, Normal, Hard.
constexpr float kAimError[3] = {15.0f, 7.0f, 0.0f};
}  // namespace

void StartLevel(GameState& state, int n) {
  TWindow& w = *state.Window;
  PlayWave(state, "SND_STRIKE");
  w.StopTimer(GameTimer::InHole);
  const int zone = n / kLevelsPerZone;
  LoadZone(state, zone);
  state.Match.SettlePhase = true;
  state.Match.CurLevel = n;
  RedrawLevelMenu(state);
  state.PlannerSettings.BallClearance2 = kBallClearance2;
  ScatterBalls(state.Table, state.Match, state.Random,
               state.Match.DuelNext ? kDuelBallsPerTeam : state.Zones[zone].BallsPerTeam[n % kLevelsPerZone]);
  state.Match.DuelNext = false;
  w.ShowCleanTable();
  // The clean table holds no hint; the hint's generator goes on from where it was.
  state.Hint.Shown = false;
  state.Hint.NoPot = false;
  state.Aim.SelectedBall = -1;
  state.Match.HumanTeam = 1;
  state.Match.ComputerTeam = 0;
  state.Match.FirstShot = true;
  state.Match.MatchStats = TMatchStats{};
  TControls& c = state.Controls;
  w.StopTimer(GameTimer::Blink);
  c.MMenuEnabled = true;
  c.MContinueEnabled = false;
  c.AreaImageEnabled = false;
  c.StatImageVisible = false;
  c.MenuImageVisible = false;
  // The table is painted before anything moves; no game timer runs now and no input is taken.
  {
    const TInputRefusal refusal(state);
    w.ProcessPendingEvents();
  }
  state.Match.TeamToShoot = state.Match.HumanTeam;
  w.StartTimer(GameTimer::Draw);
}

void StatImageMouseDown(GameState& state) { StartLevel(state, state.Match.CurLevel); }

void DrawTimerTimer(GameState& state) {
  state.Window->EraseBalls(state.Table);
  TTickReport report;
  AdvanceTable(state.Table, report);
  PlayContactSounds(state, report);
  for (int i = 0; i < report.CaptureCount; ++i) ApplyCapture(state, report.Captures[i]);
  ShotFinished(state);
}

void ApplyCapture(GameState& state, const TCapture& c) {
  const Team fallen = c.Fallen.Team;
  state.Window->ShowCapture(c.Fallen, state.Table.Holes[c.Hole]);
  const int32_t shooter = state.Match.TeamToShoot;
  if (fallen == shooter) {
    state.Match.MatchStats.OwnGoals[shooter] += 1;
    PlayWave(state, "SND_INHOLE2");
  } else {
    state.Match.MatchStats.Goals[shooter] += 1;
    PlayWave(state, "SND_INHOLE1");
  }
  // The in-hole pictures stay until 500 ms after the latest capture.
  state.Window->RestartTimer(GameTimer::InHole);
  state.Match.ShotCaptures[fallen] += 1;
  state.Match.BallsLeft[fallen] -= 1;
}

void ShotFinished(GameState& state) {
  state.Window->DrawBalls(state.Table);
  for (int i = 0; i < state.Table.BallCount; ++i) {
    const Ball& b = state.Table.Balls[i];
    if (b.VX != 0 || b.VY != 0) return;
  }
  state.Window->StopTimer(GameTimer::Draw);

  if (state.Match.SettlePhase) {
    // The first rest of a new layout: holes start to capture and the user shoots first.
    MakeHolesLive(state.Table, state.Zones[state.Match.CurLevel / kLevelsPerZone]);
    state.Match.SettlePhase = false;
    NextTurn(state);
    return;
  }

  const int32_t shooter = state.Match.TeamToShoot, other = 1 - shooter;
  const int32_t captured = state.Match.ShotCaptures[other];
  TMatchStats& m = state.Match.MatchStats;
  if (captured == 0) m.Misses[shooter] += 1;
  if (captured == 2) m.Doubles[shooter] += 1;
  if (captured >= 3) m.Triples[shooter] += 1;

  // The user's side is looked at first: a shot that empties both sides is a draw, whoever shot.
  if (state.Match.BallsLeft[state.Match.HumanTeam] == 0) {
    if (state.Match.BallsLeft[state.Match.ComputerTeam] == 0) {
      state.Match.DuelNext = true;
      ShowResult(state, kDraw);
    } else {
      ShowResult(state, kLost);
    }
    return;
  }
  if (state.Match.BallsLeft[state.Match.ComputerTeam] == 0) {
    ShowResult(state, kWon);
    return;
  }
  // A side keeps the turn only after sinking the other side's balls and none of its own.
  if (state.Match.ShotCaptures[shooter] > 0 || captured == 0) state.Match.TeamToShoot = other;
  NextTurn(state);
}

void NextTurn(GameState& state) {
  // With two players the second person has the computer's side: no plan, the turn waits for them.
  if (IsPerson(state.Players, state.Match, state.Match.TeamToShoot)) {
    ListSelectableBalls(state.Aim, state.Table, state.Players, state.Match);
    state.Controls.AreaImageEnabled = true;
    return;
  }
  state.PlannerSettings.AimError = kAimError[DifficultyIndex(state.Settings.Difficulty)];
  const TPlannedShot shot = PlanComputerShot(state.Table, state.Match.HumanTeam, state.Match.ComputerTeam,
                                             state.Planner, state.PlannerSettings, state.Random);
  state.Aim.SelectedBall = shot.Ball;
  if (shot.Ball == -1) return;
  state.Aim.PressPoint = shot.PressPoint;
  state.Aim.AimPoint = shot.AimPoint;
  state.Window->DrawSelectionMark(state.Table, state.Aim, state.Colors);
  state.Window->DrawAimLine(state.Table, state.Aim, state.Colors);
  state.Window->StartTimer(GameTimer::Analyz);
}

void AnalyzTimerTimer(GameState& state) {
  state.Window->StopTimer(GameTimer::Analyz);
  if (state.Aim.SelectedBall != -1) Shoot(state);
}
