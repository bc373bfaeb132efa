// The manual as the build writes it beside the game: one well-formed page that stands alone, with
// every section, pictures that decode at the size the page gives them, the ball counts of the zones
// the game really plays, and the same bytes every time it is made.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Pasted onto the path by literal concatenation, so the macro has to expand to a string literal.
// Every test on the real manual reads from here, and the byte-for-byte test compares a fresh run
// against this file.
const char* const kManual = TARNWICK_RUN_DIR "/manual.html";

// Sections must find each of these ids on a section element, and that section's first child
// element must be an h2.
const char* const kSectionIds[] = {"game",   "aiming",     "turns", "results", "zones",
                                   "levels", "difficulty", "menus", "more",    "progress"};

// Both sides must reach this size: a 16 by 15 picture is rejected.
constexpr int kMinPictureSide = 16;

// Elements that would load or run something from outside the page.
const std::set<QString> kOutsideElements = {"script", "link", "iframe", "object", "embed", "source", "base"};

// A file that cannot be opened comes back empty, just like a file with no bytes, so callers test
// for emptiness to catch a missing manual.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture written into the page as a data URI: the problem with it, or "" when it is sound.
std::string PictureProblem(const QXmlStreamAttributes& a) {
  const QString src = a.value("src").toString();
  // Only base64 PNG and JPEG data URIs get a format. Anything else, a file name included, is
  // reported with at most the first 60 characters of its src.
  const char* format = src.startsWith("data:image/png;base64,")    ? "PNG"
                       : src.startsWith("data:image/jpeg;base64,") ? "JPEG"
                                                                   : nullptr;
  if (!format) return "picture not embedded: " + src.left(60).toStdString();
  // Everything after the first comma is decoded. With AbortOnBase64DecodingErrors, a bad character
  // makes the result false instead of being skipped.
  const auto decoded = QByteArray::fromBase64Encoding(src.mid(src.indexOf(',') + 1).toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return "picture with broken base64";
  QImage image;
  // The format comes from the URI prefix, so data that does not match its declared type fails to
  // load here.
  if (!image.loadFromData(*decoded, format)) return "picture that does not decode";
  if (image.width() < kMinPictureSide || image.height() < kMinPictureSide) return "picture too small to show";
  // A missing width or height attribute reads as 0 through toInt. Since the image is at least 16
  // on each side by now, an unsized picture always fails this check.
  if (a.value("width").toInt() != image.width() || a.value("height").toInt() != image.height())
    return "picture shown at another size than its own";
  if (a.value("alt").trimmed().isEmpty()) return "picture without a description";
  return "";
}

// Everything wrong with a page, one line each; empty for a sound manual.
std::vector<std::string> Problems(const QByteArray& page) {
  std::vector<std::string> problems;
  QXmlStreamReader xml(page);
  std::map<QString, int> counts;
  std::set<QString> ids, anchors_wanted;
  // Every start element is pushed at the end of its pass through the loop, and every end element
  // pops one. So the back of this stack is the element whose text is being read.
  std::vector<QString> open;  // the elements enclosing the reader's position
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) {
      open.pop_back();
      continue;
    }
    // Only text directly inside a style element is searched, for @import or url(.
    if (token == QXmlStreamReader::Characters && !open.empty() && open.back() == "style") {
      const QString css = xml.text().toString();
      if (css.contains("@import") || css.contains("url(")) problems.push_back("style sheet reaches outside");
      continue;
    }
    // Anything that is not a start element is skipped from here on, such as comments, the doctype
    // and text outside style.
    if (token != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    const QXmlStreamAttributes a = xml.attributes();
    // Used after the loop to demand exactly one html, head, title and body.
    ++counts[name];
    if (kOutsideElements.count(name))
      problems.push_back("element that reaches outside: " + name.toStdString());
    // Any attribute value containing url( counts, not only style.
    for (const QXmlStreamAttribute& attribute : a) {
      if (attribute.value().contains(QStringLiteral("url(")))
        problems.emplace_back("inline style reaches outside");
    }
    // insert reports false for an id already seen, so the second and later uses are each reported.
    if (a.hasAttribute("id") && !ids.insert(a.value("id").toString()).second)
      problems.push_back("id used twice: " + a.value("id").toString().toStdString());
    if (a.hasAttribute("href")) {
      const QString href = a.value("href").toString();
      // Wanted anchors are only checked once the whole page is read, because a link may come
      // before its target. The good page in the first test does exactly that.
      if (href.startsWith('#'))
        anchors_wanted.insert(href.mid(1));
      else
        problems.push_back("link to outside the page: " + href.toStdString());
    }
    if (name == "img") {
      const std::string p = PictureProblem(a);
      if (!p.empty()) problems.push_back(p);
    } else if (a.hasAttribute("src")) {
      problems.push_back("source outside a picture: " + name.toStdString());
    }
    open.push_back(name);
  }
  // The reader stops at the first error, so a page that is not well-formed XML also skips the
  // checks on everything after the error.
  if (xml.hasError()) problems.push_back("not well-formed: " + xml.errorString().toStdString());
  for (const char* one : {"html", "head", "title", "body"}) {
    // operator[] inserts 0 for a name never seen, so a missing element fails with count 0, and a
    // duplicated one with 2.
    if (counts[one] != 1) problems.push_back(std::string("needs exactly one ") + one);
  }
  for (const QString& anchor : anchors_wanted) {
    if (!ids.count(anchor)) problems.push_back("link to a missing anchor: " + anchor.toStdString());
  }
  return problems;
}

// The sections of the page: each section's id, with whether a heading opens it.
std::map<QString, bool> Sections(const QByteArray& page) {
  std::map<QString, bool> sections;
  QXmlStreamReader xml(page);
  QString pending;  // a section whose first element is still to come
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // The first start element after a section decides its heading. A nested section both settles
    // the outer one, as not headed, and becomes pending itself. A repeated id keeps the last
    // verdict.
    if (!pending.isEmpty()) {
      sections[pending] = xml.name() == QStringLiteral("h2");
      pending.clear();
    }
    if (xml.name() == QStringLiteral("section")) pending = xml.attributes().value("id").toString();
  }
  return sections;
}

// The numbers in the "balls" row of each zone's card, by the card's id.
std::map<QString, std::vector<int>> BallCounts(const QByteArray& page) {
  std::map<QString, std::vector<int>> counts;
  QXmlStreamReader xml(page);
  QString zone;
  bool in_row = false;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QXmlStreamAttributes a = xml.attributes();
      // Only a class value exactly equal to "zone" starts a card. Cells met before any card go
      // under an empty id.
      if (a.value("class") == QStringLiteral("zone")) zone = a.value("id").toString();
      // Each tr start decides afresh whether its cells are counted, and the end of a tr clears the
      // flag at 139.
      if (xml.name() == QStringLiteral("tr")) in_row = a.value("class") == QStringLiteral("balls");
      // readElementText consumes the cell up to its end tag, so the loop resumes after it. Text
      // that is not a number becomes 0.
      if (in_row && xml.name() == QStringLiteral("td")) counts[zone].push_back(xml.readElementText().toInt());
    } else if (token == QXmlStreamReader::EndElement && xml.name() == QStringLiteral("tr")) {
      in_row = false;
    }
  }
  return counts;
}

TEST(ManualChecks, find_the_faults_a_broken_page_would_have) {
  const QByteArray good =
      "<!DOCTYPE html><html><head><title>t</title></head><body><a href=\"#a\">x</a><p "
      "id=\"a\">y</p></body></html>";
  // gtest only evaluates the streamed message on failure, so front() is never called on an empty
  // list.
  ASSERT_TRUE(Problems(good).empty()) << Problems(good).front();
  struct Case {
    const char* fault;
    QByteArray page;
    const char* expected;
  } cases[] = {
      {"an element left open", "<html><head><title>t</title></head><body><p>x</body></html>",
       "not well-formed"},
      {"a second body", "<html><head><title>t</title></head><body></body><body></body></html>",
       "needs exactly one body"},
      {"a picture from a file",
       "<html><head><title>t</title></head><body><img src=\"x.png\" /></body></html>",
       "picture not embedded"},
      {"a picture whose data is cut",
       "<html><head><title>t</title></head><body><img src=\"data:image/png;base64,iVBORw0KGgo=\" "
       "width=\"20\" "
       "height=\"20\" alt=\"a\" /></body></html>",
       "picture that does not decode"},
      {"a link to another site",
       "<html><head><title>t</title></head><body><a href=\"https://example.org/\">x</a></body></html>",
       "link to outside"},
      {"a contents entry with no section",
       "<html><head><title>t</title></head><body><a href=\"#gone\">x</a></body></html>", "missing anchor"},
      {"a script", "<html><head><title>t</title><script src=\"a.js\"></script></head><body></body></html>",
       "element that reaches outside"},
      {"a style sheet that fetches a picture",
       "<html><head><title>t</title><style>body { background: url(back.png); "
       "}</style></head><body></body></html>",
       "style sheet reaches outside"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = Problems(c.page);
    bool named = false;
    // A case passes if any reported line contains the expected text. Further problems on the same
    // page are allowed.
    for (const std::string& p : found) named = named || p.find(c.expected) != std::string::npos;
    EXPECT_TRUE(named) << c.fault << ": expected \"" << c.expected << "\"";
  }
}

TEST(Manual, is_one_sound_page_that_needs_nothing_outside_it) {
  const QByteArray page = ReadFile(kManual);
  ASSERT_FALSE(page.isEmpty()) << "no manual at " << kManual;
  // Each problem becomes its own failure, so one run lists all of them.
  for (const std::string& p : Problems(page)) ADD_FAILURE() << p;
}

TEST(Manual, has_every_section_each_under_its_heading) {
  const std::map<QString, bool> sections = Sections(ReadFile(kManual));
  for (const char* id : kSectionIds) {
    const auto it = sections.find(id);
    // The test stops at the first missing section, so later ones go unchecked until it is added.
    ASSERT_NE(it, sections.end()) << "no section " << id;
    EXPECT_TRUE(it->second) << "section " << id << " does not open with its heading";
  }
}

// Balls a side on the three levels of each zone, as the game gets them: zone 0's are built into the
// game; the others end the layout block at the end of each zone file, three 32-bit little-endian
// numbers.
std::vector<int> GameBallCounts(int zone) {
  if (zone == 0) return {6, 12, 24};
  const QByteArray file = ReadFile(QString(TARNWICK_RUN_DIR "/sclzone%1 code").arg(zone));
  constexpr int kCounts = 3, kBytes = 4 * kCounts;
  std::vector<int> counts;
  // A file shorter than 12 bytes gives an empty list, which can never equal a card's counts.
  if (file.size() < kBytes) return counts;
  for (int k = 0; k < kCounts; ++k) {
    uint32_t v = 0;
    // The casts through uint8_t keep bytes of 0x80 and above from sign-extending. For example,
    // bytes 18 00 00 00 at the slot for k give 24.
    for (int b = 0; b < 4; ++b) v |= uint32_t(uint8_t(file[file.size() - kBytes + 4 * k + b])) << (8 * b);
    // Reinterprets the 32 bits as signed, so a value with the top bit set comes out negative.
    counts.push_back(int(int32_t(v)));
  }
  return counts;
}

TEST(Manual, gives_the_ball_counts_of_the_zones_the_game_plays) {
  constexpr int kZones = 6;
  const auto counts = BallCounts(ReadFile(kManual));
  for (int z = 0; z < kZones; ++z) {
    // Game zone z is card zone-(z+1): zone 0 is the card zone-1.
    const QString id = QString("zone-%1").arg(z + 1);
    ASSERT_TRUE(counts.count(id)) << "no card for zone " << z + 1;
    // Vectors compare by length and order, so a missing, extra or swapped count fails.
    EXPECT_EQ(counts.at(id), GameBallCounts(z)) << "zone " << z + 1;
  }
}

TEST(Manual, is_made_again_byte_for_byte) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString again = dir.filePath("manual.html");
  QProcess gen;
  gen.start(TARNWICK_GEN_MANUAL, {again});
  // -1 waits without a timeout. It returns false if the generator never started.
  ASSERT_TRUE(gen.waitForFinished(-1));
  ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
  // The whole file is compared, not just its sections.
  EXPECT_TRUE(ReadFile(again) == ReadFile(kManual)) << "a second run wrote other bytes";
}

}  // namespace
