// The result picture: the outcome's picture with a caption that says what a click does and both
// sides' statistics, the user's side on the left.
#include <string>

#include "view/view.h"

namespace {

const char* const kCaptions[] = {"START NEXT LEVEL", "START NEXT AREA", "OOPS! GAME OVER!",
                                 "REPEAT LAST LEVEL", "START DUEL LEVEL"};
constexpr int kTextSize = 10;  // points
constexpr int kCaptionX = 25, kCaptionY = 210;
constexpr int kColumnX = 25, kColumnWidth = 115;
constexpr int kRowY[5] = {111, 129, 147, 165, 183};
constexpr int kGoalsNumberX = 55, kOwnGoalsX = 67, kOwnGoalsWideX = 75;

}  // namespace

void TView::DrawResult(const GameState& state, Outcome outcome) {
  platform::Color brush = 0;
  const TStoredPictures& p = Stored;
  switch (outcome) {
    case kWon:
      StatImage.Assign(p.WonImage);
      brush = platform::RGB(16, 16, 0);
      break;
    case kZoneComplete:
    case kLastLevelWon:  // the last level ends the last zone
      StatImage.Assign(p.ZoneImage);
      brush = platform::RGB(16, 16, 0);
      break;
    case kLost:
      StatImage.Assign(p.LostImage);
      brush = platform::RGB(0, 0, 40);
      break;
    default:
      StatImage.Assign(p.DrawImage);
      brush = platform::RGB(16, 16, 16);
      break;
  }

  platform::Font font{platform::kSilver, true, kTextSize};
  StatImage.TextOut(kCaptionX, kCaptionY, kCaptions[outcome], font, brush);
  const TMatchStats& m = state.Match.MatchStats;
  const int32_t teams[2] = {state.Match.HumanTeam, state.Match.ComputerTeam};
  for (int i = 0; i < 2; ++i) {
    const int32_t t = teams[i], u = 1 - t;
    const int x = kColumnX + kColumnWidth * i;
    auto line = [&](int row, const std::string& text) {
      StatImage.TextOut(x, kRowY[row], text, font, brush);
    };
    font.color = state.Colors.TeamColor[t];
    line(0, "Strikes - " + std::to_string(m.Strikes[t]));
    line(1, "Misses - " + std::to_string(m.Misses[t]));
    line(2, "Goals -");
    font.color = state.Colors.TeamColor[u];  // the other side's balls this side sank, in their colour
    StatImage.TextOut(x + kGoalsNumberX, kRowY[2], std::to_string(m.Goals[t]), font, brush);
    font.color = state.Colors.TeamColor[t];
    StatImage.TextOut(x + (m.Goals[t] <= 9 ? kOwnGoalsX : kOwnGoalsWideX), kRowY[2],
                      ": " + std::to_string(m.OwnGoals[t]), font, brush);
    line(3, "Double - " + std::to_string(m.Doubles[t]));
    line(4, "Triple - " + std::to_string(m.Triples[t]));
  }
}
