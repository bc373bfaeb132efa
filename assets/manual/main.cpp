// gen_manual OUTPUT
// Writes the game's manual, one self-contained HTML file with every picture embedded. Pictures and
// text depend on nothing but the sources: the file is the same, byte for byte, on every build.
#include "assets/gen/encode.h"
#include "assets/gen/headless.h"
#include "page.h"
#include "pictures.h"

int main(int argc, char** argv) {
  return gen::RunHeadless(argc, argv, 2, "gen_manual OUTPUT", [&] {
    const std::string page = manual::Page(manual::MakePictures());
    gen::WriteFile(argv[1], gen::Bytes(page.begin(), page.end()));
  });
}
