#include "match/result_screen.h"

#include "match/level_buttons.h"
#include "match/progress.h"
#include "state/sounds.h"

void ShowResult(GameState& state, Outcome outcome) {
  state.Controls.StatImageEnabled = true;
  if (state.Players.TwoPlayers) {
    // Two players change no stored progress: the picture names the winner and a click plays the
    // same level again (a duel after a draw).
    if (outcome == kDraw) {
      PlayWave(state, "SND_DRAW");
    } else {
      PlayWave(state, "SND_WON");
      outcome = outcome == kWon ? kPlayer1Won : kPlayer2Won;
    }
  } else if (outcome == kWon) {
    PlayWave(state, "SND_WON");
    if ((state.Match.CurLevel + 1) % kLevelsPerZone == 0) outcome = kZoneComplete;
    const int n = HighestUnlockedLevel(state.Settings.Progress, state.Settings.Difficulty);
    if (n >= state.Match.CurLevel + 1) {
      state.Match.CurLevel += 1;
      RedrawLevelMenu(state);
    } else if (UnlockNextLevel(state.Settings, state.Match, state.Random)) {
      RedrawLevelMenu(state);
    } else {
      // The last level is won: nothing follows, the picture takes no click.
      state.Controls.StatImageEnabled = false;
      outcome = kLastLevelWon;
    }
  } else if (outcome == kLost) {
    PlayWave(state, "SND_LOST");
  } else {
    PlayWave(state, "SND_DRAW");
  }
  state.Window->DrawResult(state.Match, state.Colors, outcome);
  state.Window->StopTimer(GameTimer::InHole);
  state.Controls.AreaImageEnabled = false;
  state.Controls.StatImageVisible = true;
}

bool OnStatImage(int x, int y) {
  const IntRect& r = kStatImageRect;
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
