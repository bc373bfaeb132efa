<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>Über Tarnwick</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AboutPicture</name>
    <message>
        <source>balls · holes · bumpers</source>
        <translation>Kugeln · Löcher · Bumper</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot open file %1.
Folders tried, in this order:</source>
        <translation>Die Datei %1 lässt sich nicht öffnen.
Durchsuchte Ordner, in dieser Reihenfolge:</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
</context>
<context>
    <name>LevelSelect</name>
    <message>
        <source>Win Zone %1, level %2 first</source>
        <translation>Gewinne zuerst Zone %1, Level %2</translation>
    </message>
    <message>
        <source>BALLS A SIDE</source>
        <translation>JE SEITE</translation>
    </message>
    <message>
        <source>no holes</source>
        <translation>keine Löcher</translation>
    </message>
    <message>
        <source>%1 hole</source>
        <translation>%1 Loch</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 Löcher</translation>
    </message>
    <message>
        <source>no bumpers</source>
        <translation>keine Bumper</translation>
    </message>
    <message>
        <source>%1 bumper</source>
        <translation>%1 Bumper</translation>
    </message>
    <message>
        <source>%1 bumpers</source>
        <translation>%1 Bumper</translation>
    </message>
    <message>
        <source>ZONE %1</source>
        <translation>ZONE %1</translation>
    </message>
    <message>
        <source>Sink every ball of the other side</source>
        <translation>Versenke alle Kugeln der Gegenseite</translation>
    </message>
    <message>
        <source>CHOOSE A LEVEL</source>
        <translation>WÄHLE EIN LEVEL</translation>
    </message>
    <message>
        <source>Click the dial to change</source>
        <translation>Klicke auf den Regler,</translation>
    </message>
    <message>
        <source>the difficulty</source>
        <translation>um die Schwierigkeit zu ändern</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>No sound device</source>
        <translation>Kein Audiogerät</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>WWW Home page</source>
        <translation>WWW-Homepage</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Your progress and settings could not be saved: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>Dein Fortschritt und deine Einstellungen konnten nicht gespeichert werden: Die Einstellungsdatei „%1“ lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>Das Handbuch</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Die Homepage</translation>
    </message>
    <message>
        <source>No program to open web pages was found. %1 is at:

%2

Open it in a web browser by hand.</source>
        <translation>Es wurde kein Programm zum Öffnen von Webseiten gefunden. %1 liegt hier:

%2

Öffne die Adresse von Hand in einem Webbrowser.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>green baize</source>
        <translation>grünem Filz</translation>
    </message>
    <message>
        <source>Where every player starts: the quiet table in the club room.</source>
        <translation>Hier fängt jeder an: der ruhige Tisch im Clubraum.</translation>
    </message>
    <message>
        <source>polished oak boards</source>
        <translation>polierten Eichendielen</translation>
    </message>
    <message>
        <source>Worn boards and brass fittings in the back room of the tavern.</source>
        <translation>Abgetretene Dielen und Messingbeschläge im Hinterzimmer der Schenke.</translation>
    </message>
    <message>
        <source>veined white marble</source>
        <translation>geädertem weißem Marmor</translation>
    </message>
    <message>
        <source>Cool stone and grey granite under a high roof.</source>
        <translation>Kühler Stein und grauer Granit unter einem hohen Dach.</translation>
    </message>
    <message>
        <source>clear blue ice</source>
        <translation>klarem blauem Eis</translation>
    </message>
    <message>
        <source>Out on the frozen lake, with snow heaped up where the wind left it.</source>
        <translation>Draußen auf dem zugefrorenen See, mit Schneewehen, wo der Wind sie liegen ließ.</translation>
    </message>
    <message>
        <source>sun-warmed sandstone tiles</source>
        <translation>sonnenwarmen Sandsteinfliesen</translation>
    </message>
    <message>
        <source>A temple court in the noon sun, ringed by squat pillars.</source>
        <translation>Ein Tempelhof in der Mittagssonne, umringt von gedrungenen Säulen.</translation>
    </message>
    <message>
        <source>cracked black basalt with embers in the seams</source>
        <translation>rissigem schwarzem Basalt mit Glut in den Fugen</translation>
    </message>
    <message>
        <source>The last zone, and the hottest: black rock, glowing cracks, holes everywhere.</source>
        <translation>Die letzte Zone und die heißeste: schwarzer Fels, glühende Risse, überall Löcher.</translation>
    </message>
    <message>
        <source>no bumpers at all</source>
        <translation>gar keine Bumper</translation>
    </message>
    <message>
        <source>one brass stud</source>
        <translation>eine Messingnoppe</translation>
    </message>
    <message>
        <source>%1 brass studs</source>
        <translation>%1 Messingnoppen</translation>
    </message>
    <message>
        <source>one granite pillar</source>
        <translation>eine Granitsäule</translation>
    </message>
    <message>
        <source>%1 granite pillars</source>
        <translation>%1 Granitsäulen</translation>
    </message>
    <message>
        <source>one snow boulder</source>
        <translation>ein Schneebrocken</translation>
    </message>
    <message>
        <source>%1 snow boulders</source>
        <translation>%1 Schneebrocken</translation>
    </message>
    <message>
        <source>one sandstone pillar</source>
        <translation>eine Sandsteinsäule</translation>
    </message>
    <message>
        <source>%1 sandstone pillars</source>
        <translation>%1 Sandsteinsäulen</translation>
    </message>
    <message>
        <source>one obsidian dome</source>
        <translation>eine Obsidiankuppel</translation>
    </message>
    <message>
        <source>%1 obsidian domes</source>
        <translation>%1 Obsidiankuppeln</translation>
    </message>
    <message>
        <source>one bumper</source>
        <translation>ein Bumper</translation>
    </message>
    <message>
        <source>%1 bumpers</source>
        <translation>%1 Bumper</translation>
    </message>
    <message>
        <source>contents ↑</source>
        <translation>Inhalt ↑</translation>
    </message>
    <message>
        <source>Blue and red balls on green baize beside a hole with a red ball sunk in it</source>
        <translation>Blaue und rote Kugeln auf grünem Filz neben einem Loch, in dem eine rote Kugel liegt</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;kicker&quot;&gt;The player’s manual&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;kicker&quot;&gt;Das Spielhandbuch&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;lead&quot;&gt;Two teams of balls, a table of holes and bumpers, and a sling in your hand.
Sink every ball of the other side before it sinks yours.&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;lead&quot;&gt;Zwei Seiten Kugeln, ein Tisch mit Löchern und Bumpern und eine Schleuder in deiner Hand.
Versenke alle Kugeln der Gegenseite, bevor sie deine versenkt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;version&quot;&gt;Version %1&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;version&quot;&gt;Version %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tarnwick is played on a table seen from above. Two teams of round balls lie on
it, one colour each: one team is yours, the other the computer’s. Around them wait the
&lt;strong&gt;holes&lt;/strong&gt;, which swallow any ball that rolls into them, and on most tables the
&lt;strong&gt;bumpers&lt;/strong&gt;, round posts that balls bounce off without losing any speed.&lt;/p&gt;
&lt;p&gt;You and the computer take &lt;strong&gt;turns&lt;/strong&gt;. Whoever has the turn takes one of their own balls,
pulls it back like a stone in a sling and lets it fly. Balls slide, slow down, knock each other
about, bounce off the cushions and the bumpers, and drop into holes. Every ball is the same size
and weight, so a ball that strikes another square on gives it all its speed.&lt;/p&gt;
&lt;p&gt;&lt;strong&gt;The goal:&lt;/strong&gt; sink every ball of the other side. You win the level when the
computer’s last ball drops; you lose it when your own last ball does.&lt;/p&gt;
&lt;p&gt;There are &lt;strong&gt;18 levels&lt;/strong&gt; in &lt;strong&gt;six zones&lt;/strong&gt; of three levels each. Each zone
has its own table, from %1 to %2, and each level of a zone puts more balls on it than the one before. Win a level and the
next one opens.&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;h3&gt;Your first game in four steps&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;On the level-select screen, click the first level button of %1, top left.&lt;/li&gt;
&lt;li&gt;Watch the balls settle.&lt;/li&gt;
&lt;li&gt;Press on any ball, pull the mouse back and let go. The colour you shot is yours now.&lt;/li&gt;
&lt;li&gt;Keep going until every ball of the other colour has dropped.&lt;/li&gt;
&lt;/ol&gt;
&lt;/div&gt;
&lt;h3&gt;How a level begins&lt;/h3&gt;
&lt;p&gt;The balls are tossed onto the table and tumble about for a moment. While they settle the holes
catch nothing: they turn balls away like bumpers. As soon as everything is still, the holes come
alive and the first shot is yours.&lt;/p&gt;
&lt;p&gt;The game runs in a window of its own. At its smallest the window shows the table at its own size,
790 × 520 pixels below the menu bar, so the game needs a screen at least 800 pixels wide; a larger
window shows the table larger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tarnwick wird auf einem Tisch gespielt, den du von oben siehst. Darauf liegen zwei Seiten runder
Kugeln, jede in ihrer Farbe: eine Seite gehört dir, die andere dem Computer. Um sie herum warten die
&lt;strong&gt;Löcher&lt;/strong&gt;, die jede Kugel schlucken, die hineinrollt, und auf den meisten Tischen die
&lt;strong&gt;Bumper&lt;/strong&gt;, runde Pfosten, von denen die Kugeln abprallen, ohne an Tempo zu verlieren.&lt;/p&gt;
&lt;p&gt;Du und der Computer seid &lt;strong&gt;abwechselnd&lt;/strong&gt; am Zug. Wer am Zug ist, nimmt eine der eigenen Kugeln,
zieht sie zurück wie einen Stein in einer Schleuder und lässt sie fliegen. Die Kugeln gleiten, werden langsamer, stoßen
einander an, prallen von den Banden und den Bumpern ab und fallen in Löcher. Alle Kugeln sind gleich groß
und gleich schwer: Trifft eine Kugel eine andere voll, gibt sie ihr ihr ganzes Tempo.&lt;/p&gt;
&lt;p&gt;&lt;strong&gt;Das Ziel:&lt;/strong&gt; Versenke alle Kugeln der Gegenseite. Du gewinnst das Level, wenn die
letzte Kugel des Computers fällt; du verlierst es, wenn deine eigene letzte Kugel fällt.&lt;/p&gt;
&lt;p&gt;Es gibt &lt;strong&gt;18 Level&lt;/strong&gt; in &lt;strong&gt;sechs Zonen&lt;/strong&gt; zu je drei Leveln. Jede Zone
hat ihren eigenen Tisch, von „%1“ bis „%2“, und jedes Level einer Zone legt mehr Kugeln darauf als das vorige. Gewinne ein Level, und das
nächste öffnet sich.&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;h3&gt;Dein erstes Spiel in vier Schritten&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Klicke in der Levelauswahl auf den ersten Level-Knopf von „%1“, oben links.&lt;/li&gt;
&lt;li&gt;Sieh zu, wie die Kugeln zur Ruhe kommen.&lt;/li&gt;
&lt;li&gt;Drücke auf eine beliebige Kugel, zieh die Maus zurück und lass los. Die Farbe, die du gestoßen hast, ist jetzt deine.&lt;/li&gt;
&lt;li&gt;Mach weiter, bis jede Kugel der anderen Farbe gefallen ist.&lt;/li&gt;
&lt;/ol&gt;
&lt;/div&gt;
&lt;h3&gt;Wie ein Level beginnt&lt;/h3&gt;
&lt;p&gt;Die Kugeln werden auf den Tisch geworfen und purzeln einen Moment lang durcheinander. Solange sie zur Ruhe kommen, fangen die Löcher
nichts: Sie weisen die Kugeln ab wie Bumper. Sobald alles stillsteht, werden die Löcher
scharf, und der erste Stoß gehört dir.&lt;/p&gt;
&lt;p&gt;Das Spiel läuft in einem eigenen Fenster. Am kleinsten zeigt das Fenster den Tisch in seiner eigenen Größe,
790 × 520 Pixel unter der Menüleiste; deshalb braucht das Spiel einen Bildschirm, der mindestens 800 Pixel breit ist.
In einem größeren Fenster erscheint der Tisch größer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When it is your turn the pointer turns into a hand over every ball you may take. Then:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;strong&gt;Press&lt;/strong&gt; the left mouse button on one of your balls. A small mark appears on its
centre: that ball is chosen.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Pull back.&lt;/strong&gt; Keep the button down and move the mouse away from the ball, to the side
opposite where it should go. A dotted line appears: it starts at the pointer, runs through the
ball’s centre and on across the table.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Let go.&lt;/strong&gt; The ball flies from the pointer’s side through its own centre and on,
the way the dots point.&lt;/li&gt;
&lt;/ol&gt;</source>
        <translation>&lt;p&gt;Wenn du am Zug bist, wird der Zeiger über jeder Kugel, die du nehmen darfst, zur Hand. Dann:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;strong&gt;Drücke&lt;/strong&gt; die linke Maustaste auf einer deiner Kugeln. Eine kleine Markierung erscheint in ihrer
Mitte: Diese Kugel ist gewählt.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Zieh zurück.&lt;/strong&gt; Halte die Taste gedrückt und bewege die Maus von der Kugel weg, zu der Seite,
die der gewünschten Richtung gegenüberliegt. Eine gepunktete Linie erscheint: Sie beginnt am Zeiger, läuft durch die
Mitte der Kugel und weiter über den Tisch.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Lass los.&lt;/strong&gt; Die Kugel fliegt von der Seite des Zeigers durch ihre eigene Mitte und weiter,
dorthin, wohin die Punkte zeigen.&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>The table of %1 with six blue and six red balls; a blue ball is marked and a dotted line runs from the pointer through it to the top cushion and back down</source>
        <translation>Der Tisch „%1“ mit sechs blauen und sechs roten Kugeln; eine blaue Kugel ist markiert, und eine gepunktete Linie läuft vom Zeiger durch sie zur oberen Bande und wieder hinunter</translation>
    </message>
    <message>
        <source>The opening shot on %1. The blue ball in the middle has been chosen and carries the small white mark; the pointer has been pulled back to the lower right. The dots run through the ball, up to the top cushion and back down across the mouth of the upper hole. Let go now and the ball sets off the same way.</source>
        <translation>Der Eröffnungsstoß auf „%1“. Die blaue Kugel in der Mitte ist gewählt und trägt die kleine weiße Markierung; der Zeiger ist nach rechts unten zurückgezogen. Die Punkte laufen durch die Kugel hinauf zur oberen Bande und quer über die Öffnung des oberen Lochs wieder hinunter. Lässt du jetzt los, rollt die Kugel genau so los.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Strength&lt;/h3&gt;
&lt;p&gt;The farther you pull, the harder the shot. Strength grows evenly with the length of the pull and
reaches &lt;strong&gt;full strength at 150 pixels&lt;/strong&gt;; pulling farther adds nothing. A gentle tap
of a few dozen pixels nudges a ball into a hole close by. Cushions and bumpers take no speed from a
ball, so a full-strength shot that meets nothing else runs about three times the length of the
table before it stops.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Stärke&lt;/h3&gt;
&lt;p&gt;Je weiter du ziehst, desto kräftiger der Stoß. Die Stärke wächst gleichmäßig mit der Länge des Auszugs und
erreicht bei &lt;strong&gt;150 Pixeln die volle Stärke&lt;/strong&gt;; weiter zu ziehen bringt nichts mehr. Ein sanftes Antippen
von ein paar Dutzend Pixeln schubst eine Kugel in ein nahes Loch. Banden und Bumper nehmen einer Kugel kein Tempo,
deshalb läuft ein Stoß mit voller Stärke, der sonst nichts trifft, etwa dreimal die Länge des
Tisches, bevor er stehen bleibt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Close-up of the chosen ball with its mark and the dots leading to it from the pointer</source>
        <translation>Nahaufnahme der gewählten Kugel mit ihrer Markierung und den Punkten, die vom Zeiger zu ihr führen</translation>
    </message>
    <message>
        <source>Close up, three times the size: the mark on the ball and single dots, three pixels apart.</source>
        <translation>Aus der Nähe, dreifach vergrößert: die Markierung auf der Kugel und einzelne Punkte, drei Pixel voneinander entfernt.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The aim line&lt;/h3&gt;
&lt;p&gt;The line is made of single dots, &lt;strong&gt;three pixels apart&lt;/strong&gt;, in the colour of the mark;
each table has its own. Beyond the ball the line bounces off the cushions just as the ball will,
so you can line up a shot off the cushion before you take it.&lt;/p&gt;
&lt;p&gt;A longer pull draws a longer line, up to 310 dots. Pull back very far and the line begins
150 pixels short of the ball instead of at the pointer.&lt;/p&gt;
&lt;p&gt;The line knows only the cushions: it runs straight through balls, bumpers and holes. Where it
passes closer than a ball’s width to another ball, your ball will strike that one, and from there
the table decides.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Die Ziellinie&lt;/h3&gt;
&lt;p&gt;Die Linie besteht aus einzelnen Punkten, &lt;strong&gt;drei Pixel voneinander entfernt&lt;/strong&gt;, in der Farbe der Markierung;
jeder Tisch hat seine eigene. Hinter der Kugel prallt die Linie genau so von den Banden ab, wie es die Kugel tun wird,
so kannst du einen Bandenstoß anlegen, bevor du ihn spielst.&lt;/p&gt;
&lt;p&gt;Ein längerer Auszug zeichnet eine längere Linie, bis zu 310 Punkte. Ziehst du sehr weit zurück, beginnt die Linie
150 Pixel vor der Kugel statt am Zeiger.&lt;/p&gt;
&lt;p&gt;Die Linie kennt nur die Banden: Sie läuft geradewegs durch Kugeln, Bumper und Löcher. Wo sie
näher als eine Kugelbreite an einer anderen Kugel vorbeiführt, trifft deine Kugel diese, und von da an
entscheidet der Tisch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Changing your mind&lt;/h3&gt;
&lt;p&gt;Let go &lt;strong&gt;on the ball or close to it&lt;/strong&gt;, within a ball’s radius of its centre, and
nothing happens: the shot is called off and you may choose again. Pressing the
&lt;strong&gt;right mouse button&lt;/strong&gt; while you aim calls it off as well.&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;h3&gt;The opening shot&lt;/h3&gt;
&lt;p&gt;At the start of every level the first shot is yours, and you may take a ball of
&lt;strong&gt;either colour&lt;/strong&gt;. Whichever colour you shoot becomes your side for the rest of the
level; the other colour is the computer’s. Call the opening shot off and you are still free to
choose.&lt;/p&gt;
&lt;/div&gt;
&lt;h3&gt;The computer’s turn&lt;/h3&gt;
&lt;p&gt;The computer plays with the same sling. When its turn comes it marks the ball it has chosen and
shows its aim line for a second and a half before it shoots, so you can see what it is up to.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Es sich anders überlegen&lt;/h3&gt;
&lt;p&gt;Lass &lt;strong&gt;auf der Kugel oder dicht daneben&lt;/strong&gt; los, innerhalb eines Kugelradius um ihre Mitte, und
nichts geschieht: Der Stoß ist abgebrochen, und du darfst neu wählen. Auch ein Druck auf die
&lt;strong&gt;rechte Maustaste&lt;/strong&gt; während des Zielens bricht ihn ab.&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;h3&gt;Der Eröffnungsstoß&lt;/h3&gt;
&lt;p&gt;Zu Beginn jedes Levels gehört der erste Stoß dir, und du darfst eine Kugel
&lt;strong&gt;beliebiger Farbe&lt;/strong&gt; nehmen. Die Farbe, die du stößt, wird für den Rest des Levels deine
Seite; die andere Farbe gehört dem Computer. Brichst du den Eröffnungsstoß ab, hast du weiterhin
die freie Wahl.&lt;/p&gt;
&lt;/div&gt;
&lt;h3&gt;Der Zug des Computers&lt;/h3&gt;
&lt;p&gt;Der Computer spielt mit derselben Schleuder. Ist er am Zug, markiert er die gewählte Kugel und
zeigt eineinhalb Sekunden lang seine Ziellinie, bevor er stößt, damit du siehst, was er vorhat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You always shoot first. After that, one rule decides who shoots next:&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;p&gt;&lt;strong&gt;A side keeps the turn only while it sinks balls of the other side and none of its
own.&lt;/strong&gt;&lt;/p&gt;
&lt;/div&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Your shot sank…&lt;/th&gt;&lt;th&gt;Who shoots next&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;nothing at all&lt;/td&gt;&lt;td&gt;the computer&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;one or more of the computer’s balls, none of yours&lt;/td&gt;&lt;td&gt;you, again&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;one of your own balls, whatever else fell&lt;/td&gt;&lt;td&gt;the computer&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The same rule holds for the computer: as long as it sinks your balls and none of its own, it
keeps shooting.&lt;/p&gt;
&lt;h3&gt;Winning, losing and the draw&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;strong&gt;You win&lt;/strong&gt; when the computer has no balls left and you still have at least one.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;You lose&lt;/strong&gt; when your last ball has gone while the computer still has balls, whoever
sank it, even with your own shot.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;A draw&lt;/strong&gt; comes when the last balls of both sides drop in the same shot.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;A drawn level is played again as a &lt;strong&gt;duel: two balls a side&lt;/strong&gt; on the same table.
Click the result picture to start it. Choose the level on the level-select screen instead and it
starts with its usual number of balls.&lt;/p&gt;
&lt;p&gt;Sinking one of your own balls costs twice: the turn passes, and your side is one ball shorter.
The result screen counts these &lt;em&gt;own goals&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Du stößt immer als Erster. Danach entscheidet eine einzige Regel, wer als Nächstes stößt:&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;p&gt;&lt;strong&gt;Eine Seite bleibt nur so lange am Zug, wie sie Kugeln der Gegenseite versenkt und keine
eigene.&lt;/strong&gt;&lt;/p&gt;
&lt;/div&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Dein Stoß hat versenkt…&lt;/th&gt;&lt;th&gt;Wer stößt als Nächstes&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;gar nichts&lt;/td&gt;&lt;td&gt;der Computer&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;eine oder mehrere Kugeln des Computers, keine von deinen&lt;/td&gt;&lt;td&gt;du, noch einmal&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;eine deiner eigenen Kugeln, egal was sonst fiel&lt;/td&gt;&lt;td&gt;der Computer&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Für den Computer gilt dieselbe Regel: Solange er deine Kugeln versenkt und keine eigene, bleibt
er am Zug.&lt;/p&gt;
&lt;h3&gt;Sieg, Niederlage und Remis&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;strong&gt;Du gewinnst&lt;/strong&gt;, wenn der Computer keine Kugel mehr hat und du noch mindestens eine.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Du verlierst&lt;/strong&gt;, wenn deine letzte Kugel gefallen ist, während der Computer noch Kugeln hat, egal wer
sie versenkt hat, selbst mit deinem eigenen Stoß.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Remis&lt;/strong&gt; steht es, wenn die letzten Kugeln beider Seiten mit demselben Stoß fallen.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Ein Level, das remis endet, wird als &lt;strong&gt;Duell mit zwei Kugeln je Seite&lt;/strong&gt; auf demselben Tisch neu gespielt.
Klicke auf das Ergebnisbild, um es zu starten. Wählst du das Level stattdessen in der Levelauswahl, beginnt
es mit seiner üblichen Zahl von Kugeln.&lt;/p&gt;
&lt;p&gt;Eine eigene Kugel zu versenken kostet doppelt: Der Zug geht an die Gegenseite, und deine Seite hat eine Kugel weniger.
Das Ergebnisbild zählt diese &lt;em&gt;Eigentore&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When a level ends, the result picture appears over the table. Its headline says how the
level went; the line at its foot says what a click on it will do. &lt;strong&gt;Click the picture&lt;/strong&gt;
to go on.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wenn ein Level endet, erscheint das Ergebnisbild über dem Tisch. Seine Überschrift sagt, wie das
Level ausging; die Zeile an seinem Fuß sagt, was ein Klick darauf bewirkt. &lt;strong&gt;Klicke auf das Bild&lt;/strong&gt;,
um weiterzumachen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The result picture %1 over the table, with both sides&apos; statistics and the line %2</source>
        <translation>Das Ergebnisbild „%1“ über dem Tisch, mit der Statistik beider Seiten und der Zeile %2</translation>
    </message>
    <message>
        <source>A won first level of %1. You played blue: %2 strikes, %3 of them misses; all %4 red balls sunk, with %5 on the way, and %6. The last red ball still lies in the lower hole.</source>
        <translation>Das erste Level von „%1“, gewonnen. Du hast Blau gespielt: %2 Stöße, davon %3 Fehlstöße; alle %4 roten Kugeln versenkt, unterwegs %5 und %6. Die letzte rote Kugel liegt noch im unteren Loch.</translation>
    </message>
    <message>
        <source>no own goals</source>
        <translation>kein Eigentor</translation>
    </message>
    <message>
        <source>one own goal</source>
        <translation>ein Eigentor</translation>
    </message>
    <message>
        <source>%1 own goals</source>
        <translation>%1 Eigentore</translation>
    </message>
    <message>
        <source>no doubles</source>
        <translation>kein Doppeltreffer</translation>
    </message>
    <message>
        <source>one double</source>
        <translation>ein Doppeltreffer</translation>
    </message>
    <message>
        <source>%1 doubles</source>
        <translation>%1 Doppeltreffer</translation>
    </message>
    <message>
        <source>&lt;table&gt;
&lt;tr&gt;&lt;th&gt;The line at the foot&lt;/th&gt;&lt;th&gt;What happened, and what a click does&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;You won. The next level is open; a click starts it.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;You won the third level of a zone. A click takes you on to the first level of the next zone.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;You lost. A click plays the same level again.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;A draw. A click plays the level again as a duel, two balls a side.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;You have won the last level of the last zone: there is nothing left to open. The picture takes no click; choose %6 to return to the level-select screen.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;The statistics&lt;/h3&gt;
&lt;p&gt;Both sides’ figures stand in two columns: &lt;strong&gt;yours on the left&lt;/strong&gt;, the computer’s on the
right, each written in its side’s colour.&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Line&lt;/th&gt;&lt;th&gt;What it counts&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%7&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Shots taken.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%8&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Shots that sank none of the other side’s balls. A shot that sank only a ball of your own is a miss too.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%9&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Two numbers. Before the colon, the other side’s balls you sank, written in &lt;em&gt;their&lt;/em&gt; colour. After the colon, your own goals: balls of your own side that your shots sent into a hole.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%10&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Shots that sank exactly two of the other side’s balls.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%11&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Shots that sank three or more of them.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;A shot that sinks exactly one of the other side’s balls is neither a miss nor a double: it simply
adds one to your goals. A shot that sinks two of theirs and one of yours counts a double, two goals
and an own goal, and still hands over the turn.&lt;/p&gt;</source>
        <translation>&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Die Zeile am Fuß&lt;/th&gt;&lt;th&gt;Was geschehen ist und was ein Klick bewirkt&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;Du hast gewonnen. Das nächste Level ist offen; ein Klick startet es.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;Du hast das dritte Level einer Zone gewonnen. Ein Klick bringt dich zum ersten Level der nächsten Zone.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;Du hast verloren. Ein Klick spielt dasselbe Level noch einmal.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;Remis. Ein Klick spielt das Level noch einmal als Duell, zwei Kugeln je Seite.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;Du hast das letzte Level der letzten Zone gewonnen: Es gibt nichts mehr zu öffnen. Das Bild nimmt keinen Klick an; wähle %6, um zur Levelauswahl zurückzukehren.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;Die Statistik&lt;/h3&gt;
&lt;p&gt;Die Zahlen beider Seiten stehen in zwei Spalten: &lt;strong&gt;deine links&lt;/strong&gt;, die des Computers
rechts, jede in der Farbe ihrer Seite.&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Zeile&lt;/th&gt;&lt;th&gt;Was sie zählt&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%7&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Gespielte Stöße.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%8&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Stöße, die keine Kugel der Gegenseite versenkt haben. Ein Stoß, der nur eine eigene Kugel versenkt hat, ist ebenfalls ein Fehlstoß.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%9&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Zwei Zahlen. Vor dem Doppelpunkt die Kugeln der Gegenseite, die du versenkt hast, in &lt;em&gt;ihrer&lt;/em&gt; Farbe geschrieben. Nach dem Doppelpunkt deine Eigentore: Kugeln deiner eigenen Seite, die deine Stöße in ein Loch geschickt haben.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%10&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Stöße, die genau zwei Kugeln der Gegenseite versenkt haben.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%11&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Stöße, die drei oder mehr davon versenkt haben.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Ein Stoß, der genau eine Kugel der Gegenseite versenkt, ist weder ein Fehlstoß noch ein Doppeltreffer: Er zählt
einfach ein Tor mehr. Ein Stoß, der zwei Kugeln der Gegenseite und eine eigene versenkt, zählt einen Doppeltreffer, zwei Tore
und ein Eigentor und gibt trotzdem den Zug ab.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A table of %1 with %2 and %3.</source>
        <translation>Ein Tisch aus %1 – %2 und %3.</translation>
    </message>
    <message>
        <source>no holes</source>
        <translation>keine Löcher</translation>
    </message>
    <message>
        <source>one hole</source>
        <translation>ein Loch</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 Löcher</translation>
    </message>
    <message>
        <source>The table of %1</source>
        <translation>Der Tisch „%1“</translation>
    </message>
    <message>
        <source>Zone %1 · levels %2 to %3</source>
        <translation>Zone %1 · Level %2 bis %3</translation>
    </message>
    <message>
        <source>A ball of the first team</source>
        <translation>Eine Kugel der ersten Seite</translation>
    </message>
    <message>
        <source>A ball of the second team</source>
        <translation>Eine Kugel der zweiten Seite</translation>
    </message>
    <message>
        <source>the two teams’ colours</source>
        <translation>die Farben der beiden Seiten</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Balls a side</source>
        <translation>Kugeln je Seite</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every zone is a table of its own, with its own surface, holes, bumpers and ball colours.
Its three levels share the table and put more balls on it each time. The balls are scattered
afresh whenever a level starts, so no two games are alike.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Jede Zone ist ein eigener Tisch, mit eigener Oberfläche, eigenen Löchern, Bumpern und Kugelfarben.
Ihre drei Level teilen sich den Tisch und legen jedes Mal mehr Kugeln darauf. Die Kugeln werden
bei jedem Levelstart neu verteilt, deshalb gleicht kein Spiel dem anderen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The game opens on the level-select screen. The six zones sit on it as cards in two rows of
three. Each card shows its table, its name and the number of balls a side on its three levels,
and carries three level buttons along its top edge, the zone’s first level on the left.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Spiel beginnt mit der Levelauswahl. Darauf liegen die sechs Zonen als Karten in zwei Reihen zu je
drei. Jede Karte zeigt ihren Tisch, ihren Namen und die Zahl der Kugeln je Seite in ihren drei Leveln
und trägt drei Level-Knöpfe an ihrer Oberkante, das erste Level der Zone links.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The level-select screen: six zone cards with level buttons, the title and the difficulty badge showing %1</source>
        <translation>Die Levelauswahl: sechs Zonenkarten mit Level-Knöpfen, der Titel und das Schild der Schwierigkeit, das „%1“ zeigt</translation>
    </message>
    <message>
        <source>Five levels open on %1: the three of %2 and two of %3. The second button of %3 is the current level, caught as it blinks; the rest are still locked.</source>
        <translation>Fünf Level offen auf „%1“: die drei von „%2“ und zwei von „%3“. Der zweite Knopf von „%3“ ist das aktuelle Level, beim Blinken erwischt; die übrigen sind noch gesperrt.</translation>
    </message>
    <message>
        <source>An unlocked level button</source>
        <translation>Ein freigeschalteter Level-Knopf</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Open.&lt;/strong&gt; The pointer becomes a hand over it; click to start the level.</source>
        <translation>&lt;strong&gt;Offen.&lt;/strong&gt; Über ihm wird der Zeiger zur Hand; ein Klick startet das Level.</translation>
    </message>
    <message>
        <source>A locked level button</source>
        <translation>Ein gesperrter Level-Knopf</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Locked.&lt;/strong&gt; Win the level before it to open it; rest the pointer on it and a tip says which level that is.</source>
        <translation>&lt;strong&gt;Gesperrt.&lt;/strong&gt; Gewinne das Level davor, um es zu öffnen; lass den Zeiger darauf ruhen, und ein Hinweis nennt dir dieses Level.</translation>
    </message>
    <message>
        <source>The highlighted button of the current level</source>
        <translation>Der hervorgehobene Knopf des aktuellen Levels</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Current.&lt;/strong&gt; The button of the current level blinks, turning to this picture and back. When the game starts, and whenever you change the difficulty, it is the highest level you have opened; otherwise it is the level you are playing or, after a win, the next one.</source>
        <translation>&lt;strong&gt;Aktuell.&lt;/strong&gt; Der Knopf des aktuellen Levels blinkt und wechselt zu diesem Bild und zurück. Beim Spielstart und immer wenn du die Schwierigkeit änderst, ist es das höchste Level, das du geöffnet hast; sonst ist es das Level, das du gerade spielst, oder nach einem Sieg das nächste.</translation>
    </message>
    <message>
        <source>&lt;p&gt;A level chosen here always starts with its zone’s full number of balls, even just after a
draw.&lt;/p&gt;
&lt;h3&gt;The difficulty badge&lt;/h3&gt;
&lt;p&gt;The badge on the right shows the difficulty you are playing. &lt;strong&gt;Click it&lt;/strong&gt; to change:
%1, %2, %3, and round to %1 again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein hier gewähltes Level beginnt immer mit der vollen Kugelzahl seiner Zone, auch direkt nach einem
Remis.&lt;/p&gt;
&lt;h3&gt;Das Schild der Schwierigkeit&lt;/h3&gt;
&lt;p&gt;Das Schild rechts zeigt die Schwierigkeit, auf der du spielst. &lt;strong&gt;Klicke darauf&lt;/strong&gt;, um sie zu wechseln:
%1, %2, %3 und wieder von vorn mit %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The difficulty badge showing %1</source>
        <translation>Das Schild der Schwierigkeit mit „%1“</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;strong&gt;Each difficulty keeps its own levels.&lt;/strong&gt; Winning on %1 opens levels on %1 only.
When you change the difficulty the buttons show how far you have come on the new one, and the
blinking button moves to its highest open level. A level you left with %2 is given up when you change the difficulty.&lt;/p&gt;
&lt;h3&gt;Music&lt;/h3&gt;
&lt;p&gt;While the level-select screen is up, a tune plays. It pauses while you play a level and carries on
from where it stopped when you come back. %3 › %4 switches it off along with every other sound.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;strong&gt;Jede Schwierigkeit hat ihre eigenen Level.&lt;/strong&gt; Ein Sieg auf „%1“ öffnet nur Level auf „%1“.
Wechselst du die Schwierigkeit, zeigen die Knöpfe, wie weit du auf der neuen gekommen bist, und der
blinkende Knopf springt zu ihrem höchsten offenen Level. Ein Level, das du mit %2 verlassen hast, ist verloren, wenn du die Schwierigkeit wechselst.&lt;/p&gt;
&lt;h3&gt;Musik&lt;/h3&gt;
&lt;p&gt;Solange die Levelauswahl zu sehen ist, spielt eine Melodie. Sie pausiert, während du ein Level spielst, und läuft
dort weiter, wo sie stehen blieb, wenn du zurückkommst. %3 › %4 schaltet sie zusammen mit allen anderen Klängen ab.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The computer thinks the same way on every difficulty. It looks for one of your balls that it
can sink, straight into a hole or off one cushion, and will drive it there with one of its own
balls, even through one or two more of yours standing in between. When it finds nothing to sink it
goes on the attack and knocks into one of your balls. What the difficulty changes is how
&lt;strong&gt;steady its hand&lt;/strong&gt; is:&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Difficulty&lt;/th&gt;&lt;th&gt;How the computer aims&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%1&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Its pull wanders by up to about seven pixels each way. Enough to miss a fine cut, and it often does.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%2&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Its pull wanders by up to about three pixels each way. Most of its shots go where it meant them.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%3&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;It aims exactly. Whatever it has planned, it plays.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;A new player starts on %2. The difficulty you choose is remembered for your next game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Computer denkt auf jeder Schwierigkeit gleich. Er sucht eine deiner Kugeln, die er
versenken kann, direkt in ein Loch oder über eine Bande, und treibt sie mit einer seiner eigenen
Kugeln dorthin, sogar über ein oder zwei weitere deiner Kugeln, die dazwischen stehen. Findet er nichts zu versenken,
greift er an und stößt eine deiner Kugeln an. Was die Schwierigkeit ändert, ist, wie
&lt;strong&gt;ruhig seine Hand&lt;/strong&gt; ist:&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Schwierigkeit&lt;/th&gt;&lt;th&gt;Wie der Computer zielt&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%1&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Sein Auszug weicht um bis zu etwa sieben Pixel in jede Richtung ab. Genug, um einen feinen Schnitt zu verfehlen, und das tut er oft.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%2&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Sein Auszug weicht um bis zu etwa drei Pixel in jede Richtung ab. Die meisten seiner Stöße gehen dorthin, wohin er wollte.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%3&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Er zielt genau. Was er geplant hat, das spielt er.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Neue Spieler beginnen auf „%2“. Die gewählte Schwierigkeit wird fürs nächste Spiel gemerkt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The menu bar above the table holds everything else. At its right end, during a level, it
says what the table does not: that the balls are settling, that the opening shot may take a ball of
either colour, or whose turn it is, with each side’s ball and how many of them are left.&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Menu item&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%1&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Esc&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Back to the level you left with Menu, exactly where it stopped, even with balls still rolling. It can be chosen only while a level is waiting.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%2&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Esc&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Leaves the level for the level-select screen. The level waits, frozen, until you choose Continue or start another level. While you are aiming, the first Esc only calls the shot off, as the right button does; the next Esc leaves the level.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%3 › %4&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Sounds and music on (ticked) or off. The game remembers your choice.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%3 › %9&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Two people play each other at this computer (ticked), or you play the computer. It can be changed on the level-select screen only. The game remembers your choice.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%5 › %6&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;F1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Opens this manual in your web browser.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%5 › %7&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Opens the Tarnwick home page in your web browser.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%5 › %8&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Shows the game’s name and version. Close it with Ok.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%10&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;H&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Shows a shot you could play. Only on your turn before you take a ball, and only when you play the computer on Easy or Normal.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The manual and the home page open beside the game; the game does not pause for them. After a
level has ended, %2 still takes you to the level-select screen, but %1 stays grey: a finished level cannot be resumed.&lt;/p&gt;
&lt;h3&gt;The mouse&lt;/h3&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Where&lt;/th&gt;&lt;th&gt;What to do&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;On one of your balls&lt;/td&gt;&lt;td&gt;Press the left button, pull back, let go to shoot. Let go on the ball, or press the right button or Esc, to call the shot off.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;On the result picture&lt;/td&gt;&lt;td&gt;Click to go on: next level, the same level again, or the duel.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;On the level-select screen&lt;/td&gt;&lt;td&gt;Click an open level button to play it; click the difficulty badge to change the difficulty.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;The window&lt;/h3&gt;
&lt;p&gt;Drag the window’s edges or maximize it, and the table grows to the largest size that fits, with
its shape kept; &lt;kbd&gt;F11&lt;/kbd&gt; switches full screen on and off. The window never gets smaller than the
table at its own size. The next game opens it at the size you left it, maximized or full screen if it
was so when you closed it.&lt;/p&gt;
&lt;p&gt;If your computer cannot play the game’s sounds, the game switches them off without a fuss and the
Options menu says No sound device in place of the Sounds item until the next start.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Menüleiste über dem Tisch enthält alles Übrige. An ihrem rechten Ende sagt sie während eines Levels,
was der Tisch nicht zeigt: dass die Kugeln zur Ruhe kommen, dass der Eröffnungsstoß eine Kugel beliebiger
Farbe nehmen darf, oder wer am Zug ist, mit der Kugel jeder Seite und wie viele davon noch übrig sind.&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Menüpunkt&lt;/th&gt;&lt;th&gt;Taste&lt;/th&gt;&lt;th&gt;Was er bewirkt&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%1&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Esc&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Zurück zu dem Level, das du mit %2 verlassen hast, genau dort, wo es stand, auch mit noch rollenden Kugeln. Nur wählbar, solange ein Level wartet.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%2&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Esc&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Verlässt das Level zur Levelauswahl. Das Level wartet eingefroren, bis du %1 wählst oder ein anderes Level startest. Während du zielst, bricht das erste Esc nur den Stoß ab, wie die rechte Taste; das nächste Esc verlässt das Level.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%3 › %4&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Klänge und Musik an (abgehakt) oder aus. Das Spiel merkt sich deine Wahl.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%3 › %9&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Zwei Personen spielen an diesem Computer gegeneinander (abgehakt), oder du spielst gegen den Computer. Nur in der Levelauswahl änderbar. Das Spiel merkt sich deine Wahl.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%5 › %6&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;F1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Öffnet dieses Handbuch in deinem Webbrowser.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%5 › %7&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Öffnet die Homepage von Tarnwick in deinem Webbrowser.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%5 › %8&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Zeigt den Namen und die Version des Spiels. Schließe es mit OK.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%10&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;H&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Zeigt einen Stoß, den du spielen könntest. Nur in deinem Zug, bevor du eine Kugel nimmst, und nur, wenn du auf Leicht oder Normal gegen den Computer spielst.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Das Handbuch und die Homepage öffnen sich neben dem Spiel; das Spiel hält dafür nicht an. Nachdem ein
Level zu Ende ist, bringt dich %2 weiterhin zur Levelauswahl, aber %1 bleibt grau: Ein beendetes Level lässt sich nicht fortsetzen.&lt;/p&gt;
&lt;h3&gt;Die Maus&lt;/h3&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Wo&lt;/th&gt;&lt;th&gt;Was zu tun ist&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Auf einer deiner Kugeln&lt;/td&gt;&lt;td&gt;Linke Taste drücken, zurückziehen, loslassen zum Stoßen. Lass auf der Kugel los oder drücke die rechte Taste oder Esc, um den Stoß abzubrechen.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Auf dem Ergebnisbild&lt;/td&gt;&lt;td&gt;Klicken, um weiterzumachen: nächstes Level, dasselbe Level noch einmal oder das Duell.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;In der Levelauswahl&lt;/td&gt;&lt;td&gt;Einen offenen Level-Knopf anklicken, um ihn zu spielen; das Schild der Schwierigkeit anklicken, um die Schwierigkeit zu wechseln.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;Das Fenster&lt;/h3&gt;
&lt;p&gt;Zieh an den Rändern des Fensters oder maximiere es, und der Tisch wächst auf die größte Größe, die hineinpasst,
in seinen Proportionen; &lt;kbd&gt;F11&lt;/kbd&gt; schaltet den Vollbildmodus ein und aus. Das Fenster wird nie kleiner als der
Tisch in seiner eigenen Größe. Beim nächsten Spiel öffnet es sich in der Größe, in der du es verlassen hast,
maximiert oder im Vollbild, wenn es das beim Schließen war.&lt;/p&gt;
&lt;p&gt;Kann dein Computer die Klänge des Spiels nicht abspielen, schaltet das Spiel sie ohne Aufhebens ab, und das
Menü „Optionen“ zeigt bis zum nächsten Start „Kein Audiogerät“ anstelle des Punktes „Ton“.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tarnwick remembers these things from one game to the next:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;how far you have come on each difficulty: the highest open level of Easy, of Normal and of
Hard;&lt;/li&gt;
&lt;li&gt;the difficulty you played last;&lt;/li&gt;
&lt;li&gt;whether sounds are on;&lt;/li&gt;
&lt;li&gt;whether %3 › %4 is ticked;&lt;/li&gt;
&lt;li&gt;the window: the size you last gave it, and whether it was maximized or full screen. The next game
opens it the same way, never larger than the screen; when you restore a window that opened
maximized or full screen, it goes back to that size.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;All of it is written when you &lt;strong&gt;close the game’s window&lt;/strong&gt;. If the game is ended any
other way, nothing of that run is kept: not the levels opened in it, nor a choice or a window size you
changed. If it cannot be written (a folder or key you may not write to), the game says so, and where,
before its window closes.&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;On&lt;/th&gt;&lt;th&gt;Kept in&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Windows&lt;/td&gt;&lt;td&gt;the registry key &lt;code&gt;HKEY_CURRENT_USER\Software\Quillfen\Tarnwick&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Linux&lt;/td&gt;&lt;td&gt;the file &lt;code&gt;~/.config/Quillfen/Tarnwick.conf&lt;/code&gt;, or &lt;code&gt;$XDG_CONFIG_HOME/Quillfen/Tarnwick.conf&lt;/code&gt; when &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt; is set&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The open levels are stored in a coded form, as pairs of numbers that must agree with each other.
Editing them by hand only sends that difficulty back to its first level.&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;h3&gt;Starting afresh&lt;/h3&gt;
&lt;p&gt;Close the game and delete the registry key (on Windows) or the file (on Linux). The next game
starts on Normal, for one player, with sounds on, only the first level open on every difficulty, and
its window at the table’s own size.&lt;/p&gt;
&lt;/div&gt;
&lt;h3&gt;Files beside the game&lt;/h3&gt;
&lt;p&gt;The game reads a few files from its data folder: the first of the folder it is started in, the
folder of the program itself, and the shared folder it was installed with (for example
&lt;code&gt;/usr/share/tarnwick&lt;/code&gt;) that holds the zone file &lt;code&gt;sclzone1 code&lt;/code&gt;. They are the zone files
&lt;code&gt;sclzone1 code&lt;/code&gt; to &lt;code&gt;sclzone5 code&lt;/code&gt;, which hold the tables of zones 2 to 6
(%1 is built into the game itself); the menu music &lt;code&gt;sndMenu.mid&lt;/code&gt;; and this
manual, &lt;code&gt;%2&lt;/code&gt;. Without the zone files the game cannot start; without the music
the level-select screen is quiet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tarnwick merkt sich von einem Spiel zum nächsten:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;wie weit du auf jeder Schwierigkeit gekommen bist: das höchste offene Level auf „Leicht“, auf „Normal“ und auf
„Schwer“;&lt;/li&gt;
&lt;li&gt;die Schwierigkeit, auf der du zuletzt gespielt hast;&lt;/li&gt;
&lt;li&gt;ob die Klänge an sind;&lt;/li&gt;
&lt;li&gt;ob %3 › %4 abgehakt ist;&lt;/li&gt;
&lt;li&gt;das Fenster: die Größe, die du ihm zuletzt gegeben hast, und ob es maximiert oder im Vollbild war. Das nächste
Spiel öffnet es wieder so, nie größer als der Bildschirm; stellst du ein Fenster wieder her, das sich maximiert oder
im Vollbild geöffnet hat, bekommt es wieder diese Größe.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;All das wird gespeichert, wenn du &lt;strong&gt;das Fenster des Spiels schließt&lt;/strong&gt;. Wird das Spiel auf andere
Weise beendet, bleibt nichts aus dieser Runde erhalten: weder die darin geöffneten Level noch eine geänderte Wahl
oder Fenstergröße. Lässt sich nicht speichern (ein Ordner oder Schlüssel,
in den du nicht schreiben darfst), sagt das Spiel das und wo, bevor sich sein Fenster schließt.&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Unter&lt;/th&gt;&lt;th&gt;Gespeichert in&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Windows&lt;/td&gt;&lt;td&gt;dem Registrierungsschlüssel &lt;code&gt;HKEY_CURRENT_USER\Software\Quillfen\Tarnwick&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Linux&lt;/td&gt;&lt;td&gt;der Datei &lt;code&gt;~/.config/Quillfen/Tarnwick.conf&lt;/code&gt; oder &lt;code&gt;$XDG_CONFIG_HOME/Quillfen/Tarnwick.conf&lt;/code&gt;, wenn &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt; gesetzt ist&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Die offenen Level werden verschlüsselt gespeichert, als Zahlenpaare, die zueinander passen müssen.
Sie von Hand zu ändern, schickt diese Schwierigkeit nur zurück an ihr erstes Level.&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;h3&gt;Von vorn beginnen&lt;/h3&gt;
&lt;p&gt;Schließe das Spiel und lösche den Registrierungsschlüssel (unter Windows) oder die Datei (unter Linux). Das nächste Spiel
beginnt auf „Normal“, für einen Spieler, mit Klängen an, nur dem ersten Level offen auf jeder Schwierigkeit
und mit seinem Fenster in der eigenen Größe des Tisches.&lt;/p&gt;
&lt;/div&gt;
&lt;h3&gt;Dateien neben dem Spiel&lt;/h3&gt;
&lt;p&gt;Das Spiel liest ein paar Dateien aus seinem Datenordner: dem ersten von dem Ordner, in dem es gestartet wird, dem
Ordner des Programms selbst und dem gemeinsamen Ordner, mit dem es installiert wurde (zum Beispiel
&lt;code&gt;/usr/share/tarnwick&lt;/code&gt;), der die Zonendatei &lt;code&gt;sclzone1 code&lt;/code&gt; enthält. Es sind die Zonendateien
&lt;code&gt;sclzone1 code&lt;/code&gt; bis &lt;code&gt;sclzone5 code&lt;/code&gt;, die die Tische der Zonen 2 bis 6 enthalten
(„%1“ ist ins Spiel selbst eingebaut); die Menümusik &lt;code&gt;sndMenu.mid&lt;/code&gt;; und dieses
Handbuch, &lt;code&gt;%2&lt;/code&gt;. Ohne die Zonendateien kann das Spiel nicht starten; ohne die Musik
bleibt die Levelauswahl still.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>manual.html</source>
        <translation>manual.de.html</translation>
    </message>
    <message>
        <source>Tarnwick – the player’s manual</source>
        <translation>Tarnwick – das Spielhandbuch</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>Aiming and shooting</source>
        <translation>Zielen und stoßen</translation>
    </message>
    <message>
        <source>Turns and scoring</source>
        <translation>Züge und Wertung</translation>
    </message>
    <message>
        <source>The result screen</source>
        <translation>Das Ergebnisbild</translation>
    </message>
    <message>
        <source>The six zones</source>
        <translation>Die sechs Zonen</translation>
    </message>
    <message>
        <source>Choosing a level</source>
        <translation>Ein Level wählen</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Menus and keys</source>
        <translation>Menüs und Tasten</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Dein Fortschritt</translation>
    </message>
    <message>
        <source>drives a ball of the other colour into a hole through others in between</source>
        <translation>treibt über andere Kugeln dazwischen eine Kugel der anderen Farbe ins Loch</translation>
    </message>
    <message>
        <source>strikes a ball of the other colour into a hole, no cushion on the way</source>
        <translation>stößt eine Kugel der anderen Farbe ins Loch, ohne Bande</translation>
    </message>
    <message>
        <source>strikes a ball of the other colour into a hole, off a cushion</source>
        <translation>stößt eine Kugel der anderen Farbe über die Bande ins Loch</translation>
    </message>
    <message>
        <source>More ways to play</source>
        <translation>Weitere Arten zu spielen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Everything the mouse does, the keys do too, and so does a game controller. You can
change from one to the other at any moment: press on a ball with the mouse and the mouse takes over;
press a key and the keys do.&lt;/p&gt;
&lt;h3&gt;Aiming with the keys&lt;/h3&gt;
&lt;p&gt;On your turn press &lt;kbd&gt;Tab&lt;/kbd&gt; to take one of your balls: it gets the selection mark and the
dotted aim line, just as if you had pressed on it with the mouse. The first ball you take in a turn
aims at the middle of the table, at a middle strength (2 of 3).&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;What it does&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Tab&lt;/kbd&gt;, &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;Tab&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;The next or the previous of the balls you may take, round and round: from left to right across the table, and balls that stand one above the other from top to bottom. The aim keeps its direction and strength as you step.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;←&lt;/kbd&gt; &lt;kbd&gt;→&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Turn the aim 5° at a time, anticlockwise or clockwise; 72 presses turn it right round.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;←&lt;/kbd&gt; &lt;kbd&gt;→&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Turn it 0.5° at a time, for a fine cut.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;↑&lt;/kbd&gt; &lt;kbd&gt;↓&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Pull back further or less, 5 pixels at a time (a tenth of the strength), from 25 pixels to 150 (full strength), the range of a pull with the mouse.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;↑&lt;/kbd&gt; &lt;kbd&gt;↓&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;The same, a pixel at a time.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Space&lt;/kbd&gt; or &lt;kbd&gt;Enter&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Shoot.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Esc&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Call the shot off. The next &lt;kbd&gt;Esc&lt;/kbd&gt; leaves the level for the level-select screen.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;While you aim, with the mouse or the keys, a small gauge at the right end of the menu bar shows the
pull as a share of the strongest shot: it fills from cream to amber as you pull back, is full from a
pull of 150 pixels on, and stands empty while letting go would call the shot off. Its two marks are a
third and two thirds of full strength.&lt;/p&gt;
&lt;p&gt;Hold an arrow key and the aim keeps turning, or the pull keeps growing. A shot aimed with the keys
is exactly the shot you would get by pressing on the ball with the mouse, pulling back to the first
dot of the line and letting go there.&lt;/p&gt;
&lt;h3&gt;Choosing a level with the keys&lt;/h3&gt;
&lt;p&gt;On the level-select screen the arrow keys move a ring of aqua light over the open level buttons:
&lt;kbd&gt;←&lt;/kbd&gt; and &lt;kbd&gt;→&lt;/kbd&gt; go from level to level (and on to the next row at the end of one),
&lt;kbd&gt;↑&lt;/kbd&gt; and &lt;kbd&gt;↓&lt;/kbd&gt; between the top and the bottom row of zones. &lt;kbd&gt;Enter&lt;/kbd&gt; plays the
level in the ring; before you have moved the ring, it plays the blinking current level.
&lt;kbd&gt;D&lt;/kbd&gt; turns the difficulty dial, as a click on the badge does. On the result screen,
&lt;kbd&gt;Enter&lt;/kbd&gt; goes on, as a click does.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alles, was die Maus kann, können auch die Tasten, und ebenso ein Controller. Du kannst jederzeit
wechseln: Drückst du mit der Maus auf eine Kugel, übernimmt die Maus; drückst du eine Taste, übernehmen
die Tasten.&lt;/p&gt;
&lt;h3&gt;Zielen mit den Tasten&lt;/h3&gt;
&lt;p&gt;Drücke in deinem Zug &lt;kbd&gt;Tab&lt;/kbd&gt;, um eine deiner Kugeln zu nehmen: Sie bekommt die Markierung und
die gepunktete Ziellinie, genau als hättest du mit der Maus auf sie gedrückt. Die erste Kugel, die du in
einem Zug nimmst, zielt auf die Tischmitte, mit mittlerer Stärke (2 von 3).&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Taste&lt;/th&gt;&lt;th&gt;Was sie tut&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Tab&lt;/kbd&gt;, &lt;kbd&gt;Umschalt&lt;/kbd&gt;+&lt;kbd&gt;Tab&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Die nächste oder die vorige der Kugeln, die du nehmen darfst, immer im Kreis: von links nach rechts über den Tisch, und Kugeln, die übereinander liegen, von oben nach unten. Das Ziel behält dabei Richtung und Stärke.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;←&lt;/kbd&gt; &lt;kbd&gt;→&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Dreht das Ziel um je 5°, gegen oder mit dem Uhrzeigersinn; 72 Drücke drehen es einmal ganz herum.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Umschalt&lt;/kbd&gt;+&lt;kbd&gt;←&lt;/kbd&gt; &lt;kbd&gt;→&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Dreht es um je 0,5°, für einen feinen Schnitt.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;↑&lt;/kbd&gt; &lt;kbd&gt;↓&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Zieht weiter oder weniger weit zurück, je 5 Pixel (ein Zehntel der Stärke), von 25 Pixeln bis 150 (volle Stärke): so weit, wie du mit der Maus ziehst.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Umschalt&lt;/kbd&gt;+&lt;kbd&gt;↑&lt;/kbd&gt; &lt;kbd&gt;↓&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Dasselbe, Pixel für Pixel.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Leertaste&lt;/kbd&gt; oder &lt;kbd&gt;Enter&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Stoßen.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Esc&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Sagt den Stoß ab. Das nächste &lt;kbd&gt;Esc&lt;/kbd&gt; verlässt das Level zur Levelauswahl.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Während du zielst, mit der Maus oder mit den Tasten, zeigt eine kleine Anzeige am rechten Ende der
Menüleiste den Auszug als Anteil am stärksten Stoß: Sie füllt sich von Creme zu Bernstein, während du
zurückziehst, ist ab einem Auszug von 150 Pixeln voll und bleibt leer, solange Loslassen den Stoß
abbrechen würde. Ihre zwei Marken stehen bei einem Drittel und zwei Dritteln der vollen Stärke.&lt;/p&gt;
&lt;p&gt;Hältst du eine Pfeiltaste gedrückt, dreht sich das Ziel weiter oder der Auszug wird länger. Ein Stoß, der
mit den Tasten gezielt ist, ist genau der Stoß, den du bekommst, wenn du mit der Maus auf die Kugel
drückst, bis zum ersten Punkt der Linie zurückziehst und dort loslässt.&lt;/p&gt;
&lt;h3&gt;Ein Level mit den Tasten wählen&lt;/h3&gt;
&lt;p&gt;In der Levelauswahl bewegen die Pfeiltasten einen Ring aus aquablauem Licht über die offenen
Level-Knöpfe: &lt;kbd&gt;←&lt;/kbd&gt; und &lt;kbd&gt;→&lt;/kbd&gt; gehen von Level zu Level (und am Ende einer Reihe in die
nächste), &lt;kbd&gt;↑&lt;/kbd&gt; und &lt;kbd&gt;↓&lt;/kbd&gt; zwischen der oberen und der unteren Reihe der Zonen.
&lt;kbd&gt;Enter&lt;/kbd&gt; spielt das Level im Ring; bevor du den Ring bewegt hast, spielt es das blinkende
aktuelle Level. &lt;kbd&gt;D&lt;/kbd&gt; dreht den Schwierigkeitsregler, wie ein Klick auf das Schild. Auf dem
Ergebnisbild geht es mit &lt;kbd&gt;Enter&lt;/kbd&gt; weiter, wie mit einem Klick.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The level buttons of the first zone: the second ringed in aqua light, the third lit gold</source>
        <translation>Die Level-Knöpfe der ersten Zone: der zweite in einem Ring aus aquablauem Licht, der dritte golden</translation>
    </message>
    <message>
        <source>The ring of the keys on level 2; level 3, the current level, blinks gold as always.</source>
        <translation>Der Ring der Tasten auf Level 2; Level 3, das aktuelle Level, blinkt wie immer golden.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A game controller&lt;/h3&gt;
&lt;p&gt;Plug in a game controller, before the game starts or while it runs, and play with it. Any
controller that the computer knows as a game controller will do; the buttons are named here as on
the common layout (A at the bottom of the four, B on the right, Y at the top).&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Control&lt;/th&gt;&lt;th&gt;On the table, on your turn&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Left stick&lt;/td&gt;&lt;td&gt;Points the aim the way the ball is to go; with no ball taken, it takes your first one.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Right stick, triggers&lt;/td&gt;&lt;td&gt;Push the right stick up, or press the right trigger, to pull back further; down, or the left trigger, for less. Pressed all the way, the pull goes from the shortest to the longest in just over a second.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Shoulder buttons&lt;/td&gt;&lt;td&gt;The previous (left) or the next (right) of your balls, as &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;Tab&lt;/kbd&gt; and &lt;kbd&gt;Tab&lt;/kbd&gt; do.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;D-pad&lt;/td&gt;&lt;td&gt;Left and right turn the aim 0.5° at a time; up and down change the pull 5 pixels at a time.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;A&lt;/td&gt;&lt;td&gt;Shoot.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;B&lt;/td&gt;&lt;td&gt;Call the shot off.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Start&lt;/td&gt;&lt;td&gt;%1 during a level, %2 on the level-select screen, as &lt;kbd&gt;Esc&lt;/kbd&gt; does.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;On the level-select screen the D-pad moves the ring, A plays its level and Y turns the difficulty
dial; on the result screen A goes on. A controller plays only your turns: while the computer aims,
it waits, as the mouse and the keys do.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ein Controller&lt;/h3&gt;
&lt;p&gt;Schließe einen Controller an, vor dem Start oder während das Spiel läuft, und spiele damit. Jeder
Controller, den der Computer als Gamecontroller kennt, geht; die Tasten sind hier wie auf der üblichen
Anordnung benannt (A die untere der vier, B die rechte, Y die obere).&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Bedienelement&lt;/th&gt;&lt;th&gt;Auf dem Tisch, in deinem Zug&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Linker Stick&lt;/td&gt;&lt;td&gt;Richtet das Ziel dorthin, wohin die Kugel laufen soll; ist keine Kugel genommen, nimmt er deine erste.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Rechter Stick, Trigger&lt;/td&gt;&lt;td&gt;Rechten Stick nach oben oder rechten Trigger drücken, um weiter zurückzuziehen; nach unten oder linken Trigger für weniger. Ganz durchgedrückt geht der Auszug in gut einer Sekunde vom kürzesten zum längsten.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Schultertasten&lt;/td&gt;&lt;td&gt;Die vorige (links) oder die nächste (rechts) deiner Kugeln, wie &lt;kbd&gt;Umschalt&lt;/kbd&gt;+&lt;kbd&gt;Tab&lt;/kbd&gt; und &lt;kbd&gt;Tab&lt;/kbd&gt;.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Steuerkreuz&lt;/td&gt;&lt;td&gt;Links und rechts drehen das Ziel um je 0,5°; oben und unten ändern den Auszug um je 5 Pixel.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;A&lt;/td&gt;&lt;td&gt;Stoßen.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;B&lt;/td&gt;&lt;td&gt;Sagt den Stoß ab.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Start&lt;/td&gt;&lt;td&gt;%1 während eines Levels, %2 in der Levelauswahl, wie &lt;kbd&gt;Esc&lt;/kbd&gt;.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;In der Levelauswahl bewegt das Steuerkreuz den Ring, A spielt sein Level und Y dreht den
Schwierigkeitsregler; auf dem Ergebnisbild geht es mit A weiter. Ein Controller spielt nur deine Züge:
Während der Computer zielt, wartet er, wie Maus und Tasten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing with the keyboard or a controller</source>
        <translation>Mit Tastatur oder Controller spielen</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Two players at one computer&lt;/h3&gt;
&lt;p&gt;Tick %1 › %2 on the level-select screen and two people play each other with the same mouse: the
second player takes the side the computer plays otherwise, and the computer waits. The choice can be
changed on the level-select screen only; a level left with %3 is given up. The game remembers it.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;strong&gt;Player 1&lt;/strong&gt; takes the opening shot and, with it, a colour; the other colour is
Player 2’s. The rules of turns and scoring are the same for both.&lt;/li&gt;
&lt;li&gt;The keys and a game controller serve two players as they serve one. With two controllers
plugged in, the first plays Player 1’s turns and the second Player 2’s; a single one plays for
whoever has the turn.&lt;/li&gt;
&lt;li&gt;The menu bar says whose turn it is, &lt;em&gt;Player 1’s turn&lt;/em&gt; or &lt;em&gt;Player 2’s turn&lt;/em&gt;, with
each side’s balls, that side’s first, and the table’s frame takes that side’s colour. The
level-select screen says &lt;em&gt;Two players at one computer&lt;/em&gt; while the choice is ticked.&lt;/li&gt;
&lt;li&gt;The result picture names the winner with both sides’ statistics, Player 1’s on the left; either
winner gets the same rosette, with their number on it. A click plays the same level again; after a
draw, the duel.&lt;/li&gt;
&lt;li&gt;Two players never change your progress: every level you have opened alone on the chosen
difficulty can be played, and a win opens nothing new.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;The hint&lt;/h3&gt;
&lt;p&gt;Playing alone on Easy or Normal, press &lt;kbd&gt;H&lt;/kbd&gt; or choose %4 on your turn: the game shows the
shot its own search would choose in your place, aimed with a steady hand, in light lines with a dark
edge: a ring around the ball to strike, its way to the ball it meets and its outline where they meet,
the way of each ball it sends on, and a ring around the hole the last one drops into. Of the pots it
finds it prefers one that sends no ball over another hole. The hint stays while you aim with that
ball, under your own aim line, until you shoot or take another ball. Press &lt;kbd&gt;H&lt;/kbd&gt; again to take
it: the ball is chosen and aimed as the keys aim it; &lt;kbd&gt;Space&lt;/kbd&gt; shoots, or turn and pull with
the keys first. On the opening shot it looks at both colours and shows a straight pot first. When the
search finds nothing to sink, the menu bar says so. On Hard, and with two players, there is no hint.
Asking for one changes nothing of the game.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zwei Spieler an einem Computer&lt;/h3&gt;
&lt;p&gt;Setze in der Levelauswahl den Haken bei %1 › %2, und zwei Personen spielen mit derselben Maus gegeneinander:
Der zweite Spieler übernimmt die Seite, die sonst der Computer spielt, und der Computer wartet. Die Wahl lässt sich
nur in der Levelauswahl ändern; ein mit %3 verlassenes Level wird dabei aufgegeben. Das Spiel merkt sie sich.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;strong&gt;Spieler 1&lt;/strong&gt; hat den ersten Stoß und wählt damit eine Farbe; die andere Farbe gehört
Spieler 2. Die Regeln für Züge und Wertung gelten für beide gleich.&lt;/li&gt;
&lt;li&gt;Die Tasten und ein Controller dienen zwei Spielern wie einem. Sind zwei Controller angeschlossen,
spielt der erste die Züge von Spieler 1 und der zweite die von Spieler 2; ein einzelner spielt für den, der am Zug ist.&lt;/li&gt;
&lt;li&gt;Die Menüleiste sagt, wer am Zug ist, &lt;em&gt;Spieler 1 ist am Zug&lt;/em&gt; oder &lt;em&gt;Spieler 2 ist am Zug&lt;/em&gt;, mit den Kugeln
jeder Seite, die dieser Seite zuerst, und der Rahmen des Tisches nimmt die Farbe dieser Seite an. Die
Levelauswahl zeigt &lt;em&gt;Zwei Spieler an einem Computer&lt;/em&gt;, solange der Haken gesetzt ist.&lt;/li&gt;
&lt;li&gt;Das Ergebnisbild nennt den Sieger, mit der Statistik beider Seiten, links die von Spieler 1; beide Sieger
bekommen dieselbe Rosette, mit ihrer Nummer darauf. Ein Klick spielt dasselbe Level noch einmal; nach einem Remis das Duell.&lt;/li&gt;
&lt;li&gt;Zwei Spieler ändern nie deinen Fortschritt: Jedes Level, das du allein auf der gewählten
Schwierigkeit geöffnet hast, kann gespielt werden, und ein Sieg öffnet nichts Neues.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Der Tipp&lt;/h3&gt;
&lt;p&gt;Wenn du allein auf Leicht oder Normal spielst, drücke in deinem Zug &lt;kbd&gt;H&lt;/kbd&gt; oder wähle %4: Das Spiel zeigt den
Stoß, den seine eigene Suche an deiner Stelle wählen würde, mit ruhiger Hand gezielt, in hellen Linien mit dunklem Rand:
einen Ring um die Kugel, die du stößt, ihren Weg zur Kugel, die sie trifft, und ihren Umriss dort, wo sie sich treffen,
den Weg jeder Kugel, die sie weiterschickt, und einen Ring um das Loch, in das die letzte fällt. Unter den Treffern, die
die Suche findet, zieht er einen vor, der keine Kugel über ein anderes Loch schickt. Der Tipp bleibt, solange du mit dieser
Kugel zielst, unter deiner eigenen Ziellinie, bis du stößt oder eine andere Kugel nimmst. Drücke noch einmal &lt;kbd&gt;H&lt;/kbd&gt;,
um ihn zu übernehmen: Die Kugel wird gewählt und so gezielt, wie die Tasten zielen; &lt;kbd&gt;Leertaste&lt;/kbd&gt; stößt, oder du
drehst und verlängerst den Auszug vorher mit den Tasten. Beim ersten Stoß betrachtet er beide Farben und zeigt zuerst einen geraden
Treffer. Findet die Suche nichts zu versenken, sagt es die Menüleiste. Auf Schwer und mit zwei Spielern gibt es keinen
Tipp. Einen Tipp zu verlangen ändert nichts am Spiel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The table of %1 with twelve balls a side; light lines with a dark edge run from a ringed ball to the ball it strikes and on into a ringed hole</source>
        <translation>Der Tisch von %1 mit zwölf Kugeln je Seite; helle Linien mit dunklem Rand laufen von einer umringten Kugel zu der Kugel, die sie trifft, und weiter in ein umringtes Loch</translation>
    </message>
    <message>
        <source>A hint on the opening shot of the second level of %1, planned by the game’s own search on a table the game laid out itself: the ringed ball %2.</source>
        <translation>Ein Tipp zum ersten Stoß des zweiten Levels von %1, geplant von der Suche des Spiels selbst auf einem Tisch, den das Spiel selbst aufgestellt hat: Die umringte Kugel %2.</translation>
    </message>
    <message>
        <source>Close-up of the hint: the ringed ball, the way of each ball and the ringed hole</source>
        <translation>Nahaufnahme des Tipps: die umringte Kugel, der Weg jeder Kugel und das umringte Loch</translation>
    </message>
    <message>
        <source>The same hint close up, twice the size: each ball’s way, from the ringed ball to the ringed hole.</source>
        <translation>Derselbe Tipp von nahem, doppelt so groß: der Weg jeder Kugel, von der umringten Kugel bis zum umringten Loch.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>START NEXT LEVEL</source>
        <translation>ZUM NÄCHSTEN LEVEL</translation>
    </message>
    <message>
        <source>START NEXT AREA</source>
        <translation>ZUR NÄCHSTEN ZONE</translation>
    </message>
    <message>
        <source>OOPS! GAME OVER!</source>
        <translation>HOPPLA! SPIEL VORBEI!</translation>
    </message>
    <message>
        <source>REPEAT LAST LEVEL</source>
        <translation>LEVEL WIEDERHOLEN</translation>
    </message>
    <message>
        <source>START DUEL LEVEL</source>
        <translation>DUELL STARTEN</translation>
    </message>
    <message>
        <source>Strikes</source>
        <translation>Stöße</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Dreifach</translation>
    </message>
</context>
<context>
    <name>ResultPicture</name>
    <message>
        <source>Victory!</source>
        <translation>Sieg!</translation>
    </message>
    <message>
        <source>Level complete</source>
        <translation>Level geschafft</translation>
    </message>
    <message>
        <source>Zone Cleared!</source>
        <translation>Zone geschafft!</translation>
    </message>
    <message>
        <source>Every level of the zone won</source>
        <translation>Alle Level der Zone gewonnen</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Niederlage</translation>
    </message>
    <message>
        <source>The other side sank them all</source>
        <translation>Die Gegenseite hat alle versenkt</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Remis!</translation>
    </message>
    <message>
        <source>Both sides emptied at once</source>
        <translation>Beide Seiten zugleich leer</translation>
    </message>
    <message>
        <source>Player 1 wins</source>
        <translation>Spieler 1 gewinnt</translation>
    </message>
    <message>
        <source>Two players at one table</source>
        <translation>Zwei Spieler an einem Tisch</translation>
    </message>
    <message>
        <source>Player 2 wins</source>
        <translation>Spieler 2 gewinnt</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A table game of balls and holes</source>
        <translation>Ein Tischspiel mit Kugeln und Löchern</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The minimal resolution for game - 800&#xa0;x&#xa0;600</source>
        <translation>Das Spiel braucht eine Bildschirmauflösung von mindestens 800&#xa0;x&#xa0;600</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Balls settling…</source>
        <translation>Die Kugeln kommen zur Ruhe…</translation>
    </message>
    <message>
        <source>Your shot: take a ball of either colour; it becomes your side</source>
        <translation>Erster Stoß: Nimm eine Kugel, ihre Farbe wird deine Seite</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Der Computer ist dran</translation>
    </message>
    <message>
        <source>Player 1: take a ball of either colour; it becomes your side</source>
        <translation>Spieler 1: Nimm eine Kugel, ihre Farbe wird deine Seite</translation>
    </message>
    <message>
        <source>Hint: no pot to be found</source>
        <translation>Tipp: keine Kugel zu versenken</translation>
    </message>
    <message>
        <source>Player 1&apos;s turn</source>
        <translation>Spieler 1 ist am Zug</translation>
    </message>
    <message>
        <source>Player 2&apos;s turn</source>
        <translation>Spieler 2 ist am Zug</translation>
    </message>
    <message>
        <source>Two players at one computer</source>
        <translation>Zwei Spieler an einem Computer</translation>
    </message>
</context>
<context>
    <name>ZoneDamage</name>
    <message>
        <source>it is not loaded</source>
        <translation>sie ist nicht geladen</translation>
    </message>
    <message>
        <source>its table picture is missing or too small</source>
        <translation>ihr Tischbild fehlt oder ist zu klein</translation>
    </message>
    <message>
        <source>a ball picture is missing</source>
        <translation>ein Kugelbild fehlt</translation>
    </message>
    <message>
        <source>its hole count is out of range</source>
        <translation>ihre Zahl der Löcher liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>its bumper count is out of range</source>
        <translation>ihre Zahl der Bumper liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>a ball count is out of range</source>
        <translation>eine Kugelzahl liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>a hole lies outside the table</source>
        <translation>ein Loch liegt außerhalb des Tisches</translation>
    </message>
    <message>
        <source>a hole is too small to take a ball</source>
        <translation>ein Loch ist zu klein für eine Kugel</translation>
    </message>
    <message>
        <source>a hole lies where no ball can fall into it</source>
        <translation>ein Loch liegt dort, wo keine Kugel hineinfallen kann</translation>
    </message>
    <message>
        <source>a bumper lies outside the table</source>
        <translation>ein Bumper liegt außerhalb des Tisches</translation>
    </message>
    <message>
        <source>a bumper&apos;s radius is below 1</source>
        <translation>der Radius eines Bumpers ist kleiner als 1</translation>
    </message>
    <message>
        <source>its holes and bumpers leave too little room for its balls</source>
        <translation>ihre Löcher und Bumper lassen ihren Kugeln zu wenig Platz</translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <source>The Clubhouse</source>
        <translation>Das Clubhaus</translation>
    </message>
    <message>
        <source>Oak Tavern</source>
        <translation>Eichenschenke</translation>
    </message>
    <message>
        <source>Marble Court</source>
        <translation>Marmorhof</translation>
    </message>
    <message>
        <source>Frost Lake</source>
        <translation>Frostsee</translation>
    </message>
    <message>
        <source>Sun Temple</source>
        <translation>Sonnentempel</translation>
    </message>
    <message>
        <source>Ember Forge</source>
        <translation>Glutschmiede</translation>
    </message>
    <message>
        <source>Zone %1, %2</source>
        <translation>Zone %1, %2</translation>
    </message>
    <message>
        <source>the built-in zone</source>
        <translation>die eingebaute Zone</translation>
    </message>
    <message>
        <source>the zone file &quot;%1&quot;</source>
        <translation>die Zonendatei „%1“</translation>
    </message>
    <message>
        <source>%1: %2 is damaged (%3): its levels cannot be played</source>
        <translation>%1: %2 ist beschädigt (%3), daher lassen sich ihre Level nicht spielen</translation>
    </message>
</context>
</TS>
