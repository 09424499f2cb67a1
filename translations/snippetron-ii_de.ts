<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>braucht eine grafische Arbeitsumgebung: %1</translation>
    </message>
    <message>
        <source>could not connect to the X display %1</source>
        <extracomment>%1 names the X display.</extracomment>
        <translation>konnte keine Verbindung zum X-Display %1 herstellen</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed)</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>konnte keine Verbindung zum Wayland-Display %1 herstellen (die Wayland-Unterstützung von Qt, qt6-wayland, ist nicht installiert)</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed) or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>konnte keine Verbindung zum Wayland-Display %1 (die Wayland-Unterstützung von Qt, qt6-wayland, ist nicht installiert) oder zum X-Display %2 herstellen</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>konnte keine Verbindung zum Wayland-Display %1 herstellen</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>konnte keine Verbindung zum Wayland-Display %1 oder zum X-Display %2 herstellen</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>The program&apos;s windows could not be loaded: %1</source>
        <extracomment>%1 is the system&apos;s reason, which names the module&apos;s file.</extracomment>
        <translation>Die Fenster des Programms konnten nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Dynamic Title Bar</source>
        <translation>Dynamische Titelleiste</translation>
    </message>
    <message>
        <source>All Browsers</source>
        <translation>Alle Browser</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Nachricht 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Nachricht 2</translation>
    </message>
    <message>
        <source>Message 3</source>
        <translation>Nachricht 3</translation>
    </message>
    <message>
        <source>Message 4</source>
        <translation>Nachricht 4</translation>
    </message>
    <message>
        <source>Speed (higher = slower)</source>
        <translation>Tempo (höher = langsamer)</translation>
    </message>
    <message>
        <source>Week Day Image</source>
        <translation>Wochentagsbild</translation>
    </message>
    <message>
        <source>Date and Time Stamp</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>Schrift für Datum</translation>
    </message>
    <message>
        <source>Size for date</source>
        <translation>Größe für Datum</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>Schrift für Uhrzeit</translation>
    </message>
    <message>
        <source>Size for time</source>
        <translation>Größe für Uhrzeit</translation>
    </message>
    <message>
        <source>No Right Click</source>
        <translation>Kein Rechtsklick</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>Internet Explorer</translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>Text bei Rechtsklick</translation>
    </message>
    <message>
        <source>Expanding Window</source>
        <translation>Wachsendes Fenster</translation>
    </message>
    <message>
        <source>Best With Internet Explorer</source>
        <translation>Am besten mit Internet Explorer</translation>
    </message>
    <message>
        <source>URL of link</source>
        <translation>URL des Links</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>Text des Links</translation>
    </message>
    <message>
        <source>Random Page</source>
        <translation>Zufällige Seite</translation>
    </message>
    <message>
        <source>Addresses, each URL on a new line</source>
        <translation>Adressen, eine URL pro Zeile</translation>
    </message>
    <message>
        <source>Browser Information</source>
        <translation>Browser-Informationen</translation>
    </message>
    <message>
        <source>Referrer</source>
        <translation>Referrer</translation>
    </message>
    <message>
        <source>Write and Slide</source>
        <translation>Schreiben und Gleiten</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>Gleitender Text</translation>
    </message>
    <message>
        <source>Confirm Entry</source>
        <translation>Eintritt bestätigen</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>Anzuzeigende Frage</translation>
    </message>
    <message>
        <source>Welcome Cookie</source>
        <translation>Willkommens-Cookie</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>Best in Internet Explorer</source>
        <translation>Am besten im Internet Explorer</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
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
Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
So gebaut, mit QScintilla (nur GPL Version 3) gelinkt, wird es unter GPL Version 3 weitergegeben.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Snippetron II: ready-made page scripts for hand-built web pages.
Without --list or --generate it opens its windows; Qt&apos;s standard options (-platform,
-style, ...) are passed on to Qt.</source>
        <extracomment>The first paragraph of --help. Option names (--list, -platform...) stay as they are.</extracomment>
        <translation>Snippetron II: fertige Seitenskripte für von Hand gebaute Webseiten.
Ohne --list oder --generate öffnet es seine Fenster; die Standardoptionen von Qt (-platform,
-style, ...) werden an Qt weitergereicht.</translation>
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
        <translation>Der Quelltext von der Befehlszeile ist der, den „Code erzeugen“ erstellt, so wie „Speichern“
ihn schreibt (Windows-1252, CR LF). Der TEXT eines Werts, der mit @ beginnt, wird
aus der genannten Datei gelesen (UTF-8-Text bis 4 GiB; @- aus der Standardeingabe; @@ steht
für ein @). Zum Beispiel in einem Makefile:
  snippetron-ii --generate marquee --today --set message=&apos;New this week&apos; --output news.html
und eine „Zufällige Seite“ aus einer Datei mit Adressen, eine pro Zeile:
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
        <translation>Ein Wert bedeutet dasselbe wie im Fenster, wie auch immer er angegeben wird: Text, der
nicht UTF-8 ist, wird wie in Browsern dekodiert (ein U+FFFD für jede ungültige Folge); CR LF
und ein einzelnes CR werden zu LF; eine Byte-Order-Mark am Anfang entfällt; ein Text verliert
einen Zeilenumbruch an seinem Ende, ein Link (url) jeden Tabulator und Zeilenumbruch, jede
Adresse einer Liste ihre Tabulatoren; Leerzeichen bleiben. Ein NUL wird abgelehnt.
--output - (oder /dev/stdout) gibt den Quelltext aus. --list --json listet die Skripte als
JSON auf.</translation>
    </message>
    <message>
        <source>Lists each script&apos;s id and title, and its values.</source>
        <translation>Listet Kennung und Titel jedes Skripts und seine Werte auf.</translation>
    </message>
    <message>
        <source>With --list: the list as JSON (see the manual page).</source>
        <translation>Mit --list: die Liste als JSON (siehe Handbuchseite).</translation>
    </message>
    <message>
        <source>Prints the script&apos;s listing (a unique start of its id is enough).</source>
        <translation>Gibt den Quelltext des Skripts aus (ein eindeutiger Anfang seiner Kennung genügt).</translation>
    </message>
    <message>
        <source>With --generate: the form for today&apos;s browsers.</source>
        <translation>Mit --generate: die Form für heutige Browser.</translation>
    </message>
    <message>
        <source>With --generate: gives a value (see --list).</source>
        <translation>Mit --generate: setzt einen Wert (siehe --list).</translation>
    </message>
    <message>
        <source>With --generate: writes the file (replacing it) instead of printing; - prints.</source>
        <translation>Mit --generate: schreibt die Datei (ersetzt sie), statt auszugeben; - gibt aus.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>cannot write to standard output: it is closed</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden: sie ist geschlossen</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>in die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>text</source>
        <comment>a kind of value</comment>
        <translation>Text</translation>
    </message>
    <message>
        <source>lines</source>
        <comment>a kind of value</comment>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a kind of value</comment>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>number %1..%2</source>
        <comment>a kind of value</comment>
        <extracomment>A kind of value with its range: the smallest and the largest number it takes.</extracomment>
        <translation>Zahl %1..%2</translation>
    </message>
    <message>
        <source>font</source>
        <comment>a kind of value</comment>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>link</source>
        <comment>a kind of value</comment>
        <translation>Link</translation>
    </message>
    <message>
        <source>no script &quot;%1&quot;; --list names them</source>
        <translation>kein Skript „%1“; --list nennt sie</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>a choice of ids</comment>
        <extracomment>A choice of two script ids, or of a choice and one more id (&quot;a or b or c&quot;).</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2</source>
        <extracomment>%1 is what was typed, %2 the ids it could stand for.</extracomment>
        <translation>„%1“ könnte %2 sein</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>%2 von %1 darf kein NUL-Zeichen enthalten, das keine Seite tragen kann</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (standard input holds one)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>%2 von %1 darf kein NUL-Zeichen enthalten, das keine Seite tragen kann (die Standardeingabe enthält eines)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (&quot;%3&quot; holds one)</source>
        <extracomment>%3 is the file that holds the NUL.</extracomment>
        <translation>%2 von %1 darf kein NUL-Zeichen enthalten, das keine Seite tragen kann („%3“ enthält eines)</translation>
    </message>
    <message>
        <source>Cannot read standard input: it is closed.</source>
        <translation>Die Standardeingabe kann nicht gelesen werden: sie ist geschlossen.</translation>
    </message>
    <message>
        <source>Cannot read standard input. %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Standardeingabe kann nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message numerus="yes">
        <source>Cannot read standard input. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%n is the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>Die Standardeingabe kann nicht gelesen werden. Sie enthält mehr als %n GiB, so viel kann ein Wert höchstens fassen.</numerusform>
            <numerusform>Die Standardeingabe kann nicht gelesen werden. Sie enthält mehr als %n GiB, so viel kann ein Wert höchstens fassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot read file &quot;%1&quot;. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%1 is the file&apos;s name, %n the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>Die Datei „%1“ kann nicht gelesen werden. Sie enthält mehr als %n GiB, so viel kann ein Wert höchstens fassen.</numerusform>
            <numerusform>Die Datei „%1“ kann nicht gelesen werden. Sie enthält mehr als %n GiB, so viel kann ein Wert höchstens fassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number from %3 to %4, not &quot;%5&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 to %4 its range, %5 what was given.</extracomment>
        <translation>%2 von %1 ist eine ganze Zahl von %3 bis %4, nicht „%5“</translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 what was given.</extracomment>
        <translation>%2 von %1 ist eine ganze Zahl, nicht „%3“</translation>
    </message>
    <message>
        <source>%1&apos;s %2=@ names no file (@- reads standard input, @@ stands for @)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values; @, @- and @@ stay as they are.</extracomment>
        <translation>%2=@ von %1 nennt keine Datei (@- liest die Standardeingabe, @@ steht für @)</translation>
    </message>
    <message>
        <source>%1 takes no values, not &quot;%2&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 what was given.</extracomment>
        <translation>%1 nimmt keine Werte an, auch nicht „%2“</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 its values as --set takes them (id=TEXT, ...), %3 what was given.</extracomment>
        <translation>%1 nimmt %2 an, nicht „%3“</translation>
    </message>
    <message>
        <source>There is not enough memory for this listing.</source>
        <translation>Für diesen Quelltext reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>Qt&apos;s option, passed on to Qt.</source>
        <translation>Option von Qt, wird an Qt weitergereicht.</translation>
    </message>
    <message>
        <source>--complete takes options, scripts or values</source>
        <extracomment>options, scripts and values are the words --complete takes: they stay as they are.</extracomment>
        <translation>--complete erwartet options, scripts oder values</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name.</extracomment>
        <translation>--%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>--%1 goes with --%2</source>
        <extracomment>%1 and %2 are options&apos; names: --%1 is given only together with --%2.</extracomment>
        <translation>--%1 nur zusammen mit --%2</translation>
    </message>
    <message>
        <source>--output names no file (- prints the listing)</source>
        <translation>--output nennt keine Datei (- gibt den Quelltext aus)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--list and --generate go alone, not together</source>
        <translation>--list und --generate nur einzeln, nicht zusammen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

Its folder does not let you create files, so it will be written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?

In ihrem Ordner dürfen Sie keine Dateien anlegen, daher wird sie direkt überschrieben: Scheitert das Speichern mittendrin, bleibt die Datei unvollständig.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

It has other names (hard links), which go on naming it only if it is written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?

Sie hat weitere Namen (Hardlinks), die nur dann weiter auf sie verweisen, wenn sie direkt überschrieben wird: Scheitert das Speichern mittendrin, bleibt die Datei unvollständig.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. More than one file in its folder shows as &quot;%2&quot; (their names are not UTF-8), so which one you chose cannot be told; nothing was written.</source>
        <extracomment>%1 is the name the user chose, %2 the name two files of the folder show as.</extracomment>
        <translation>Die Datei „%1“ kann nicht erstellt werden. Mehr als eine Datei in ihrem Ordner erscheint als „%2“ (ihre Namen sind nicht UTF-8), daher lässt sich nicht sagen, welche Sie gewählt haben; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>In die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot use folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner „%1“ kann nicht verwendet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. No free name was found for it.</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. Es wurde kein freier Name für sie gefunden.</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2. The file was not changed.</source>
        <translation>In die Datei „%1“ kann nicht geschrieben werden. %2. Die Datei wurde nicht verändert.</translation>
    </message>
    <message numerus="yes">
        <source>Cannot write to file &quot;%1&quot;. %2. The file is left incomplete: its first %n bytes are new, and what follows is its old text.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, %n how many bytes at its start were written.</extracomment>
        <translation>
            <numerusform>In die Datei „%1“ kann nicht geschrieben werden. %2. Die Datei ist unvollständig: %n Byte an ihrem Anfang ist neu, danach folgt ihr alter Text.</numerusform>
            <numerusform>In die Datei „%1“ kann nicht geschrieben werden. %2. Die Datei ist unvollständig: Die ersten %n Bytes sind neu, danach folgt ihr alter Text.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <translation>Es handelt sich um einen symbolischen Link, den ein anderer Benutzer in einem für andere beschreibbaren Ordner angelegt hat; ihm wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>On its way, &quot;%1&quot; is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <extracomment>%1 is a folder on the way to the file.</extracomment>
        <translation>Auf dem Weg dorthin ist „%1“ ein symbolischer Link, den ein anderer Benutzer in einem für andere beschreibbaren Ordner angelegt hat; ihm wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Das ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Das ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being saved.</source>
        <translation>Sie wurde während des Speicherns durch einen symbolischen Link ersetzt.</translation>
    </message>
    <message>
        <source>It was replaced by another file while it was being saved.</source>
        <translation>Sie wurde während des Speicherns durch eine andere Datei ersetzt.</translation>
    </message>
    <message>
        <source>It changed while you were asked whether to replace it (a file, a folder or a link on its way is no longer the one that was there), so nothing was written.</source>
        <translation>Die Datei hat sich geändert, während Sie gefragt wurden, ob sie ersetzt werden soll (eine Datei, ein Ordner oder ein Link auf ihrem Weg ist nicht mehr derselbe wie zuvor); daher wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>It is a symbolic link; files here are never written through one.</source>
        <translation>Sie ist ein symbolischer Link; Dateien werden hier nie über einen Link geschrieben.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; above it belongs to another user.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>Der darüberliegende Ordner „%1“ gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Other users may write into the folder &quot;%1&quot; above it.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>In den darüberliegenden Ordner „%1“ dürfen andere Benutzer schreiben.</translation>
    </message>
    <message>
        <source>It is a symbolic link.</source>
        <translation>Er ist ein symbolischer Link.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>Er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Other users may write into it.</source>
        <translation>Andere Benutzer dürfen in ihn schreiben.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being opened.</source>
        <translation>Sie wurde beim Öffnen durch einen symbolischen Link ersetzt.</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Displays changing text in a multi-message display in the browser title bar. Upto 4 messages may be used, and a moving, attention-getting slide box draws there attention. </source>
        <translation>Zeigt in der Titelleiste des Browsers wechselnde Texte an, bis zu 4 Nachrichten. Ein bewegter, auffälliger Gleiteffekt zieht die Blicke der Besucher auf sich. </translation>
    </message>
    <message>
        <source>Messages</source>
        <extracomment>The caption above the four message boxes.</extracomment>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Speed ( higher = slower )</source>
        <translation>Tempo (hoch = langsam)</translation>
    </message>
    <message>
        <source>Displays a new image every day of the week. For example, it displays monday.jpg on Monday, tuesday.jpg on Tuesday, etc. You can also change what image is shown each day. Easy! </source>
        <translation>Zeigt an jedem Wochentag ein anderes Bild, zum Beispiel monday.jpg am Montag, tuesday.jpg am Dienstag usw. Sie können auch festlegen, welches Bild an welchem Tag erscheint. Ganz einfach! </translation>
    </message>
    <message>
        <source>Images MUST be stored in the same folder as the html page. You can find some example images in the images folder of this program. You can change these to what ever you like, as long as they are named the same as the exmaple ones</source>
        <translation>Die Bilder MÜSSEN im selben Ordner wie die HTML-Seite liegen. Beispielbilder finden Sie im Ordner „images“ dieses Programms. Sie können sie beliebig ersetzen, solange sie genauso heißen wie die Beispiele.</translation>
    </message>
    <message>
        <source>With this script, you can have the date and time the page was loaded &apos;stamped&apos; to the page. This would make a wonderful header or footer for any web page</source>
        <translation>Mit diesem Skript „stempeln“ Sie Datum und Uhrzeit des Seitenaufrufs auf die Seite. Das ergibt eine wunderbare Kopf- oder Fußzeile für jede Webseite.</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>Schrift Datum</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>Schrift Uhrzeit</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The caption of a font&apos;s size in points, beside the font&apos;s name.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ever wanted to prevent users from &quot;borrowing&quot; images from your site through right-clicking them and &quot;save image as...&quot; or right-clicking the page and viewing your page source? This script will disable the right click on your page! However, this script is NOT fool-proof !! </source>
        <translation>Wollten Sie schon immer verhindern, dass Besucher sich Bilder Ihrer Website „ausleihen“, per Rechtsklick und „Bild speichern unter …“, oder per Rechtsklick den Quelltext Ihrer Seite ansehen? Dieses Skript sperrt den Rechtsklick auf Ihrer Seite! Sicheren Schutz bietet es aber NICHT! </translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>Text bei Rechtsklick</translation>
    </message>
    <message>
        <source>Opens a small window then expands it vertically and horizontally to fill the screen with the new web page. Netscape users will not get any errors, the window simply opens the new page normally.</source>
        <translation>Öffnet ein kleines Fenster und vergrößert es dann senkrecht und waagerecht, bis die neue Webseite den ganzen Bildschirm füllt. Netscape-Nutzer erhalten keine Fehler: Das Fenster öffnet die neue Seite einfach normal.</translation>
    </message>
    <message>
        <source>URL of Link</source>
        <translation>URL des Links</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>Text des Links</translation>
    </message>
    <message>
        <source>An easy way to instantly send the visitor to a random HTML page. Just enter the random pages you want to use, and you&apos;re done! When they open the page with this script - they will get redirected them to a random link</source>
        <translation>Eine einfache Art, Besucher sofort auf eine zufällige HTML-Seite zu schicken. Geben Sie einfach die gewünschten Seiten ein, fertig! Wer die Seite mit diesem Skript öffnet, wird zu einem zufälligen Link weitergeleitet.</translation>
    </message>
    <message>
        <source>Type each URL on new line</source>
        <translation>Jede URL in eine eigene Zeile</translation>
    </message>
    <message>
        <source>If your visitors are not quite sure the details of the browser they are using, you can show them with this neat little script. The script will produce a table that shows the browser name, version, platform name, and whether Java is enabled .</source>
        <translation>Wenn Ihre Besucher nicht genau wissen, welchen Browser sie verwenden, zeigen Sie es ihnen mit diesem praktischen kleinen Skript. Es erzeugt eine Tabelle mit Name und Version des Browsers, dem Namen der Plattform und ob Java aktiviert ist.</translation>
    </message>
    <message>
        <source>This script will show where the visitor came from. It could then be modifyed to, send you an email or log it to a txt file on the server for your records. Or just to show the user where they came from last.</source>
        <translation>Dieses Skript zeigt, woher der Besucher kam. Es ließe sich so ändern, dass es Ihnen eine E-Mail schickt oder die Herkunft in einer Textdatei auf dem Server festhält. Oder es zeigt dem Besucher einfach, woher er kam.</translation>
    </message>
    <message>
        <source>The referrer info is only printed out when you follow a link to the page with this script on it! There for a preview wont work</source>
        <translation>Die Herkunft erscheint nur, wenn ein Link zur Seite mit diesem Skript führt! Daher geht keine Vorschau.</translation>
    </message>
    <message>
        <source>This statusbar scroller scrolls the entire out and then quickly slides out left.</source>
        <translation>Dieser Lauftext in der Statusleiste schreibt den ganzen Text aus und gleitet dann schnell nach links hinaus.</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>Gleitender Text</translation>
    </message>
    <message>
        <source>This script asks if you want continue. Either you click &quot;Ok&quot; and you proceed or you click &quot;Cancel&quot; and you stay on the page you came from. This could also be used for downloads.</source>
        <translation>Dieses Skript fragt, ob Sie fortfahren möchten. Entweder Sie klicken auf „OK“ und gelangen weiter, oder Sie klicken auf „Abbrechen“ und bleiben auf der Seite, von der Sie kamen. Das eignet sich auch für Downloads.</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>Anzuzeigende Frage</translation>
    </message>
    <message>
        <source>Using this code you can make a cookie display a welcoming message to the user showing the date and time of their last visit.</source>
        <translation>Mit diesem Code zeigt ein Cookie dem Besucher eine Willkommensnachricht mit Datum und Uhrzeit seines letzten Besuchs.</translation>
    </message>
    <message>
        <source>This JavaScript scrolls information back and forth across a page - the message appears to float back and forth! If you don&apos;t have Internet Explorer, it&apos;ll just show the message on the screen.</source>
        <translation>Dieses JavaScript lässt eine Nachricht über die Seite hin und her laufen – sie scheint zu schweben! Ohne Internet Explorer erscheint die Nachricht einfach auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>Font Size</source>
        <extracomment>The caption of the marquee&apos;s font size in points.</extracomment>
        <translation>Größe</translation>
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
        <translation>der Standardbrowser der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status.</extracomment>
        <translation>%1 wurde mit Status %2 beendet</translation>
    </message>
    <message>
        <source>%1 ended with status %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status, %3 the last line it printed.</extracomment>
        <translation>%1 wurde mit Status %2 beendet: %3</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number.</extracomment>
        <translation>%1 wurde durch Signal %2 beendet</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number, %3 the last line it printed.</extracomment>
        <translation>%1 wurde durch Signal %2 beendet: %3</translation>
    </message>
    <message>
        <source>No web browser could open &quot;%1&quot;.</source>
        <extracomment>%1 is the preview file; each line after it tells what one way of opening it gave.</extracomment>
        <translation>Kein Webbrowser konnte „%1“ öffnen.</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <extracomment>%1 lists the browsers that are not installed, separated by commas.</extracomment>
        <translation>Nicht gefunden: %1.</translation>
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
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>a screen reader&apos;s name for the down arrow</comment>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>For today&apos;s browsers</source>
        <translation>Für heutige Browser</translation>
    </message>
    <message>
        <source>Generate Code and Preview give the form that today&apos;s browsers run.</source>
        <translation>„Code erzeugen“ und „Vorschau“ liefern die Form, die heutige Browser ausführen.</translation>
    </message>
    <message>
        <source>Generate Code and Preview give every script in a form that today&apos;s browsers run as its panel describes, also on a site whose policy runs only the scripts it names by their hashes.</source>
        <translation>„Code erzeugen“ und „Vorschau“ liefern jedes Skript in einer Form, die heutige Browser so ausführen, wie seine Beschreibung sagt, auch auf einer Website, deren Richtlinie nur die Skripte ausführt, die sie über ihre Hashes nennt.</translation>
    </message>
    <message>
        <source>Today&apos;s browsers</source>
        <comment>where the scripts work, in place of &quot;All Browsers&quot;</comment>
        <translation>Heutige Browser</translation>
    </message>
    <message>
        <source>Script</source>
        <comment>what a screen reader calls the chooser of scripts</comment>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>Code erzeugen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character, which no page can carry. Remove it and try again.</source>
        <extracomment>%1 is the caption of the value&apos;s control.</extracomment>
        <translation>„%1“ enthält ein NUL-Zeichen, das in keiner Seite stehen kann. Entfernen Sie es und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Source Code</source>
        <comment>the window&apos;s title</comment>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Source code</source>
        <comment>what a screen reader calls the listing</comment>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>a button: puts the selection on the clipboard</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a button: closes the window</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Html (*.html)</source>
        <comment>a type of file to save as; keep the pattern</comment>
        <translation>HTML (*.html)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <comment>a type of file to save as; keep the pattern</comment>
        <translation>Text (*.txt)</translation>
    </message>
</context>
</TS>
