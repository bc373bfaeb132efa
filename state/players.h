// Who plays: the computer against one person, or two people at one computer. Its rules live in
// match/ (the option) and input/ (IsPerson).
#pragma once

// Chosen on the level-select screen only, so it holds for a whole level; the second person takes
// the computer's side.
struct TPlayers {
  bool TwoPlayers = false;
};
