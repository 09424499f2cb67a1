// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The quoting rules: typed text in a JavaScript string literal, an HTML attribute value (static or
// written by a script), element text, a literal nested in another, and addresses as a browser
// sends them; typed markup balanced in its place. Text that needs nothing comes back unchanged;
// everything else comes out ASCII.

#include <QTest>

#include "scripts/Markup.h"
#include "scripts/Quoting.h"

// Compares strings only, by calling the quoting functions and balancedMarkup directly. Two tables
// drive most of it: a slot whose name ends in _data fills the rows, and Qt Test then runs the slot
// of the same name once per row, which fetches the columns and compares. The other three tests
// cover what a row shows badly: a sweep over many characters, a view cut inside a surrogate pair,
// and whether a result shares its input's storage. The class holds no state, so rows and tests do
// not depend on their order.
class QuotingTest : public QObject {
  Q_OBJECT

 private slots:
  // The place names a context and, where it matters, its delimiting quote: js' is a JavaScript
  // literal in single quotes. A nested place names the inner form first.
  void eachPlaceGetsItsForm_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    const auto row = [](const char* name, const char* place, const QString& text,
                        const QString& written) {
      QTest::newRow(name) << QString(place) << text << written;
    };
    // Leaves out quotes, backslash, & and <, since at least one of the places below rewrites each
    // of them.
    const QString plain = "Plain text, (1 + 2) * 3 / 4 % = ~x | {y} [z] @ # $ ^ _ ` ; : , . ? !";
    for (const char* place : {"js\"", "js'", "attr\"", "attr'", "scripted\"", "text", "address"})
      row(qPrintable(QString("unchanged in ") + place), place, plain, plain);

    row("js: delimiting quote", "js\"", "He said \"hi\", it's", "He said \\\"hi\\\", it's");
    row("js: single quote", "js'", "Don't \"borrow\"", "Don\\'t \"borrow\"");
    row("js: single quote, no double quote", "js'", "Tim's", "Tim\\'s");
    row("js: backslashes", "js\"", "C:\\site\\new\\", "C:\\\\site\\\\new\\\\");
    // A backslash before the slash vanishes when JavaScript reads the literal, so the value stays
    // the same, but the HTML parser no longer sees an end tag that would cut the script short.
    row("js: end of script", "js\"", "a</script>b</SCRIPT>", "a<\\/script>b<\\/SCRIPT>");
    row("js: any end tag", "js\"", "<b>bold</b>", "<b>bold<\\/b>");
    // These two openers can switch the HTML parser to a state where a later </script> does not end
    // the script. There is no slash to escape, so the < itself becomes \x3C.
    row("js: comment and script openers", "js\"", "<!-- x <ScRiPt src=y>",
        "\\x3C!-- x \\x3CScRiPt src=y>");
    row("js: a lone < at the end", "js\"", "a <", "a <");
    row("js: line breaks and tab", "js\"", "a\nb\r\nc\rd\te", "a\\nb\\r\\nc\\rd\\te");
    // The NUL is added as a QChar because a C string would end at it. The b is a literal of its
    // own because \x7Fb would be read as one longer hex escape.
    row("js: controls and DEL", "js\"", QString("a") + QChar(0) + "\x1F\x7F" + "b",
        "a\\x00\\x1F\\x7Fb");
    row("js: Western letters", "js\"", QString::fromUtf8("Señor Muñoz’s “tienda” €"),
        "Se\\u00F1or Mu\\u00F1oz\\u2019s \\u201Ctienda\\u201D \\u20AC");
    row("js: C1 controls exactly", "js\"", QString::fromUtf8("\u0080\u0085\u009F"),
        "\\u0080\\u0085\\u009F");
    row("js: outside the code page", "js\"", QString::fromUtf8("☃ 中 \u2028"),
        "\\u2603 \\u4E2D \\u2028");
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00.
    row("js: outside the plane, two escapes", "js\"", QString::fromUtf8("😀"), "\\uD83D\\uDE00");

    row("attr: ampersand and quote", "attr\"", "a&b \"c\" 'd' <e>",
        "a&amp;b &quot;c&quot; 'd' <e>");
    row("attr: single quote", "attr'", "it's \"x\"", "it&#39;s \"x\"");
    row("attr: Western letters", "attr\"", QString::fromUtf8("naïve façade Œ"),
        "na&#239;ve fa&#231;ade &#338;");
    // HTML references name whole code points, so the surrogate pair becomes the single number
    // 128512 (0x1F600), unlike the two escapes in JavaScript.
    row("attr: outside the plane", "attr\"", QString::fromUtf8("☃😀"), "&#9731;&#128512;");
    // A raw CR in HTML source is turned into LF by the parser; a reference keeps it.
    row("attr: CR, LF and tab", "attr\"", "a\rb\nc\td", "a&#13;b&#10;c&#9;d");
    // HTML reads references 128 to 159 as Windows-1252 characters, &#128; as the euro sign for
    // one, and cannot name NUL or half a pair. Each of the five becomes U+FFFD, which is 65533.
    row("attr: what HTML cannot carry", "attr\"",
        QString(QChar(0)) + QString::fromUtf8("\u0080\u0085\u009F") + QChar(0xD800),
        "&#65533;&#65533;&#65533;&#65533;&#65533;");

    // The é and U+0085 stay raw here, so this form alone is not ASCII; the script's string that
    // carries it escapes them, as the nested row further down shows.
    row("scripted attr: only what HTML reads", "scripted\"",
        QString::fromUtf8("Tim's \"Sans\" & <x> é\r\n\u0085"),
        QString::fromUtf8("Tim's &quot;Sans&quot; &amp; <x> é&#13;&#10;\u0085"));

    row("text: markup stays markup", "text", "<b>bold</b> &amp; \"q\" \\",
        "<b>bold</b> &amp; \"q\" \\");
    row("text: outside the code page", "text", QString::fromUtf8("Snow ☃ 😀 €"),
        "Snow &#9731; &#128512; &#8364;");
    row("text: a lone CR", "text", "a\rb", "a&#13;b");
    row("text: C1 controls", "text", QString::fromUtf8("\u0080\u0085"), "&#65533;&#65533;");
    row("noscript: its closing tag", "noscript", "a</noscript>b</NoScript\t></noscript",
        "a&lt;/noscript>b&lt;/NoScript&#9;>&lt;/noscript");
    // The name has to match as a whole: noscripts merely begins with noscript.
    row("noscript: other tags stay", "noscript", "<i>x</i><noscripts>y</noscripts>",
        "<i>x</i><noscripts>y</noscripts>");
    row("a: closing tags of no element the text opened", "a", "x</a> y</abbr> z</A/>",
        "x&lt;/a> y&lt;/abbr> z&lt;/A/>");

    // The browser undoes the layers from the outside in, first the HTML references and then the
    // JavaScript escapes, so the writing goes the other way round.
    row("js in attr: inner first", "js'-in-attr\"", "it's a&b \"x\"",
        "it\\'s a&amp;b &quot;x&quot;");
    row("scripted attr in js: inner first", "scripted\"-in-js'",
        QString::fromUtf8("Tim's \"Sans\" & é\u0085"),
        "Tim\\'s &quot;Sans&quot; &amp; \\u00E9\\u0085");

    // An existing %E9 keeps its percent sign; encoding it again would give %25E9 and another
    // address.
    row("address: ASCII as typed", "address", "http://h/a b?q=%E9&x=<y>#z",
        "http://h/a b?q=%E9&x=<y>#z");
    row("address: path, query, fragment as UTF-8", "address",
        QString::fromUtf8("http://host/señor/search?q=日本&c=€&d=é#ü"),
        "http://host/se%C3%B1or/search?q=%E6%97%A5%E6%9C%AC&c=%E2%82%AC&d=%C3%A9#%C3%BC");
    // Browsers convert a host name by rules of its own, not by percent-encoding, so encoding
    // starts after it.
    row("address: the host as typed", "address", QString::fromUtf8("https://bücher.example/ü"),
        QString::fromUtf8("https://bücher.example/%C3%BC"));
    row("address: no host", "address", QString::fromUtf8("page/é?x=😀"),
        "page/%C3%A9?x=%F0%9F%98%80");
    row("address: scheme-relative", "address", QString::fromUtf8("//ñ.example/ñ"),
        QString::fromUtf8("//ñ.example/%C3%B1"));
    row("address: a lone surrogate", "address", QString("a") + QChar(0xDC00), "a%EF%BF%BD");
    // Browsers read a backslash in a web address as a slash: it ends the host.
    row("address: a backslash ends the host", "address",
        QString::fromUtf8("https://bücher.example\\ü"),
        QString::fromUtf8("https://bücher.example\\%C3%BC"));
  }
  void eachPlaceGetsItsForm() {
    QFETCH(QString, place);
    QFETCH(QString, text);
    QFETCH(QString, written);
    QString result;
    // A place that matches none of these lines leaves the result empty, so a new kind of place
    // needs a line here as well as its rows.
    if (place == "js\"") result = jsString(text);
    if (place == "js'") result = jsString(text, u'\'');
    if (place == "attr\"") result = htmlAttribute(text);
    if (place == "attr'") result = htmlAttribute(text, u'\'');
    if (place == "scripted\"") result = scriptedAttribute(text);
    if (place == "text") result = htmlText(text);
    if (place == "noscript") result = htmlText(text, QLatin1StringView("noscript"));
    if (place == "a") result = htmlText(text, QLatin1StringView("a"));
    if (place == "address") result = addressAsSent(text);
    if (place == "js'-in-attr\"") result = htmlAttribute(jsString(text, u'\''));
    if (place == "scripted\"-in-js'") result = jsString(scriptedAttribute(text), u'\'');
    QCOMPARE(result, written);
  }

  // Typed markup closes what it opened and nothing else, as a browser's tokenizer reads it; what
  // it leaves unfinished at its end is text. Balanced markup comes back as typed.
  void typedMarkupKeepsToItsPlace_data() {
    QTest::addColumn<QString>("enclosing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    const auto row = [](const char* name, const char* enclosing, const char* text,
                        const char* written) {
      QTest::newRow(name) << QString(enclosing) << QString(text) << QString(written);
    };
    row("an end tag with attributes, unfinished", "a", "x</b y", "x&lt;/b y");
    row("an end tag opened at the end", "", "a</", "a&lt;/");
    row("an element left open", "", "<i>", "<i></i>");
    row("an end tag of the snippet's element", "", "before</blink>after", "before&lt;/blink>after");
    row("a link left open, in a marquee", "", "<a href=x>", "<a href=x></a>");
    // A browser closes an open link when another starts, so the inner start tag becomes text. Its
    // end tag then has nothing of its own to close and would end the outer link, so it becomes
    // text too.
    row("a link in a link", "a", "<a href=x>y</a>", "&lt;a href=x>y&lt;/a>");
    row("a start tag unfinished", "", "<a href=x", "&lt;a href=x");
    row("an unclosed comment, with markup in it", "", "a <!-- <b>", "a &lt;!-- &lt;b>");
    // The end tag of b first closes the i still open inside it; the i is not opened again for the
    // y.
    row("misnested", "", "<b><i>x</b>y", "<b><i>x</i></b>y");
    row("a < at the end", "", "x<", "x&lt;");
    row("a lone <", "", "<", "&lt;");
    row("a < that starts nothing", "", "1 < 2 <= 3", "1 < 2 <= 3");
    row("an ampersand", "", "&", "&");
    row("void elements", "", "a<br>b<img src=x alt='<'>", "a<br>b<img src=x alt='<'>");
    row("balanced, as typed", "", "<b>x</b> &amp; <I CLASS=\"a>b\">y</I><!-- c -->",
        "<b>x</b> &amp; <I CLASS=\"a>b\">y</I><!-- c -->");
    row("a quoted > does not end the tag", "", "<b title=\">\"", "&lt;b title=\">\"");
    row("comments that end at once", "", "<!-->x<!--->", "<!-->x<!--->");
    row("a doctype and a bogus comment", "", "<!DOCTYPE html><?x?></ z>",
        "<!DOCTYPE html><?x?></ z>");
    row("a bogus comment unfinished", "", "<!x </b", "&lt;!x &lt;/b");
    row("raw text holds markup as text", "", "<style>p</a>{}</style><textarea></b></textarea>",
        "<style>p</a>{}</style><textarea></b></textarea>");
    row("raw text left open", "", "<title><b>", "<title><b></title>");
    row("a script's end in a string", "", "<script>x = '</a>'</script>",
        "<script>x = '</a>'</script>");
    // After <!--<script> the parser takes the next </script> as leaving only the inner level, so
    // the appended end tag would not end the element. Escaping the second opener prevents that.
    row("a script left double-escaped", "", "<script><!--<script>x",
        "<script><!--&lt;script>x</script>");
    row("SVG self-closing and CDATA", "", "<svg><path d=\"M\"/><![CDATA[</a>]]></svg>",
        "<svg><path d=\"M\"/><![CDATA[</a>]]></svg>");
    // The slash belongs to the unquoted value M/, so the path is not self-closed and needs an end
    // tag before the one of svg.
    row("a slash in an unquoted value", "", "<svg><path d=M/>", "<svg><path d=M/></path></svg>");
    // An HTML element such as b makes the parser leave SVG, so the open g and svg are closed
    // before it.
    row("leaving SVG for HTML", "", "<svg><g><b>x</b>", "<svg><g></g></svg><b>x</b>");
    row("tags that reach beyond the text", "", "<body onload=x><plaintext><noscript>",
        "&lt;body onload=x>&lt;plaintext>&lt;noscript>");
    row("noscript: an SVG element of its name", "noscript", "<svg><noscript>x",
        "<svg>&lt;noscript>x</svg>");
    // With scripting on, a browser reads the content of noscript as raw text, where attribute
    // quotes and comments do not hide the end tag.
    row("noscript: its end tag anywhere", "noscript",
        "<b title=\"</noscript>\">x</b><!--</noscript>-->",
        "<b title=\"&lt;/noscript>\">x</b><!--&lt;/noscript>-->");
    row("noscript: its end tag inside a tag's name", "noscript", "<y</noscript/>x",
        "&lt;y&lt;/noscript/>x");
  }
  void typedMarkupKeepsToItsPlace() {
    QFETCH(QString, enclosing);
    QFETCH(QString, text);
    QFETCH(QString, written);
    const QByteArray element = enclosing.toLatin1();
    // The view does not own its bytes, so the byte array is a named variable that outlives both
    // calls.
    QCOMPARE(balancedMarkup(text, QLatin1StringView(element)), written);
    QCOMPARE(balancedMarkup(written, QLatin1StringView(element)), written);  // already balanced
  }

  // Every place writes printable ASCII only (the scripted attribute through its script's
  // string); an address keeps ASCII controls as typed, for the browser to treat as it always does.
  void everyCharacterComesOutAsAscii() {
    QString all;
    // Covers ASCII, the C1 controls and the other characters that take two bytes in UTF-8; the
    // next line adds some of three and four bytes.
    for (char32_t c = 0; c < 0x800; ++c) all += QChar(char16_t(c));
    all += QString::fromUtf8("\u2028\uFFFF😀") + QChar(0xD800) + QChar(0xDFFF);
    // The scripted form is wrapped in jsString because by itself it leaves non-ASCII characters
    // raw.
    for (const QString& written : {jsString(all), jsString(all, u'\''), htmlAttribute(all),
                                   htmlText(all), jsString(scriptedAttribute(all), u'\'')})
      for (QChar c : written)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F,
                 qPrintable(QString::number(c.unicode(), 16)));
    for (QChar c : addressAsSent(all)) QVERIFY(c.unicode() < 0x80);
  }

  // A view cut in the middle of a surrogate pair ends in half a character.
  void aSlicedViewEndingInHalfAPair() {
    const QString text = QString::fromUtf8("a😀");
    // The text is three UTF-16 units, so the first two are the a and the high half D83D.
    // JavaScript can express that half; the other forms replace it with U+FFFD.
    const QStringView cut = QStringView(text).first(2);
    QCOMPARE(jsString(cut), QString("a\\uD83D"));
    QCOMPARE(htmlAttribute(cut), QString("a&#65533;"));
    QCOMPARE(htmlText(cut), QString("a&#65533;"));
    QCOMPARE(addressAsSent(cut), QString("a%EF%BF%BD"));
  }

  // The list form hands back the text itself where nothing changes, and reuses its buffer.
  void theListFormsGiveTheTextItselfWhereNothingChanges() {
    QString quoted, encoded;
    const QString plain = "https://example.com/a";
    // Compares addresses, not characters: a copy with equal text would fail.
    QCOMPARE(jsString(plain, quoted).data(), plain.data());
    QCOMPARE(addressAsSent(plain, encoded).data(), plain.data());
    // The same two buffers serve again, now for texts that do change.
    QCOMPARE(jsString(QString("x\"y"), quoted), QString("x\\\"y"));
    QCOMPARE(addressAsSent(QString::fromUtf8("/é"), encoded), QString("/%C3%A9"));
  }
};

// Runs without an application object, as these string tests need no event loop.
QTEST_APPLESS_MAIN(QuotingTest)
#include "tst_quoting.moc"
