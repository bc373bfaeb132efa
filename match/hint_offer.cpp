#include "match/hint_offer.h"

#include "input/persons.h"
#include "match/progress.h"
#include "opponent/hint_plan.h"

namespace {
constexpr int kHard = 2;
}  // namespace

bool HintAvailable(const GameState& state) {
  const TControls& c = state.Controls;
  return !state.Players.TwoPlayers && DifficultyIndex(state.Settings.Difficulty) != kHard &&
         c.AreaImageEnabled && !c.MenuImageVisible && !c.StatImageVisible && !state.Match.SettlePhase &&
         !state.InputRefused && IsPerson(state.Players, state.Match, state.Match.TeamToShoot) &&
         state.Aim.SelectedBall == -1 && !state.Hint.Shown && !state.Hint.NoPot;
}

void MHintClick(GameState& state) {
  if (!HintAvailable(state)) return;
  THint& hint = state.Hint;
  const auto scratch = MakeHintScratch();
  const THintPlan plan = state.Match.FirstShot
                             ? PlanOpeningHint(state.Table, state.Planner, state.PlannerSettings,
                                               state.Match.HumanTeam, hint.Random, *scratch)
                             : PlanHint(state.Table, state.Planner, state.PlannerSettings,
                                        state.Match.HumanTeam, hint.Random, *scratch);
  if (!plan.Pot) {
    hint.NoPot = true;
    return;
  }
  hint.Ball = plan.Shot.Ball;
  hint.PressPoint = plan.Shot.PressPoint;
  hint.AimPoint = plan.Shot.AimPoint;
  hint.Shown = true;
  state.Window->DrawHint(state.Table, state.Hint, state.Colors);
}
