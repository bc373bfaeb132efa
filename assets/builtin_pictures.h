// Resource paths of the built-in pictures, which the build paints and embeds under ":/pictures/".
// Open them with QFile; the zone data files of zones 1 to 5 are not among them (they sit in the
// run folder).
#pragma once

#include <span>

namespace assets {

inline constexpr char kLevel10[] = ":/pictures/level10.jpg";       // zone 0's table, 790 x 522
inline constexpr char kTeam1Ball[] = ":/pictures/team1_ball.bmp";  // team 0's ball, 40 x 40
inline constexpr char kTeam2Ball[] = ":/pictures/team2_ball.bmp";  // team 1's ball
inline constexpr char kTeam1HoleBall[] = ":/pictures/team1_hole_ball.bmp";
inline constexpr char kTeam2HoleBall[] = ":/pictures/team2_hole_ball.bmp";
inline constexpr char kMaskBall[] = ":/pictures/mask_ball.bmp";  // 8-bit palette
inline constexpr char kOnButton[] = ":/pictures/on_btn.bmp";     // 25 x 25
inline constexpr char kOffButton[] = ":/pictures/off_btn.bmp";
inline constexpr char kSelectButton[] = ":/pictures/select_btn.bmp";
inline constexpr char kMenu[] = ":/pictures/menu.jpg";  // 790 x 522
inline constexpr char kEasy[] = ":/pictures/easy.jpg";  // 137 x 90
inline constexpr char kHard[] = ":/pictures/hard.jpg";
inline constexpr char kWon[] = ":/pictures/won.jpg";  // 350 x 245
inline constexpr char kZone[] = ":/pictures/zone.jpg";
inline constexpr char kLost[] = ":/pictures/lost.jpg";
inline constexpr char kDraw[] = ":/pictures/draw.jpg";
inline constexpr char kSplash[] = ":/pictures/splash.jpg";  // 400 x 238
inline constexpr char kAbout[] = ":/pictures/about.jpg";    // 230 x 81
inline constexpr char kIcon[] = ":/pictures/icon.png";      // 64 x 64 with alpha

// Every path above.
std::span<const char* const> BuiltinPictures();

}  // namespace assets
