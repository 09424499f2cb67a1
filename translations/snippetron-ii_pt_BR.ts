<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>precisa de um ambiente gráfico: %1</translation>
    </message>
    <message>
        <source>could not connect to the X display %1</source>
        <extracomment>%1 names the X display.</extracomment>
        <translation>não foi possível conectar ao display X %1</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed)</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>não foi possível conectar ao display Wayland %1 (o suporte do Qt a Wayland, qt6-wayland, não está instalado)</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed) or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>não foi possível conectar ao display Wayland %1 (o suporte do Qt a Wayland, qt6-wayland, não está instalado) nem ao display X %2</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>não foi possível conectar ao display Wayland %1</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>não foi possível conectar ao display Wayland %1 nem ao display X %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY estão definidas</translation>
    </message>
    <message>
        <source>The program&apos;s windows could not be loaded: %1</source>
        <extracomment>%1 is the system&apos;s reason, which names the module&apos;s file.</extracomment>
        <translation>Não foi possível carregar as janelas do programa: %1</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Dynamic Title Bar</source>
        <translation>Título dinâmico</translation>
    </message>
    <message>
        <source>All Browsers</source>
        <translation>Todos os navegadores</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Mensagem 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Mensagem 2</translation>
    </message>
    <message>
        <source>Message 3</source>
        <translation>Mensagem 3</translation>
    </message>
    <message>
        <source>Message 4</source>
        <translation>Mensagem 4</translation>
    </message>
    <message>
        <source>Speed (higher = slower)</source>
        <translation>Velocidade (maior = mais lento)</translation>
    </message>
    <message>
        <source>Week Day Image</source>
        <translation>Imagem de cada dia</translation>
    </message>
    <message>
        <source>Date and Time Stamp</source>
        <translation>Carimbo de data/hora</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>Fonte da data</translation>
    </message>
    <message>
        <source>Size for date</source>
        <translation>Tamanho da data</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>Fonte da hora</translation>
    </message>
    <message>
        <source>Size for time</source>
        <translation>Tamanho da hora</translation>
    </message>
    <message>
        <source>No Right Click</source>
        <translation>Sem clique direito</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>Internet Explorer</translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>Texto exibido no clique direito</translation>
    </message>
    <message>
        <source>Expanding Window</source>
        <translation>Janela expansível</translation>
    </message>
    <message>
        <source>Best With Internet Explorer</source>
        <translation>Melhor com Internet Explorer</translation>
    </message>
    <message>
        <source>URL of link</source>
        <translation>URL do link</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>Texto do link</translation>
    </message>
    <message>
        <source>Random Page</source>
        <translation>Página aleatória</translation>
    </message>
    <message>
        <source>Addresses, each URL on a new line</source>
        <translation>Endereços, uma URL por linha</translation>
    </message>
    <message>
        <source>Browser Information</source>
        <translation>Dados do navegador</translation>
    </message>
    <message>
        <source>Referrer</source>
        <translation>Página de origem</translation>
    </message>
    <message>
        <source>Write and Slide</source>
        <translation>Escrever e deslizar</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>Texto a deslizar</translation>
    </message>
    <message>
        <source>Confirm Entry</source>
        <translation>Confirmar entrada</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>Pergunta da caixa de mensagem</translation>
    </message>
    <message>
        <source>Welcome Cookie</source>
        <translation>Cookie de boas-vindas</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>Letreiro</translation>
    </message>
    <message>
        <source>Best in Internet Explorer</source>
        <translation>Melhor no Internet Explorer</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texto da mensagem</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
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
Licença GPL-3.0-or-later: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Como compilado, vinculado à QScintilla (somente GPL versão 3), é distribuído sob a
GPL versão 3.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ QUALQUER GARANTIA, na máxima extensão permitida em lei.</translation>
    </message>
    <message>
        <source>Snippetron II: ready-made page scripts for hand-built web pages.
Without --list or --generate it opens its windows; Qt&apos;s standard options (-platform,
-style, ...) are passed on to Qt.</source>
        <extracomment>The first paragraph of --help. Option names (--list, -platform...) stay as they are.</extracomment>
        <translation>Snippetron II: scripts prontos para páginas web feitas à mão.
Sem --list nem --generate, abre suas janelas; as opções padrão do Qt (-platform,
-style, ...) são repassadas ao Qt.</translation>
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
        <translation>A listagem da linha de comando é a mesma que Gerar código produz, gravada como em
Salvar como… (Windows-1252, CR LF). Se o TEXT de um valor começa com @, ele é lido do arquivo
que nomeia (texto UTF-8 de até 4 GiB; @- da entrada padrão; @@ representa um @). Por exemplo,
em um Makefile:
  snippetron-ii --generate marquee --today --set message=&apos;New this week&apos; --output news.html
e uma Página aleatória a partir de um arquivo de endereços, um por linha:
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
        <translation>Um valor significa o mesmo que na janela, seja como for dado: texto que não é UTF-8 é
decodificado como os navegadores o decodificam (um U+FFFD para cada sequência inválida);
CR LF e um CR isolado viram LF; a marca de ordem de bytes no início é removida; um texto
perde uma quebra de linha no final, um link (url) todas as tabulações e quebras de linha,
cada endereço de uma lista suas tabulações; os espaços ficam. Um NUL é recusado. --output -
(ou /dev/stdout) imprime a listagem. --list --json lista os scripts em JSON.</translation>
    </message>
    <message>
        <source>Lists each script&apos;s id and title, and its values.</source>
        <translation>Lista o id e o título de cada script, e seus valores.</translation>
    </message>
    <message>
        <source>With --list: the list as JSON (see the manual page).</source>
        <translation>Com --list: a lista em JSON (veja a página de manual).</translation>
    </message>
    <message>
        <source>Prints the script&apos;s listing (a unique start of its id is enough).</source>
        <translation>Imprime a listagem do script (basta um início único do seu id).</translation>
    </message>
    <message>
        <source>With --generate: the form for today&apos;s browsers.</source>
        <translation>Com --generate: a versão para os navegadores atuais.</translation>
    </message>
    <message>
        <source>With --generate: gives a value (see --list).</source>
        <translation>Com --generate: define um valor (veja --list).</translation>
    </message>
    <message>
        <source>With --generate: writes the file (replacing it) instead of printing; - prints.</source>
        <translation>Com --generate: grava o arquivo (substituindo-o) em vez de imprimir; - imprime.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>cannot write to standard output: it is closed</source>
        <translation>não é possível gravar na saída padrão: ela está fechada</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>text</source>
        <comment>a kind of value</comment>
        <translation>texto</translation>
    </message>
    <message>
        <source>lines</source>
        <comment>a kind of value</comment>
        <translation>linhas</translation>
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
        <translation>fonte</translation>
    </message>
    <message>
        <source>link</source>
        <comment>a kind of value</comment>
        <translation>link</translation>
    </message>
    <message>
        <source>no script &quot;%1&quot;; --list names them</source>
        <translation>não há script “%1”; --list lista os scripts</translation>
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
        <translation>“%1” pode ser %2</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>o valor %2 de %1 não pode conter um caractere NUL, que nenhuma página pode levar</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (standard input holds one)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>o valor %2 de %1 não pode conter um caractere NUL, que nenhuma página pode levar (a entrada padrão contém um)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (&quot;%3&quot; holds one)</source>
        <extracomment>%3 is the file that holds the NUL.</extracomment>
        <translation>o valor %2 de %1 não pode conter um caractere NUL, que nenhuma página pode levar (“%3” contém um)</translation>
    </message>
    <message>
        <source>Cannot read standard input: it is closed.</source>
        <translation>Não é possível ler a entrada padrão: ela está fechada.</translation>
    </message>
    <message>
        <source>Cannot read standard input. %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não é possível ler a entrada padrão. %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível ler o arquivo “%1”. %2</translation>
    </message>
    <message numerus="yes">
        <source>Cannot read standard input. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%n is the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>Não é possível ler a entrada padrão. Ela contém mais de %n GiB, o máximo que um valor pode ter.</numerusform>
            <numerusform>Não é possível ler a entrada padrão. Ela contém mais de %n GiB, o máximo que um valor pode ter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot read file &quot;%1&quot;. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%1 is the file&apos;s name, %n the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>Não é possível ler o arquivo “%1”. Ele contém mais de %n GiB, o máximo que um valor pode ter.</numerusform>
            <numerusform>Não é possível ler o arquivo “%1”. Ele contém mais de %n GiB, o máximo que um valor pode ter.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number from %3 to %4, not &quot;%5&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 to %4 its range, %5 what was given.</extracomment>
        <translation>o valor %2 de %1 é um número inteiro de %3 a %4, não “%5”</translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 what was given.</extracomment>
        <translation>o valor %2 de %1 é um número inteiro, não “%3”</translation>
    </message>
    <message>
        <source>%1&apos;s %2=@ names no file (@- reads standard input, @@ stands for @)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values; @, @- and @@ stay as they are.</extracomment>
        <translation>em %1, %2=@ não indica nenhum arquivo (@- lê a entrada padrão, @@ representa @)</translation>
    </message>
    <message>
        <source>%1 takes no values, not &quot;%2&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 what was given.</extracomment>
        <translation>%1 não aceita valores, mas foi dado “%2”</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 its values as --set takes them (id=TEXT, ...), %3 what was given.</extracomment>
        <translation>%1 aceita %2, não “%3”</translation>
    </message>
    <message>
        <source>There is not enough memory for this listing.</source>
        <translation>Não há memória suficiente para esta listagem.</translation>
    </message>
    <message>
        <source>Qt&apos;s option, passed on to Qt.</source>
        <translation>Opção do Qt, repassada ao Qt.</translation>
    </message>
    <message>
        <source>--complete takes options, scripts or values</source>
        <extracomment>options, scripts and values are the words --complete takes: they stay as they are.</extracomment>
        <translation>--complete aceita options, scripts ou values</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name.</extracomment>
        <translation>--%1 aparece mais de uma vez</translation>
    </message>
    <message>
        <source>--%1 goes with --%2</source>
        <extracomment>%1 and %2 are options&apos; names: --%1 is given only together with --%2.</extracomment>
        <translation>--%1 só é usado com --%2</translation>
    </message>
    <message>
        <source>--output names no file (- prints the listing)</source>
        <translation>--output não indica nenhum arquivo (- imprime a listagem)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>--list and --generate go alone, not together</source>
        <translation>--list e --generate são usados separadamente, não juntos</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

Its folder does not let you create files, so it will be written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 já existe.
Deseja substituí-lo?

A pasta não permite que você crie arquivos, então ele será sobrescrito diretamente: se algo falhar no meio da gravação, o arquivo ficará incompleto.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

It has other names (hard links), which go on naming it only if it is written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>%1 já existe.
Deseja substituí-lo?

Ele tem outros nomes (links físicos), que só continuam apontando para ele se for sobrescrito diretamente: se algo falhar no meio da gravação, o arquivo ficará incompleto.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. More than one file in its folder shows as &quot;%2&quot; (their names are not UTF-8), so which one you chose cannot be told; nothing was written.</source>
        <extracomment>%1 is the name the user chose, %2 the name two files of the folder show as.</extracomment>
        <translation>Não é possível criar o arquivo “%1”. Mais de um arquivo da pasta aparece como “%2” (seus nomes não são UTF-8), então não é possível saber qual você escolheu; nada foi gravado.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>Não é possível gravar no arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Não é possível criar a pasta “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot use folder &quot;%1&quot;. %2</source>
        <translation>Não é possível usar a pasta “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não é possível ler o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. No free name was found for it.</source>
        <translation>Não é possível criar o arquivo “%1”. Não foi encontrado um nome livre para ele.</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2. The file was not changed.</source>
        <translation>Não é possível gravar no arquivo “%1”. %2. O arquivo não foi alterado.</translation>
    </message>
    <message numerus="yes">
        <source>Cannot write to file &quot;%1&quot;. %2. The file is left incomplete: its first %n bytes are new, and what follows is its old text.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, %n how many bytes at its start were written.</extracomment>
        <translation>
            <numerusform>Não é possível gravar no arquivo “%1”. %2. O arquivo ficou incompleto: %n byte do início é novo, e o que vem depois é o texto antigo.</numerusform>
            <numerusform>Não é possível gravar no arquivo “%1”. %2. O arquivo ficou incompleto: os %n bytes do início são novos, e o que vem depois é o texto antigo.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <translation>É um link simbólico que outro usuário criou em uma pasta na qual outros podem gravar; ele não é seguido.</translation>
    </message>
    <message>
        <source>On its way, &quot;%1&quot; is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <extracomment>%1 is a folder on the way to the file.</extracomment>
        <translation>No caminho, “%1” é um link simbólico que outro usuário criou em uma pasta na qual outros podem gravar; ele não é seguido.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>É um pipe nomeado, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>É um socket, não um arquivo.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being saved.</source>
        <translation>Ele foi substituído por um link simbólico enquanto era salvo.</translation>
    </message>
    <message>
        <source>It was replaced by another file while it was being saved.</source>
        <translation>Ele foi substituído por outro arquivo enquanto era salvo.</translation>
    </message>
    <message>
        <source>It changed while you were asked whether to replace it (a file, a folder or a link on its way is no longer the one that was there), so nothing was written.</source>
        <translation>Ele mudou enquanto você decidia se queria substituí-lo (um arquivo, uma pasta ou um link no caminho já não é o que estava lá), então nada foi gravado.</translation>
    </message>
    <message>
        <source>It is a symbolic link; files here are never written through one.</source>
        <translation>É um link simbólico; aqui os arquivos nunca são gravados através de um.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; above it belongs to another user.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>A pasta superior “%1” pertence a outro usuário.</translation>
    </message>
    <message>
        <source>Other users may write into the folder &quot;%1&quot; above it.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>Outros usuários podem gravar na pasta superior “%1”.</translation>
    </message>
    <message>
        <source>It is a symbolic link.</source>
        <translation>É um link simbólico.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>Pertence a outro usuário.</translation>
    </message>
    <message>
        <source>Other users may write into it.</source>
        <translation>Outros usuários podem gravar nela.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being opened.</source>
        <translation>Ele foi substituído por um link simbólico enquanto era aberto.</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Displays changing text in a multi-message display in the browser title bar. Upto 4 messages may be used, and a moving, attention-getting slide box draws there attention. </source>
        <translation>Exibe um texto que muda, com várias mensagens, na barra de título do navegador. Aceita até 4 mensagens, e uma caixa que desliza chama a atenção. </translation>
    </message>
    <message>
        <source>Messages</source>
        <extracomment>The caption above the four message boxes.</extracomment>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Speed ( higher = slower )</source>
        <translation>Velocidade (maior = lento)</translation>
    </message>
    <message>
        <source>Displays a new image every day of the week. For example, it displays monday.jpg on Monday, tuesday.jpg on Tuesday, etc. You can also change what image is shown each day. Easy! </source>
        <translation>Exibe uma imagem diferente a cada dia da semana. Por exemplo, monday.jpg na segunda, tuesday.jpg na terça etc. Você também pode mudar a imagem exibida em cada dia. Fácil! </translation>
    </message>
    <message>
        <source>Images MUST be stored in the same folder as the html page. You can find some example images in the images folder of this program. You can change these to what ever you like, as long as they are named the same as the exmaple ones</source>
        <translation>As imagens PRECISAM ficar na mesma pasta que a página HTML. Há algumas imagens de exemplo na pasta images deste programa. Você pode trocá-las pelas que quiser, desde que tenham os mesmos nomes das de exemplo.</translation>
    </message>
    <message>
        <source>With this script, you can have the date and time the page was loaded &apos;stamped&apos; to the page. This would make a wonderful header or footer for any web page</source>
        <translation>Com este script, a data e a hora em que a página foi carregada ficam “carimbadas” nela. Fica ótimo como cabeçalho ou rodapé de qualquer página web.</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>Fonte da data</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>Fonte da hora</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The caption of a font&apos;s size in points, beside the font&apos;s name.</extracomment>
        <translation>Tam.</translation>
    </message>
    <message>
        <source>Ever wanted to prevent users from &quot;borrowing&quot; images from your site through right-clicking them and &quot;save image as...&quot; or right-clicking the page and viewing your page source? This script will disable the right click on your page! However, this script is NOT fool-proof !! </source>
        <translation>Já quis impedir que os usuários “peguem emprestadas” as imagens do seu site com o botão direito e “Salvar imagem como...”, ou que vejam o código-fonte da sua página? Este script desativa o clique direito na sua página! Mas ele NÃO é infalível! </translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>Texto exibido no clique direito</translation>
    </message>
    <message>
        <source>Opens a small window then expands it vertically and horizontally to fill the screen with the new web page. Netscape users will not get any errors, the window simply opens the new page normally.</source>
        <translation>Abre uma janela pequena e depois a expande na vertical e na horizontal até preencher a tela com a nova página web. Quem usa o Netscape não verá erros: a janela apenas abre a página normalmente.</translation>
    </message>
    <message>
        <source>URL of Link</source>
        <translation>URL do link</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>Texto do link</translation>
    </message>
    <message>
        <source>An easy way to instantly send the visitor to a random HTML page. Just enter the random pages you want to use, and you&apos;re done! When they open the page with this script - they will get redirected them to a random link</source>
        <translation>Um jeito fácil de mandar o visitante na hora para uma página HTML aleatória. Basta digitar as páginas que você quer usar, e pronto! Quem abrir a página com este script irá para um link aleatório.</translation>
    </message>
    <message>
        <source>Type each URL on new line</source>
        <translation>Digite cada URL em uma linha</translation>
    </message>
    <message>
        <source>If your visitors are not quite sure the details of the browser they are using, you can show them with this neat little script. The script will produce a table that shows the browser name, version, platform name, and whether Java is enabled .</source>
        <translation>Se os seus visitantes não conhecem bem os detalhes do navegador que usam, você pode mostrá-los com este pequeno e prático script. Ele gera uma tabela com o nome do navegador, a versão, o nome da plataforma e se o Java está ativado.</translation>
    </message>
    <message>
        <source>This script will show where the visitor came from. It could then be modifyed to, send you an email or log it to a txt file on the server for your records. Or just to show the user where they came from last.</source>
        <translation>Este script mostra de onde o visitante veio. Ele pode ser modificado para enviar um e-mail a você ou registrar isso em um arquivo de texto no servidor, para seu controle. Ou só para mostrar ao usuário de onde ele veio.</translation>
    </message>
    <message>
        <source>The referrer info is only printed out when you follow a link to the page with this script on it! There for a preview wont work</source>
        <translation>A origem só aparece quando se chega por um link à página com este script! Por isso a visualização não funciona.</translation>
    </message>
    <message>
        <source>This statusbar scroller scrolls the entire out and then quickly slides out left.</source>
        <translation>Este texto da barra de status é escrito inteiro e depois sai rápido pela esquerda.</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>Texto a deslizar</translation>
    </message>
    <message>
        <source>This script asks if you want continue. Either you click &quot;Ok&quot; and you proceed or you click &quot;Cancel&quot; and you stay on the page you came from. This could also be used for downloads.</source>
        <translation>Este script pergunta se você quer continuar. Se clicar em “OK”, você prossegue; se clicar em “Cancelar”, fica na página de onde veio. Também pode ser usado para downloads.</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>Pergunta da caixa de mensagem</translation>
    </message>
    <message>
        <source>Using this code you can make a cookie display a welcoming message to the user showing the date and time of their last visit.</source>
        <translation>Com este código, um cookie exibe ao usuário uma mensagem de boas-vindas com a data e a hora da última visita dele.</translation>
    </message>
    <message>
        <source>This JavaScript scrolls information back and forth across a page - the message appears to float back and forth! If you don&apos;t have Internet Explorer, it&apos;ll just show the message on the screen.</source>
        <translation>Este JavaScript move informações de um lado para o outro da página: a mensagem parece flutuar de lá para cá! Sem o Internet Explorer, ele só mostra a mensagem na tela.</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texto da mensagem</translation>
    </message>
    <message>
        <source>Font Size</source>
        <extracomment>The caption of the marquee&apos;s font size in points.</extracomment>
        <translation>Tamanho</translation>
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
        <translation>o navegador padrão da área de trabalho</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the system&apos;s reason.</extracomment>
        <translation>não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status.</extracomment>
        <translation>%1 terminou com o status %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status, %3 the last line it printed.</extracomment>
        <translation>%1 terminou com o status %2: %3</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number.</extracomment>
        <translation>%1 foi encerrado pelo sinal %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number, %3 the last line it printed.</extracomment>
        <translation>%1 foi encerrado pelo sinal %2: %3</translation>
    </message>
    <message>
        <source>No web browser could open &quot;%1&quot;.</source>
        <extracomment>%1 is the preview file; each line after it tells what one way of opening it gave.</extracomment>
        <translation>Nenhum navegador web conseguiu abrir “%1”.</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <extracomment>%1 lists the browsers that are not installed, separated by commas.</extracomment>
        <translation>Não encontrados: %1.</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>For today&apos;s browsers</source>
        <translation>Navegadores atuais</translation>
    </message>
    <message>
        <source>Generate Code and Preview give the form that today&apos;s browsers run.</source>
        <translation>Gerar código e Visualizar dão a versão que os navegadores atuais executam.</translation>
    </message>
    <message>
        <source>Generate Code and Preview give every script in a form that today&apos;s browsers run as its panel describes, also on a site whose policy runs only the scripts it names by their hashes.</source>
        <translation>Gerar código e Visualizar dão cada script em uma versão que os navegadores atuais executam como o painel descreve, também em um site cuja política só executa os scripts que ela indica por seus hashes.</translation>
    </message>
    <message>
        <source>Today&apos;s browsers</source>
        <comment>where the scripts work, in place of &quot;All Browsers&quot;</comment>
        <translation>Navegadores atuais</translation>
    </message>
    <message>
        <source>Script</source>
        <comment>what a screen reader calls the chooser of scripts</comment>
        <translation>Script</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>Gerar código</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character, which no page can carry. Remove it and try again.</source>
        <extracomment>%1 is the caption of the value&apos;s control.</extracomment>
        <translation>“%1” contém um caractere NUL, que nenhuma página pode levar. Remova-o e tente novamente.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Source Code</source>
        <comment>the window&apos;s title</comment>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Source code</source>
        <comment>what a screen reader calls the listing</comment>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>a button: puts the selection on the clipboard</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a button: closes the window</comment>
        <translation>Fechar</translation>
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
