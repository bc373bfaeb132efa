/*
 * Offers the hint on a person's turn. HintTurn checks the game state; HintAvailable adds whether a
 * hint can now be asked for or taken. MHintClick does one or the other: with a hint shown,
 * TakeHint turns its drag into a direction and pull for TakeKeyAim. Otherwise the opening or the
 * normal planner is run with a fresh scratch, and the result is copied into state.Hint and drawn,
 * or NoPot is set when nothing pots. NoPot blocks another request until HintOnAct or ClearHint
 * clears it.
 */
#include "match/hint_offer.h"

#include <cmath>

#include "input/key_aim.h"
#include "input/persons.h"
#include "match/progress.h"
#include "opponent/hint_plan.h"

namespace {
constexpr int kHard = 2;

bool HintTurn(const GameState& state) {
  const TControls& c = state.Controls;
  // With one player, IsPerson holds only when TeamToShoot is HumanTeam.
  return !state.Players.TwoPlayers && DifficultyIndex(state.Settings.Difficulty) != kHard &&
         c.AreaImageEnabled && !c.MenuImageVisible && !c.StatImageVisible && !state.Match.SettlePhase &&
         !state.InputRefused && IsPerson(state.Players, state.Match, state.Match.TeamToShoot);
}

// The hinted ball and its drag, as the keys would aim them: the same way, the pull within what the
// keys give (a longer drag is no stronger).
void TakeHint(GameState& state) {
  const THint& h = state.Hint;
  const float dx = h.PressPoint.x - h.AimPoint.x, dy = h.PressPoint.y - h.AimPoint.y;
  const float drag = std::sqrt(dx * dx + dy * dy);
  // A zero drag has no direction; nothing is taken and the hint stays shown.
  if (drag == 0) return;
  // TakeKeyAim brings the pull within 25 to 150: a 200-pixel drag becomes 150, and a 10-pixel drag
  // is raised to 25.
  TakeKeyAim(state, h.Ball, {dx / drag, dy / drag}, drag);
}

}  // namespace

bool HintAvailable(const GameState& state) {
  if (!HintTurn(state)) return false;
  // A shown hint can be taken unless the mouse holds a ball; a ball held by keys is replaced.
  if (state.Hint.Shown) return state.Aim.SelectedBall == -1 || state.Aim.KeyAim.Active;
  // A request needs no ball chosen, and no earlier "no pot" answer this turn.
  return state.Aim.SelectedBall == -1 && !state.Hint.NoPot;
}

void MHintClick(GameState& state) {
  if (!HintAvailable(state)) return;
  THint& hint = state.Hint;
  if (hint.Shown) {
    TakeHint(state);
    return;
  }
  const auto scratch = MakeHintScratch();
  // The opening shot uses its own planner; both plan for HumanTeam with the hint's own generator.
  const THintPlan plan = state.Match.FirstShot
                             ? PlanOpeningHint(state.Table, state.Planner, state.PlannerSettings,
                                               state.Match.HumanTeam, hint.Random, *scratch)
                             : PlanHint(state.Table, state.Planner, state.PlannerSettings,
                                        state.Match.HumanTeam, hint.Random, *scratch);
  // Shown stays false, so HintAvailable stays false until the player acts and NoPot is cleared.
  if (!plan.Pot) {
    hint.NoPot = true;
    return;
  }
  hint.Ball = plan.Shot.Ball;
  hint.PressPoint = plan.Shot.PressPoint;
  hint.AimPoint = plan.Shot.AimPoint;
  hint.PathCount = plan.PathCount;
  for (int k = 0; k < plan.PathCount; ++k) hint.Paths[k] = plan.Paths[k];
  hint.HoleCentre = plan.HoleCentre;
  hint.HoleRadius = plan.HoleRadius;
  // Shown is set before drawing, so ClearHint and CancelAim know to erase or redraw the hint.
  hint.Shown = true;
  state.Window->DrawHint(state.Table, state.Hint, state.Colors);
}
