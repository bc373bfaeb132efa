// The result picture: the outcome's picture with a caption that says what a click does and both
// sides' statistics, the user's side on the left.
#include <string>

#include "platform/translate.h"
#include "view/view.h"

namespace {

// In English; drawn in the player's language (context "Result"). By outcome: after a two-player game
// a click plays the same level again.
const char* const kCaptions[] = {
    TR_TEXT("Result", "START NEXT LEVEL"), TR_TEXT("Result", "START NEXT AREA"),
    TR_TEXT("Result", "OOPS! GAME OVER!"), TR_TEXT("Result", "REPEAT LAST LEVEL"),
    TR_TEXT("Result", "START DUEL LEVEL"), TR_TEXT("Result", "REPEAT LAST LEVEL"),
    TR_TEXT("Result", "REPEAT LAST LEVEL")};
// The statistics' captions: each is followed by " - " and its number, except "Goals", whose numbers
// stand after it at the places they have in English, moved by as much as the caption is wider or
// narrower than "Goals".
const char* const kStrikes = TR_TEXT("Result", "Strikes");
const char* const kMisses = TR_TEXT("Result", "Misses");
const char* const kGoals = TR_TEXT("Result", "Goals");
const char* const kDouble = TR_TEXT("Result", "Double");
const char* const kTriple = TR_TEXT("Result", "Triple");

std::string Caption(const char* text) { return platform::Translate("Result", text); }
constexpr int kCaptionX = 25, kCaptionY = 210;
constexpr int kColumnX = 25, kColumnWidth = 115;
constexpr int kRowY[5] = {111, 129, 147, 165, 183};
constexpr int kGoalsNumberX = 55, kOwnGoalsX = 67, kOwnGoalsWideX = 75;
// The dark panel the texts stand on ends here (assets/gen/results.cpp); every text keeps a margin
// from its edge and from the next column.
constexpr int kPanelRight = 246, kMargin = 6;

// How much wider (or, negative, narrower) "Goals -" is in the player's language than in English.
int GoalsShift(const platform::Font& font) {
  return platform::Picture::TextWidth(Caption(kGoals) + " -", font) -
         platform::Picture::TextWidth("Goals -", font);
}

}  // namespace

void TView::DrawResult(const TMatch& match, const TZoneColors& colors, Outcome outcome) {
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
    case kPlayer1Won:
      StatImage.Assign(p.Player1WonImage);
      brush = platform::RGB(16, 16, 0);
      break;
    case kPlayer2Won:
      StatImage.Assign(p.Player2WonImage);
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

  platform::Font font = kResultFont;
  StatImage.TextOut(kCaptionX, kCaptionY, Caption(kCaptions[outcome]), font, brush);
  const TMatchStats& m = match.MatchStats;
  const int32_t teams[2] = {match.HumanTeam, match.ComputerTeam};
  for (int i = 0; i < 2; ++i) {
    const int32_t t = teams[i], u = 1 - t;
    const int x = kColumnX + kColumnWidth * i;
    auto line = [&](int row, const std::string& text) {
      StatImage.TextOut(x, kRowY[row], text, font, brush);
    };
    font.color = colors.TeamColor[t];
    line(0, Caption(kStrikes) + " - " + std::to_string(m.Strikes[t]));
    line(1, Caption(kMisses) + " - " + std::to_string(m.Misses[t]));
    line(2, Caption(kGoals) + " -");
    const int shift = GoalsShift(font);
    font.color = colors.TeamColor[u];  // the other side's balls this side sank, in their colour
    StatImage.TextOut(x + shift + kGoalsNumberX, kRowY[2], std::to_string(m.Goals[t]), font, brush);
    font.color = colors.TeamColor[t];
    StatImage.TextOut(x + shift + (m.Goals[t] <= 9 ? kOwnGoalsX : kOwnGoalsWideX), kRowY[2],
                      ": " + std::to_string(m.OwnGoals[t]), font, brush);
    line(3, Caption(kDouble) + " - " + std::to_string(m.Doubles[t]));
    line(4, Caption(kTriple) + " - " + std::to_string(m.Triples[t]));
  }
}

std::vector<TTextRoom> ResultTextRooms() {
  std::vector<TTextRoom> rooms;
  for (const char* caption : kCaptions)
    rooms.push_back({Caption(caption), kPanelRight - kMargin - kCaptionX});
  for (int i = 0; i < 2; ++i) {
    const int x = kColumnX + kColumnWidth * i;
    const int right = i == 0 ? x + kColumnWidth - kMargin : kPanelRight - kMargin;
    for (const char* caption : {kStrikes, kMisses, kDouble, kTriple})
      rooms.push_back({Caption(caption) + " - 99", right - x});
    // The goals' numbers follow the caption, as far as two-digit numbers take them (in English to
    // within half the margin of the edge).
    rooms.push_back({": 99", right + kMargin / 2 - x - GoalsShift(kResultFont) - kOwnGoalsWideX});
  }
  return rooms;
}
