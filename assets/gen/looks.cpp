// The six looks.
#include "looks.h"

namespace gen {

// Each look is a function-local static, built on the first call and kept for the rest of the
// program, so the returned reference stays valid. C++ initialises each once even if several
// threads call at the same time. Designated initialisers must name Look's members in declared
// order, so a new member is added to all six in its place, or takes its default where it is left
// out. Felt and oak share kBrassStud. Only kBasalt gives lip_edge a colour; lip_metal is false
// only for ice and sandstone, and rail_metal is true only for ice and basalt.
const Look& LookOf(Surface s) {
  // Green baize in a mahogany frame; brass-rimmed pockets.
  static const Look kFelt{.hole_floor = Rgb8(18, 26, 18),
                          .hole_wall = Rgb8(44, 96, 56),
                          .lip = Rgb8(212, 170, 80),
                          .lip_metal = true,
                          .lip_edge = {},
                          .bumper = BumperStyle::kBrassStud,
                          .bumper_main = Rgb8(214, 168, 70),
                          .bumper_accent = Rgb8(70, 36, 22),
                          .rail_light = Rgb8(120, 46, 26),
                          .rail_dark = Rgb8(66, 20, 12),
                          .rail_metal = false,
                          .rail_inlay = Rgb8(236, 230, 214)};
  // Oak boards in a walnut frame; iron-rimmed holes and brass studs.
  static const Look kOak{.hole_floor = Rgb8(24, 17, 12),
                         .hole_wall = Rgb8(96, 62, 36),
                         .lip = Rgb8(90, 92, 98),
                         .lip_metal = true,
                         .lip_edge = {},
                         .bumper = BumperStyle::kBrassStud,
                         .bumper_main = Rgb8(218, 172, 72),
                         .bumper_accent = Rgb8(62, 34, 18),
                         .rail_light = Rgb8(92, 56, 32),
                         .rail_dark = Rgb8(44, 24, 12),
                         .rail_metal = false,
                         .rail_inlay = Rgb8(230, 190, 90)};
  // White marble in green stone; gilded rims and granite pillars.
  static const Look kMarble{.hole_floor = Rgb8(18, 20, 24),
                            .hole_wall = Rgb8(120, 124, 126),
                            .lip = Rgb8(190, 160, 90),
                            .lip_metal = true,
                            .lip_edge = {},
                            .bumper = BumperStyle::kGranitePillar,
                            .bumper_main = Rgb8(54, 72, 66),
                            .bumper_accent = Rgb8(170, 176, 168),
                            .rail_light = Rgb8(44, 70, 60),
                            .rail_dark = Rgb8(16, 30, 26),
                            .rail_metal = false,
                            .rail_inlay = Rgb8(230, 196, 110)};
  // Lake ice in a frosted steel frame; rimed holes and snow boulders.
  static const Look kIce{.hole_floor = Rgb8(14, 30, 50),
                         .hole_wall = Rgb8(110, 170, 215),
                         .lip = Rgb8(225, 240, 252),
                         .lip_metal = false,
                         .lip_edge = {},
                         .bumper = BumperStyle::kSnowBoulder,
                         .bumper_main = Rgb8(236, 244, 252),
                         .bumper_accent = Rgb8(120, 150, 180),
                         .rail_light = Rgb8(170, 186, 200),
                         .rail_dark = Rgb8(90, 104, 122),
                         .rail_metal = true,
                         .rail_inlay = Rgb8(235, 245, 255)};
  // Temple sandstone; carved pillars with a sun in their tops.
  static const Look kSand{.hole_floor = Rgb8(30, 19, 10),
                          .hole_wall = Rgb8(150, 100, 56),
                          .lip = Rgb8(150, 96, 52),
                          .lip_metal = false,
                          .lip_edge = {},
                          .bumper = BumperStyle::kSandstonePillar,
                          .bumper_main = Rgb8(226, 176, 110),
                          .bumper_accent = Rgb8(150, 80, 40),
                          .rail_light = Rgb8(170, 110, 60),
                          .rail_dark = Rgb8(110, 64, 32),
                          .rail_metal = false,
                          .rail_inlay = Rgb8(40, 170, 170)};
  // Basalt over embers in an iron frame; copper-rimmed holes glowing inside, obsidian domes.
  static const Look kBasalt{.hole_floor = Rgb8(24, 10, 6),
                            .hole_wall = Rgb8(210, 78, 22),
                            .lip = Rgb8(214, 142, 88),
                            .lip_metal = true,
                            .lip_edge = Rgb8(255, 150, 60),
                            .bumper = BumperStyle::kObsidianDome,
                            .bumper_main = Rgb8(30, 28, 34),
                            .bumper_accent = Rgb8(255, 110, 20),
                            .rail_light = Rgb8(64, 60, 60),
                            .rail_dark = Rgb8(24, 22, 24),
                            .rail_metal = true,
                            .rail_inlay = Rgb8(255, 130, 40)};
  // Each of the six Surface values is mapped to its look; kSandstone's is named kSand. A new
  // Surface needs both a look above and a case here, or it gets felt from the line after the
  // switch.
  switch (s) {
    case Surface::kFelt:
      return kFelt;
    case Surface::kOak:
      return kOak;
    case Surface::kMarble:
      return kMarble;
    case Surface::kIce:
      return kIce;
    case Surface::kSandstone:
      return kSand;
    case Surface::kBasalt:
      return kBasalt;
  }
  // Reached only for a value that is none of the six enumerators, such as one cast from an
  // out-of-range integer. Returning felt keeps the function from running off its end without a
  // value, which would be undefined behaviour.
  return kFelt;
}

}  // namespace gen
