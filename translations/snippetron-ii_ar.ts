<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>يحتاج إلى سطح مكتب رسومي: %1</translation>
    </message>
    <message>
        <source>could not connect to the X display %1</source>
        <extracomment>%1 names the X display.</extracomment>
        <translation>تعذّر الاتصال بعرض X المسمّى %1</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed)</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>تعذّر الاتصال بعرض Wayland المسمّى %1 (دعم Qt لـ Wayland، أي الحزمة qt6-wayland، غير مثبّت)</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 (Qt&apos;s Wayland support, qt6-wayland, is not installed) or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>تعذّر الاتصال بعرض Wayland المسمّى %1 (دعم Qt لـ Wayland، أي الحزمة qt6-wayland، غير مثبّت) ولا بعرض X المسمّى %2</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1</source>
        <extracomment>%1 names the Wayland display.</extracomment>
        <translation>تعذّر الاتصال بعرض Wayland المسمّى %1</translation>
    </message>
    <message>
        <source>could not connect to the Wayland display %1 or the X display %2</source>
        <extracomment>%1 names the Wayland display, %2 the X display.</extracomment>
        <translation>تعذّر الاتصال بعرض Wayland المسمّى %1 ولا بعرض X المسمّى %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>لم يُعيَّن المتغيّر DISPLAY ولا WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>The program&apos;s windows could not be loaded: %1</source>
        <extracomment>%1 is the system&apos;s reason, which names the module&apos;s file.</extracomment>
        <translation>تعذّر تحميل نوافذ البرنامج: ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Dynamic Title Bar</source>
        <translation>شريط عنوان متغيّر</translation>
    </message>
    <message>
        <source>All Browsers</source>
        <translation>كل المتصفحات</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>الرسالة 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>الرسالة 2</translation>
    </message>
    <message>
        <source>Message 3</source>
        <translation>الرسالة 3</translation>
    </message>
    <message>
        <source>Message 4</source>
        <translation>الرسالة 4</translation>
    </message>
    <message>
        <source>Speed (higher = slower)</source>
        <translation>السرعة (أكبر = أبطأ)</translation>
    </message>
    <message>
        <source>Week Day Image</source>
        <translation>صورة يوم الأسبوع</translation>
    </message>
    <message>
        <source>Date and Time Stamp</source>
        <translation>ختم التاريخ والوقت</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>خط التاريخ</translation>
    </message>
    <message>
        <source>Size for date</source>
        <translation>حجم التاريخ</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>خط الوقت</translation>
    </message>
    <message>
        <source>Size for time</source>
        <translation>حجم الوقت</translation>
    </message>
    <message>
        <source>No Right Click</source>
        <translation>منع النقر الأيمن</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>Internet Explorer</translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>النص المعروض عند النقر الأيمن</translation>
    </message>
    <message>
        <source>Expanding Window</source>
        <translation>نافذة متمددة</translation>
    </message>
    <message>
        <source>Best With Internet Explorer</source>
        <translation>الأفضل مع Internet Explorer</translation>
    </message>
    <message>
        <source>URL of link</source>
        <translation>عنوان URL للرابط</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>نص الرابط</translation>
    </message>
    <message>
        <source>Random Page</source>
        <translation>صفحة عشوائية</translation>
    </message>
    <message>
        <source>Addresses, each URL on a new line</source>
        <translation>العناوين، كل عنوان URL في سطر</translation>
    </message>
    <message>
        <source>Browser Information</source>
        <translation>معلومات المتصفح</translation>
    </message>
    <message>
        <source>Referrer</source>
        <translation>الصفحة المُحيلة</translation>
    </message>
    <message>
        <source>Write and Slide</source>
        <translation>كتابة وانزلاق</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>النص المنزلق</translation>
    </message>
    <message>
        <source>Confirm Entry</source>
        <translation>تأكيد الدخول</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>ماذا يقول مربع الرسالة؟</translation>
    </message>
    <message>
        <source>Welcome Cookie</source>
        <translation>كعكة الترحيب</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>نص متحرك</translation>
    </message>
    <message>
        <source>Best in Internet Explorer</source>
        <translation>الأفضل في Internet Explorer</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>نص الرسالة</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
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
        <translation>حقوق النشر 2026 Vantrel
الترخيص GPL-3.0-or-later: رخصة غنو العمومية GNU GPL، الإصدار 3 أو أحدث &lt;https://gnu.org/licenses/gpl.html&gt;.
وكما بُني، مرتبطًا بمكتبة QScintilla (رخصة GPL الإصدار 3 فقط)، يُوزَّع وفق رخصة GPL الإصدار 3.
هذا برنامج حر: لك حرية تعديله وإعادة توزيعه.
لا يوجد أي ضمان، في الحدود التي يسمح بها القانون.</translation>
    </message>
    <message>
        <source>Snippetron II: ready-made page scripts for hand-built web pages.
Without --list or --generate it opens its windows; Qt&apos;s standard options (-platform,
-style, ...) are passed on to Qt.</source>
        <extracomment>The first paragraph of --help. Option names (--list, -platform...) stay as they are.</extracomment>
        <translation>Snippetron II: برامج نصية جاهزة لصفحات الويب المبنية يدويًا.
بدون --list أو --generate يفتح نوافذه؛ وتُمرَّر خيارات Qt القياسية (-platform،
-style، ...) إلى Qt.</translation>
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
        <translation>الشيفرة التي يخرجها سطر الأوامر هي نفسها التي يولّدها «توليد الشيفرة»، كما يكتبها «حفظ في ملف»
(Windows-1252، CR LF). والقيمة TEXT التي تبدأ بـ @ تُقرأ من الملف الذي تسمّيه
(نص UTF-8 حتى 4 GiB؛ و @- من الدخل القياسي؛ و @@ تعني @ واحدة). مثلًا في
ملف Makefile:
  snippetron-ii --generate marquee --today --set message=&apos;New this week&apos; --output news.html
وصفحة عشوائية من ملف عناوين، عنوان في كل سطر:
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
        <translation>تعني القيمة ما تعنيه في النافذة، أيًّا كانت طريقة إعطائها: النص الذي ليس بترميز UTF-8
يُفك ترميزه كما تفكه المتصفحات (محرف U+FFFD واحد لكل تسلسل غير صالح)؛ ويصبح كل من CR LF
و CR المنفرد LF؛ وتُحذف علامة ترتيب البايتات في البداية؛ ويفقد النص فاصل أسطر واحدًا في نهايته،
والرابط (url) كل علامة جدولة وفاصل أسطر، وكل عنوان في القائمة علامات الجدولة فيه؛ وتبقى
المسافات. ويُرفض محرف NUL. ويطبع --output - (أو /dev/stdout) الشيفرة. ويسرد --list --json
البرامج النصية بصيغة JSON.</translation>
    </message>
    <message>
        <source>Lists each script&apos;s id and title, and its values.</source>
        <translation>يسرد معرّف كل برنامج نصي وعنوانه، وقيمه.</translation>
    </message>
    <message>
        <source>With --list: the list as JSON (see the manual page).</source>
        <translation>مع --list: القائمة بصيغة JSON (انظر صفحة الدليل).</translation>
    </message>
    <message>
        <source>Prints the script&apos;s listing (a unique start of its id is enough).</source>
        <translation>يطبع شيفرة البرنامج النصي (تكفي بداية فريدة من معرّفه).</translation>
    </message>
    <message>
        <source>With --generate: the form for today&apos;s browsers.</source>
        <translation>مع --generate: الصيغة الخاصة بالمتصفحات الحديثة.</translation>
    </message>
    <message>
        <source>With --generate: gives a value (see --list).</source>
        <translation>مع --generate: يعطي قيمة (انظر --list).</translation>
    </message>
    <message>
        <source>With --generate: writes the file (replacing it) instead of printing; - prints.</source>
        <translation>مع --generate: يكتبها في الملف (ويستبدله)؛ و - تطبعها.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>جرّب «%1 --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>cannot write to standard output: it is closed</source>
        <translation>تعذّرت الكتابة في الخرج القياسي: إنه مغلق</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّرت الكتابة في الخرج القياسي: %1</translation>
    </message>
    <message>
        <source>text</source>
        <comment>a kind of value</comment>
        <translation>نص</translation>
    </message>
    <message>
        <source>lines</source>
        <comment>a kind of value</comment>
        <translation>أسطر</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a kind of value</comment>
        <translation>عدد</translation>
    </message>
    <message>
        <source>number %1..%2</source>
        <comment>a kind of value</comment>
        <extracomment>A kind of value with its range: the smallest and the largest number it takes.</extracomment>
        <translation>عدد %1..%2</translation>
    </message>
    <message>
        <source>font</source>
        <comment>a kind of value</comment>
        <translation>خط</translation>
    </message>
    <message>
        <source>link</source>
        <comment>a kind of value</comment>
        <translation>رابط</translation>
    </message>
    <message>
        <source>no script &quot;%1&quot;; --list names them</source>
        <translation>لا يوجد برنامج نصي «%1»؛ يسردها --list</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>a choice of ids</comment>
        <extracomment>A choice of two script ids, or of a choice and one more id (&quot;a or b or c&quot;).</extracomment>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2</source>
        <extracomment>%1 is what was typed, %2 the ids it could stand for.</extracomment>
        <translation>قد يكون «%1» هو %2</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>لا يمكن أن تحوي القيمة %2 للبرنامج النصي %1 محرف NUL، إذ لا يمكن لأي صفحة أن تحمله</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (standard input holds one)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values.</extracomment>
        <translation>لا يمكن أن تحوي القيمة %2 للبرنامج النصي %1 محرف NUL، إذ لا يمكن لأي صفحة أن تحمله (ويحوي الدخل القياسي واحدًا)</translation>
    </message>
    <message>
        <source>%1&apos;s %2 cannot hold a NUL character, which no page can carry (&quot;%3&quot; holds one)</source>
        <extracomment>%3 is the file that holds the NUL.</extracomment>
        <translation>لا يمكن أن تحوي القيمة %2 للبرنامج النصي %1 محرف NUL، إذ لا يمكن لأي صفحة أن تحمله (ويحوي «%3» واحدًا)</translation>
    </message>
    <message>
        <source>Cannot read standard input: it is closed.</source>
        <translation>تعذّرت قراءة الدخل القياسي: إنه مغلق.</translation>
    </message>
    <message>
        <source>Cannot read standard input. %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة الدخل القياسي. %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة الملف «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>Cannot read standard input. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%n is the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>تعذّرت قراءة الدخل القياسي. فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الدخل القياسي. فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الدخل القياسي. فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الدخل القياسي. فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الدخل القياسي. فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الدخل القياسي. فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot read file &quot;%1&quot;. It holds more than %n GiB, the most a value may take.</source>
        <extracomment>%1 is the file&apos;s name, %n the most a value may hold, in GiB.</extracomment>
        <translation>
            <numerusform>تعذّرت قراءة الملف «%1». فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الملف «%1». فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الملف «%1». فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الملف «%1». فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الملف «%1». فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
            <numerusform>تعذّرت قراءة الملف «%1». فيه أكثر من %n GiB، وهو أقصى ما تتسع له القيمة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number from %3 to %4, not &quot;%5&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 to %4 its range, %5 what was given.</extracomment>
        <translation>القيمة %2 للبرنامج النصي %1 عدد صحيح من %3 إلى %4، لا «%5»</translation>
    </message>
    <message>
        <source>%1&apos;s %2 is a whole number, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values, %3 what was given.</extracomment>
        <translation>القيمة %2 للبرنامج النصي %1 عدد صحيح، لا «%3»</translation>
    </message>
    <message>
        <source>%1&apos;s %2=@ names no file (@- reads standard input, @@ stands for @)</source>
        <extracomment>%1 is a script&apos;s id, %2 the id of one of its values; @, @- and @@ stay as they are.</extracomment>
        <translation>القيمة %2=@ للبرنامج النصي %1 لا تسمّي أي ملف (يقرأ @- الدخل القياسي، وتعني @@ الرمز @)</translation>
    </message>
    <message>
        <source>%1 takes no values, not &quot;%2&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 what was given.</extracomment>
        <translation>لا يأخذ البرنامج النصي %1 أي قيم، لا «%2» ولا غيرها</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <extracomment>%1 is a script&apos;s id, %2 its values as --set takes them (id=TEXT, ...), %3 what was given.</extracomment>
        <translation>يأخذ البرنامج النصي %1 القيم %2، لا «%3»</translation>
    </message>
    <message>
        <source>There is not enough memory for this listing.</source>
        <translation>لا توجد ذاكرة كافية لهذه الشيفرة.</translation>
    </message>
    <message>
        <source>Qt&apos;s option, passed on to Qt.</source>
        <translation>خيار من خيارات Qt، يُمرَّر إلى Qt.</translation>
    </message>
    <message>
        <source>--complete takes options, scripts or values</source>
        <extracomment>options, scripts and values are the words --complete takes: they stay as they are.</extracomment>
        <translation>يأخذ --complete الكلمة options أو scripts أو values</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name.</extracomment>
        <translation>أُعطي الخيار --%1 أكثر من مرة</translation>
    </message>
    <message>
        <source>--%1 goes with --%2</source>
        <extracomment>%1 and %2 are options&apos; names: --%1 is given only together with --%2.</extracomment>
        <translation>الخيار --%1 لا يُعطى إلا مع --%2</translation>
    </message>
    <message>
        <source>--output names no file (- prints the listing)</source>
        <translation>لا يسمّي --output أي ملف (- يطبع الشيفرة)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>وسيط غير متوقع «%1»</translation>
    </message>
    <message>
        <source>--list and --generate go alone, not together</source>
        <translation>يُعطى كلٌّ من --list و --generate وحده، لا معًا</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>الملف ⁨%1⁩ موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

Its folder does not let you create files, so it will be written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>الملف ⁨%1⁩ موجود بالفعل.
هل تريد استبداله؟

لا يسمح لك مجلده بإنشاء ملفات، لذا سيُكتب الملف في مكانه: إن فشل الحفظ في منتصفه، يبقى الملف ناقصًا.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?

It has other names (hard links), which go on naming it only if it is written in place: if saving fails midway, the file is left incomplete.</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>الملف ⁨%1⁩ موجود بالفعل.
هل تريد استبداله؟

للملف أسماء أخرى (روابط صلبة) لا تبقى تشير إليه إلا إذا كُتب في مكانه: إن فشل الحفظ في منتصفه، يبقى الملف ناقصًا.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. More than one file in its folder shows as &quot;%2&quot; (their names are not UTF-8), so which one you chose cannot be told; nothing was written.</source>
        <extracomment>%1 is the name the user chose, %2 the name two files of the folder show as.</extracomment>
        <translation>تعذّر إنشاء الملف «⁨%1⁩». في مجلده أكثر من ملف يظهر باسم «⁨%2⁩» (أسماؤها ليست بترميز UTF-8)، فلا يمكن معرفة أيها اخترت؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء الملف «⁨%1⁩». ⁨%2⁩</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>تعذّرت الكتابة في الملف «⁨%1⁩». ⁨%2⁩</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء المجلد «⁨%1⁩». ⁨%2⁩</translation>
    </message>
    <message>
        <source>Cannot use folder &quot;%1&quot;. %2</source>
        <translation>تعذّر استخدام المجلد «⁨%1⁩». ⁨%2⁩</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>تعذّرت قراءة الملف «⁨%1⁩». ⁨%2⁩</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. No free name was found for it.</source>
        <translation>تعذّر إنشاء الملف «⁨%1⁩». لم يُعثر له على اسم متاح.</translation>
    </message>
    <message>
        <source>Cannot write to file &quot;%1&quot;. %2. The file was not changed.</source>
        <translation>تعذّرت الكتابة في الملف «⁨%1⁩». ⁨%2⁩. لم يتغيّر الملف.</translation>
    </message>
    <message numerus="yes">
        <source>Cannot write to file &quot;%1&quot;. %2. The file is left incomplete: its first %n bytes are new, and what follows is its old text.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, %n how many bytes at its start were written.</extracomment>
        <translation>
            <numerusform>تعذّرت الكتابة في الملف «⁨%1⁩». ⁨%2⁩. بقي الملف ناقصًا: في أوله %n بايت جديد، وما بعد ذلك نصه القديم.</numerusform>
            <numerusform>تعذّرت الكتابة في الملف «⁨%1⁩». ⁨%2⁩. بقي الملف ناقصًا: في أوله %n بايت جديد، وما بعد ذلك نصه القديم.</numerusform>
            <numerusform>تعذّرت الكتابة في الملف «⁨%1⁩». ⁨%2⁩. بقي الملف ناقصًا: في أوله %n بايت جديد، وما بعد ذلك نصه القديم.</numerusform>
            <numerusform>تعذّرت الكتابة في الملف «⁨%1⁩». ⁨%2⁩. بقي الملف ناقصًا: في أوله %n بايتات جديدة، وما بعد ذلك نصه القديم.</numerusform>
            <numerusform>تعذّرت الكتابة في الملف «⁨%1⁩». ⁨%2⁩. بقي الملف ناقصًا: في أوله %n بايتًا جديدًا، وما بعد ذلك نصه القديم.</numerusform>
            <numerusform>تعذّرت الكتابة في الملف «⁨%1⁩». ⁨%2⁩. بقي الملف ناقصًا: في أوله %n بايت جديد، وما بعد ذلك نصه القديم.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <translation>إنه رابط رمزي أنشأه مستخدم آخر في مجلد يمكن للآخرين الكتابة فيه؛ فلا يُتبع.</translation>
    </message>
    <message>
        <source>On its way, &quot;%1&quot; is a symbolic link that another user made in a folder that others may write; it is not followed.</source>
        <extracomment>%1 is a folder on the way to the file.</extracomment>
        <translation>في الطريق إليه، «⁨%1⁩» رابط رمزي أنشأه مستخدم آخر في مجلد يمكن للآخرين الكتابة فيه؛ فلا يُتبع.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>إنه أنبوب مسمّى، وليس ملفًا.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>إنه مقبس، وليس ملفًا.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being saved.</source>
        <translation>استُبدل برابط رمزي أثناء حفظه.</translation>
    </message>
    <message>
        <source>It was replaced by another file while it was being saved.</source>
        <translation>استُبدل بملف آخر أثناء حفظه.</translation>
    </message>
    <message>
        <source>It changed while you were asked whether to replace it (a file, a folder or a link on its way is no longer the one that was there), so nothing was written.</source>
        <translation>تغيّر أثناء سؤالك عن استبداله (ملف أو مجلد أو رابط في الطريق إليه لم يعد هو الذي كان هناك)، لذا لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>It is a symbolic link; files here are never written through one.</source>
        <translation>إنه رابط رمزي؛ ولا تُكتب الملفات هنا عبر رابط رمزي أبدًا.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; above it belongs to another user.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>المجلد الأعلى «⁨%1⁩» يملكه مستخدم آخر.</translation>
    </message>
    <message>
        <source>Other users may write into the folder &quot;%1&quot; above it.</source>
        <extracomment>%1 is a folder above the one that cannot be used.</extracomment>
        <translation>يمكن لمستخدمين آخرين الكتابة في المجلد الأعلى «⁨%1⁩».</translation>
    </message>
    <message>
        <source>It is a symbolic link.</source>
        <translation>إنه رابط رمزي.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>يملكه مستخدم آخر.</translation>
    </message>
    <message>
        <source>Other users may write into it.</source>
        <translation>يمكن لمستخدمين آخرين الكتابة فيه.</translation>
    </message>
    <message>
        <source>It was replaced by a symbolic link while it was being opened.</source>
        <translation>استُبدل برابط رمزي أثناء فتحه.</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Displays changing text in a multi-message display in the browser title bar. Upto 4 messages may be used, and a moving, attention-getting slide box draws there attention. </source>
        <translation>يعرض نصًا متغيّرًا في شريط عنوان المتصفح، برسائل متعددة تتوالى. يمكن استخدام حتى 4 رسائل، ويلفت مربعٌ منزلق متحرك الانتباه إليها. </translation>
    </message>
    <message>
        <source>Messages</source>
        <extracomment>The caption above the four message boxes.</extracomment>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Speed ( higher = slower )</source>
        <translation>السرعة (أكبر = أبطأ)</translation>
    </message>
    <message>
        <source>Displays a new image every day of the week. For example, it displays monday.jpg on Monday, tuesday.jpg on Tuesday, etc. You can also change what image is shown each day. Easy! </source>
        <translation>يعرض صورة جديدة كل يوم من أيام الأسبوع. مثلًا يعرض monday.jpg يوم الاثنين، ويعرض tuesday.jpg يوم الثلاثاء، وهكذا. ويمكنك أيضًا تغيير الصورة التي تظهر كل يوم. بكل سهولة! </translation>
    </message>
    <message>
        <source>Images MUST be stored in the same folder as the html page. You can find some example images in the images folder of this program. You can change these to what ever you like, as long as they are named the same as the exmaple ones</source>
        <translation>يجب أن تُحفظ الصور في مجلد صفحة HTML نفسه. تجد بعض الصور النموذجية في المجلد images لهذا البرنامج. ويمكنك تغييرها كما تشاء، ما دامت أسماؤها مثل أسماء الصور النموذجية.</translation>
    </message>
    <message>
        <source>With this script, you can have the date and time the page was loaded &apos;stamped&apos; to the page. This would make a wonderful header or footer for any web page</source>
        <translation>بهذا البرنامج النصي يمكنك «ختم» الصفحة بتاريخ تحميلها ووقته. ويصلح ترويسةً أو تذييلًا رائعًا لأي صفحة ويب.</translation>
    </message>
    <message>
        <source>Font for date</source>
        <translation>خط التاريخ</translation>
    </message>
    <message>
        <source>Font for time</source>
        <translation>خط الوقت</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The caption of a font&apos;s size in points, beside the font&apos;s name.</extracomment>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Ever wanted to prevent users from &quot;borrowing&quot; images from your site through right-clicking them and &quot;save image as...&quot; or right-clicking the page and viewing your page source? This script will disable the right click on your page! However, this script is NOT fool-proof !! </source>
        <translation>هل أردت يومًا منع الزوار من «استعارة» صور موقعك بالنقر عليها بالزر الأيمن واختيار «حفظ الصورة باسم...»، أو بالنقر الأيمن على الصفحة وعرض مصدرها؟ هذا البرنامج النصي يعطّل النقر الأيمن في صفحتك! لكنه ليس حمايةً مضمونة تمامًا! </translation>
    </message>
    <message>
        <source>Text to display on right click</source>
        <translation>النص المعروض عند النقر الأيمن</translation>
    </message>
    <message>
        <source>Opens a small window then expands it vertically and horizontally to fill the screen with the new web page. Netscape users will not get any errors, the window simply opens the new page normally.</source>
        <translation>يفتح نافذة صغيرة ثم يمدّها عموديًا وأفقيًا حتى تملأ الشاشة بصفحة الويب الجديدة. لن تظهر أي أخطاء لمستخدمي Netscape، إذ تفتح النافذة الصفحة الجديدة كالمعتاد ببساطة.</translation>
    </message>
    <message>
        <source>URL of Link</source>
        <translation>عنوان URL للرابط</translation>
    </message>
    <message>
        <source>Text for link</source>
        <translation>نص الرابط</translation>
    </message>
    <message>
        <source>An easy way to instantly send the visitor to a random HTML page. Just enter the random pages you want to use, and you&apos;re done! When they open the page with this script - they will get redirected them to a random link</source>
        <translation>طريقة سهلة لإرسال الزائر فورًا إلى صفحة HTML عشوائية. أدخل الصفحات التي تريد الاختيار بينها، وانتهى الأمر! عندما يفتح الزوار الصفحة التي فيها هذا البرنامج النصي، يُحوَّلون إلى رابط منها عشوائيًا.</translation>
    </message>
    <message>
        <source>Type each URL on new line</source>
        <translation>اكتب كل عنوان URL في سطر جديد</translation>
    </message>
    <message>
        <source>If your visitors are not quite sure the details of the browser they are using, you can show them with this neat little script. The script will produce a table that shows the browser name, version, platform name, and whether Java is enabled .</source>
        <translation>إن لم يكن زوارك متأكدين من تفاصيل المتصفح الذي يستخدمونه، فيمكنك أن تعرضها لهم بهذا البرنامج النصي الصغير الأنيق. فهو يُنشئ جدولًا يبيّن اسم المتصفح وإصداره واسم المنصة، وهل جافا مفعّلة.</translation>
    </message>
    <message>
        <source>This script will show where the visitor came from. It could then be modifyed to, send you an email or log it to a txt file on the server for your records. Or just to show the user where they came from last.</source>
        <translation>يعرض هذا البرنامج النصي من أين جاء الزائر. ويمكن تعديله ليرسل إليك ذلك في بريد إلكتروني أو يسجّله في ملف txt على الخادم لسجلاتك. أو ليُري المستخدم فقط من أين جاء آخر مرة.</translation>
    </message>
    <message>
        <source>The referrer info is only printed out when you follow a link to the page with this script on it! There for a preview wont work</source>
        <translation>لا تظهر الصفحة المُحيلة إلا لمن وصل إلى الصفحة عبر رابط! لذا لا تعمل المعاينة.</translation>
    </message>
    <message>
        <source>This statusbar scroller scrolls the entire out and then quickly slides out left.</source>
        <translation>يكتب هذا النص المتحرك في شريط الحالة النصَّ كاملًا ثم ينزلق به سريعًا إلى اليسار حتى يخرج.</translation>
    </message>
    <message>
        <source>Text to slide</source>
        <translation>النص المنزلق</translation>
    </message>
    <message>
        <source>This script asks if you want continue. Either you click &quot;Ok&quot; and you proceed or you click &quot;Cancel&quot; and you stay on the page you came from. This could also be used for downloads.</source>
        <translation>يسألك هذا البرنامج النصي هل تريد المتابعة. فإما أن تنقر «موافق» فتتابع، وإما أن تنقر «إلغاء» فتبقى في الصفحة التي جئت منها. ويمكن استخدامه أيضًا للتنزيلات.</translation>
    </message>
    <message>
        <source>Message box to say?</source>
        <translation>ماذا يقول مربع الرسالة؟</translation>
    </message>
    <message>
        <source>Using this code you can make a cookie display a welcoming message to the user showing the date and time of their last visit.</source>
        <translation>بهذه الشيفرة يمكنك أن تجعل كعكةً تعرض للمستخدم رسالة ترحيب تبيّن تاريخ زيارته الأخيرة ووقتها.</translation>
    </message>
    <message>
        <source>This JavaScript scrolls information back and forth across a page - the message appears to float back and forth! If you don&apos;t have Internet Explorer, it&apos;ll just show the message on the screen.</source>
        <translation>يحرّك برنامج جافاسكربت هذا المعلومات ذهابًا وإيابًا عبر الصفحة، فتبدو الرسالة وكأنها تطفو! وإن لم يكن لديك Internet&#xa0;Explorer، فستظهر الرسالة على الشاشة فحسب.</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>نص الرسالة</translation>
    </message>
    <message>
        <source>Font Size</source>
        <extracomment>The caption of the marquee&apos;s font size in points.</extracomment>
        <translation>حجم الخط</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR, or RTL for a language written right to left</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>the desktop&apos;s default browser</source>
        <extracomment>One of the browsers in the list after &quot;Not found:&quot;.</extracomment>
        <translation>متصفح سطح المكتب الافتراضي</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر بدء ⁨%1⁩: ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status.</extracomment>
        <translation>انتهى ⁨%1⁩ بالحالة ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1 ended with status %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 its exit status, %3 the last line it printed.</extracomment>
        <translation>انتهى ⁨%1⁩ بالحالة ⁨%2⁩: ⁨%3⁩</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number.</extracomment>
        <translation>أُنهي ⁨%1⁩ بالإشارة ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2: %3</source>
        <extracomment>%1 is a browser&apos;s program, %2 the signal&apos;s number, %3 the last line it printed.</extracomment>
        <translation>أُنهي ⁨%1⁩ بالإشارة ⁨%2⁩: ⁨%3⁩</translation>
    </message>
    <message>
        <source>No web browser could open &quot;%1&quot;.</source>
        <extracomment>%1 is the preview file; each line after it tells what one way of opening it gave.</extracomment>
        <translation>لم يتمكن أي متصفح ويب من فتح «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <extracomment>%1 lists the browsers that are not installed, separated by commas.</extracomment>
        <translation>لم يُعثر على: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>separates the browsers in the list after &quot;Not found:&quot;</comment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <comment>a screen reader&apos;s name for the up arrow</comment>
        <translation>زيادة</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>a screen reader&apos;s name for the down arrow</comment>
        <translation>إنقاص</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>For today&apos;s browsers</source>
        <translation>للمتصفحات الحديثة</translation>
    </message>
    <message>
        <source>Generate Code and Preview give the form that today&apos;s browsers run.</source>
        <translation>يعطي «توليد الشيفرة» و«معاينة» الصيغة التي تشغّلها المتصفحات الحديثة.</translation>
    </message>
    <message>
        <source>Generate Code and Preview give every script in a form that today&apos;s browsers run as its panel describes, also on a site whose policy runs only the scripts it names by their hashes.</source>
        <translation>يعطي «توليد الشيفرة» و«معاينة» كل برنامج نصي بصيغة تشغّلها المتصفحات الحديثة كما تصفها لوحته، حتى على موقع لا تشغّل سياسته إلا البرامج النصية التي تسمّيها بتجزئاتها.</translation>
    </message>
    <message>
        <source>Today&apos;s browsers</source>
        <comment>where the scripts work, in place of &quot;All Browsers&quot;</comment>
        <translation>المتصفحات الحديثة</translation>
    </message>
    <message>
        <source>Script</source>
        <comment>what a screen reader calls the chooser of scripts</comment>
        <translation>البرنامج النصي</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>توليد الشيفرة</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character, which no page can carry. Remove it and try again.</source>
        <extracomment>%1 is the caption of the value&apos;s control.</extracomment>
        <translation>يحوي «⁨%1⁩» محرف NUL، ولا يمكن لأي صفحة أن تحمله. احذفه ثم حاول مجددًا.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Source Code</source>
        <comment>the window&apos;s title</comment>
        <translation>الشيفرة المصدرية</translation>
    </message>
    <message>
        <source>Source code</source>
        <comment>what a screen reader calls the listing</comment>
        <translation>الشيفرة المصدرية</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>a button: puts the selection on the clipboard</comment>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>حفظ في ملف</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a button: closes the window</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Html (*.html)</source>
        <comment>a type of file to save as; keep the pattern</comment>
        <translation>صفحة HTML (*.html)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <comment>a type of file to save as; keep the pattern</comment>
        <translation>نص (*.txt)</translation>
    </message>
</context>
</TS>
