#include "match/result_screen.h"

#include <string>

#include "match/turn_flow.h"
#include "shell/play_wave.h"

namespace {

const char* const kCaptions[] = {"START NEXT LEVEL", "START NEXT AREA", "OOPS! GAME OVER!",
                                 "REPEAT LAST LEVEL", "START DUEL LEVEL"};
constexpr int kTextSize = 10;  // points
constexpr int kCaptionX = 25, kCaptionY = 210;
constexpr int kColumnX = 25, kColumnWidth = 115;
constexpr int kRowY[5] = {111, 129, 147, 165, 183};
constexpr int kGoalsNumberX = 55, kOwnGoalsX = 67, kOwnGoalsWideX = 75;

}  // namespace

void ShowResult(GameState& s, int outcome) {
  s.Controls.StatImageEnabled = true;
  platform::Color brush = 0;
  const TStoredPictures& p = s.Stored;
  if (outcome == kWon) {
    PlayWave(s, "SND_WON");
    brush = platform::RGB(16, 16, 0);
    if ((s.CurLevel + 1) % 3 != 0) {
      s.StatImage.Assign(p.WonImage);
    } else {
      s.StatImage.Assign(p.ZoneImage);
      outcome = kZoneComplete;
    }
    const int n = s.Hooks.HighestUnlockedLevel ? s.Hooks.HighestUnlockedLevel(s) : s.MaxLevel;
    if (n >= s.CurLevel + 1) {
      s.CurLevel += 1;
      if (s.Hooks.RedrawLevelMenu) s.Hooks.RedrawLevelMenu(s);
    } else if (s.Hooks.UnlockNextLevel && s.Hooks.UnlockNextLevel(s)) {
      if (s.Hooks.RedrawLevelMenu) s.Hooks.RedrawLevelMenu(s);
    } else {
      // The last level is won: nothing follows, the picture takes no click.
      s.Controls.StatImageEnabled = false;
      outcome = kLastLevelWon;
    }
  } else if (outcome == kLost) {
    s.StatImage.Assign(p.LostImage);
    PlayWave(s, "SND_LOST");
    brush = platform::RGB(0, 0, 40);
  } else {
    s.StatImage.Assign(p.DrawImage);
    PlayWave(s, "SND_DRAW");
    brush = platform::RGB(16, 16, 16);
  }

  platform::Font font{platform::kSilver, true, kTextSize};
  s.StatImage.TextOut(kCaptionX, kCaptionY, kCaptions[outcome], font, brush);
  const TMatchStats& m = s.MatchStats;
  const int32_t teams[2] = {s.HumanTeam, s.ComputerTeam};
  for (int i = 0; i < 2; ++i) {
    const int32_t t = teams[i], u = 1 - t;
    const int x = kColumnX + kColumnWidth * i;
    auto line = [&](int row, const std::string& text) {
      s.StatImage.TextOut(x, kRowY[row], text, font, brush);
    };
    font.color = s.TeamColor[t];
    line(0, "Strikes - " + std::to_string(m.Strikes[t]));
    line(1, "Misses - " + std::to_string(m.Misses[t]));
    line(2, "Goals -");
    font.color = s.TeamColor[u];  // the other side's balls this side sank, in their colour
    s.StatImage.TextOut(x + kGoalsNumberX, kRowY[2], std::to_string(m.Goals[t]), font, brush);
    font.color = s.TeamColor[t];
    s.StatImage.TextOut(x + (m.Goals[t] <= 9 ? kOwnGoalsX : kOwnGoalsWideX), kRowY[2],
                        ": " + std::to_string(m.OwnGoals[t]), font, brush);
    line(3, "Double - " + std::to_string(m.Doubles[t]));
    line(4, "Triple - " + std::to_string(m.Triples[t]));
  }

  s.InHoleTimer.SetEnabled(false);
  s.Controls.AreaImageEnabled = false;
  s.Controls.StatImageVisible = true;
}

void StatImageMouseDown(GameState& s) { StartLevel(s, s.CurLevel); }
