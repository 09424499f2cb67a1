<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>necesita un entorno gráfico: %1</translation>
    </message>
    <message>
        <source>could not connect to the X display %1</source>
        <extracomment>%1 names the X display.</extracomment>
        <translation>no se pudo conectar a la pantalla X %1</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed)</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>no se pudo conectar a la pantalla Wayland %1 (la compatibilidad de Qt con Wayland, qt6-wayland, no está instalada)</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed) or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>no se pudo conectar a la pantalla Wayland %1 (la compatibilidad de Qt con Wayland, qt6-wayland, no está instalada) ni a la pantalla X %2</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>no se pudo conectar a la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>no se pudo conectar a la pantalla Wayland %1 ni a la pantalla X %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no están definidas ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>The program&apos;s windows could not be loaded: %1</source>
        <extracomment>%1 is the system&apos;s reason, which names the module&apos;s file.</extracomment>
        <translation>No se pudieron cargar las ventanas del programa: %1</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Dynamic Title Bar</source>
        <translation>Título dinámico</translation>
    </message>
    <message>
        <source>All Browsers</source>
        <translation>Todos los navegadores</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Mensaje 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Mensaje 2</translation>
    </message>
    <message>
        <source>Message 3</source>
        <translation>Mensaje 3</translation>
    </message>
    <message>
        <source>Message 4</source>
        <translation>Mensaje 4</translation>
    </message>
    <message>
        <source>Speed (higher = slower)</source>
        <translation>Velocidad (mayor = más lento)</translation>
    </message>
    <message>
        <source>Week Day Image</source>
        <translation>Imagen según el día</translation>
    </message>
    <message>
        <source>Date and Time Stamp</source>
        <translation>Sello de fecha y hora</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>Fuente de la fecha</translation>
    </message>
    <message>
        <source>Size for date</source>
        <translation>Tamaño de la fecha</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>Fuente de la hora</translation>
    </message>
    <message>
        <source>Size for time</source>
        <translation>Tamaño de la hora</translation>
    </message>
    <message>
        <source>No Right Click</source>
        <translation>Sin clic derecho</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>Internet Explorer</translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>Texto que se muestra al hacer clic derecho</translation>
    </message>
    <message>
        <source>Expanding Window</source>
        <translation>Ventana expansible</translation>
    </message>
    <message>
        <source>Best With Internet Explorer</source>
        <translation>Mejor con Internet Explorer</translation>
    </message>
    <message>
        <source>URL of link</source>
        <translation>URL del enlace</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>Texto del enlace</translation>
    </message>
    <message>
        <source>Random Page</source>
        <translation>Página aleatoria</translation>
    </message>
    <message>
        <source>Addresses, each URL on a new line</source>
        <translation>Direcciones, una URL por línea</translation>
    </message>
    <message>
        <source>Browser Information</source>
        <translation>Datos del navegador</translation>
    </message>
    <message>
        <source>Referrer</source>
        <translation>Página de origen</translation>
    </message>
    <message>
        <source>Write and Slide</source>
        <translation>Escribir y deslizar</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>Texto que se desliza</translation>
    </message>
    <message>
        <source>Confirm Entry</source>
        <translation>Confirmar entrada</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>Pregunta del cuadro de mensaje</translation>
    </message>
    <message>
        <source>Welcome Cookie</source>
        <translation>Cookie de bienvenida</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>Marquesina</translation>
    </message>
    <message>
        <source>Best in Internet Explorer</source>
        <translation>Mejor en Internet Explorer</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de letra</translation>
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
Licencia GPL-3.0-or-later: GPL de GNU versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Tal como se compila, enlazado con QScintilla (solo GPL versión 3), se distribuye bajo la
GPL versión 3.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde permite la ley.</translation>
    </message>
    <message>
        <source>Snippetron II: ready-made page scripts for hand-built web pages.
Without --list or --generate it opens its windows; Qt&apos;s standard options (-platform,
-style, ...) are passed on to Qt.</source>
        <extracomment>The first paragraph of --help. Option names (--list, -platform...) stay as they are.</extracomment>
        <translation>Snippetron II: scripts listos para usar en páginas web hechas a mano.
Sin --list ni --generate abre sus ventanas; las opciones estándar de Qt (-platform,
-style, ...) se pasan a Qt.</translation>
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
        <translation>El listado de la línea de comandos es el que hace Crear código, tal como lo escribe
Guardar como… (Windows-1252, CR LF). Si el TEXT de un valor empieza por @, se lee del
archivo que nombra (texto UTF-8 de hasta 4 GiB; @- de la entrada estándar; @@ equivale a
una @). Por ejemplo, en un Makefile:
  snippetron-ii --generate marquee --today --set message=&apos;New this week&apos; --output news.html
y una Página aleatoria a partir de un archivo de direcciones, una por línea:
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
        <translation>Un valor significa lo mismo que en la ventana, se dé como se dé: el texto que no es UTF-8
se decodifica como lo hacen los navegadores (un U+FFFD por cada secuencia no válida); CR LF
y un CR suelto pasan a ser LF; se quita la marca de orden de bytes inicial; un texto pierde
un salto de línea final, un enlace (url) cada tabulación y salto de línea, y cada dirección
de una lista sus tabulaciones; los espacios se mantienen. Se rechaza el NUL. --output - (o
/dev/stdout) imprime el listado. --list --json enumera los scripts en JSON.</translation>
    </message>
    <message>
        <source>Lists each script&apos;s id and title, and its values.</source>
        <translation>Enumera el id y el título de cada script, y sus valores.</translation>
    </message>
    <message>
        <source>With --list: the list as JSON (see the manual page).</source>
        <translation>Con --list: la lista en JSON (véase la página del manual).</translation>
    </message>
    <message>
        <source>Prints the script&apos;s listing (a unique start of its id is enough).</source>
        <translation>Imprime el listado del script (basta con un comienzo único de su id).</translation>
    </message>
    <message>
        <source>With --generate: the form for today&apos;s browsers.</source>
        <translation>Con --generate: la versión para los navegadores de hoy.</translation>
    </message>
    <message>
        <source>With --generate: gives a value (see --list).</source>
        <translation>Con --generate: da un valor (véase --list).</translation>
    </message>
    <message>
        <source>With --generate: writes the file (replacing it) instead of printing; - prints.</source>
        <translation>Con --generate: escribe el archivo (reemplazándolo) en vez de imprimir; - imprime.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>cannot write to standard output: it is closed</source>
        <translation>no se puede escribir en la salida estándar: está cerrada</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>text</source>
        <comment>a kind of value</comment>
        <translation>texto</translation>
    </message>
    <message>
        <source>lines</source>
        <comment>a kind of value</comment>
        <translation>líneas</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a kind of value</comment>
        <translation>número</translation>
    </message>
    <message>
        <source>number %1..%2</source>
        <comment>a kind of value</comment>
        <extracomment>A kind of value with its range: the smallest and the largest number it takes.</extracomment>
        <translation>número %1..%2</translation>
    </message>
    <message>
        <source>font</source>
        <comment>a kind of value</comment>
        <translation>fuente</translation>
    </message>
    <message>
        <source>link</source>
        <comment>a kind of value</comment>
        <translation>enlace</translation>
    </message>
    <message>
        <source>no script &quot;%1&quot;; --list names them</source>
        <translation>no hay ningún script «%1»; --list los enumera</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>a choice of ids</comment>
        <extracomment>A choice of two script ids, or of a choice and one more id (&quot;a or b or c&quot;).</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2</source>
        <extracomment>%1 is what was typed, %2 the ids it could stand for.</extracomment>
        <translation>«%1» podría ser %2</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>el valor %2 de %1 no puede contener un carácter NUL, que ninguna página puede llevar</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (standard input holds one)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>el valor %2 de %1 no puede contener un carácter NUL, que ninguna página puede llevar (la entrada estándar contiene uno)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (&quot;%3&quot; holds one)</source>
        <extracomment>%3 is the file that holds the NUL.</extracomment>
        <translation>el valor %2 de %1 no puede contener un carácter NUL, que ninguna página puede llevar («%3» contiene uno)</translation>
    </message>
    <message>
        <source>Cannot read standard input: it is closed.</source>
        <translation>No se puede leer la entrada estándar: está cerrada.</translation>
    </message>
    <message>
        <source>Cannot read standard input. %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se puede leer la entrada estándar. %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>Cannot read standard input. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%n is the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>No se puede leer la entrada estándar. Contiene más de %n GiB, el máximo que admite un valor.</numerusform>
            <numerusform>No se puede leer la entrada estándar. Contiene más de %n GiB, el máximo que admite un valor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot read file &quot;%1&quot;. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%1 is the file&apos;s name, %n the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>No se puede leer el archivo «%1». Contiene más de %n GiB, el máximo que admite un valor.</numerusform>
            <numerusform>No se puede leer el archivo «%1». Contiene más de %n GiB, el máximo que admite un valor.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number from %3 to %4, not &quot;%5&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 to %4 its range, %5 what was given.</extracomment>
        <translation>el valor %2 de %1 es un número entero de %3 a %4, no «%5»</translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 what was given.</extracomment>
        <translation>el valor %2 de %1 es un número entero, no «%3»</translation>
    </message>
    <message>
        <source>%1&apos;s %2=@ names no file (@- reads standard input, @@ stands for @)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values; @, @- and @@ stay as they are.</extracomment>
        <translation>en %1, %2=@ no indica ningún archivo (@- lee la entrada estándar, @@ equivale a @)</translation>
    </message>
    <message>
        <source>%1 takes no values, not &quot;%2&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 what was given.</extracomment>
        <translation>%1 no admite valores, pero se dio «%2»</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 its values as --set takes them (id=TEXT, ...), %3 what was given.</extracomment>
        <translation>%1 admite %2, no «%3»</translation>
    </message>
    <message>
        <source>There is not enough memory for this listing.</source>
        <translation>No hay memoria suficiente para este listado.</translation>
    </message>
    <message>
        <source>Qt&apos;s option, passed on to Qt.</source>
        <translation>Opción de Qt, se pasa a Qt.</translation>
    </message>
    <message>
        <source>--complete takes options, scripts or values</source>
        <extracomment>options, scripts and values are the words --complete takes: they stay as they are.</extracomment>
        <translation>--complete admite options, scripts o values</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name.</extracomment>
        <translation>--%1 aparece más de una vez</translation>
    </message>
    <message>
        <source>--%1 goes with --%2</source>
        <extracomment>%1 and %2 are options&apos; names: --%1 is given only together with --%2.</extracomment>
        <translation>--%1 solo se usa con --%2</translation>
    </message>
    <message>
        <source>--output names no file (- prints the listing)</source>
        <translation>--output no indica ningún archivo (- imprime el listado)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--list and --generate go alone, not together</source>
        <translation>--list y --generate se usan por separado, no juntos</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

Its folder does not let you create files, so it will be written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?

Su carpeta no le permite crear archivos, así que se sobrescribirá directamente: si algo falla a mitad del guardado, el archivo quedará incompleto.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

It has other names (hard links), which go on naming it only if it is written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?

Tiene otros nombres (enlaces duros), que solo lo siguen nombrando si se sobrescribe directamente: si algo falla a mitad del guardado, el archivo quedará incompleto.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. More than one file in its folder shows as &quot;%2&quot; (their names are not UTF-8), so which one you chose cannot be told; nothing was written.</source>
        <extracomment>%1 is the name the user chose, %2 the name two files of the folder show as.</extracomment>
        <translation>No se puede crear el archivo «%1». Más de un archivo de su carpeta se muestra como «%2» (sus nombres no son UTF-8), así que no se sabe cuál eligió; no se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir en el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>No se puede crear la carpeta «%1». %2</translation>
    </message>
    <message>
        <source>Cannot use folder &quot;%1&quot;. %2</source>
        <translation>No se puede usar la carpeta «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. No free name was found for it.</source>
        <translation>No se puede crear el archivo «%1». No se encontró ningún nombre libre para él.</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2. The file was not changed.</source>
        <translation>No se puede escribir en el archivo «%1». %2. El archivo no se modificó.</translation>
    </message>
    <message numerus="yes">
        <source>Cannot write to file &quot;%1&quot;. %2. The file is left incomplete: its first %n bytes are new, and what follows is its old text.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, %n how many bytes at its start were written.</extracomment>
        <translation>
            <numerusform>No se puede escribir en el archivo «%1». %2. El archivo queda incompleto: %n byte del principio es nuevo, y lo que sigue es su texto anterior.</numerusform>
            <numerusform>No se puede escribir en el archivo «%1». %2. El archivo queda incompleto: %n bytes del principio son nuevos, y lo que sigue es su texto anterior.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <translation>Es un enlace simbólico que otro usuario creó en una carpeta en la que otros pueden escribir; no se sigue.</translation>
    </message>
    <message>
        <source>On its way, &quot;%1&quot; is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <extracomment>%1 is a folder on the way to the file.</extracomment>
        <translation>En su ruta, «%1» es un enlace simbólico que otro usuario creó en una carpeta en la que otros pueden escribir; no se sigue.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es una tubería con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being saved.</source>
        <translation>Se reemplazó por un enlace simbólico mientras se guardaba.</translation>
    </message>
    <message>
        <source>It was replaced by another file while it was being saved.</source>
        <translation>Se reemplazó por otro archivo mientras se guardaba.</translation>
    </message>
    <message>
        <source>It changed while you were asked whether to replace it (a file, a folder or a link on its way is no longer the one that was there), so nothing was written.</source>
        <translation>Cambió mientras se le preguntaba si quería reemplazarlo (un archivo, una carpeta o un enlace de su ruta ya no es el que había), así que no se escribió nada.</translation>
    </message>
    <message>
        <source>It is a symbolic link; files here are never written through one.</source>
        <translation>Es un enlace simbólico; aquí nunca se escriben archivos a través de uno.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; above it belongs to another user.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>La carpeta superior «%1» pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Other users may write into the folder &quot;%1&quot; above it.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>Otros usuarios pueden escribir en la carpeta superior «%1».</translation>
    </message>
    <message>
        <source>It is a symbolic link.</source>
        <translation>Es un enlace simbólico.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>Pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Other users may write into it.</source>
        <translation>Otros usuarios pueden escribir en ella.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being opened.</source>
        <translation>Se reemplazó por un enlace simbólico mientras se abría.</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Displays changing text in a multi-message display in the browser title bar. Upto 4 messages may be used, and a moving, attention-getting slide box draws there attention. </source>
        <translation>Muestra un texto cambiante, de varios mensajes, en la barra de título del navegador. Admite hasta 4 mensajes, y un cuadro que se desliza atrae la atención. </translation>
    </message>
    <message>
        <source>Messages</source>
        <extracomment>The caption above the four message boxes.</extracomment>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Speed ( higher = slower )</source>
        <translation>Velocidad (mayor = lento)</translation>
    </message>
    <message>
        <source>Displays a new image every day of the week. For example, it displays monday.jpg on Monday, tuesday.jpg on Tuesday, etc. You can also change what image is shown each day. Easy! </source>
        <translation>Muestra una imagen distinta cada día de la semana. Por ejemplo, monday.jpg el lunes, tuesday.jpg el martes, etc. También puede cambiar qué imagen se muestra cada día. ¡Fácil! </translation>
    </message>
    <message>
        <source>Images MUST be stored in the same folder as the html page. You can find some example images in the images folder of this program. You can change these to what ever you like, as long as they are named the same as the exmaple ones</source>
        <translation>Las imágenes DEBEN estar en la misma carpeta que la página HTML. Encontrará algunas imágenes de ejemplo en la carpeta images de este programa. Puede cambiarlas por las que quiera, siempre que se llamen igual que las de ejemplo.</translation>
    </message>
    <message>
        <source>With this script, you can have the date and time the page was loaded &apos;stamped&apos; to the page. This would make a wonderful header or footer for any web page</source>
        <translation>Con este script, la fecha y la hora en que se cargó la página quedan «estampadas» en ella. Es un encabezado o pie de página estupendo para cualquier página web.</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>Fuente (fecha)</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>Fuente (hora)</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The caption of a font&apos;s size in points, beside the font&apos;s name.</extracomment>
        <translation>Tam.</translation>
    </message>
    <message>
        <source>Ever wanted to prevent users from &quot;borrowing&quot; images from your site through right-clicking them and &quot;save image as...&quot; or right-clicking the page and viewing your page source? This script will disable the right click on your page! However, this script is NOT fool-proof !! </source>
        <translation>¿Quiere impedir que los usuarios «tomen prestadas» las imágenes de su sitio con el clic derecho y «Guardar imagen como...», o que vean el código fuente de su página? ¡Este script desactiva el clic derecho en su página! Pero ¡NO es infalible! </translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>Texto que se muestra al hacer clic derecho</translation>
    </message>
    <message>
        <source>Opens a small window then expands it vertically and horizontally to fill the screen with the new web page. Netscape users will not get any errors, the window simply opens the new page normally.</source>
        <translation>Abre una ventana pequeña y luego la amplía a lo alto y a lo ancho hasta llenar la pantalla con la nueva página web. Los usuarios de Netscape no verán ningún error: la ventana abre la página de forma normal.</translation>
    </message>
    <message>
        <source>URL of Link</source>
        <translation>URL del enlace</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>Texto del enlace</translation>
    </message>
    <message>
        <source>An easy way to instantly send the visitor to a random HTML page. Just enter the random pages you want to use, and you&apos;re done! When they open the page with this script - they will get redirected them to a random link</source>
        <translation>Una forma fácil de enviar al visitante al instante a una página HTML aleatoria. Escriba las páginas que quiera usar, ¡y listo! Quien abra la página con este script irá a parar a un enlace aleatorio.</translation>
    </message>
    <message>
        <source>Type each URL on new line</source>
        <translation>Escriba cada URL en una línea</translation>
    </message>
    <message>
        <source>If your visitors are not quite sure the details of the browser they are using, you can show them with this neat little script. The script will produce a table that shows the browser name, version, platform name, and whether Java is enabled .</source>
        <translation>Si sus visitantes no conocen bien los detalles del navegador que usan, puede mostrárselos con este pequeño y práctico script. Genera una tabla con el nombre del navegador, su versión, el nombre de la plataforma y si Java está activado.</translation>
    </message>
    <message>
        <source>This script will show where the visitor came from. It could then be modifyed to, send you an email or log it to a txt file on the server for your records. Or just to show the user where they came from last.</source>
        <translation>Este script muestra de dónde viene el visitante. Se puede modificar para que le envíe un correo electrónico o lo anote en un archivo de texto del servidor para su registro. O solo para mostrar al usuario de dónde vino.</translation>
    </message>
    <message>
        <source>The referrer info is only printed out when you follow a link to the page with this script on it! There for a preview wont work</source>
        <translation>¡El origen solo se muestra al llegar por un enlace a la página con este script! Por eso la vista previa no funciona.</translation>
    </message>
    <message>
        <source>This statusbar scroller scrolls the entire out and then quickly slides out left.</source>
        <translation>Este texto de la barra de estado se escribe entero y luego sale veloz hacia la izquierda.</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>Texto que se desliza</translation>
    </message>
    <message>
        <source>This script asks if you want continue. Either you click &quot;Ok&quot; and you proceed or you click &quot;Cancel&quot; and you stay on the page you came from. This could also be used for downloads.</source>
        <translation>Este script pregunta si quiere continuar. Si hace clic en «Aceptar», sigue adelante; si hace clic en «Cancelar», se queda en la página de la que venía. También sirve para descargas.</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>Pregunta del cuadro de mensaje</translation>
    </message>
    <message>
        <source>Using this code you can make a cookie display a welcoming message to the user showing the date and time of their last visit.</source>
        <translation>Con este código, una cookie muestra al usuario un mensaje de bienvenida con la fecha y la hora de su última visita.</translation>
    </message>
    <message>
        <source>This JavaScript scrolls information back and forth across a page - the message appears to float back and forth! If you don&apos;t have Internet Explorer, it&apos;ll just show the message on the screen.</source>
        <translation>Este JavaScript desplaza información de un lado a otro de la página: ¡el mensaje parece flotar de aquí para allá! Sin Internet Explorer, solo muestra el mensaje en la pantalla.</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>Font Size</source>
        <extracomment>The caption of the marquee&apos;s font size in points.</extracomment>
        <translation>Tamaño</translation>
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
        <translation>el navegador predeterminado del escritorio</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the system&apos;s reason.</extracomment>
        <translation>no se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status.</extracomment>
        <translation>%1 terminó con el estado %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status, %3 the last line it printed.</extracomment>
        <translation>%1 terminó con el estado %2: %3</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number.</extracomment>
        <translation>%1 fue terminado por la señal %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number, %3 the last line it printed.</extracomment>
        <translation>%1 fue terminado por la señal %2: %3</translation>
    </message>
    <message>
        <source>No web browser could open &quot;%1&quot;.</source>
        <extracomment>%1 is the preview file; each line after it tells what one way of opening it gave.</extracomment>
        <translation>Ningún navegador web pudo abrir «%1».</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <extracomment>%1 lists the browsers that are not installed, separated by commas.</extracomment>
        <translation>No se encontraron: %1.</translation>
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
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>a screen reader&apos;s name for the down arrow</comment>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>For today&apos;s browsers</source>
        <translation>Navegadores de hoy</translation>
    </message>
    <message>
        <source>Generate Code and Preview give the form that today&apos;s browsers run.</source>
        <translation>Crear código y Vista previa dan la versión que ejecutan los navegadores de hoy.</translation>
    </message>
    <message>
        <source>Generate Code and Preview give every script in a form that today&apos;s browsers run as its panel describes, also on a site whose policy runs only the scripts it names by their hashes.</source>
        <translation>Crear código y Vista previa dan cada script en una versión que los navegadores de hoy ejecutan tal como describe su panel, también en un sitio cuya política solo ejecuta los scripts que nombra por sus hashes.</translation>
    </message>
    <message>
        <source>Today&apos;s browsers</source>
        <comment>where the scripts work, in place of &quot;All Browsers&quot;</comment>
        <translation>Navegadores de hoy</translation>
    </message>
    <message>
        <source>Script</source>
        <comment>what a screen reader calls the chooser of scripts</comment>
        <translation>Script</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>Crear código</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character, which no page can carry. Remove it and try again.</source>
        <extracomment>%1 is the caption of the value&apos;s control.</extracomment>
        <translation>«%1» contiene un carácter NUL, que ninguna página puede llevar. Quítelo e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Source Code</source>
        <comment>the window&apos;s title</comment>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Source code</source>
        <comment>what a screen reader calls the listing</comment>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>a button: puts the selection on the clipboard</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a button: closes the window</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Html (*.html)</source>
        <comment>a type of file to save as; keep the pattern</comment>
        <translation>HTML (*.html)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <comment>a type of file to save as; keep the pattern</comment>
        <translation>Texto (*.txt)</translation>
    </message>
</context>
</TS>
