// The game's version, as the About box shows it. The build reads its number from this line.
#pragma once

inline constexpr char kVersionText[] = "Version 1.015";
