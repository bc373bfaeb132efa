// The words the generator paints into the pictures, in every language the game carries: each text
// measured against the box it must keep to (no clipping, no overflow), and each language's words its
// own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <array>
#include <set>

#include "assets/gen/extras.h"
#include "assets/gen/lettering.h"
#include "assets/gen/menu.h"
#include "assets/gen/results.h"
#include "assets/gen/zone_designs.h"
#include "assets/gen/zone_files.h"

namespace {

// Every worded picture painted once in `language` ("" English), with every text it drew.
std::vector<gen::FittedText> PaintWords(const std::string& language) {
  static const std::array<gen::ZonePictures, gen::kZoneCount> zones = [] {
    std::array<gen::ZonePictures, gen::kZoneCount> z;
    for (int i = 0; i < gen::kZoneCount; ++i) z[i] = gen::MakeZonePictures(gen::Zones()[i]);
    return z;
  }();
  QTranslator translator;
  if (!language.empty()) {
    const QString file =
        QStringLiteral(TARNWICK_QM_DIR "/tarnwick_%1.qm").arg(QString::fromStdString(language));
    EXPECT_TRUE(translator.load(file)) << file.toStdString();
    QCoreApplication::installTranslator(&translator);
  }
  std::vector<gen::FittedText> log;
  gen::SetFitLog(&log);
  try {
    gen::MakeMenuPictures(zones);
    for (gen::Result r : {gen::Result::kWon, gen::Result::kZone, gen::Result::kLost, gen::Result::kDraw})
      gen::ResultPicture(r);
    gen::SplashPicture(zones[0].table);
    gen::AboutPicture(zones[0].table);
  } catch (const std::exception& e) {
    ADD_FAILURE() << language << ": " << e.what();
  }
  gen::SetFitLog(nullptr);
  QCoreApplication::removeTranslator(&translator);
  return log;
}

// One test paints every language once: the zones' pictures under the words take a while.
TEST(PictureWords, every_painted_text_keeps_to_its_box_and_each_translation_paints_its_own_words) {
  std::set<QString> english;
  for (const std::string language : {"", "de", "fr"}) {
    const std::vector<gen::FittedText> texts = PaintWords(language);
    // The level-select picture's 6 cards (label, name, caption, holes, bumpers), its heading, tagline
    // and hint, the three badges' caption and name, the two players' plate, the four result pictures'
    // two lines, the splash's two lines and the About picture's one.
    EXPECT_EQ(texts.size(), 6u * 5 + 4 + 3 * 2 + 1 + 4 * 2 + 2 + 1) << language;
    QStringList kept;
    for (const gen::FittedText& t : texts) {
      EXPECT_GT(t.width, 0) << language << ": \"" << t.text.toStdString() << "\" draws nothing";
      EXPECT_LE(t.width, t.room) << language << ": \"" << t.text.toStdString() << "\"";
      if (language.empty()) english.insert(t.text);
      if (!language.empty() && english.count(t.text)) kept << t.text;
    }
    // Only words both languages write alike may stay: "Normal", "ZONE 1" to "ZONE 6" (and French
    // "MODE" on the three badges).
    EXPECT_LE(kept.size(), language == "fr"   ? 10
                           : language == "de" ? 7
                                              : 0)
        << language << ": " << kept.join(", ").toStdString();
  }
}

}  // namespace
