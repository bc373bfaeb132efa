// The hint goes at the shot, or when the player takes another ball: always before anything the
// player does is drawn, and after the aim drawn over it is taken off.
#include "input/clear_hint.h"

void ClearHint(GameState& state) {
  THint& h = state.Hint;
  if (h.Shown) state.Window->EraseHint();
  h.Shown = false;
  h.NoPot = false;
}

void HintOnAct(GameState& state, int32_t taken) {
  THint& h = state.Hint;
  h.NoPot = false;
  if (taken != -1 && taken != h.Ball) ClearHint(state);
}
