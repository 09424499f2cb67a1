<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>Vantrel - Snippetron II</source>
        <extracomment>The product&apos;s name, on the task bar and atop error boxes; it may stay as it is.</extracomment>
        <translation>Vantrel - Snippetron II</translation>
    </message>
    <message>
        <source>needs a graphical desktop: %1</source>
        <extracomment>Printed after the program&apos;s name, before the reason (a sentence of Qt&apos;s or one of these).</extracomment>
        <translation>nécessite un bureau graphique&#xa0;: %1</translation>
    </message>
    <message>
        <source>could not connect to the X display %1</source>
        <extracomment>%1 names the X display.</extracomment>
        <translation>impossible de se connecter à l&apos;affichage X %1</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed)</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>impossible de se connecter à l&apos;affichage Wayland %1 (la prise en charge de Wayland par Qt, qt6-wayland, n&apos;est pas installée)</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed) or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>impossible de se connecter à l&apos;affichage Wayland %1 (la prise en charge de Wayland par Qt, qt6-wayland, n&apos;est pas installée) ou à l&apos;affichage X %2</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>impossible de se connecter à l&apos;affichage Wayland %1</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>impossible de se connecter à l&apos;affichage Wayland %1 ou à l&apos;affichage X %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>The program&apos;s windows could not be loaded: %1</source>
        <extracomment>%1 is the system&apos;s reason, which names the module&apos;s file.</extracomment>
        <translation>Les fenêtres du programme n&apos;ont pas pu être chargées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Dynamic Title Bar</source>
        <translation>Barre de titre animée</translation>
    </message>
    <message>
        <source>All Browsers</source>
        <translation>Tous navigateurs</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Message 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Message 2</translation>
    </message>
    <message>
        <source>Message 3</source>
        <translation>Message 3</translation>
    </message>
    <message>
        <source>Message 4</source>
        <translation>Message 4</translation>
    </message>
    <message>
        <source>Speed (higher = slower)</source>
        <translation>Vitesse (élevée = lente)</translation>
    </message>
    <message>
        <source>Week Day Image</source>
        <translation>Image selon le jour</translation>
    </message>
    <message>
        <source>Date and Time Stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>Police de la date</translation>
    </message>
    <message>
        <source>Size for date</source>
        <translation>Taille de la date</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>Police de l&apos;heure</translation>
    </message>
    <message>
        <source>Size for time</source>
        <translation>Taille de l&apos;heure</translation>
    </message>
    <message>
        <source>No Right Click</source>
        <translation>Pas de clic droit</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>Internet Explorer</translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>Texte affiché au clic droit</translation>
    </message>
    <message>
        <source>Expanding Window</source>
        <translation>Fenêtre qui s&apos;agrandit</translation>
    </message>
    <message>
        <source>Best With Internet Explorer</source>
        <translation>Idéal avec Internet Explorer</translation>
    </message>
    <message>
        <source>URL of link</source>
        <translation>URL du lien</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>Texte du lien</translation>
    </message>
    <message>
        <source>Random Page</source>
        <translation>Page au hasard</translation>
    </message>
    <message>
        <source>Addresses, each URL on a new line</source>
        <translation>Adresses, une URL par ligne</translation>
    </message>
    <message>
        <source>Browser Information</source>
        <translation>Infos sur le navigateur</translation>
    </message>
    <message>
        <source>Referrer</source>
        <translation>Référent</translation>
    </message>
    <message>
        <source>Write and Slide</source>
        <translation>Écrire et glisser</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>Texte à faire glisser</translation>
    </message>
    <message>
        <source>Confirm Entry</source>
        <translation>Confirmer l&apos;entrée</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>Question à afficher</translation>
    </message>
    <message>
        <source>Welcome Cookie</source>
        <translation>Cookie de bienvenue</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>Texte défilant</translation>
    </message>
    <message>
        <source>Best in Internet Explorer</source>
        <translation>Idéal dans Internet Explorer</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright 2026 Vantrel
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
As built, linked with QScintilla (GPL version 3 only), it is passed on under GPL version 3.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>The name and the version stand on the line before. Keep the address as it is.</extracomment>
        <translation>Copyright 2026 Vantrel
Licence GPL-3.0-or-later&#xa0;: GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Tel que construit, lié à QScintilla (GPL version 3 seulement), il est distribué sous GPL version 3.
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.</translation>
    </message>
    <message>
        <source>Snippetron II: ready-made page scripts for hand-built web pages.
Without --list or --generate it opens its windows; Qt&apos;s standard options (-platform,
-style, ...) are passed on to Qt.</source>
        <extracomment>The first paragraph of --help. Option names (--list, -platform...) stay as they are.</extracomment>
        <translation>Snippetron II&#xa0;: des scripts prêts à l&apos;emploi pour les pages web faites à la main.
Sans --list ni --generate, il ouvre ses fenêtres&#xa0;; les options standard de Qt (-platform,
-style, ...) sont transmises à Qt.</translation>
    </message>
    <message>
        <source>A listing from the command line is the one Generate Code makes, as Save to File writes it
(Windows-1252, CR LF). A value&apos;s TEXT that begins with @ is read from the file it names
(UTF-8 text of up to 4 GiB; @- from standard input; @@ stands for one @). For example, in
a Makefile:
  snippetron-ii --generate marquee --today --set message=&apos;New this week&apos; --output news.html
and a Random Page from a file of addresses, one a line:
  snippetron-ii --generate random --set addresses=@pages.txt &gt; random.html</source>
        <extracomment>A paragraph of --help. The two example command lines stay as they are; TEXT is the placeholder of --set&apos;s value=text.</extracomment>
        <translation>Le code donné en ligne de commande est celui que produit «&#xa0;Créer le code&#xa0;», tel que
«&#xa0;Enregistrer&#xa0;» l&apos;écrit (Windows-1252, CR LF). Le TEXT d&apos;une valeur qui commence par @ est
lu dans le fichier qu&apos;il nomme (texte UTF-8 de 4&#xa0;Gio au plus&#xa0;; @- pour l&apos;entrée standard&#xa0;;
@@ vaut un @). Par exemple, dans un Makefile&#xa0;:
  snippetron-ii --generate marquee --today --set message=&apos;New this week&apos; --output news.html
et une page au hasard à partir d&apos;un fichier d&apos;adresses, une par ligne&#xa0;:
  snippetron-ii --generate random --set addresses=@pages.txt &gt; random.html</translation>
    </message>
    <message>
        <source>A value means what it means in the window, however it is given: text that is not UTF-8
is decoded as browsers decode it (one U+FFFD for each invalid sequence); CR LF and a lone
CR become LF; a byte order mark at the start goes; a text loses one line break at its end,
a link (url) every tab and line break, each address of a list its tabs; blanks stay. A
NUL is refused. --output - (or /dev/stdout) prints the listing. --list --json lists the
scripts as JSON.</source>
        <extracomment>The last paragraph of --help. Option names and url stay as they are.</extracomment>
        <translation>Une valeur a le même sens que dans la fenêtre, quelle que soit la façon de la donner&#xa0;: un
texte qui n&apos;est pas en UTF-8 est décodé comme le font les navigateurs (un U+FFFD par séquence
invalide)&#xa0;; CR LF et un CR isolé deviennent LF&#xa0;; l&apos;indicateur d&apos;ordre des octets (BOM) au
début est retiré&#xa0;; un texte perd un saut de ligne à sa fin, un lien (url) toutes ses
tabulations et ses sauts de ligne, chaque adresse d&apos;une liste ses tabulations&#xa0;; les espaces
restent. Un NUL est refusé. --output - (ou /dev/stdout) affiche le code. --list --json liste
les scripts en JSON.</translation>
    </message>
    <message>
        <source>Lists each script&apos;s id and title, and its values.</source>
        <translation>Liste l&apos;identifiant et le titre de chaque script, et ses valeurs.</translation>
    </message>
    <message>
        <source>With --list: the list as JSON (see the manual page).</source>
        <translation>Avec --list&#xa0;: la liste en JSON (voir la page de manuel).</translation>
    </message>
    <message>
        <source>Prints the script&apos;s listing (a unique start of its id is enough).</source>
        <translation>Affiche le code du script (un début unique de son identifiant suffit).</translation>
    </message>
    <message>
        <source>With --generate: the form for today&apos;s browsers.</source>
        <translation>Avec --generate&#xa0;: la forme pour les navigateurs actuels.</translation>
    </message>
    <message>
        <source>With --generate: gives a value (see --list).</source>
        <translation>Avec --generate&#xa0;: donne une valeur (voir --list).</translation>
    </message>
    <message>
        <source>With --generate: writes the file (replacing it) instead of printing; - prints.</source>
        <translation>Avec --generate&#xa0;: écrit le fichier (en le remplaçant) au lieu d&apos;afficher&#xa0;; - affiche.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>cannot write to standard output: it is closed</source>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: elle est fermée</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>text</source>
        <comment>a kind of value</comment>
        <translation>texte</translation>
    </message>
    <message>
        <source>lines</source>
        <comment>a kind of value</comment>
        <translation>lignes</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a kind of value</comment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>number %1..%2</source>
        <comment>a kind of value</comment>
        <extracomment>A kind of value with its range: the smallest and the largest number it takes.</extracomment>
        <translation>nombre %1..%2</translation>
    </message>
    <message>
        <source>font</source>
        <comment>a kind of value</comment>
        <translation>police</translation>
    </message>
    <message>
        <source>link</source>
        <comment>a kind of value</comment>
        <translation>lien</translation>
    </message>
    <message>
        <source>no script &quot;%1&quot;; --list names them</source>
        <translation>aucun script «&#xa0;%1&#xa0;»&#xa0;; --list en donne la liste</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>a choice of ids</comment>
        <extracomment>A choice of two script ids, or of a choice and one more id (&quot;a or b or c&quot;).</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2</source>
        <extracomment>%1 is what was typed, %2 the ids it could stand for.</extracomment>
        <translation>«&#xa0;%1&#xa0;» pourrait être %2</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>%2 de %1 ne peut contenir de caractère NUL, qu&apos;aucune page ne peut porter</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (standard input holds one)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>%2 de %1 ne peut contenir de caractère NUL, qu&apos;aucune page ne peut porter (l&apos;entrée standard en contient un)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (&quot;%3&quot; holds one)</source>
        <extracomment>%3 is the file that holds the NUL.</extracomment>
        <translation>%2 de %1 ne peut contenir de caractère NUL, qu&apos;aucune page ne peut porter («&#xa0;%3&#xa0;» en contient un)</translation>
    </message>
    <message>
        <source>Cannot read standard input: it is closed.</source>
        <translation>Impossible de lire l&apos;entrée standard&#xa0;: elle est fermée.</translation>
    </message>
    <message>
        <source>Cannot read standard input. %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Impossible de lire l&apos;entrée standard. %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message numerus="yes">
        <source>Cannot read standard input. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%n is the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>Impossible de lire l&apos;entrée standard. Elle contient plus de %n&#xa0;Gio, le maximum pour une valeur.</numerusform>
            <numerusform>Impossible de lire l&apos;entrée standard. Elle contient plus de %n&#xa0;Gio, le maximum pour une valeur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot read file &quot;%1&quot;. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%1 is the file&apos;s name, %n the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>Impossible de lire le fichier «&#xa0;%1&#xa0;». Il contient plus de %n&#xa0;Gio, le maximum pour une valeur.</numerusform>
            <numerusform>Impossible de lire le fichier «&#xa0;%1&#xa0;». Il contient plus de %n&#xa0;Gio, le maximum pour une valeur.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number from %3 to %4, not &quot;%5&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 to %4 its range, %5 what was given.</extracomment>
        <translation>%2 de %1 est un nombre entier de %3 à %4, pas «&#xa0;%5&#xa0;»</translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 what was given.</extracomment>
        <translation>%2 de %1 est un nombre entier, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1&apos;s %2=@ names no file (@- reads standard input, @@ stands for @)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values; @, @- and @@ stay as they are.</extracomment>
        <translation>%2=@ de %1 ne nomme aucun fichier (@- lit l&apos;entrée standard, @@ vaut @)</translation>
    </message>
    <message>
        <source>%1 takes no values, not &quot;%2&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 what was given.</extracomment>
        <translation>%1 ne prend aucune valeur, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 its values as --set takes them (id=TEXT, ...), %3 what was given.</extracomment>
        <translation>%1 prend %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>There is not enough memory for this listing.</source>
        <translation>La mémoire ne suffit pas pour ce code.</translation>
    </message>
    <message>
        <source>Qt&apos;s option, passed on to Qt.</source>
        <translation>Option de Qt, transmise à Qt.</translation>
    </message>
    <message>
        <source>--complete takes options, scripts or values</source>
        <extracomment>options, scripts and values are the words --complete takes: they stay as they are.</extracomment>
        <translation>--complete prend options, scripts ou values</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name.</extracomment>
        <translation>--%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--%1 goes with --%2</source>
        <extracomment>%1 and %2 are options&apos; names: --%1 is given only together with --%2.</extracomment>
        <translation>--%1 s&apos;emploie avec --%2</translation>
    </message>
    <message>
        <source>--output names no file (- prints the listing)</source>
        <translation>--output ne nomme aucun fichier (- affiche le code)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--list and --generate go alone, not together</source>
        <translation>--list et --generate s&apos;emploient seuls, pas ensemble</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

Its folder does not let you create files, so it will be written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?

Son dossier ne vous permet pas d&apos;y créer de fichiers, il sera donc réécrit sur place&#xa0;: si l&apos;enregistrement échoue en cours de route, le fichier restera incomplet.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

It has other names (hard links), which go on naming it only if it is written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?

Il a d&apos;autres noms (liens physiques), qui ne continuent à le désigner que s&apos;il est réécrit sur place&#xa0;: si l&apos;enregistrement échoue en cours de route, le fichier restera incomplet.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. More than one file in its folder shows as &quot;%2&quot; (their names are not UTF-8), so which one you chose cannot be told; nothing was written.</source>
        <extracomment>%1 is the name the user chose, %2 the name two files of the folder show as.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». Plusieurs fichiers de son dossier s&apos;affichent sous le nom «&#xa0;%2&#xa0;» (leurs noms ne sont pas en UTF-8), on ne peut donc savoir lequel vous avez choisi&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire dans le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot use folder &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;utiliser le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. No free name was found for it.</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». Aucun nom libre n&apos;a été trouvé pour lui.</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2. The file was not changed.</source>
        <translation>Impossible d&apos;écrire dans le fichier «&#xa0;%1&#xa0;». %2. Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>Cannot write to file &quot;%1&quot;. %2. The file is left incomplete: its first %n bytes are new, and what follows is its old text.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, %n how many bytes at its start were written.</extracomment>
        <translation>
            <numerusform>Impossible d&apos;écrire dans le fichier «&#xa0;%1&#xa0;». %2. Le fichier reste incomplet&#xa0;: %n octet de son début est nouveau, la suite est son ancien texte.</numerusform>
            <numerusform>Impossible d&apos;écrire dans le fichier «&#xa0;%1&#xa0;». %2. Le fichier reste incomplet&#xa0;: ses %n premiers octets sont nouveaux, la suite est son ancien texte.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <translation>Il s&apos;agit d&apos;un lien symbolique créé par un autre utilisateur dans un dossier où d&apos;autres peuvent écrire&#xa0;; il n&apos;est pas suivi.</translation>
    </message>
    <message>
        <source>On its way, &quot;%1&quot; is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <extracomment>%1 is a folder on the way to the file.</extracomment>
        <translation>Sur son chemin, «&#xa0;%1&#xa0;» est un lien symbolique créé par un autre utilisateur dans un dossier où d&apos;autres peuvent écrire&#xa0;; il n&apos;est pas suivi.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>C&apos;est un tube nommé, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>C&apos;est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being saved.</source>
        <translation>Il a été remplacé par un lien symbolique pendant son enregistrement.</translation>
    </message>
    <message>
        <source>It was replaced by another file while it was being saved.</source>
        <translation>Il a été remplacé par un autre fichier pendant son enregistrement.</translation>
    </message>
    <message>
        <source>It changed while you were asked whether to replace it (a file, a folder or a link on its way is no longer the one that was there), so nothing was written.</source>
        <translation>Il a changé pendant que l&apos;on vous demandait s&apos;il fallait le remplacer (un fichier, un dossier ou un lien sur son chemin n&apos;est plus celui qui s&apos;y trouvait)&#xa0;; rien n&apos;a donc été écrit.</translation>
    </message>
    <message>
        <source>It is a symbolic link; files here are never written through one.</source>
        <translation>C&apos;est un lien symbolique&#xa0;; ici, aucun fichier n&apos;est jamais écrit à travers un lien.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; above it belongs to another user.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>Le dossier «&#xa0;%1&#xa0;», plus haut, appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Other users may write into the folder &quot;%1&quot; above it.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>D&apos;autres utilisateurs peuvent écrire dans le dossier «&#xa0;%1&#xa0;», plus haut.</translation>
    </message>
    <message>
        <source>It is a symbolic link.</source>
        <translation>C&apos;est un lien symbolique.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>Il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Other users may write into it.</source>
        <translation>D&apos;autres utilisateurs peuvent y écrire.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being opened.</source>
        <translation>Il a été remplacé par un lien symbolique pendant son ouverture.</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Displays changing text in a multi-message display in the browser title bar. Upto 4 messages may be used, and a moving, attention-getting slide box draws there attention. </source>
        <translation>Affiche des textes changeants dans la barre de titre du navigateur, jusqu&apos;à 4 messages. Un effet de glissement animé attire le regard des visiteurs. </translation>
    </message>
    <message>
        <source>Messages</source>
        <extracomment>The caption above the four message boxes.</extracomment>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Speed ( higher = slower )</source>
        <translation>Vitesse (élevée = lente)</translation>
    </message>
    <message>
        <source>Displays a new image every day of the week. For example, it displays monday.jpg on Monday, tuesday.jpg on Tuesday, etc. You can also change what image is shown each day. Easy! </source>
        <translation>Affiche une image différente chaque jour de la semaine&#xa0;: par exemple monday.jpg le lundi, tuesday.jpg le mardi, etc. Vous pouvez aussi choisir l&apos;image de chaque jour. Facile&#xa0;! </translation>
    </message>
    <message>
        <source>Images MUST be stored in the same folder as the html page. You can find some example images in the images folder of this program. You can change these to what ever you like, as long as they are named the same as the exmaple ones</source>
        <translation>Les images DOIVENT se trouver dans le même dossier que la page HTML. Vous trouverez des images d&apos;exemple dans le dossier «&#xa0;images&#xa0;» de ce programme. Remplacez-les par celles de votre choix, pourvu qu&apos;elles portent les mêmes noms que les exemples.</translation>
    </message>
    <message>
        <source>With this script, you can have the date and time the page was loaded &apos;stamped&apos; to the page. This would make a wonderful header or footer for any web page</source>
        <translation>Ce script «&#xa0;tamponne&#xa0;» sur la page la date et l&apos;heure de son chargement. Idéal pour l&apos;en-tête ou le pied de n&apos;importe quelle page web.</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>Police (date)</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>Police (heure)</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The caption of a font&apos;s size in points, beside the font&apos;s name.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Ever wanted to prevent users from &quot;borrowing&quot; images from your site through right-clicking them and &quot;save image as...&quot; or right-clicking the page and viewing your page source? This script will disable the right click on your page! However, this script is NOT fool-proof !! </source>
        <translation>Vous voulez empêcher les visiteurs d&apos;«&#xa0;emprunter&#xa0;» les images de votre site par un clic droit et «&#xa0;Enregistrer l&apos;image sous…&#xa0;», ou de voir le code source de votre page par un clic droit&#xa0;? Ce script désactive le clic droit sur votre page&#xa0;! Attention, il n&apos;est PAS infaillible&#xa0;! </translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>Texte affiché au clic droit</translation>
    </message>
    <message>
        <source>Opens a small window then expands it vertically and horizontally to fill the screen with the new web page. Netscape users will not get any errors, the window simply opens the new page normally.</source>
        <translation>Ouvre une petite fenêtre puis l&apos;agrandit verticalement et horizontalement jusqu&apos;à ce que la nouvelle page web remplisse l&apos;écran. Sous Netscape, aucune erreur&#xa0;: la fenêtre ouvre simplement la nouvelle page.</translation>
    </message>
    <message>
        <source>URL of Link</source>
        <translation>URL du lien</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>Texte du lien</translation>
    </message>
    <message>
        <source>An easy way to instantly send the visitor to a random HTML page. Just enter the random pages you want to use, and you&apos;re done! When they open the page with this script - they will get redirected them to a random link</source>
        <translation>Un moyen simple d&apos;envoyer aussitôt le visiteur vers une page HTML au hasard. Saisissez les pages à utiliser, c&apos;est tout&#xa0;! À l&apos;ouverture de la page qui contient ce script, le visiteur est redirigé vers l&apos;un de ces liens au hasard.</translation>
    </message>
    <message>
        <source>Type each URL on new line</source>
        <translation>Une URL par ligne</translation>
    </message>
    <message>
        <source>If your visitors are not quite sure the details of the browser they are using, you can show them with this neat little script. The script will produce a table that shows the browser name, version, platform name, and whether Java is enabled .</source>
        <translation>Si vos visiteurs ne connaissent pas bien le navigateur qu&apos;ils utilisent, ce petit script bien pratique le leur montre. Il affiche un tableau avec le nom et la version du navigateur, le nom de la plateforme et si Java est activé.</translation>
    </message>
    <message>
        <source>This script will show where the visitor came from. It could then be modifyed to, send you an email or log it to a txt file on the server for your records. Or just to show the user where they came from last.</source>
        <translation>Ce script montre d&apos;où vient le visiteur. On pourrait le modifier pour qu&apos;il vous envoie un courriel ou note cette provenance dans un fichier texte sur le serveur, ou simplement pour rappeler au visiteur d&apos;où il vient.</translation>
    </message>
    <message>
        <source>The referrer info is only printed out when you follow a link to the page with this script on it! There for a preview wont work</source>
        <translation>La provenance ne s&apos;affiche que si l&apos;on suit un lien vers la page qui contient ce script&#xa0;! L&apos;aperçu ne peut donc pas la montrer.</translation>
    </message>
    <message>
        <source>This statusbar scroller scrolls the entire out and then quickly slides out left.</source>
        <translation>Ce texte défilant de la barre d&apos;état s&apos;écrit en entier, puis glisse rapidement vers la gauche.</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>Texte à faire glisser</translation>
    </message>
    <message>
        <source>This script asks if you want continue. Either you click &quot;Ok&quot; and you proceed or you click &quot;Cancel&quot; and you stay on the page you came from. This could also be used for downloads.</source>
        <translation>Ce script demande si vous voulez continuer. Cliquez sur «&#xa0;OK&#xa0;» pour poursuivre, ou sur «&#xa0;Annuler&#xa0;» pour rester sur la page d&apos;où vous venez. Il peut aussi servir pour des téléchargements.</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>Question à afficher</translation>
    </message>
    <message>
        <source>Using this code you can make a cookie display a welcoming message to the user showing the date and time of their last visit.</source>
        <translation>Avec ce code, un cookie affiche au visiteur un message de bienvenue indiquant la date et l&apos;heure de sa dernière visite.</translation>
    </message>
    <message>
        <source>This JavaScript scrolls information back and forth across a page - the message appears to float back and forth! If you don&apos;t have Internet Explorer, it&apos;ll just show the message on the screen.</source>
        <translation>Ce JavaScript fait aller et venir un message d&apos;un bord à l&apos;autre de la page&#xa0;: il semble flotter&#xa0;! Sans Internet Explorer, le message s&apos;affiche simplement à l&apos;écran.</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Font Size</source>
        <extracomment>The caption of the marquee&apos;s font size in points.</extracomment>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR, or RTL for a language written right to left</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>the desktop&apos;s default browser</source>
        <extracomment>One of the browsers in the list after &quot;Not found:&quot;.</extracomment>
        <translation>le navigateur par défaut du bureau</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the system&apos;s reason.</extracomment>
        <translation>%1 n&apos;a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status.</extracomment>
        <translation>%1 s&apos;est terminé avec le code %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status, %3 the last line it printed.</extracomment>
        <translation>%1 s&apos;est terminé avec le code %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number.</extracomment>
        <translation>%1 a été arrêté par le signal %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number, %3 the last line it printed.</extracomment>
        <translation>%1 a été arrêté par le signal %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>No web browser could open &quot;%1&quot;.</source>
        <extracomment>%1 is the preview file; each line after it tells what one way of opening it gave.</extracomment>
        <translation>Aucun navigateur web n&apos;a pu ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <extracomment>%1 lists the browsers that are not installed, separated by commas.</extracomment>
        <translation>Introuvable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>separates the browsers in the list after &quot;Not found:&quot;</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <comment>a screen reader&apos;s name for the up arrow</comment>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>a screen reader&apos;s name for the down arrow</comment>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>For today&apos;s browsers</source>
        <translation>Navigateurs actuels</translation>
    </message>
    <message>
        <source>Generate Code and Preview give the form that today&apos;s browsers run.</source>
        <translation>«&#xa0;Créer le code&#xa0;» et «&#xa0;Aperçu&#xa0;» donnent la forme qu&apos;exécutent les navigateurs actuels.</translation>
    </message>
    <message>
        <source>Generate Code and Preview give every script in a form that today&apos;s browsers run as its panel describes, also on a site whose policy runs only the scripts it names by their hashes.</source>
        <translation>«&#xa0;Créer le code&#xa0;» et «&#xa0;Aperçu&#xa0;» donnent chaque script sous une forme que les navigateurs actuels exécutent comme le décrit son panneau, même sur un site dont la politique n&apos;exécute que les scripts qu&apos;elle désigne par leur empreinte.</translation>
    </message>
    <message>
        <source>Today&apos;s browsers</source>
        <comment>where the scripts work, in place of &quot;All Browsers&quot;</comment>
        <translation>Navigateurs actuels</translation>
    </message>
    <message>
        <source>Script</source>
        <comment>what a screen reader calls the chooser of scripts</comment>
        <translation>Script</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>Créer le code</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character, which no page can carry. Remove it and try again.</source>
        <extracomment>%1 is the caption of the value&apos;s control.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient un caractère NUL, qu&apos;aucune page ne peut porter. Retirez-le et réessayez.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Source Code</source>
        <comment>the window&apos;s title</comment>
        <translation>Code source</translation>
    </message>
    <message>
        <source>Source code</source>
        <comment>what a screen reader calls the listing</comment>
        <translation>Code source</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>a button: puts the selection on the clipboard</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a button: closes the window</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Html (*.html)</source>
        <comment>a type of file to save as; keep the pattern</comment>
        <translation>HTML (*.html)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <comment>a type of file to save as; keep the pattern</comment>
        <translation>Texte (*.txt)</translation>
    </message>
</context>
</TS>
