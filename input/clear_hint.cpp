// The hint goes as soon as the player acts, before anything the player does is drawn over it.
#include "input/clear_hint.h"

void ClearHint(GameState& state) {
  THint& h = state.Hint;
  if (h.Shown) state.Window->EraseHint();
  h.Shown = false;
  h.NoPot = false;
}
