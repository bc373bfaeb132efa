// Names of the pictures built into the program, as the build embeds them under ":/pictures/" (the
// list in assets/CMakeLists.txt must name the same files).
#pragma once

#include <string>

namespace builtin_pictures {

inline constexpr char kPrefix[] = ":/pictures/";

inline constexpr char kLevel10[] = "level10.jpg";       // zone 0's table, 790 x 522
inline constexpr char kTeam1Ball[] = "team1_ball.bmp";  // team 0's ball, 40 x 40
inline constexpr char kTeam2Ball[] = "team2_ball.bmp";  // team 1's ball
inline constexpr char kTeam1HoleBall[] = "team1_hole_ball.bmp";
inline constexpr char kTeam2HoleBall[] = "team2_hole_ball.bmp";
inline constexpr char kMaskBall[] = "mask_ball.bmp";
inline constexpr char kOnButton[] = "on_btn.bmp";  // 25 x 25
inline constexpr char kOffButton[] = "off_btn.bmp";
inline constexpr char kSelectButton[] = "select_btn.bmp";
inline constexpr char kFocus[] = "focus.bmp";  // 33 x 33, the ring around a focused level button
inline constexpr char kFocusMask[] = "focus_mask.bmp";
inline constexpr char kMenu[] = "menu.jpg";  // 790 x 522
inline constexpr char kEasy[] = "easy.jpg";  // 137 x 90
inline constexpr char kHard[] = "hard.jpg";
inline constexpr char kTwoPlayers[] = "two_players.jpg";  // 137 x 46
inline constexpr char kWon[] = "won.jpg";                 // 350 x 245
inline constexpr char kZone[] = "zone.jpg";
inline constexpr char kLost[] = "lost.jpg";
inline constexpr char kDraw[] = "draw.jpg";
inline constexpr char kPlayer1Won[] = "player1_won.jpg";  // 350 x 245
inline constexpr char kPlayer2Won[] = "player2_won.jpg";
inline constexpr char kSplash[] = "splash.jpg";  // 400 x 238
inline constexpr char kAbout[] = "about.jpg";    // 230 x 81
inline constexpr char kIcon[] = "icon.png";      // 64 x 64 with alpha

// The pictures with words have a set of their own for each language the game is translated into,
// under ":/pictures/<language>/" (":/pictures/de/menu.jpg"): the resource path of a picture in
// `language`, or of the English one when the language has none of its own ("" is English).
std::string PathOf(const char* name, const std::string& language);

}  // namespace builtin_pictures
