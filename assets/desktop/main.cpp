// gen_desktop ICONS_DIR SCREENSHOT
// The pictures a desktop shows of the installed game: the program icon at every size of an icon
// theme, written into ICONS_DIR as tarnwick_<size>.png, and a scene of play for software centres,
// written to SCREENSHOT. Like every generator's output, the same bytes on every build.
#include <string>

#include "assets/gen/encode.h"
#include "assets/gen/headless.h"
#include "assets/gen/icon_set.h"
#include "assets/gen/zone_designs.h"
#include "assets/manual/pictures.h"

int main(int argc, char** argv) {
  return gen::RunHeadless(argc, argv, 3, "gen_desktop ICONS_DIR SCREENSHOT", [&] {
    const std::string icons_dir = argv[1];
    for (const auto& [size, icon] : gen::ThemeIcons()) {
      const std::string name = "tarnwick_" + std::to_string(size) + ".png";
      const gen::Bytes png = gen::Png(icon);
      gen::DecodeChecked(png, "png", size, size, name);
      gen::WriteFile(icons_dir + "/" + name, png);
    }
    // The opening shot of the first level: a ball picked, the aim line, the pointer.
    const gen::Bytes shot = gen::Png(manual::MakePictures().aiming);
    gen::DecodeChecked(shot, "png", gen::kTableWidth, gen::kTableHeight, "screenshot");
    gen::WriteFile(argv[2], shot);
  });
}
