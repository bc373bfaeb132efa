// gen_manual OUTPUT [TRANSLATION]
// Writes the game's manual, one self-contained HTML file with every picture embedded, in English or,
// given a compiled translation (tarnwick_<language>.qm), in that language. Pictures and text depend
// on nothing but the sources: the file is the same, byte for byte, on every build.
#include <QFileInfo>
#include <QTranslator>
#include <stdexcept>

#include "assets/gen/encode.h"
#include "assets/gen/headless.h"
#include "page.h"
#include "pictures.h"

int main(int argc, char** argv) {
  return gen::RunHeadless(argc, argv, 2, "gen_manual OUTPUT [TRANSLATION]", [&] {
    QTranslator translator;
    std::string language = "en";
    if (argc > 2) {
      if (!translator.load(QString::fromLocal8Bit(argv[2])))
        throw std::runtime_error(std::string("cannot read the translation ") + argv[2]);
      QCoreApplication::installTranslator(&translator);
      language = QFileInfo(QString::fromLocal8Bit(argv[2])).completeBaseName().section('_', 1).toStdString();
    }
    const std::string page = manual::Page(manual::MakePictures(), language);
    gen::WriteFile(argv[1], gen::Bytes(page.begin(), page.end()));
  });
}
