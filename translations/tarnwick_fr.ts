<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>À propos de Tarnwick</translation>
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
        <translation>billes · trous · butoirs</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot open file %1.
Folders tried, in this order:</source>
        <translation>Impossible d’ouvrir le fichier %1.
Dossiers essayés, dans cet ordre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
</context>
<context>
    <name>LevelSelect</name>
    <message>
        <source>Win Zone %1, level %2 first</source>
        <translation>Gagnez d’abord la zone %1, niveau %2</translation>
    </message>
    <message>
        <source>BALLS A SIDE</source>
        <translation>PAR CAMP</translation>
    </message>
    <message>
        <source>no holes</source>
        <translation>aucun trou</translation>
    </message>
    <message>
        <source>%1 hole</source>
        <translation>%1 trou</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 trous</translation>
    </message>
    <message>
        <source>no bumpers</source>
        <translation>aucun butoir</translation>
    </message>
    <message>
        <source>%1 bumper</source>
        <translation>%1 butoir</translation>
    </message>
    <message>
        <source>%1 bumpers</source>
        <translation>%1 butoirs</translation>
    </message>
    <message>
        <source>ZONE %1</source>
        <translation>ZONE %1</translation>
    </message>
    <message>
        <source>Sink every ball of the other side</source>
        <translation>Empochez toutes les billes adverses</translation>
    </message>
    <message>
        <source>CHOOSE A LEVEL</source>
        <translation>CHOISISSEZ UN NIVEAU</translation>
    </message>
    <message>
        <source>Click the dial to change</source>
        <translation>Cliquez sur le cadran</translation>
    </message>
    <message>
        <source>the difficulty</source>
        <translation>pour changer de difficulté</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>No sound device</source>
        <translation>Aucun périphérique audio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>WWW Home page</source>
        <translation>Page d’accueil WWW</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Your progress and settings could not be saved: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>Votre progression et vos réglages n’ont pas pu être enregistrés&#xa0;: le fichier de réglages «&#xa0;%1&#xa0;» ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>Le manuel</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>La page d’accueil</translation>
    </message>
    <message>
        <source>No program to open web pages was found. %1 is at:

%2

Open it in a web browser by hand.</source>
        <translation>Aucun programme pour ouvrir les pages web n’a été trouvé. %1 se trouve ici&#xa0;:

%2

Ouvrez cette adresse à la main dans un navigateur web.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>green baize</source>
        <translation>feutre vert</translation>
    </message>
    <message>
        <source>Where every player starts: the quiet table in the club room.</source>
        <translation>Là où tout le monde commence&#xa0;: la table tranquille de la salle du club.</translation>
    </message>
    <message>
        <source>polished oak boards</source>
        <translation>planches de chêne ciré</translation>
    </message>
    <message>
        <source>Worn boards and brass fittings in the back room of the tavern.</source>
        <translation>Des planches usées et des ferrures de laiton dans l’arrière-salle de la taverne.</translation>
    </message>
    <message>
        <source>veined white marble</source>
        <translation>marbre blanc veiné</translation>
    </message>
    <message>
        <source>Cool stone and grey granite under a high roof.</source>
        <translation>Pierre fraîche et granit gris sous un haut plafond.</translation>
    </message>
    <message>
        <source>clear blue ice</source>
        <translation>glace bleue et limpide</translation>
    </message>
    <message>
        <source>Out on the frozen lake, with snow heaped up where the wind left it.</source>
        <translation>Dehors, sur le lac gelé, avec la neige amoncelée là où le vent l’a laissée.</translation>
    </message>
    <message>
        <source>sun-warmed sandstone tiles</source>
        <translation>dalles de grès chauffées par le soleil</translation>
    </message>
    <message>
        <source>A temple court in the noon sun, ringed by squat pillars.</source>
        <translation>Une cour de temple sous le soleil de midi, entourée de piliers trapus.</translation>
    </message>
    <message>
        <source>cracked black basalt with embers in the seams</source>
        <translation>basalte noir fissuré, avec des braises dans les fentes</translation>
    </message>
    <message>
        <source>The last zone, and the hottest: black rock, glowing cracks, holes everywhere.</source>
        <translation>La dernière zone, et la plus brûlante&#xa0;: roche noire, fissures rougeoyantes, des trous partout.</translation>
    </message>
    <message>
        <source>no bumpers at all</source>
        <translation>aucun butoir</translation>
    </message>
    <message>
        <source>one brass stud</source>
        <translation>un clou de laiton</translation>
    </message>
    <message>
        <source>%1 brass studs</source>
        <translation>%1 clous de laiton</translation>
    </message>
    <message>
        <source>one granite pillar</source>
        <translation>un pilier de granit</translation>
    </message>
    <message>
        <source>%1 granite pillars</source>
        <translation>%1 piliers de granit</translation>
    </message>
    <message>
        <source>one snow boulder</source>
        <translation>un bloc de neige</translation>
    </message>
    <message>
        <source>%1 snow boulders</source>
        <translation>%1 blocs de neige</translation>
    </message>
    <message>
        <source>one sandstone pillar</source>
        <translation>un pilier de grès</translation>
    </message>
    <message>
        <source>%1 sandstone pillars</source>
        <translation>%1 piliers de grès</translation>
    </message>
    <message>
        <source>one obsidian dome</source>
        <translation>un dôme d’obsidienne</translation>
    </message>
    <message>
        <source>%1 obsidian domes</source>
        <translation>%1 dômes d’obsidienne</translation>
    </message>
    <message>
        <source>one bumper</source>
        <translation>un butoir</translation>
    </message>
    <message>
        <source>%1 bumpers</source>
        <translation>%1 butoirs</translation>
    </message>
    <message>
        <source>contents ↑</source>
        <translation>sommaire ↑</translation>
    </message>
    <message>
        <source>Blue and red balls on green baize beside a hole with a red ball sunk in it</source>
        <translation>Des billes bleues et rouges sur le feutre vert, près d’un trou où une bille rouge est tombée</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;kicker&quot;&gt;The player’s manual&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;kicker&quot;&gt;Le manuel du joueur&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;lead&quot;&gt;Two teams of balls, a table of holes and bumpers, and a sling in your hand.
Sink every ball of the other side before it sinks yours.&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;lead&quot;&gt;Deux camps de billes, une table de trous et de butoirs, et une fronde dans votre main.
Empochez toutes les billes adverses avant que l’adversaire n’empoche les vôtres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;version&quot;&gt;Version %1&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;version&quot;&gt;Version %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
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
        <translation>&lt;p&gt;Tarnwick se joue sur une table vue de dessus. Deux camps de billes rondes y sont posés,
chacun de sa couleur&#xa0;: l’un est le vôtre, l’autre celui de l’ordinateur. Autour d’eux attendent les
&lt;strong&gt;trous&lt;/strong&gt;, qui avalent toute bille qui y roule, et sur la plupart des tables les
&lt;strong&gt;butoirs&lt;/strong&gt;, des plots ronds sur lesquels les billes rebondissent sans perdre de vitesse.&lt;/p&gt;
&lt;p&gt;Vous et l’ordinateur jouez &lt;strong&gt;chacun votre tour&lt;/strong&gt;. Celui qui a la main prend une de ses billes,
la tire en arrière comme la pierre d’une fronde et la lâche. Les billes glissent, ralentissent, se bousculent,
rebondissent sur les bandes et les butoirs, et tombent dans les trous. Toutes les billes ont la même taille
et le même poids&#xa0;: une bille qui en frappe une autre de plein fouet lui donne toute sa vitesse.&lt;/p&gt;
&lt;p&gt;&lt;strong&gt;Le but&#xa0;:&lt;/strong&gt; empocher toutes les billes du camp adverse. Vous gagnez le niveau quand la
dernière bille de l’ordinateur tombe&#xa0;; vous le perdez quand c’est votre dernière bille qui tombe.&lt;/p&gt;
&lt;p&gt;Il y a &lt;strong&gt;18 niveaux&lt;/strong&gt; répartis en &lt;strong&gt;six zones&lt;/strong&gt; de trois niveaux chacune. Chaque zone
a sa propre table, de la zone «&#xa0;%1&#xa0;» à la zone «&#xa0;%2&#xa0;», et chaque niveau d’une zone y pose plus de billes que le précédent. Gagnez un niveau et le
suivant s’ouvre.&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;h3&gt;Votre première partie en quatre étapes&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Sur l’écran de choix du niveau, cliquez sur le premier bouton de niveau de la zone «&#xa0;%1&#xa0;», en haut à gauche.&lt;/li&gt;
&lt;li&gt;Regardez les billes s’immobiliser.&lt;/li&gt;
&lt;li&gt;Appuyez sur n’importe quelle bille, tirez la souris en arrière et relâchez. La couleur que vous avez jouée est désormais la vôtre.&lt;/li&gt;
&lt;li&gt;Continuez jusqu’à ce que toutes les billes de l’autre couleur soient tombées.&lt;/li&gt;
&lt;/ol&gt;
&lt;/div&gt;
&lt;h3&gt;Comment commence un niveau&lt;/h3&gt;
&lt;p&gt;Les billes sont lancées sur la table et s’entrechoquent un instant. Tant qu’elles ne sont pas immobiles, les trous
n’attrapent rien&#xa0;: ils renvoient les billes comme des butoirs. Dès que tout est immobile, les trous s’ouvrent
et le premier coup est pour vous.&lt;/p&gt;
&lt;p&gt;Le jeu tourne dans sa propre fenêtre. À sa plus petite taille, la fenêtre montre la table à sa taille d’origine,
790 × 520 pixels sous la barre de menus&#xa0;; le jeu demande donc un écran d’au moins 800 pixels de large.
Une fenêtre plus grande montre la table en plus grand.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;Quand c’est votre tour, le pointeur devient une main au-dessus de chaque bille que vous pouvez prendre. Ensuite&#xa0;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;strong&gt;Appuyez&lt;/strong&gt; avec le bouton gauche de la souris sur une de vos billes. Une petite marque apparaît en son
centre&#xa0;: cette bille est choisie.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Tirez en arrière.&lt;/strong&gt; Gardez le bouton enfoncé et éloignez la souris de la bille, du côté
opposé à la direction voulue. Une ligne pointillée apparaît&#xa0;: elle part du pointeur, passe par le
centre de la bille et continue à travers la table.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Relâchez.&lt;/strong&gt; La bille part du côté du pointeur, passe par son propre centre et continue
dans la direction des points.&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>The table of %1 with six blue and six red balls; a blue ball is marked and a dotted line runs from the pointer through it to the top cushion and back down</source>
        <translation>La table «&#xa0;%1&#xa0;» avec six billes bleues et six rouges&#xa0;; une bille bleue est marquée et une ligne pointillée va du pointeur à travers elle jusqu’à la bande du haut, puis redescend</translation>
    </message>
    <message>
        <source>The opening shot on %1. The blue ball in the middle has been chosen and carries the small white mark; the pointer has been pulled back to the lower right. The dots run through the ball, up to the top cushion and back down across the mouth of the upper hole. Let go now and the ball sets off the same way.</source>
        <translation>Le coup d’ouverture sur «&#xa0;%1&#xa0;». La bille bleue du milieu a été choisie et porte la petite marque blanche&#xa0;; le pointeur a été tiré vers le bas à droite. Les points traversent la bille, montent jusqu’à la bande du haut et redescendent en passant devant l’entrée du trou du haut. Relâchez maintenant et la bille part dans la même direction.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Strength&lt;/h3&gt;
&lt;p&gt;The farther you pull, the harder the shot. Strength grows evenly with the length of the pull and
reaches &lt;strong&gt;full strength at 150 pixels&lt;/strong&gt;; pulling farther adds nothing. A gentle tap
of a few dozen pixels nudges a ball into a hole close by. Cushions and bumpers take no speed from a
ball, so a full-strength shot that meets nothing else runs about three times the length of the
table before it stops.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;La force&lt;/h3&gt;
&lt;p&gt;Plus vous tirez loin, plus le coup est fort. La force croît régulièrement avec la longueur du tir et
atteint &lt;strong&gt;le maximum à 150 pixels&lt;/strong&gt;&#xa0;; tirer plus loin n’ajoute rien. Une petite pichenette
de quelques dizaines de pixels pousse une bille dans un trou tout proche. Les bandes et les butoirs ne font perdre aucune vitesse à une
bille&#xa0;: un coup à pleine force qui ne rencontre rien d’autre parcourt environ trois fois la longueur de la
table avant de s’arrêter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Close-up of the chosen ball with its mark and the dots leading to it from the pointer</source>
        <translation>Gros plan de la bille choisie avec sa marque et les points qui y mènent depuis le pointeur</translation>
    </message>
    <message>
        <source>Close up, three times the size: the mark on the ball and single dots, three pixels apart.</source>
        <translation>De près, trois fois plus grand&#xa0;: la marque sur la bille et des points isolés, espacés de trois pixels.</translation>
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
        <translation>&lt;h3&gt;La ligne de visée&lt;/h3&gt;
&lt;p&gt;La ligne est faite de points isolés, &lt;strong&gt;espacés de trois pixels&lt;/strong&gt;, de la couleur de la marque&#xa0;;
chaque table a la sienne. Au-delà de la bille, la ligne rebondit sur les bandes exactement comme la bille le fera&#xa0;:
vous pouvez ainsi préparer un coup par la bande avant de le jouer.&lt;/p&gt;
&lt;p&gt;Un tir plus long dessine une ligne plus longue, jusqu’à 310 points. Tirez très loin en arrière et la ligne commence
150 pixels avant la bille au lieu de partir du pointeur.&lt;/p&gt;
&lt;p&gt;La ligne ne connaît que les bandes&#xa0;: elle traverse tout droit billes, butoirs et trous. Là où elle
passe à moins d’une largeur de bille d’une autre bille, votre bille frappera celle-ci, et à partir de là
c’est la table qui décide.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Changer d’avis&lt;/h3&gt;
&lt;p&gt;Relâchez &lt;strong&gt;sur la bille ou tout près&lt;/strong&gt;, à moins d’un rayon de bille de son centre, et
rien ne se passe&#xa0;: le coup est annulé et vous pouvez choisir à nouveau. Appuyer sur le
&lt;strong&gt;bouton droit de la souris&lt;/strong&gt; pendant la visée l’annule aussi.&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;h3&gt;Le coup d’ouverture&lt;/h3&gt;
&lt;p&gt;Au début de chaque niveau, le premier coup est pour vous, et vous pouvez prendre une bille de
&lt;strong&gt;n’importe quelle couleur&lt;/strong&gt;. La couleur que vous jouez devient votre camp pour tout le reste du
niveau&#xa0;; l’autre couleur est celle de l’ordinateur. Si vous annulez le coup d’ouverture, vous restez libre de
choisir.&lt;/p&gt;
&lt;/div&gt;
&lt;h3&gt;Le tour de l’ordinateur&lt;/h3&gt;
&lt;p&gt;L’ordinateur joue avec la même fronde. Quand vient son tour, il marque la bille qu’il a choisie et
montre sa ligne de visée pendant une seconde et demie avant de tirer, pour que vous voyiez ce qu’il prépare.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;Vous tirez toujours en premier. Ensuite, une seule règle décide qui tire ensuite&#xa0;:&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;p&gt;&lt;strong&gt;Un camp garde la main tant qu’il empoche des billes adverses et aucune des
siennes.&lt;/strong&gt;&lt;/p&gt;
&lt;/div&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Votre coup a empoché…&lt;/th&gt;&lt;th&gt;Qui tire ensuite&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;rien du tout&lt;/td&gt;&lt;td&gt;l’ordinateur&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;une ou plusieurs billes de l’ordinateur, aucune des vôtres&lt;/td&gt;&lt;td&gt;vous, encore&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;une de vos propres billes, quoi qu’il soit tombé d’autre&lt;/td&gt;&lt;td&gt;l’ordinateur&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;La même règle vaut pour l’ordinateur&#xa0;: tant qu’il empoche vos billes et aucune des siennes, il
continue de tirer.&lt;/p&gt;
&lt;h3&gt;Victoire, défaite et égalité&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;strong&gt;Vous gagnez&lt;/strong&gt; quand l’ordinateur n’a plus de billes et qu’il vous en reste au moins une.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Vous perdez&lt;/strong&gt; quand votre dernière bille est tombée alors que l’ordinateur en a encore, quel que soit
celui qui l’a empochée, même par votre propre coup.&lt;/li&gt;
&lt;li&gt;&lt;strong&gt;Il y a égalité&lt;/strong&gt; quand les dernières billes des deux camps tombent sur le même coup.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Un niveau à égalité se rejoue en &lt;strong&gt;duel&#xa0;: deux billes par camp&lt;/strong&gt; sur la même table.
Cliquez sur l’image de résultat pour le lancer. Si vous choisissez plutôt le niveau sur l’écran de choix, il
commence avec son nombre habituel de billes.&lt;/p&gt;
&lt;p&gt;Empocher une de vos propres billes coûte deux fois&#xa0;: vous perdez la main, et votre camp compte une bille de moins.
L’écran de résultat compte ces &lt;em&gt;buts contre son camp&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When a level ends, the result picture appears over the table. Its headline says how the
level went; the line at its foot says what a click on it will do. &lt;strong&gt;Click the picture&lt;/strong&gt;
to go on.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quand un niveau se termine, l’image de résultat apparaît au-dessus de la table. Son titre dit comment le
niveau s’est passé&#xa0;; la ligne du bas dit ce que fera un clic. &lt;strong&gt;Cliquez sur l’image&lt;/strong&gt;
pour continuer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The result picture %1 over the table, with both sides&apos; statistics and the line %2</source>
        <translation>L’image de résultat «&#xa0;%1&#xa0;» au-dessus de la table, avec les statistiques des deux camps et la ligne %2</translation>
    </message>
    <message>
        <source>A won first level of %1. You played blue: %2 strikes, %3 of them misses; all %4 red balls sunk, with %5 on the way, and %6. The last red ball still lies in the lower hole.</source>
        <translation>Le premier niveau de la zone «&#xa0;%1&#xa0;», gagné. Vous jouiez les bleues&#xa0;: %2 coups, dont %3 ratés&#xa0;; les %4 billes rouges empochées, avec %5 en route, et %6. La dernière bille rouge est encore dans le trou du bas.</translation>
    </message>
    <message>
        <source>no own goals</source>
        <translation>aucun but contre son camp</translation>
    </message>
    <message>
        <source>one own goal</source>
        <translation>un but contre son camp</translation>
    </message>
    <message>
        <source>%1 own goals</source>
        <translation>%1 buts contre son camp</translation>
    </message>
    <message>
        <source>no doubles</source>
        <translation>aucun doublé</translation>
    </message>
    <message>
        <source>one double</source>
        <translation>un doublé</translation>
    </message>
    <message>
        <source>%1 doubles</source>
        <translation>%1 doublés</translation>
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
&lt;tr&gt;&lt;th&gt;La ligne du bas&lt;/th&gt;&lt;th&gt;Ce qui s’est passé, et ce que fait un clic&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;Vous avez gagné. Le niveau suivant est ouvert&#xa0;; un clic le lance.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;Vous avez gagné le troisième niveau d’une zone. Un clic vous mène au premier niveau de la zone suivante.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;Vous avez perdu. Un clic rejoue le même niveau.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;Égalité. Un clic rejoue le niveau en duel, deux billes par camp.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;Vous avez gagné le dernier niveau de la dernière zone&#xa0;: il n’y a plus rien à ouvrir. L’image ne réagit plus au clic&#xa0;; choisissez %6 pour revenir à l’écran de choix du niveau.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;Les statistiques&lt;/h3&gt;
&lt;p&gt;Les chiffres des deux camps sont sur deux colonnes&#xa0;: &lt;strong&gt;les vôtres à gauche&lt;/strong&gt;, ceux de l’ordinateur à
droite, chacun écrit dans la couleur de son camp.&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Ligne&lt;/th&gt;&lt;th&gt;Ce qu’elle compte&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%7&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Les coups joués.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%8&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Les coups qui n’ont empoché aucune bille adverse. Un coup qui n’a empoché qu’une de vos propres billes est aussi un raté.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%9&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Deux nombres. Avant les deux-points, les billes adverses que vous avez empochées, écrites dans &lt;em&gt;leur&lt;/em&gt; couleur. Après les deux-points, vos buts contre votre camp&#xa0;: les billes de votre propre camp que vos coups ont envoyées dans un trou.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%10&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Les coups qui ont empoché exactement deux billes adverses.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%11&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Les coups qui en ont empoché trois ou plus.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Un coup qui empoche exactement une bille adverse n’est ni un raté ni un doublé&#xa0;: il ajoute
simplement un but. Un coup qui empoche deux billes adverses et une des vôtres compte un doublé, deux buts
et un but contre votre camp, et vous fait quand même perdre la main.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A table of %1 with %2 and %3.</source>
        <translation>Une table de %1, avec %2 et %3.</translation>
    </message>
    <message>
        <source>no holes</source>
        <translation>aucun trou</translation>
    </message>
    <message>
        <source>one hole</source>
        <translation>un trou</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 trous</translation>
    </message>
    <message>
        <source>The table of %1</source>
        <translation>La table «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Zone %1 · levels %2 to %3</source>
        <translation>Zone %1 · niveaux %2 à %3</translation>
    </message>
    <message>
        <source>A ball of the first team</source>
        <translation>Une bille du premier camp</translation>
    </message>
    <message>
        <source>A ball of the second team</source>
        <translation>Une bille du second camp</translation>
    </message>
    <message>
        <source>the two teams’ colours</source>
        <translation>les couleurs des deux camps</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Balls a side</source>
        <translation>Billes par camp</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every zone is a table of its own, with its own surface, holes, bumpers and ball colours.
Its three levels share the table and put more balls on it each time. The balls are scattered
afresh whenever a level starts, so no two games are alike.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Chaque zone est une table à part, avec sa surface, ses trous, ses butoirs et ses couleurs de billes.
Ses trois niveaux partagent la table et y posent chaque fois plus de billes. Les billes sont dispersées
à nouveau à chaque début de niveau&#xa0;: deux parties ne se ressemblent jamais.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The game opens on the level-select screen. The six zones sit on it as cards in two rows of
three. Each card shows its table, its name and the number of balls a side on its three levels,
and carries three level buttons along its top edge, the zone’s first level on the left.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le jeu s’ouvre sur l’écran de choix du niveau. Les six zones y sont présentées en cartes, sur deux rangées de
trois. Chaque carte montre sa table, son nom et le nombre de billes par camp de ses trois niveaux,
et porte trois boutons de niveau sur son bord supérieur, le premier niveau de la zone à gauche.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The level-select screen: six zone cards with level buttons, the title and the difficulty badge showing %1</source>
        <translation>L’écran de choix du niveau&#xa0;: six cartes de zone avec leurs boutons de niveau, le titre et le badge de difficulté qui indique «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Five levels open on %1: the three of %2 and two of %3. The second button of %3 is the current level, caught as it blinks; the rest are still locked.</source>
        <translation>Cinq niveaux ouverts en «&#xa0;%1&#xa0;»&#xa0;: les trois de la zone «&#xa0;%2&#xa0;» et deux de la zone «&#xa0;%3&#xa0;». Le deuxième bouton de la zone «&#xa0;%3&#xa0;» est le niveau en cours, saisi pendant qu’il clignote&#xa0;; les autres sont encore verrouillés.</translation>
    </message>
    <message>
        <source>An unlocked level button</source>
        <translation>Un bouton de niveau ouvert</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Open.&lt;/strong&gt; The pointer becomes a hand over it; click to start the level.</source>
        <translation>&lt;strong&gt;Ouvert.&lt;/strong&gt; Le pointeur devient une main au-dessus&#xa0;; cliquez pour lancer le niveau.</translation>
    </message>
    <message>
        <source>A locked level button</source>
        <translation>Un bouton de niveau verrouillé</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Locked.&lt;/strong&gt; Win the level before it to open it; rest the pointer on it and a tip says which level that is.</source>
        <translation>&lt;strong&gt;Verrouillé.&lt;/strong&gt; Gagnez le niveau précédent pour l’ouvrir&#xa0;; laissez le pointeur dessus et une bulle indique de quel niveau il s’agit.</translation>
    </message>
    <message>
        <source>The highlighted button of the current level</source>
        <translation>Le bouton en surbrillance du niveau en cours</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Current.&lt;/strong&gt; The button of the current level blinks, turning to this picture and back. When the game starts, and whenever you change the difficulty, it is the highest level you have opened; otherwise it is the level you are playing or, after a win, the next one.</source>
        <translation>&lt;strong&gt;En cours.&lt;/strong&gt; Le bouton du niveau en cours clignote, passant à cette image puis revenant. Au lancement du jeu, et chaque fois que vous changez la difficulté, c’est le plus haut niveau que vous avez ouvert&#xa0;; sinon c’est le niveau que vous jouez ou, après une victoire, le suivant.</translation>
    </message>
    <message>
        <source>&lt;p&gt;A level chosen here always starts with its zone’s full number of balls, even just after a
draw.&lt;/p&gt;
&lt;h3&gt;The difficulty badge&lt;/h3&gt;
&lt;p&gt;The badge on the right shows the difficulty you are playing. &lt;strong&gt;Click it&lt;/strong&gt; to change:
%1, %2, %3, and round to %1 again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un niveau choisi ici commence toujours avec le nombre complet de billes de sa zone, même juste après une
égalité.&lt;/p&gt;
&lt;h3&gt;Le badge de difficulté&lt;/h3&gt;
&lt;p&gt;Le badge de droite indique la difficulté de votre partie. &lt;strong&gt;Cliquez dessus&lt;/strong&gt; pour en changer&#xa0;:
%1, %2, %3, et de nouveau %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The difficulty badge showing %1</source>
        <translation>Le badge de difficulté sur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;strong&gt;Each difficulty keeps its own levels.&lt;/strong&gt; Winning on %1 opens levels on %1 only.
When you change the difficulty the buttons show how far you have come on the new one, and the
blinking button moves to its highest open level. A level you left with %2 is given up when you change the difficulty.&lt;/p&gt;
&lt;h3&gt;Music&lt;/h3&gt;
&lt;p&gt;While the level-select screen is up, a tune plays. It pauses while you play a level and carries on
from where it stopped when you come back. %3 › %4 switches it off along with every other sound.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;strong&gt;Chaque difficulté garde ses propres niveaux.&lt;/strong&gt; Gagner en «&#xa0;%1&#xa0;» n’ouvre des niveaux qu’en «&#xa0;%1&#xa0;».
Quand vous changez de difficulté, les boutons montrent jusqu’où vous êtes allé dans la nouvelle, et le
bouton clignotant passe à son plus haut niveau ouvert. Un niveau quitté avec %2 est abandonné quand vous changez de difficulté.&lt;/p&gt;
&lt;h3&gt;La musique&lt;/h3&gt;
&lt;p&gt;Tant que l’écran de choix du niveau est affiché, un air joue. Il s’interrompt pendant que vous jouez un niveau et reprend
là où il s’était arrêté quand vous revenez. %3 › %4 le coupe, ainsi que tous les autres sons.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;L’ordinateur réfléchit de la même façon à toutes les difficultés. Il cherche une de vos billes qu’il
peut empocher, directement dans un trou ou par une bande, et l’y pousse avec une de ses propres
billes, même à travers une ou deux autres des vôtres placées entre elles. Quand il ne trouve rien à empocher, il
passe à l’attaque et frappe une de vos billes. Ce que change la difficulté, c’est la
&lt;strong&gt;sûreté de sa main&lt;/strong&gt;&#xa0;:&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Difficulté&lt;/th&gt;&lt;th&gt;Comment l’ordinateur vise&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%1&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Son tir dévie d’environ sept pixels au plus de chaque côté. Assez pour manquer une coupe fine, ce qui lui arrive souvent.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%2&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Son tir dévie d’environ trois pixels au plus de chaque côté. La plupart de ses coups vont là où il le voulait.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;strong&gt;%3&lt;/strong&gt;&lt;/td&gt;&lt;td&gt;Il vise exactement. Ce qu’il a prévu, il le joue.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Un nouveau joueur commence en «&#xa0;%2&#xa0;». La difficulté choisie est retenue pour la partie suivante.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;La barre de menus au-dessus de la table contient tout le reste. À son extrémité droite, pendant un niveau, elle
dit ce que la table ne montre pas&#xa0;: que les billes s’immobilisent, que le coup d’ouverture peut prendre une bille de
n’importe quelle couleur, ou à qui c’est le tour, avec la bille de chaque camp et le nombre qu’il en reste.&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Élément de menu&lt;/th&gt;&lt;th&gt;Touche&lt;/th&gt;&lt;th&gt;Ce qu’il fait&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%1&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Échap&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Revient au niveau quitté avec %2, exactement là où il s’était arrêté, même avec des billes encore en mouvement. Il n’est disponible que lorsqu’un niveau attend.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%2&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Échap&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Quitte le niveau pour l’écran de choix du niveau. Le niveau attend, figé, jusqu’à ce que vous choisissiez %1 ou lanciez un autre niveau. Pendant la visée, le premier Échap annule seulement le coup, comme le bouton droit&#xa0;; l’Échap suivant quitte le niveau.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%3 › %4&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Sons et musique activés (coché) ou coupés. Le jeu retient votre choix.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%3 › %9&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Deux personnes s’affrontent sur cet ordinateur (coché), ou vous jouez contre l’ordinateur. Ne peut se changer que sur l’écran de choix du niveau. Le jeu retient votre choix.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%5 › %6&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;F1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Ouvre ce manuel dans votre navigateur web.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%5 › %7&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Ouvre la page d’accueil de Tarnwick dans votre navigateur web.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%5 › %8&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;/td&gt;&lt;td&gt;Affiche le nom et la version du jeu. Fermez-le avec OK.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;item&quot;&gt;%10&lt;/td&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;H&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Montre un coup que vous pourriez jouer. Seulement pendant votre tour, avant de prendre une bille, et seulement quand vous jouez contre l’ordinateur en Facile ou Normal.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Le manuel et la page d’accueil s’ouvrent à côté du jeu&#xa0;; le jeu ne se met pas en pause pour autant. Une fois un
niveau terminé, %2 vous mène toujours à l’écran de choix du niveau, mais %1 reste grisé&#xa0;: un niveau terminé ne peut pas être repris.&lt;/p&gt;
&lt;h3&gt;La souris&lt;/h3&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Où&lt;/th&gt;&lt;th&gt;Que faire&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sur une de vos billes&lt;/td&gt;&lt;td&gt;Appuyez sur le bouton gauche, tirez en arrière, relâchez pour tirer. Relâchez sur la bille, ou appuyez sur le bouton droit ou sur Échap, pour annuler le coup.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sur l’image de résultat&lt;/td&gt;&lt;td&gt;Cliquez pour continuer&#xa0;: niveau suivant, même niveau à nouveau, ou le duel.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sur l’écran de choix du niveau&lt;/td&gt;&lt;td&gt;Cliquez sur un bouton de niveau ouvert pour le jouer&#xa0;; cliquez sur le badge de difficulté pour changer de difficulté.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;La fenêtre&lt;/h3&gt;
&lt;p&gt;Tirez les bords de la fenêtre ou agrandissez-la, et la table grandit jusqu’à la plus grande taille qui tient, en
gardant ses proportions&#xa0;; &lt;kbd&gt;F11&lt;/kbd&gt; active et désactive le plein écran. La fenêtre ne devient jamais plus petite que la
table à sa taille d’origine. À la partie suivante, elle s’ouvre à la taille où vous l’avez laissée, agrandie ou
en plein écran si elle l’était quand vous l’avez fermée.&lt;/p&gt;
&lt;p&gt;Si votre ordinateur ne peut pas jouer les sons du jeu, le jeu les coupe sans histoire et le
menu Options indique «&#xa0;Aucun périphérique audio&#xa0;» à la place de l’élément «&#xa0;Son&#xa0;» jusqu’au prochain lancement.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;Tarnwick retient, d’une partie à l’autre&#xa0;:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;jusqu’où vous êtes allé dans chaque difficulté&#xa0;: le plus haut niveau ouvert en «&#xa0;Facile&#xa0;», en «&#xa0;Normal&#xa0;» et en
«&#xa0;Difficile&#xa0;»&#xa0;;&lt;/li&gt;
&lt;li&gt;la dernière difficulté jouée&#xa0;;&lt;/li&gt;
&lt;li&gt;si les sons sont activés&#xa0;;&lt;/li&gt;
&lt;li&gt;si %3 › %4 est coché&#xa0;;&lt;/li&gt;
&lt;li&gt;la fenêtre&#xa0;: la dernière taille que vous lui avez donnée, et si elle était agrandie ou en plein écran. La partie
suivante l’ouvre de la même façon, jamais plus grande que l’écran&#xa0;; si vous restaurez une fenêtre ouverte agrandie
ou en plein écran, elle reprend cette taille.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tout cela est enregistré quand vous &lt;strong&gt;fermez la fenêtre du jeu&lt;/strong&gt;. Si le jeu se termine d’une autre
façon, rien de cette partie n’est conservé&#xa0;: ni les niveaux ouverts pendant celle-ci, ni les choix ou la taille de fenêtre
que vous avez changés. Si l’enregistrement échoue (un dossier ou une clé où vous n’avez pas
le droit d’écrire), le jeu le dit, et où, avant que sa fenêtre se ferme.&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Sous&lt;/th&gt;&lt;th&gt;Conservé dans&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Windows&lt;/td&gt;&lt;td&gt;la clé de registre &lt;code&gt;HKEY_CURRENT_USER\Software\Quillfen\Tarnwick&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Linux&lt;/td&gt;&lt;td&gt;le fichier &lt;code&gt;~/.config/Quillfen/Tarnwick.conf&lt;/code&gt;, ou &lt;code&gt;$XDG_CONFIG_HOME/Quillfen/Tarnwick.conf&lt;/code&gt; quand &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt; est défini&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Les niveaux ouverts sont enregistrés sous une forme codée, par paires de nombres qui doivent concorder.
Les modifier à la main ne fait que renvoyer cette difficulté à son premier niveau.&lt;/p&gt;
&lt;div class=&quot;box&quot;&gt;
&lt;h3&gt;Repartir de zéro&lt;/h3&gt;
&lt;p&gt;Fermez le jeu et supprimez la clé de registre (sous Windows) ou le fichier (sous Linux). La partie suivante
commence en «&#xa0;Normal&#xa0;», pour un joueur, avec les sons activés, seulement le premier niveau ouvert dans chaque
difficulté et sa fenêtre à la taille d’origine de la table.&lt;/p&gt;
&lt;/div&gt;
&lt;h3&gt;Les fichiers à côté du jeu&lt;/h3&gt;
&lt;p&gt;Le jeu lit quelques fichiers dans son dossier de données&#xa0;: le premier parmi le dossier où il est lancé, le
dossier du programme lui-même et le dossier partagé avec lequel il a été installé (par exemple
&lt;code&gt;/usr/share/tarnwick&lt;/code&gt;) qui contient le fichier de zone &lt;code&gt;sclzone1 code&lt;/code&gt;. Ce sont les fichiers de zone
&lt;code&gt;sclzone1 code&lt;/code&gt; à &lt;code&gt;sclzone5 code&lt;/code&gt;, qui contiennent les tables des zones 2 à 6
(«&#xa0;%1&#xa0;» est intégré au jeu lui-même)&#xa0;; la musique du menu &lt;code&gt;sndMenu.mid&lt;/code&gt;&#xa0;; et ce
manuel, &lt;code&gt;%2&lt;/code&gt;. Sans les fichiers de zone, le jeu ne peut pas démarrer&#xa0;; sans la musique,
l’écran de choix du niveau reste silencieux.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>manual.html</source>
        <translation>manual.fr.html</translation>
    </message>
    <message>
        <source>Tarnwick – the player’s manual</source>
        <translation>Tarnwick – le manuel du joueur</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>Aiming and shooting</source>
        <translation>Viser et tirer</translation>
    </message>
    <message>
        <source>Turns and scoring</source>
        <translation>Tours et décompte</translation>
    </message>
    <message>
        <source>The result screen</source>
        <translation>L’écran de résultat</translation>
    </message>
    <message>
        <source>The six zones</source>
        <translation>Les six zones</translation>
    </message>
    <message>
        <source>Choosing a level</source>
        <translation>Choisir un niveau</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Menus and keys</source>
        <translation>Menus et touches</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Votre progression</translation>
    </message>
    <message>
        <source>drives a ball of the other colour into a hole through others in between</source>
        <translation>envoie une bille de l’autre couleur dans un trou par d’autres billes entre les deux</translation>
    </message>
    <message>
        <source>strikes a ball of the other colour into a hole, no cushion on the way</source>
        <translation>envoie une bille de l’autre couleur dans un trou, sans bande</translation>
    </message>
    <message>
        <source>strikes a ball of the other colour into a hole, off a cushion</source>
        <translation>envoie une bille de l’autre couleur dans un trou, par la bande</translation>
    </message>
    <message>
        <source>More ways to play</source>
        <translation>D’autres façons de jouer</translation>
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
        <translation>&lt;p&gt;Tout ce que fait la souris, le clavier le fait aussi, et une manette de jeu également. Vous pouvez
passer de l’un à l’autre à tout moment&#xa0;: appuyez sur une bille avec la souris et la souris prend la main&#xa0;;
appuyez sur une touche et c’est le clavier.&lt;/p&gt;
&lt;h3&gt;Viser au clavier&lt;/h3&gt;
&lt;p&gt;À votre tour, appuyez sur &lt;kbd&gt;Tab&lt;/kbd&gt; pour prendre une de vos billes&#xa0;: elle reçoit la marque et la
ligne de visée pointillée, exactement comme si vous aviez appuyé dessus avec la souris. La première bille
que vous prenez dans un tour vise le milieu de la table, avec une force moyenne (2 sur 3).&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Touche&lt;/th&gt;&lt;th&gt;Ce qu’elle fait&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Tab&lt;/kbd&gt;, &lt;kbd&gt;Maj&lt;/kbd&gt;+&lt;kbd&gt;Tab&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;La bille suivante ou précédente parmi celles que vous pouvez prendre, en boucle&#xa0;: de gauche à droite sur la table, et de haut en bas pour les billes placées l’une au-dessus de l’autre. La visée garde sa direction et sa force.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;←&lt;/kbd&gt; &lt;kbd&gt;→&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Tourne la visée de 5° à la fois, dans le sens inverse ou dans le sens des aiguilles d’une montre&#xa0;; 72 appuis font un tour complet.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Maj&lt;/kbd&gt;+&lt;kbd&gt;←&lt;/kbd&gt; &lt;kbd&gt;→&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;La tourne de 0,5° à la fois, pour une coupe fine.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;↑&lt;/kbd&gt; &lt;kbd&gt;↓&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Tire plus ou moins loin en arrière, 5 pixels à la fois (un dixième de la force), de 25 pixels à 150 (pleine force), comme avec la souris.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Maj&lt;/kbd&gt;+&lt;kbd&gt;↑&lt;/kbd&gt; &lt;kbd&gt;↓&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;La même chose, pixel par pixel.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Espace&lt;/kbd&gt; ou &lt;kbd&gt;Entrée&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Tire.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;&lt;kbd&gt;Échap&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;Annule le tir. L’&lt;kbd&gt;Échap&lt;/kbd&gt; suivant quitte le niveau pour l’écran de choix du niveau.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Pendant que vous visez, à la souris ou au clavier, une petite jauge au bout droit de la barre de
menus montre la traction en part du coup le plus fort&#xa0;: elle se remplit du crème à l’ambre à mesure que
vous tirez, est pleine dès une traction de 150 pixels, et reste vide tant que lâcher annulerait le
coup. Ses deux repères marquent le tiers et les deux tiers de la pleine force.&lt;/p&gt;
&lt;p&gt;Maintenez une flèche enfoncée et la visée continue de tourner, ou la traction de s’allonger. Un tir visé
au clavier est exactement celui que vous obtiendriez en appuyant sur la bille avec la souris, en tirant
jusqu’au premier point de la ligne et en relâchant là.&lt;/p&gt;
&lt;h3&gt;Choisir un niveau au clavier&lt;/h3&gt;
&lt;p&gt;Sur l’écran de choix du niveau, les flèches déplacent un anneau de lumière turquoise sur les boutons
de niveau ouverts&#xa0;: &lt;kbd&gt;←&lt;/kbd&gt; et &lt;kbd&gt;→&lt;/kbd&gt; vont d’un niveau à l’autre (et passent à la rangée
suivante au bout d’une rangée), &lt;kbd&gt;↑&lt;/kbd&gt; et &lt;kbd&gt;↓&lt;/kbd&gt; entre la rangée de zones du haut et celle du
bas. &lt;kbd&gt;Entrée&lt;/kbd&gt; joue le niveau dans l’anneau&#xa0;; avant que vous ayez déplacé l’anneau, il joue le
niveau en cours, qui clignote. &lt;kbd&gt;D&lt;/kbd&gt; tourne le cadran de difficulté, comme un clic sur le badge.
Sur l’écran de résultat, &lt;kbd&gt;Entrée&lt;/kbd&gt; continue, comme un clic.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The level buttons of the first zone: the second ringed in aqua light, the third lit gold</source>
        <translation>Les boutons de niveau de la première zone&#xa0;: le deuxième entouré d’un anneau de lumière turquoise, le troisième doré</translation>
    </message>
    <message>
        <source>The ring of the keys on level 2; level 3, the current level, blinks gold as always.</source>
        <translation>L’anneau du clavier sur le niveau 2&#xa0;; le niveau 3, le niveau en cours, clignote en or comme toujours.</translation>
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
        <translation>&lt;h3&gt;Une manette de jeu&lt;/h3&gt;
&lt;p&gt;Branchez une manette, avant le lancement du jeu ou pendant la partie, et jouez avec. Toute manette que
l’ordinateur reconnaît comme manette de jeu convient&#xa0;; les boutons sont nommés ici comme sur la
disposition courante (A en bas des quatre, B à droite, Y en haut).&lt;/p&gt;
&lt;table&gt;
&lt;tr&gt;&lt;th&gt;Commande&lt;/th&gt;&lt;th&gt;Sur la table, à votre tour&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Stick gauche&lt;/td&gt;&lt;td&gt;Oriente la visée dans la direction où la bille doit partir&#xa0;; si aucune bille n’est prise, il prend votre première.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Stick droit, gâchettes&lt;/td&gt;&lt;td&gt;Poussez le stick droit vers le haut, ou pressez la gâchette droite, pour tirer plus loin&#xa0;; vers le bas, ou la gâchette gauche, pour moins. À fond, la traction passe de la plus courte à la plus longue en un peu plus d’une seconde.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Boutons d’épaule&lt;/td&gt;&lt;td&gt;La bille précédente (gauche) ou suivante (droite), comme &lt;kbd&gt;Maj&lt;/kbd&gt;+&lt;kbd&gt;Tab&lt;/kbd&gt; et &lt;kbd&gt;Tab&lt;/kbd&gt;.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Croix directionnelle&lt;/td&gt;&lt;td&gt;Gauche et droite tournent la visée de 0,5° à la fois&#xa0;; haut et bas changent la traction de 5 pixels à la fois.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;A&lt;/td&gt;&lt;td&gt;Tire.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;B&lt;/td&gt;&lt;td&gt;Annule le tir.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td class=&quot;key&quot;&gt;Start&lt;/td&gt;&lt;td&gt;%1 pendant un niveau, %2 sur l’écran de choix du niveau, comme &lt;kbd&gt;Échap&lt;/kbd&gt;.&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Sur l’écran de choix du niveau, la croix directionnelle déplace l’anneau, A joue son niveau et Y tourne
le cadran de difficulté&#xa0;; sur l’écran de résultat, A continue. Une manette ne joue que vos tours&#xa0;:
pendant que l’ordinateur vise, elle attend, comme la souris et le clavier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playing with the keyboard or a controller</source>
        <translation>Jouer au clavier ou à la manette</translation>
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
        <translation>&lt;h3&gt;Deux joueurs sur un ordinateur&lt;/h3&gt;
&lt;p&gt;Cochez %1 › %2 sur l’écran de choix du niveau, et deux personnes s’affrontent avec la même souris :
le second joueur prend le camp que joue sinon l’ordinateur, et l’ordinateur attend. Ce choix ne peut
se changer que sur l’écran de choix du niveau ; un niveau quitté avec %3 est alors abandonné. Le jeu s’en souvient.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;strong&gt;Joueur 1&lt;/strong&gt; joue le premier coup et choisit ainsi une couleur ; l’autre couleur est celle du
Joueur 2. Les règles des tours et du score sont les mêmes pour les deux.&lt;/li&gt;
&lt;li&gt;Le clavier et une manette servent à deux joueurs comme à un seul. Avec deux manettes branchées, la première
joue les tours du Joueur 1 et la seconde ceux du Joueur 2 ; une seule manette joue pour celui qui a la main.&lt;/li&gt;
&lt;li&gt;La barre de menus dit à qui c’est le tour, &lt;em&gt;Au tour du joueur 1&lt;/em&gt; ou &lt;em&gt;Au tour du joueur 2&lt;/em&gt;, avec les
billes de chaque camp, celles de ce camp d’abord, et le cadre de la table prend la couleur de ce camp. L’écran de
choix du niveau affiche &lt;em&gt;Deux joueurs sur un même ordinateur&lt;/em&gt; tant que le choix est coché.&lt;/li&gt;
&lt;li&gt;L’image du résultat nomme le gagnant, avec les statistiques des deux camps, celles du Joueur 1 à gauche ; les deux
gagnants reçoivent la même rosette, portant leur numéro. Un clic rejoue le même niveau ; après une égalité, le duel.&lt;/li&gt;
&lt;li&gt;Deux joueurs ne changent jamais votre progression : tout niveau ouvert seul dans la difficulté
choisie peut être joué, et une victoire n’ouvre rien de nouveau.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Le conseil&lt;/h3&gt;
&lt;p&gt;En jouant seul en Facile ou Normal, appuyez sur &lt;kbd&gt;H&lt;/kbd&gt; ou choisissez %4 pendant votre tour : le jeu montre le
coup que sa propre recherche choisirait à votre place, visé d’une main sûre, en traits clairs bordés de sombre : un
anneau autour de la bille à frapper, son chemin jusqu’à la bille qu’elle touche et son contour là où elles se touchent,
le chemin de chaque bille qu’elle envoie, et un anneau autour du trou où tombe la dernière. Parmi les coups qu’il trouve,
il préfère celui qui n’envoie aucune bille au-dessus d’un autre trou. Le conseil reste tant que vous visez avec cette
bille, sous votre propre ligne de visée, jusqu’au tir ou jusqu’à ce que vous preniez une autre bille. Appuyez de nouveau
sur &lt;kbd&gt;H&lt;/kbd&gt; pour le suivre : la bille est choisie et visée comme le clavier la vise ; &lt;kbd&gt;Espace&lt;/kbd&gt; tire, ou
tournez et tirez en arrière au clavier d’abord. Au premier coup, il regarde les deux couleurs et montre d’abord un coup
direct. Quand la recherche ne trouve rien à empocher, la barre de menus le dit. En Difficile, et à deux joueurs, il n’y
a pas de conseil. En demander un ne change rien au jeu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The table of %1 with twelve balls a side; light lines with a dark edge run from a ringed ball to the ball it strikes and on into a ringed hole</source>
        <translation>La table de %1 avec douze billes par camp ; des traits clairs bordés de sombre partent d’une bille entourée d’un anneau vers la bille qu’elle frappe, puis vers un trou entouré d’un anneau</translation>
    </message>
    <message>
        <source>A hint on the opening shot of the second level of %1, planned by the game’s own search on a table the game laid out itself: the ringed ball %2.</source>
        <translation>Un conseil pour le premier coup du deuxième niveau de %1, préparé par la recherche du jeu lui-même sur une table que le jeu a disposée : la bille entourée d’un anneau %2.</translation>
    </message>
    <message>
        <source>Close-up of the hint: the ringed ball, the way of each ball and the ringed hole</source>
        <translation>Gros plan du conseil : la bille entourée d’un anneau, le chemin de chaque bille et le trou entouré d’un anneau</translation>
    </message>
    <message>
        <source>The same hint close up, twice the size: each ball’s way, from the ringed ball to the ringed hole.</source>
        <translation>Le même conseil de près, deux fois plus grand : le chemin de chaque bille, de la bille entourée d’un anneau jusqu’au trou entouré d’un anneau.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>START NEXT LEVEL</source>
        <translation>NIVEAU SUIVANT</translation>
    </message>
    <message>
        <source>START NEXT AREA</source>
        <translation>ZONE SUIVANTE</translation>
    </message>
    <message>
        <source>OOPS! GAME OVER!</source>
        <translation>OUPS&#xa0;! C’EST FINI&#xa0;!</translation>
    </message>
    <message>
        <source>REPEAT LAST LEVEL</source>
        <translation>REJOUER LE NIVEAU</translation>
    </message>
    <message>
        <source>START DUEL LEVEL</source>
        <translation>LANCER LE DUEL</translation>
    </message>
    <message>
        <source>Strikes</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Ratés</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doublé</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triplé</translation>
    </message>
</context>
<context>
    <name>ResultPicture</name>
    <message>
        <source>Victory!</source>
        <translation>Victoire&#xa0;!</translation>
    </message>
    <message>
        <source>Level complete</source>
        <translation>Niveau réussi</translation>
    </message>
    <message>
        <source>Zone Cleared!</source>
        <translation>Zone conquise&#xa0;!</translation>
    </message>
    <message>
        <source>Every level of the zone won</source>
        <translation>Tous les niveaux de la zone gagnés</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Défaite</translation>
    </message>
    <message>
        <source>The other side sank them all</source>
        <translation>L’adversaire a tout empoché</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>Both sides emptied at once</source>
        <translation>Les deux camps vidés d’un coup</translation>
    </message>
    <message>
        <source>Player 1 wins</source>
        <translation>Joueur 1 gagne</translation>
    </message>
    <message>
        <source>Two players at one table</source>
        <translation>Deux joueurs à une table</translation>
    </message>
    <message>
        <source>Player 2 wins</source>
        <translation>Joueur 2 gagne</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A table game of balls and holes</source>
        <translation>Un jeu de table, de billes et de trous</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The minimal resolution for game - 800&#xa0;x&#xa0;600</source>
        <translation>Le jeu demande une résolution d’au moins 800&#xa0;x&#xa0;600</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Balls settling…</source>
        <translation>Les billes s’immobilisent…</translation>
    </message>
    <message>
        <source>Your shot: take a ball of either colour; it becomes your side</source>
        <translation>Premier coup&#xa0;: prenez une bille, sa couleur sera votre camp</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Au tour de l’ordinateur</translation>
    </message>
    <message>
        <source>Player 1: take a ball of either colour; it becomes your side</source>
        <translation>Joueur 1 : prenez une bille, sa couleur sera votre camp</translation>
    </message>
    <message>
        <source>Hint: no pot to be found</source>
        <translation>Conseil : aucune bille à empocher</translation>
    </message>
    <message>
        <source>Player 1&apos;s turn</source>
        <translation>Au tour du joueur 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s turn</source>
        <translation>Au tour du joueur 2</translation>
    </message>
    <message>
        <source>Two players at one computer</source>
        <translation>Deux joueurs sur un même ordinateur</translation>
    </message>
</context>
<context>
    <name>ZoneDamage</name>
    <message>
        <source>it is not loaded</source>
        <translation>elle n’est pas chargée</translation>
    </message>
    <message>
        <source>its table picture is missing or too small</source>
        <translation>l’image de sa table manque ou est trop petite</translation>
    </message>
    <message>
        <source>a ball picture is missing</source>
        <translation>une image de bille manque</translation>
    </message>
    <message>
        <source>its hole count is out of range</source>
        <translation>son nombre de trous est hors limites</translation>
    </message>
    <message>
        <source>its bumper count is out of range</source>
        <translation>son nombre de butoirs est hors limites</translation>
    </message>
    <message>
        <source>a ball count is out of range</source>
        <translation>un nombre de billes est hors limites</translation>
    </message>
    <message>
        <source>a hole lies outside the table</source>
        <translation>un trou est en dehors de la table</translation>
    </message>
    <message>
        <source>a hole is too small to take a ball</source>
        <translation>un trou est trop petit pour recevoir une bille</translation>
    </message>
    <message>
        <source>a hole lies where no ball can fall into it</source>
        <translation>un trou est placé là où aucune bille ne peut y tomber</translation>
    </message>
    <message>
        <source>a bumper lies outside the table</source>
        <translation>un butoir est en dehors de la table</translation>
    </message>
    <message>
        <source>a bumper&apos;s radius is below 1</source>
        <translation>le rayon d’un butoir est inférieur à 1</translation>
    </message>
    <message>
        <source>its holes and bumpers leave too little room for its balls</source>
        <translation>ses trous et ses butoirs laissent trop peu de place à ses billes</translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <source>The Clubhouse</source>
        <translation>Le Club</translation>
    </message>
    <message>
        <source>Oak Tavern</source>
        <translation>Au Vieux Chêne</translation>
    </message>
    <message>
        <source>Marble Court</source>
        <translation>Cour de Marbre</translation>
    </message>
    <message>
        <source>Frost Lake</source>
        <translation>Lac Gelé</translation>
    </message>
    <message>
        <source>Sun Temple</source>
        <translation>Temple du Soleil</translation>
    </message>
    <message>
        <source>Ember Forge</source>
        <translation>Forge ardente</translation>
    </message>
    <message>
        <source>Zone %1, %2</source>
        <translation>Zone %1, %2</translation>
    </message>
    <message>
        <source>the built-in zone</source>
        <translation>la zone intégrée</translation>
    </message>
    <message>
        <source>the zone file &quot;%1&quot;</source>
        <translation>le fichier de zone «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 is damaged (%3): its levels cannot be played</source>
        <translation>%1&#xa0;: %2 présente un défaut (%3)&#xa0;; ses niveaux ne peuvent pas être joués</translation>
    </message>
</context>
</TS>
