// The manual, section by section, in the language of the translation installed in the generator.
// Facts that the game's data decides (zone names, tables, ball counts, colours) are read from the
// zone layouts; the rest is written here in the game's voice.
#include "page.h"

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

#include "assets/gen/lettering.h"
#include "assets/gen/looks.h"
#include "html.h"

namespace manual {
namespace {

using gen::kLevelsPerZone;
using gen::kZoneCount;
using gen::Tr;

// The whole stylesheet, written straight into the page's style element, so the page needs no other
// file. The class names it styles (ui, caption, num, up, side, box, zone, sub, teams, legend,
// badges, view) are the ones the functions below write into the markup; renaming one on either
// side leaves that part unstyled. Below 760 pixels wide, the header and the side-by-side figures
// stack, the zone cards fall into one column and the contents list into one column.
constexpr const char* kStyle = R"(
* { box-sizing: border-box; }
html { background: #0b1f1b; }
body {
  margin: 0; color: #ebe5d2;
  font: 17px/1.65 "DejaVu Sans", "Segoe UI", Verdana, sans-serif;
  background: #0b1f1b linear-gradient(180deg, #143a32 0, #0b1f1b 1100px) no-repeat;
}
.page { max-width: 920px; margin: 0 auto; padding: 28px 22px 40px; }
header.title {
  display: flex; gap: 30px; align-items: center; padding: 24px;
  border-radius: 16px; border: 1px solid rgba(240, 200, 110, 0.45);
  background: linear-gradient(135deg, #1d4c42, #0f2e28);
  box-shadow: 0 12px 32px rgba(0, 0, 0, 0.5);
}
header.title img { flex: none; border-radius: 10px; border: 2px solid #c4902f;
  box-shadow: 0 6px 16px rgba(0, 0, 0, 0.6); max-width: 100%; height: auto; }
h1, h2, h3 { font-family: "DejaVu Serif", Georgia, "Times New Roman", serif; }
h1 { margin: 0; font-size: 54px; line-height: 1.05; color: #f7dc8e;
  text-shadow: 0 3px 0 #5a3508, 0 6px 14px rgba(0, 0, 0, 0.6); }
.kicker { margin: 0 0 6px; font-size: 13px; letter-spacing: 4px; text-transform: uppercase; color: #f0c86e; }
.lead { margin: 12px 0 0; font-size: 19px; color: #f4eedb; }
.version { margin: 10px 0 0; font-size: 14px; color: #b9b096; }
nav.contents { margin: 28px 0; padding: 16px 30px 18px; border-radius: 14px;
  background: rgba(0, 0, 0, 0.22); border: 1px solid rgba(240, 200, 110, 0.25); }
nav.contents h2 { margin: 6px 0 8px; font-size: 22px; border: none; padding: 0; }
nav.contents ol { columns: 2; column-gap: 40px; margin: 0; padding-left: 24px; max-width: none; }
nav.contents li { margin: 0; padding: 3px 0; break-inside: avoid; }
nav.contents a { color: #f4e2ad; text-decoration: none; border-bottom: 1px dotted rgba(240, 200, 110, 0.6); }
nav.contents a:hover { color: #fff; }
section { margin: 30px 0; padding: 6px 36px 26px; border-radius: 16px;
  background: rgba(22, 62, 54, 0.72); border: 1px solid rgba(240, 200, 110, 0.28);
  box-shadow: 0 8px 24px rgba(0, 0, 0, 0.35); }
h2 { margin: 22px 0 12px; padding-bottom: 8px; font-size: 31px; color: #f0c86e;
  border-bottom: 1px solid rgba(240, 200, 110, 0.35); }
h2 .up { float: right; margin-top: 14px; font: 13px "DejaVu Sans", Verdana, sans-serif; color: #b9a777;
  text-decoration: none; }
h2 .up:hover { color: #f0c86e; }
h2 .num { display: inline-block; min-width: 1.4em; font-size: 22px; color: #b88a34; }
h3 { margin: 28px 0 6px; font-size: 21px; color: #f6e3b0; }
p, ul, ol, dl { max-width: 70ch; }
li { margin: 4px 0; }
a { color: #f0c86e; }
strong { color: #fff4d6; }
em { color: #f6ecd0; }
figure { margin: 24px 0; text-align: center; }
figure img { max-width: 100%; height: auto; border-radius: 8px; border: 2px solid #a9782a;
  box-shadow: 0 6px 18px rgba(0, 0, 0, 0.55); }
figcaption { max-width: 66ch; margin: 10px auto 0; font-size: 15px; line-height: 1.5;
  font-style: italic; color: #cfc7ad; }
.side { display: flex; gap: 28px; align-items: flex-start; margin: 22px 0; }
.side figure { flex: none; max-width: 45%; margin: 4px 0; }
.side div p:first-child { margin-top: 0; }
.ui { font-weight: bold; color: #fff; white-space: nowrap; background: rgba(0, 0, 0, 0.32);
  padding: 1px 6px; border-radius: 4px; }
.caption { font-weight: bold; color: #c0c0c0; background: #101000; padding: 1px 6px;
  font-size: 15px; letter-spacing: 0.5px; white-space: nowrap; }
kbd { font: bold 14px "DejaVu Sans Mono", Consolas, monospace; color: #2a1b05; white-space: nowrap;
  background: linear-gradient(#fff6dc, #e2cd96); border: 1px solid #8a6a2a; border-bottom-width: 3px;
  border-radius: 5px; padding: 0 7px; }
code { font: 15px "DejaVu Sans Mono", Consolas, monospace; color: #f7ecc8; background: rgba(0, 0, 0, 0.35);
  padding: 1px 6px; border-radius: 4px; }
.box { margin: 20px 0; padding: 10px 22px; border-left: 4px solid #f0c86e; border-radius: 0 12px 12px 0;
  background: rgba(0, 0, 0, 0.26); }
.box h3 { margin-top: 10px; }
table { width: 100%; margin: 16px 0; border-collapse: collapse; }
th, td { padding: 8px 12px; text-align: left; vertical-align: top;
  border-bottom: 1px solid rgba(240, 200, 110, 0.2); }
th { color: #f0c86e; }
td.key, td.item { white-space: nowrap; }
.zones { display: grid; grid-template-columns: 1fr 1fr; gap: 22px; margin: 22px 0 8px; }
.zone { display: flex; flex-direction: column; padding: 12px 14px 8px; border-radius: 12px;
  background: rgba(0, 0, 0, 0.25);
  border: 1px solid rgba(240, 200, 110, 0.22); }
.zone img.view { display: block; width: 100%; height: auto; border-radius: 6px;
  box-shadow: 0 4px 12px rgba(0, 0, 0, 0.5); }
.zone h3 { margin: 12px 0 0; }
.zone .sub { margin: 0; font-size: 13px; letter-spacing: 3px; text-transform: uppercase; color: #c9a55c; }
.zone p { margin: 6px 0; font-size: 15px; line-height: 1.5; }
.zone table { margin: auto 0 4px; font-size: 15px; }
.zone .teams { margin: 4px 0 10px; }
.zone th, .zone td { padding: 4px 8px; text-align: center; }
.zone th:first-child { text-align: left; }
.teams { display: flex; align-items: center; gap: 6px; font-size: 14px; color: #cfc7ad; }
.teams img { width: 26px; height: 26px; }
.legend { display: grid; grid-template-columns: auto 1fr; gap: 10px 18px; align-items: center; margin: 18px 0; }
.legend img { width: 40px; height: 40px; border-radius: 6px; }
.badges { display: flex; justify-content: center; gap: 26px; flex-wrap: wrap; margin: 22px 0; }
.badges figure { margin: 0; }
.badges img { border-radius: 10px; }
footer { margin-top: 34px; text-align: center; font-size: 14px; color: #a99f83; }
@media (max-width: 760px) {
  header.title, .side { flex-direction: column; }
  .zones { grid-template-columns: 1fr; }
  nav.contents ol { columns: 1; }
  section { padding: 4px 18px 18px; }
}
)";

// Every text of the page is written here in English and translated with the game's other texts
// (context "Manual"); %1, %2, ... stand for what the game's data fills in.
std::string S(const QString& text) { return text.toStdString(); }
// Turns the UTF-8 strings built here back into QString, so that pieces of markup made by Zone,
// Item, Count or ResultCaption can be handed to QString::arg as %n arguments inside translated
// text. S goes the other way through toStdString, which yields UTF-8.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A count in words, "no", "one" to "eight", then in figures; none, one and many are whole phrases in
// the manual's language, `many` with %1 for the count.
std::string Count(int n, const QString& none, const QString& one, const QString& many) {
  // None and one come back as whole phrases, so a translation can word them freely, for example
  // "no holes" and "one hole", instead of putting a figure into %1.
  if (n == 0) return S(none);
  if (n == 1) return S(one);
  // These are translated at each call in the "Manual" context, so the words follow whatever
  // translation main installed.
  const QString words[] = {Tr("Manual", "two"),  Tr("Manual", "three"), Tr("Manual", "four"),
                           Tr("Manual", "five"), Tr("Manual", "six"),   Tr("Manual", "seven"),
                           Tr("Manual", "eight")};
  // The words start at two, so the index is n - 2. For n = 5 that gives words[3], "five", and for
  // n = 8 it gives words[6], "eight". For n = 9 it gives 7, which is not below the seven words, so
  // the figure "9" goes into %1 instead.
  return S(many.arg(n - 2 < int(std::size(words)) ? words[n - 2] : QString::number(n)));
}

// The two pieces of wording a zone card takes from its surface; both are already translated when
// TextOf returns them.
struct SurfaceText {
  QString material;  // what the table is made of
  QString mood;      // a line of atmosphere; it says nothing about play, which is the same on all
};

// Each surface named in the switch gets its own material and mood. A value outside those cases
// falls through to the empty pair below, and the card then shows blank wording for it.
SurfaceText TextOf(gen::Surface s) {
  switch (s) {
    case gen::Surface::kFelt:
      return {Tr("Manual", "green baize"),
              Tr("Manual", "Where every player starts: the quiet table in the club room.")};
    case gen::Surface::kOak:
      return {Tr("Manual", "polished oak boards"),
              Tr("Manual", "Worn boards and brass fittings in the back room of the tavern.")};
    case gen::Surface::kMarble:
      return {Tr("Manual", "veined white marble"),
              Tr("Manual", "Cool stone and grey granite under a high roof.")};
    case gen::Surface::kIce:
      return {Tr("Manual", "clear blue ice"),
              Tr("Manual", "Out on the frozen lake, with snow heaped up where the wind left it.")};
    case gen::Surface::kSandstone:
      return {Tr("Manual", "sun-warmed sandstone tiles"),
              Tr("Manual", "A temple court in the noon sun, ringed by squat pillars.")};
    case gen::Surface::kBasalt:
      return {Tr("Manual", "cracked black basalt with embers in the seams"),
              Tr("Manual", "The last zone, and the hottest: black rock, glowing cracks, holes everywhere.")};
  }
  return {};
}

// The bumpers of a table in words: none, one, and %1 of them.
std::string Bumpers(gen::BumperStyle b, int n) {
  // Picks the noun that matches the bumper style and lets Count add the number, so three bumpers
  // of style kBrassStud read "three brass studs". Zero bumpers read "no bumpers at all", whatever
  // the style.
  switch (b) {
    case gen::BumperStyle::kBrassStud:
      return Count(n, Tr("Manual", "no bumpers at all"), Tr("Manual", "one brass stud"),
                   Tr("Manual", "%1 brass studs"));
    case gen::BumperStyle::kGranitePillar:
      return Count(n, Tr("Manual", "no bumpers at all"), Tr("Manual", "one granite pillar"),
                   Tr("Manual", "%1 granite pillars"));
    case gen::BumperStyle::kSnowBoulder:
      return Count(n, Tr("Manual", "no bumpers at all"), Tr("Manual", "one snow boulder"),
                   Tr("Manual", "%1 snow boulders"));
    case gen::BumperStyle::kSandstonePillar:
      return Count(n, Tr("Manual", "no bumpers at all"), Tr("Manual", "one sandstone pillar"),
                   Tr("Manual", "%1 sandstone pillars"));
    case gen::BumperStyle::kObsidianDome:
      return Count(n, Tr("Manual", "no bumpers at all"), Tr("Manual", "one obsidian dome"),
                   Tr("Manual", "%1 obsidian domes"));
  }
  // A style outside the listed cases still gets a count, with the plain word "bumper".
  return Count(n, Tr("Manual", "no bumpers at all"), Tr("Manual", "one bumper"), Tr("Manual", "%1 bumpers"));
}

// The caption is escaped here, so callers pass plain text. The span takes the ui class, which the
// stylesheet shows bold and white on a dark patch.
std::string Ui(const QString& caption) { return "<span class=\"ui\">" + Escape(S(caption)) + "</span>"; }
// The window's own texts, as its menus show them in the manual's language.
std::string Item(const char* text) { return Ui(QCoreApplication::translate("MainWindow", text)); }
// Captions of the result picture, translated in the "Result" context so they read as on the
// picture itself. The text is escaped here, so the finished span can go into translated markup as
// a %n argument; the caption class shows it as grey bold text on a near-black patch.
std::string ResultCaption(const char* text) {
  return "<span class=\"caption\">" + Escape(S(QCoreApplication::translate("Result", text))) + "</span>";
}
// The zone's name, escaped for markup. Wherever it is passed into QString::arg it goes through Q
// first.
std::string Zone(int z) { return Escape(S(gen::ZoneName(z))); }

// Builds a section's h2 from three parts: the number index + 1, the translated title and a link up
// to the nav element with the id "contents". The number matches the one the contents list gives
// the section, because both walk kSections in the same order.
std::string Heading(int index) {
  const Section& s = kSections[index];
  return "<h2><span class=\"num\">" + std::to_string(index + 1) + "</span>" +
         Escape(S(Tr("Manual", s.title))) + "<a class=\"up\" href=\"#contents\">" +
         S(Tr("Manual", "contents ↑")) + "</a></h2>\n";
}

// Opens the section element with the id that the contents links point at, then writes its heading.
// index must lie within kSections, and every caller writes the closing </section> itself.
std::string Open(int index) {
  return "<section id=\"" + std::string(kSections[index].id) + "\">\n" + Heading(index);
}

// Embeds the picture in the chosen encoding, and Img escapes its alt text. The caption, however,
// goes in exactly as given, so it may carry markup and must already be escaped wherever it holds
// plain text.
std::string Figure(const QImage& image, Encoding encoding, std::string_view alt, std::string_view caption) {
  return "<figure>" + Img(Embed(image, encoding), alt) + "\n<figcaption>" + std::string(caption) +
         "</figcaption></figure>\n";
}

// The title block: the title picture as JPEG, the kicker, the game's name, the lead paragraph and
// the version. The translated paragraphs carry their own p elements, so a translation may change
// the wording but must keep the tags, and the %1 that TARNWICK_VERSION fills.
std::string Header(const Pictures& p) {
  return "<header class=\"title\">" +
         Img(Embed(p.title, Encoding::kJpeg),
             S(Tr("Manual", "Blue and red balls on green baize beside a hole with a red ball sunk in it"))) +
         "\n<div>\n" + S(Tr("Manual", R"(<p class="kicker">The player’s manual</p>)")) +
         "\n<h1>Tarnwick</h1>\n" +
         S(Tr("Manual",
              R"(<p class="lead">Two teams of balls, a table of holes and bumpers, and a sling in your hand.
Sink every ball of the other side before it sinks yours.</p>)")) +
         "\n" + S(Tr("Manual", R"(<p class="version">Version %1</p>)").arg(TARNWICK_VERSION)) +
         "\n</div>\n</header>\n";
}

// Lists every section in kSections order inside an ol, so the browser's own numbering matches the
// numbers Heading writes. The nav's id "contents" is the target of each heading's up link, and
// each entry links to the id that Open gives its section.
std::string Contents() {
  std::string out =
      "<nav class=\"contents\" id=\"contents\">\n<h2>" + S(Tr("Manual", "Contents")) + "</h2>\n<ol>\n";
  for (const Section& s : kSections)
    out += "<li><a href=\"#" + std::string(s.id) + "\">" + Escape(S(Tr("Manual", s.title))) + "</a></li>\n";
  return out + "</ol>\n</nav>\n";
}

// Section 0. %1 is the first zone's name and %2 the last zone's, at index kZoneCount - 1. %1
// appears twice, in the range of tables and in the first-game steps, and one arg call fills both
// places.
std::string Game() {
  return Open(0) +
         S(Tr("Manual", R"(<p>Tarnwick is played on a table seen from above. Two teams of round balls lie on
it, one colour each: one team is yours, the other the computer’s. Around them wait the
<strong>holes</strong>, which swallow any ball that rolls into them, and on most tables the
<strong>bumpers</strong>, round posts that balls bounce off without losing any speed.</p>
<p>You and the computer take <strong>turns</strong>. Whoever has the turn takes one of their own balls,
pulls it back like a stone in a sling and lets it fly. Balls slide, slow down, knock each other
about, bounce off the cushions and the bumpers, and drop into holes. Every ball is the same size
and weight, so a ball that strikes another square on gives it all its speed.</p>
<p><strong>The goal:</strong> sink every ball of the other side. You win the level when the
computer’s last ball drops; you lose it when your own last ball does.</p>
<p>There are <strong>18 levels</strong> in <strong>six zones</strong> of three levels each. Each zone
has its own table, from %1 to %2, and each level of a zone puts more balls on it than the one before. Win a level and the
next one opens.</p>
<div class="box">
<h3>Your first game in four steps</h3>
<ol>
<li>On the level-select screen, click the first level button of %1, top left.</li>
<li>Watch the balls settle.</li>
<li>Press on any ball, pull the mouse back and let go. The colour you shot is yours now.</li>
<li>Keep going until every ball of the other colour has dropped.</li>
</ol>
</div>
<h3>How a level begins</h3>
<p>The balls are tossed onto the table and tumble about for a moment. While they settle the holes
catch nothing: they turn balls away like bumpers. As soon as everything is still, the holes come
alive and the first shot is yours.</p>
<p>The game runs in a window of its own. At its smallest the window shows the table at its own size,
790 × 520 pixels below the menu bar, so the game needs a screen at least 800 pixels wide; a larger
window shows the table larger.</p>)")
               .arg(Q(Zone(0)), Q(Zone(kZoneCount - 1)))) +
         "\n</section>\n";
}

// Section 1. Both of its figures are PNG because the aim line is made of single-pixel dots, which
// JPEG would smear.
std::string Aiming(const Pictures& p) {
  std::string out = Open(1);
  out += S(Tr("Manual",
              R"(<p>When it is your turn the pointer turns into a hand over every ball you may take. Then:</p>
<ol>
<li><strong>Press</strong> the left mouse button on one of your balls. A small mark appears on its
centre: that ball is chosen.</li>
<li><strong>Pull back.</strong> Keep the button down and move the mouse away from the ball, to the side
opposite where it should go. A dotted line appears: it starts at the pointer, runs through the
ball’s centre and on across the table.</li>
<li><strong>Let go.</strong> The ball flies from the pointer’s side through its own centre and on,
the way the dots point.</li>
</ol>)")) +
         "\n";
  // The alt text takes gen::ZoneName(0) as a plain QString, since Img escapes alt text. The
  // caption takes Q(Zone(0)), the name already escaped, because Figure writes captions unescaped.
  out += Figure(p.aiming, Encoding::kPng,
                S(Tr("Manual",
                     "The table of %1 with six blue and six red balls; a blue ball is marked and a dotted "
                     "line runs from the pointer through it to the top cushion and back down")
                      .arg(gen::ZoneName(0))),
                S(Tr("Manual",
                     "The opening shot on %1. The blue ball in the middle has been chosen and carries "
                     "the small white mark; the pointer has been pulled back to the lower right. The dots "
                     "run through the ball, up to the top cushion and back down across the mouth of the "
                     "upper hole. Let go now and the ball sets off the same way.")
                      .arg(Q(Zone(0)))));
  // Ends the strength text and opens the div of class side, which holds the close-up figure and
  // the aim-line text next to each other.
  out += S(Tr("Manual", R"(<h3>Strength</h3>
<p>The farther you pull, the harder the shot. Strength grows evenly with the length of the pull and
reaches <strong>full strength at 150 pixels</strong>; pulling farther adds nothing. A gentle tap
of a few dozen pixels nudges a ball into a hole close by. Cushions and bumpers take no speed from a
ball, so a full-strength shot that meets nothing else runs about three times the length of the
table before it stops.</p>)")) +
         "\n<div class=\"side\">\n";
  // The close-up is the left half of the side pair; the stylesheet caps a figure inside .side at
  // 45% of the width.
  out +=
      Figure(p.aiming_close, Encoding::kPng,
             S(Tr("Manual",
                  "Close-up of the chosen ball with its mark and the dots leading to it from the pointer")),
             S(Tr("Manual",
                  "Close up, three times the size: the mark on the ball and single dots, three pixels "
                  "apart.")));
  // The text half of the side pair; the first closing div ends this block and the second ends the
  // side div.
  out += "<div>\n" + S(Tr("Manual", R"(<h3>The aim line</h3>
<p>The line is made of single dots, <strong>three pixels apart</strong>, in the colour of the mark;
each table has its own. Beyond the ball the line bounces off the cushions just as the ball will,
so you can line up a shot off the cushion before you take it.</p>
<p>A longer pull draws a longer line, up to 310 dots. Pull back very far and the line begins
150 pixels short of the ball instead of at the pointer.</p>
<p>The line knows only the cushions: it runs straight through balls, bumpers and holes. Where it
passes closer than a ball’s width to another ball, your ball will strike that one, and from there
the table decides.</p>)")) +
         "\n</div>\n</div>\n";
  // The section's remaining text, followed by the closing tag of the section that Open(1) started.
  out += S(Tr("Manual", R"(<h3>Changing your mind</h3>
<p>Let go <strong>on the ball or close to it</strong>, within a ball’s radius of its centre, and
nothing happens: the shot is called off and you may choose again. Pressing the
<strong>right mouse button</strong> while you aim calls it off as well.</p>
<div class="box">
<h3>The opening shot</h3>
<p>At the start of every level the first shot is yours, and you may take a ball of
<strong>either colour</strong>. Whichever colour you shoot becomes your side for the rest of the
level; the other colour is the computer’s. Call the opening shot off and you are still free to
choose.</p>
</div>
<h3>The computer’s turn</h3>
<p>The computer plays with the same sling. When its turn comes it marks the ball it has chosen and
shows its aim line for a second and a half before it shoots, so you can see what it is up to.</p>)")) +
         "\n</section>\n";
  return out;
}

// Section 2, fixed text with no game data in it.
std::string Turns() {
  return Open(2) +
         S(Tr("Manual", R"(<p>You always shoot first. After that, one rule decides who shoots next:</p>
<div class="box">
<p><strong>A side keeps the turn only while it sinks balls of the other side and none of its
own.</strong></p>
</div>
<table>
<tr><th>Your shot sank…</th><th>Who shoots next</th></tr>
<tr><td>nothing at all</td><td>the computer</td></tr>
<tr><td>one or more of the computer’s balls, none of yours</td><td>you, again</td></tr>
<tr><td>one of your own balls, whatever else fell</td><td>the computer</td></tr>
</table>
<p>The same rule holds for the computer: as long as it sinks your balls and none of its own, it
keeps shooting.</p>
<h3>Winning, losing and the draw</h3>
<ul>
<li><strong>You win</strong> when the computer has no balls left and you still have at least one.</li>
<li><strong>You lose</strong> when your last ball has gone while the computer still has balls, whoever
sank it, even with your own shot.</li>
<li><strong>A draw</strong> comes when the last balls of both sides drop in the same shot.</li>
</ul>
<p>A drawn level is played again as a <strong>duel: two balls a side</strong> on the same table.
Click the result picture to start it. Choose the level on the level-select screen instead and it
starts with its usual number of balls.</p>
<p>Sinking one of your own balls costs twice: the turn passes, and your side is one ball shorter.
The result screen counts these <em>own goals</em>.</p>)")) +
         "\n</section>\n";
}

// Section 3: the result figure, then the table of footer captions, then the statistics lines.
std::string Results(const Pictures& p) {
  std::string out = Open(3);
  out += S(Tr("Manual",
              R"(<p>When a level ends, the result picture appears over the table. Its headline says how the
level went; the line at its foot says what a click on it will do. <strong>Click the picture</strong>
to go on.</p>)")) +
         "\n";
  // The alt text takes the ResultPicture translation of "Victory!" with every '!' removed and the
  // ends trimmed, so "Victory!" reads "Victory", along with the footer caption of a won level. In
  // the caption, each single-number arg call fills the lowest placeholder left. That puts the zone
  // name in %1 and the sample's strikes, misses and goals in %2, %3 and %4; the last call fills %5
  // and %6 with the own goals and doubles in words.
  out += Figure(
      p.result, Encoding::kJpeg,
      S(Tr("Manual", "The result picture %1 over the table, with both sides' statistics and the line %2")
            .arg(Tr("ResultPicture", "Victory!").remove(QLatin1Char('!')).trimmed(),
                 QCoreApplication::translate("Result", "START NEXT LEVEL"))),
      S(Tr("Manual",
           "A won first level of %1. You played blue: %2 strikes, %3 of them misses; all %4 red balls "
           "sunk, with %5 on the way, and %6. The last red ball still lies in the lower hole.")
            .arg(Q(Zone(0)))
            .arg(kSampleUser.strikes)
            .arg(kSampleUser.misses)
            .arg(kSampleUser.goals)
            .arg(Q(Count(kSampleUser.own_goals, Tr("Manual", "no own goals"), Tr("Manual", "one own goal"),
                         Tr("Manual", "%1 own goals"))),
                 Q(Count(kSampleUser.doubles, Tr("Manual", "no doubles"), Tr("Manual", "one double"),
                         Tr("Manual", "%1 doubles"))))));
  // The first arg call fills %1 to %9 and the second fills %10 and %11. %1 to %5 are caption spans
  // and %6 is a menu item, all markup already escaped by ResultCaption and Item. %7 to %11 are the
  // statistics lines, named as the result picture names them.
  out += S(Tr("Manual", R"(<table>
<tr><th>The line at the foot</th><th>What happened, and what a click does</th></tr>
<tr><td>%1</td><td>You won. The next level is open; a click starts it.</td></tr>
<tr><td>%2</td><td>You won the third level of a zone. A click takes you on to the first level of the next zone.</td></tr>
<tr><td>%3</td><td>You lost. A click plays the same level again.</td></tr>
<tr><td>%4</td><td>A draw. A click plays the level again as a duel, two balls a side.</td></tr>
<tr><td>%5</td><td>You have won the last level of the last zone: there is nothing left to open. The picture takes no click; choose %6 to return to the level-select screen.</td></tr>
</table>
<h3>The statistics</h3>
<p>Both sides’ figures stand in two columns: <strong>yours on the left</strong>, the computer’s on the
right, each written in its side’s colour.</p>
<table>
<tr><th>Line</th><th>What it counts</th></tr>
<tr><td><strong>%7</strong></td><td>Shots taken.</td></tr>
<tr><td><strong>%8</strong></td><td>Shots that sank none of the other side’s balls. A shot that sank only a ball of your own is a miss too.</td></tr>
<tr><td><strong>%9</strong></td><td>Two numbers. Before the colon, the other side’s balls you sank, written in <em>their</em> colour. After the colon, your own goals: balls of your own side that your shots sent into a hole.</td></tr>
<tr><td><strong>%10</strong></td><td>Shots that sank exactly two of the other side’s balls.</td></tr>
<tr><td><strong>%11</strong></td><td>Shots that sank three or more of them.</td></tr>
</table>
<p>A shot that sinks exactly one of the other side’s balls is neither a miss nor a double: it simply
adds one to your goals. A shot that sinks two of theirs and one of yours counts a double, two goals
and an own goal, and still hands over the turn.</p>)")
               .arg(Q(ResultCaption("START NEXT LEVEL")), Q(ResultCaption("START NEXT AREA")),
                    Q(ResultCaption("REPEAT LAST LEVEL")), Q(ResultCaption("START DUEL LEVEL")),
                    Q(ResultCaption("OOPS! GAME OVER!")), Q(Item("Menu")),
                    QCoreApplication::translate("Result", "Strikes"),
                    QCoreApplication::translate("Result", "Misses"),
                    QCoreApplication::translate("Result", "Goals"))
               .arg(QCoreApplication::translate("Result", "Double"),
                    QCoreApplication::translate("Result", "Triple"))) +
         "\n</section>\n";
  return out;
}

// One zone's card, built from that zone's layout. The hole and bumper counts are the sizes of the
// zone's lists, the material and mood come from its surface, and the bumper noun comes from the
// look of that surface. z must be a valid index into gen::Zones(); Zones calls this for 0 up to
// kZoneCount - 1.
std::string ZoneCard(int z, const Pictures& p) {
  const gen::Zone& zone = gen::Zones()[z];
  const gen::Look& look = gen::LookOf(zone.surface);
  const int holes = int(zone.holes.size()), bumpers = int(zone.bumpers.size());
  const std::string layout = S(
      Tr("Manual", "A table of %1 with %2 and %3.")
          .arg(TextOf(zone.surface).material,
               Q(Count(holes, Tr("Manual", "no holes"), Tr("Manual", "one hole"), Tr("Manual", "%1 holes"))),
               Q(Bumpers(look.bumper, bumpers))));
  // The zone's first level, numbered from one. With kLevelsPerZone at 3, zone index 2 gives 7, and
  // the card then covers levels 7 to 9.
  const int first = z * kLevelsPerZone + 1;
  // The id is numbered from one, so zone index 0 gets "zone-1".
  std::string out = "<div class=\"zone\" id=\"zone-" + std::to_string(z + 1) + "\">\n";
  // The zone's view is a painted table, so it goes in as JPEG; the class view makes it fill the
  // card's width.
  out += Img(Embed(p.zone_views[z], Encoding::kJpeg),
             S(Tr("Manual", "The table of %1").arg(gen::ZoneName(z))), "view") +
         "\n";
  out += "<h3>" + Zone(z) + "</h3>\n";
  // The subtitle shows the zone number from one and the level range. For example, zone index 1
  // reads "Zone 2 · levels 4 to 6" when kLevelsPerZone is 3.
  out += "<p class=\"sub\">" +
         S(Tr("Manual", "Zone %1 · levels %2 to %3").arg(z + 1).arg(first).arg(first + kLevelsPerZone - 1)) +
         "</p>\n";
  // Mood and layout are plain text, so both are escaped here, unlike the translated paragraphs
  // elsewhere, which carry their own markup.
  out += "<p>" + Escape(S(TextOf(zone.surface).mood)) + " " + Escape(layout) + "</p>\n";
  // One ball picture for each of the zone's two teams, index 0 and 1, in PNG to keep their edges
  // sharp.
  out += "<div class=\"teams\">" +
         Img(Embed(p.zone_balls[z][0], Encoding::kPng), S(Tr("Manual", "A ball of the first team"))) +
         Img(Embed(p.zone_balls[z][1], Encoding::kPng), S(Tr("Manual", "A ball of the second team"))) + " " +
         S(Tr("Manual", "the two teams’ colours")) + "</div>\n";
  out += "<table>\n<tr><th>" + S(Tr("Manual", "Level")) + "</th>";
  // A header row with each level number of the zone; the row below gives the balls a side for
  // each. balls_per_team must hold an entry for each of the kLevelsPerZone levels.
  for (int k = 0; k < kLevelsPerZone; ++k) out += "<th>" + std::to_string(first + k) + "</th>";
  out += "</tr>\n<tr class=\"balls\"><th>" + S(Tr("Manual", "Balls a side")) + "</th>";
  for (int k = 0; k < kLevelsPerZone; ++k) out += "<td>" + std::to_string(zone.balls_per_team[k]) + "</td>";
  out += "</tr>\n</table>\n</div>\n";
  return out;
}

// Section 4: a short lead, then every zone's card in index order inside the two-column grid of
// class zones.
std::string Zones(const Pictures& p) {
  std::string out = Open(4);
  out += S(Tr("Manual",
              R"(<p>Every zone is a table of its own, with its own surface, holes, bumpers and ball colours.
Its three levels share the table and put more balls on it each time. The balls are scattered
afresh whenever a level starts, so no two games are alike.</p>)")) +
         "\n<div class=\"zones\">\n";
  for (int z = 0; z < kZoneCount; ++z) out += ZoneCard(z, p);
  out += "</div>\n</section>\n";
  return out;
}

// Section 5. The legend shows buttons[0], [1] and [2] as the open, locked and current buttons, in
// that order.
std::string Levels(const Pictures& p) {
  std::string out = Open(5);
  out += S(Tr("Manual",
              R"(<p>The game opens on the level-select screen. The six zones sit on it as cards in two rows of
three. Each card shows its table, its name and the number of balls a side on its three levels,
and carries three level buttons along its top edge, the zone’s first level on the left.</p>)")) +
         "\n";
  // The level-select screen is a painted scene, so it goes in as JPEG. The difficulty named in
  // both the alt text and the caption is the Normal translation.
  out += Figure(p.level_select, Encoding::kJpeg,
                S(Tr("Manual",
                     "The level-select screen: six zone cards with level buttons, the title and the "
                     "difficulty badge showing %1")
                      .arg(Tr("Difficulty", "Normal"))),
                S(Tr("Manual",
                     "Five levels open on %1: the three of %2 and two of %3. The second button of %3 is "
                     "the current level, caught as it blinks; the rest are still locked.")
                      .arg(Tr("Difficulty", "Normal"), Q(Zone(0)), Q(Zone(1)))));
  // The legend is a two-column grid of picture and text, so each Img must be followed directly by
  // its div for the pairs to line up.
  out += "<div class=\"legend\">\n";
  out += Img(Embed(p.buttons[0], Encoding::kPng), S(Tr("Manual", "An unlocked level button"))) + "<div>" +
         S(Tr("Manual",
              "<strong>Open.</strong> The pointer becomes a hand over it; click to start the level.")) +
         "</div>\n";
  out += Img(Embed(p.buttons[1], Encoding::kPng), S(Tr("Manual", "A locked level button"))) + "<div>" +
         S(Tr("Manual",
              "<strong>Locked.</strong> Win the level before it to open it; rest the pointer on it and "
              "a tip says which level that is.")) +
         "</div>\n";
  out += Img(Embed(p.buttons[2], Encoding::kPng),
             S(Tr("Manual", "The highlighted button of the current level"))) +
         "<div>" +
         S(Tr("Manual",
              "<strong>Current.</strong> The button of the current level blinks, turning to this "
              "picture and back. When the game starts, and whenever you change the difficulty, it is "
              "the highest level you have opened; otherwise it is the level you are playing or, after a "
              "win, the next one.")) +
         "</div>\n";
  out += "</div>\n";
  // %1 appears twice so that the cycle of difficulties is shown wrapping back to Easy.
  out += S(Tr("Manual",
              R"(<p>A level chosen here always starts with its zone’s full number of balls, even just after a
draw.</p>
<h3>The difficulty badge</h3>
<p>The badge on the right shows the difficulty you are playing. <strong>Click it</strong> to change:
%1, %2, %3, and round to %1 again.</p>)")
               .arg(Tr("Difficulty", "Easy"), Tr("Difficulty", "Normal"), Tr("Difficulty", "Hard"))) +
         "\n<div class=\"badges\">\n";
  // The names run in the order of p.badges, so badges[d] is captioned with names[d]: 0 is Easy, 1
  // is Normal and 2 is Hard.
  const QString names[3] = {Tr("Difficulty", "Easy"), Tr("Difficulty", "Normal"), Tr("Difficulty", "Hard")};
  for (int d = 0; d < 3; ++d)
    out += "<figure>" +
           Img(Embed(p.badges[d], Encoding::kJpeg),
               S(Tr("Manual", "The difficulty badge showing %1").arg(names[d]))) +
           "<figcaption>" + S(names[d]) + "</figcaption></figure>\n";
  // Closes the badges row and ends the section. %2 is Menu, and %3 › %4 is Options › Sounds, as
  // the window's menus translate them.
  out +=
      "</div>\n" +
      S(Tr("Manual",
           R"(<p><strong>Each difficulty keeps its own levels.</strong> Winning on %1 opens levels on %1 only.
When you change the difficulty the buttons show how far you have come on the new one, and the
blinking button moves to its highest open level. A level you left with %2 is given up when you change the difficulty.</p>
<h3>Music</h3>
<p>While the level-select screen is up, a tune plays. It pauses while you play a level and carries on
from where it stopped when you come back. %3 › %4 switches it off along with every other sound.</p>)")
            .arg(Tr("Difficulty", "Hard"), Q(Item("Menu")), Q(Item("Options")), Q(Item("Sounds")))) +
      "\n</section>\n";
  return out;
}

// Section 6, fixed text with the three difficulty names filled into %1, %2 and %3.
std::string Difficulty() {
  return Open(6) +
         S(Tr("Manual",
              R"(<p>The computer thinks the same way on every difficulty. It looks for one of your balls that it
can sink, straight into a hole or off one cushion, and will drive it there with one of its own
balls, even through one or two more of yours standing in between. When it finds nothing to sink it
goes on the attack and knocks into one of your balls. What the difficulty changes is how
<strong>steady its hand</strong> is:</p>
<table>
<tr><th>Difficulty</th><th>How the computer aims</th></tr>
<tr><td><strong>%1</strong></td><td>Its pull wanders by up to about seven pixels each way. Enough to miss a fine cut, and it often does.</td></tr>
<tr><td><strong>%2</strong></td><td>Its pull wanders by up to about three pixels each way. Most of its shots go where it meant them.</td></tr>
<tr><td><strong>%3</strong></td><td>It aims exactly. Whatever it has planned, it plays.</td></tr>
</table>
<p>A new player starts on %2. The difficulty you choose is remembered for your next game.</p>)")
               .arg(Tr("Difficulty", "Easy"), Tr("Difficulty", "Normal"), Tr("Difficulty", "Hard"))) +
         "\n</section>\n";
}

// Section 7. The first arg call fills %1 to %8 with the window's own menu captions, and the second
// fills %9 and %10 with Two players and Hint. Placeholders are matched by number, not position, so
// %9 may stand in the table before %5.
std::string Menus() {
  return Open(7) +
         S(Tr("Manual",
              R"(<p>The menu bar above the table holds everything else. At its right end, during a level, it
says what the table does not: that the balls are settling, that the opening shot may take a ball of
either colour, or whose turn it is, with each side’s ball and how many of them are left.</p>
<table>
<tr><th>Menu item</th><th>Key</th><th>What it does</th></tr>
<tr><td class="item">%1</td><td class="key"><kbd>Esc</kbd></td><td>Back to the level you left with Menu, exactly where it stopped, even with balls still rolling. It can be chosen only while a level is waiting.</td></tr>
<tr><td class="item">%2</td><td class="key"><kbd>Esc</kbd></td><td>Leaves the level for the level-select screen. The level waits, frozen, until you choose Continue or start another level. While you are aiming, the first Esc only calls the shot off, as the right button does; the next Esc leaves the level.</td></tr>
<tr><td class="item">%3 › %4</td><td class="key"></td><td>Sounds and music on (ticked) or off. The game remembers your choice.</td></tr>
<tr><td class="item">%3 › %9</td><td class="key"></td><td>Two people play each other at this computer (ticked), or you play the computer. It can be changed on the level-select screen only. The game remembers your choice.</td></tr>
<tr><td class="item">%5 › %6</td><td class="key"><kbd>F1</kbd></td><td>Opens this manual in your web browser.</td></tr>
<tr><td class="item">%5 › %7</td><td class="key"></td><td>Opens the Tarnwick home page in your web browser.</td></tr>
<tr><td class="item">%5 › %8</td><td class="key"></td><td>Shows the game’s name and version. Close it with Ok.</td></tr>
<tr><td class="item">%10</td><td class="key"><kbd>H</kbd></td><td>Shows a shot you could play. Only on your turn before you take a ball, and only when you play the computer on Easy or Normal.</td></tr>
</table>
<p>The manual and the home page open beside the game; the game does not pause for them. After a
level has ended, %2 still takes you to the level-select screen, but %1 stays grey: a finished level cannot be resumed.</p>
<h3>The mouse</h3>
<table>
<tr><th>Where</th><th>What to do</th></tr>
<tr><td>On one of your balls</td><td>Press the left button, pull back, let go to shoot. Let go on the ball, or press the right button or Esc, to call the shot off.</td></tr>
<tr><td>On the result picture</td><td>Click to go on: next level, the same level again, or the duel.</td></tr>
<tr><td>On the level-select screen</td><td>Click an open level button to play it; click the difficulty badge to change the difficulty.</td></tr>
</table>
<h3>The window</h3>
<p>Drag the window’s edges or maximize it, and the table grows to the largest size that fits, with
its shape kept; <kbd>F11</kbd> switches full screen on and off. The window never gets smaller than the
table at its own size. The next game opens it at the size you left it, maximized or full screen if it
was so when you closed it.</p>
<p>If your computer cannot play the game’s sounds, the game switches them off without a fuss and the
Options menu says No sound device in place of the Sounds item until the next start.</p>)")
               .arg(Q(Item("Continue")), Q(Item("Menu")), Q(Item("Options")), Q(Item("Sounds")),
                    Q(Item("Help")), Q(Item("Manual")), Q(Item("WWW Home page")), Q(Item("About")))
               .arg(Q(Item("Two players")), Q(Item("Hint")))) +
         "\n</section>\n";
}

// Section 8: the keyboard tables, the level-focus figure and the controller table.
std::string Keys(const Pictures& p) {
  std::string out = Open(8);
  out +=
      S(Tr("Manual", R"(<p>Everything the mouse does, the keys do too, and so does a game controller. You can
change from one to the other at any moment: press on a ball with the mouse and the mouse takes over;
press a key and the keys do.</p>
<h3>Aiming with the keys</h3>
<p>On your turn press <kbd>Tab</kbd> to take one of your balls: it gets the selection mark and the
dotted aim line, just as if you had pressed on it with the mouse. The first ball you take in a turn
aims at the middle of the table, at a middle strength (2 of 3).</p>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td class="key"><kbd>Tab</kbd>, <kbd>Shift</kbd>+<kbd>Tab</kbd></td><td>The next or the previous of the balls you may take, round and round: from left to right across the table, and balls that stand one above the other from top to bottom. The aim keeps its direction and strength as you step.</td></tr>
<tr><td class="key"><kbd>←</kbd> <kbd>→</kbd></td><td>Turn the aim 5° at a time, anticlockwise or clockwise; 72 presses turn it right round.</td></tr>
<tr><td class="key"><kbd>Shift</kbd>+<kbd>←</kbd> <kbd>→</kbd></td><td>Turn it 0.5° at a time, for a fine cut.</td></tr>
<tr><td class="key"><kbd>↑</kbd> <kbd>↓</kbd></td><td>Pull back further or less, 5 pixels at a time (a tenth of the strength), from 25 pixels to 150 (full strength), the range of a pull with the mouse.</td></tr>
<tr><td class="key"><kbd>Shift</kbd>+<kbd>↑</kbd> <kbd>↓</kbd></td><td>The same, a pixel at a time.</td></tr>
<tr><td class="key"><kbd>Space</kbd> or <kbd>Enter</kbd></td><td>Shoot.</td></tr>
<tr><td class="key"><kbd>Esc</kbd></td><td>Call the shot off. The next <kbd>Esc</kbd> leaves the level for the level-select screen.</td></tr>
</table>
<p>While you aim, with the mouse or the keys, a small gauge at the right end of the menu bar shows the
pull as a share of the strongest shot: it fills from cream to amber as you pull back, is full from a
pull of 150 pixels on, and stands empty while letting go would call the shot off. Its two marks are a
third and two thirds of full strength.</p>
<p>Hold an arrow key and the aim keeps turning, or the pull keeps growing. A shot aimed with the keys
is exactly the shot you would get by pressing on the ball with the mouse, pulling back to the first
dot of the line and letting go there.</p>
<h3>Choosing a level with the keys</h3>
<p>On the level-select screen the arrow keys move a ring of aqua light over the open level buttons:
<kbd>←</kbd> and <kbd>→</kbd> go from level to level (and on to the next row at the end of one),
<kbd>↑</kbd> and <kbd>↓</kbd> between the top and the bottom row of zones. <kbd>Enter</kbd> plays the
level in the ring; before you have moved the ring, it plays the blinking current level.
<kbd>D</kbd> turns the difficulty dial, as a click on the badge does. On the result screen,
<kbd>Enter</kbd> goes on, as a click does.</p>)")) +
      "\n";
  // PNG keeps the thin ring of aqua light and the gold highlight sharp.
  out += Figure(
      p.level_focus, Encoding::kPng,
      S(Tr("Manual",
           "The level buttons of the first zone: the second ringed in aqua light, the third lit gold")),
      S(Tr("Manual", "The ring of the keys on level 2; level 3, the current level, blinks gold as always.")));
  // %1 is Menu and %2 is Continue, matching what Esc does in each place.
  out += S(Tr("Manual", R"(<h3>A game controller</h3>
<p>Plug in a game controller, before the game starts or while it runs, and play with it. Any
controller that the computer knows as a game controller will do; the buttons are named here as on
the common layout (A at the bottom of the four, B on the right, Y at the top).</p>
<table>
<tr><th>Control</th><th>On the table, on your turn</th></tr>
<tr><td class="key">Left stick</td><td>Points the aim the way the ball is to go; with no ball taken, it takes your first one.</td></tr>
<tr><td class="key">Right stick, triggers</td><td>Push the right stick up, or press the right trigger, to pull back further; down, or the left trigger, for less. Pressed all the way, the pull goes from the shortest to the longest in just over a second.</td></tr>
<tr><td class="key">Shoulder buttons</td><td>The previous (left) or the next (right) of your balls, as <kbd>Shift</kbd>+<kbd>Tab</kbd> and <kbd>Tab</kbd> do.</td></tr>
<tr><td class="key">D-pad</td><td>Left and right turn the aim 0.5° at a time; up and down change the pull 5 pixels at a time.</td></tr>
<tr><td class="key">A</td><td>Shoot.</td></tr>
<tr><td class="key">B</td><td>Call the shot off.</td></tr>
<tr><td class="key">Start</td><td>%1 during a level, %2 on the level-select screen, as <kbd>Esc</kbd> does.</td></tr>
</table>
<p>On the level-select screen the D-pad moves the ring, A plays its level and Y turns the difficulty
dial; on the result screen A goes on. A controller plays only your turns: while the computer aims,
it waits, as the mouse and the keys do.</p>)")
               .arg(Q(Item("Menu")), Q(Item("Continue")))) +
         "\n</section>\n";
  return out;
}

// Section 9. The phrase in the hint figure's caption follows the planned shot. A pass above 0
// means the shot goes through other balls. Otherwise straight decides between a pot with no
// cushion and one off a cushion. For example, pass 0 with straight false gives "off a cushion".
std::string MoreWays(const Pictures& p) {
  const HintScene& hint = p.hint;
  const QString how =
      hint.pass > 0 ? Tr("Manual", "drives a ball of the other colour into a hole through others in between")
      : hint.straight ? Tr("Manual", "strikes a ball of the other colour into a hole, no cushion on the way")
                      : Tr("Manual", "strikes a ball of the other colour into a hole, off a cushion");
  std::string out = Open(9);
  out += S(Tr("Manual", R"(<h3>Two players at one computer</h3>
<p>Tick %1 › %2 on the level-select screen and two people play each other with the same mouse: the
second player takes the side the computer plays otherwise, and the computer waits. The choice can be
changed on the level-select screen only; a level left with %3 is given up. The game remembers it.</p>
<ul>
<li><strong>Player 1</strong> takes the opening shot and, with it, a colour; the other colour is
Player 2’s. The rules of turns and scoring are the same for both.</li>
<li>The keys and a game controller serve two players as they serve one. With two controllers
plugged in, the first plays Player 1’s turns and the second Player 2’s; a single one plays for
whoever has the turn.</li>
<li>The menu bar says whose turn it is, <em>Player 1’s turn</em> or <em>Player 2’s turn</em>, with
each side’s balls, that side’s first, and the table’s frame takes that side’s colour. The
level-select screen says <em>Two players at one computer</em> while the choice is ticked.</li>
<li>The result picture names the winner with both sides’ statistics, Player 1’s on the left; either
winner gets the same rosette, with their number on it. A click plays the same level again; after a
draw, the duel.</li>
<li>Two players never change your progress: every level you have opened alone on the chosen
difficulty can be played, and a win opens nothing new.</li>
</ul>
<h3>The hint</h3>
<p>Playing alone on Easy or Normal, press <kbd>H</kbd> or choose %4 on your turn: the game shows the
shot its own search would choose in your place, aimed with a steady hand, in light lines with a dark
edge: a ring around the ball to strike, its way to the ball it meets and its outline where they meet,
the way of each ball it sends on, and a ring around the hole the last one drops into. Of the pots it
finds it prefers one that sends no ball over another hole. The hint stays while you aim with that
ball, under your own aim line, until you shoot or take another ball. Press <kbd>H</kbd> again to take
it: the ball is chosen and aimed as the keys aim it; <kbd>Space</kbd> shoots, or turn and pull with
the keys first. On the opening shot it looks at both colours and shows a straight pot first. When the
search finds nothing to sink, the menu bar says so. On Hard, and with two players, there is no hint.
Asking for one changes nothing of the game.</p>)")
               .arg(Q(Item("Options")), Q(Item("Two players")), Q(Item("Menu")), Q(Item("Hint"))));
  // Both hint pictures are PNG because the hint is drawn in thin lines. The alt text takes the raw
  // zone name, which Img escapes; the caption takes the escaped name together with the phrase
  // chosen above.
  out +=
      Figure(hint.table, Encoding::kPng,
             S(Tr("Manual",
                  "The table of %1 with twelve balls a side; light lines with a dark edge run from a ringed "
                  "ball to the ball it strikes and on into a ringed hole")
                   .arg(gen::ZoneName(0))),
             S(Tr("Manual",
                  "A hint on the opening shot of the second level of %1, planned by the game’s own search on "
                  "a table the game laid out itself: the ringed ball %2.")
                   .arg(Q(Zone(0)), how)));
  // The close-up made by MakeHintScene, enlarged twice, under its own alt text and caption.
  out += Figure(
      hint.close, Encoding::kPng,
      S(Tr("Manual", "Close-up of the hint: the ringed ball, the way of each ball and the ringed hole")),
      S(Tr("Manual",
           "The same hint close up, twice the size: each ball’s way, from the ringed ball to the "
           "ringed hole.")));
  return out + "</section>\n";
}

// Section 10, fixed text. %1 is the first zone's name, %2 is the manual's file name as translated,
// and %3 › %4 is the Options › Two players item.
std::string Progress() {
  return Open(10) +
         S(Tr("Manual", R"(<p>Tarnwick remembers these things from one game to the next:</p>
<ul>
<li>how far you have come on each difficulty: the highest open level of Easy, of Normal and of
Hard;</li>
<li>the difficulty you played last;</li>
<li>whether sounds are on;</li>
<li>whether %3 › %4 is ticked;</li>
<li>the window: the size you last gave it, and whether it was maximized or full screen. The next game
opens it the same way, never larger than the screen; when you restore a window that opened
maximized or full screen, it goes back to that size.</li>
</ul>
<p>All of it is written when you <strong>close the game’s window</strong>. If the game is ended any
other way, nothing of that run is kept: not the levels opened in it, nor a choice or a window size you
changed. If it cannot be written (a folder or key you may not write to), the game says so, and where,
before its window closes.</p>
<table>
<tr><th>On</th><th>Kept in</th></tr>
<tr><td>Windows</td><td>the registry key <code>HKEY_CURRENT_USER\Software\Quillfen\Tarnwick</code></td></tr>
<tr><td>Linux</td><td>the file <code>~/.config/Quillfen/Tarnwick.conf</code>, or <code>$XDG_CONFIG_HOME/Quillfen/Tarnwick.conf</code> when <code>XDG_CONFIG_HOME</code> is set</td></tr>
</table>
<p>The open levels are stored in a coded form, as pairs of numbers that must agree with each other.
Editing them by hand only sends that difficulty back to its first level.</p>
<div class="box">
<h3>Starting afresh</h3>
<p>Close the game and delete the registry key (on Windows) or the file (on Linux). The next game
starts on Normal, for one player, with sounds on, only the first level open on every difficulty, and
its window at the table’s own size.</p>
</div>
<h3>Files beside the game</h3>
<p>The game reads a few files from its data folder: the first of the folder it is started in, the
folder of the program itself, and the shared folder it was installed with (for example
<code>/usr/share/tarnwick</code>) that holds the zone file <code>sclzone1 code</code>. They are the zone files
<code>sclzone1 code</code> to <code>sclzone5 code</code>, which hold the tables of zones 2 to 6
(%1 is built into the game itself); the menu music <code>sndMenu.mid</code>; and this
manual, <code>%2</code>. Without the zone files the game cannot start; without the music
the level-select screen is quiet.</p>)")
               .arg(Q(Zone(0)), Tr("Manual", "manual.html"), Q(Item("Options")), Q(Item("Two players")))) +
         "\n</section>\n";
}

}  // namespace

// Writes the whole page in reading order: the head with the inline stylesheet, the header, the
// contents, eleven sections and the footer. The sections must follow kSections order, because
// Open(i) takes its id and number from entry i and Contents lists the entries in that order.
// Calling them in another order would number the page differently from its contents. language goes
// into the lang attribute exactly as given.
std::string Page(const Pictures& p, const std::string& language) {
  // The document begins with the HTML doctype and writes void elements such as meta self-closed.
  // The title is the only translated string in the head.
  std::string out = R"(<!DOCTYPE html>
<html lang=")" + language +
                    R"(">
<head>
<meta charset="utf-8" />
<meta name="viewport" content="width=device-width, initial-scale=1" />
<title>)" + S(Tr("Manual", "Tarnwick – the player’s manual")) +
                    R"(</title>
<style>)";
  // The stylesheet goes into the style element as it is, without escaping.
  out += kStyle;
  out += "</style>\n</head>\n<body>\n<div class=\"page\">\n";
  out += Header(p);
  out += Contents();
  // main wraps only the sections, so the header and the contents nav stay outside it.
  out += "<main>\n";
  out += Game();
  out += Aiming(p);
  out += Turns();
  out += Results(p);
  out += Zones(p);
  out += Levels(p);
  out += Difficulty();
  out += Menus();
  out += Keys(p);
  out += MoreWays(p);
  out += Progress();
  // The footer text is joined to TARNWICK_VERSION at compile time by literal concatenation, so
  // that macro must expand to a string literal. The footer is not translated.
  out += "</main>\n<footer>Tarnwick " TARNWICK_VERSION " · Quillfen</footer>\n</div>\n</body>\n</html>\n";
  return out;
}

}  // namespace manual
