// The quoting rules: typed text in a JavaScript string literal, an HTML attribute value and
// element text, and a literal nested in another. Text that needs nothing comes back unchanged.

#include <QTest>

#include "scripts/Quoting.h"

class QuotingTest : public QObject {
  Q_OBJECT

 private slots:
  void eachPlaceGetsItsForm_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    const auto row = [](const char* name, const char* place, const QString& text,
                        const QString& written) {
      QTest::newRow(name) << QString(place) << text << written;
    };
    const QString plain = QString::fromUtf8("Plain text, accents é ü — € and (1 + 2) * 3 / 4 %");
    for (const char* place : {"js\"", "js'", "attr\"", "attr'", "text"})
      row(qPrintable(QString("unchanged in ") + place), place, plain, plain);

    row("js: delimiting quote", "js\"", "He said \"hi\", it's", "He said \\\"hi\\\", it's");
    row("js: single quote", "js'", "Don't \"borrow\"", "Don\\'t \"borrow\"");
    row("js: backslashes", "js\"", "C:\\site\\new\\", "C:\\\\site\\\\new\\\\");
    row("js: end of script", "js\"", "a</script>b</SCRIPT>", "a<\\/script>b<\\/SCRIPT>");
    row("js: any end tag", "js\"", "<b>bold</b>", "<b>bold<\\/b>");
    row("js: comment and script openers", "js\"", "<!-- x <ScRiPt src=y>",
        "\\x3C!-- x \\x3CScRiPt src=y>");
    row("js: line breaks", "js\"", "a\nb\r\nc", "a\\nb\\r\\nc");
    row("js: controls, tab kept", "js\"", QString("a") + QChar(0) + "\x1F\tb", "a\\x00\\x1F\tb");
    row("js: outside the code page", "js\"", QString::fromUtf8("☃ 中 \u2028"),
        "\\u2603 \\u4E2D \\u2028");
    row("js: outside the plane, two escapes", "js\"", QString::fromUtf8("😀"), "\\uD83D\\uDE00");

    row("attr: ampersand and quote", "attr\"", "a&b \"c\" 'd' <e>",
        "a&amp;b &quot;c&quot; 'd' <e>");
    row("attr: single quote", "attr'", "it's \"x\"", "it&#39;s \"x\"");
    row("attr: outside the code page", "attr\"", QString::fromUtf8("☃😀"), "&#9731;&#128512;");
    row("attr: lone surrogate", "attr\"", QString(QChar(0xD800)), "&#65533;");

    row("text: markup stays markup", "text", "<b>bold</b> &amp; \"q\" \\",
        "<b>bold</b> &amp; \"q\" \\");
    row("text: outside the code page", "text", QString::fromUtf8("Snow ☃ 😀"),
        "Snow &#9731; &#128512;");

    row("js in attr: inner first", "js'-in-attr\"", "it's a&b \"x\"",
        "it\\'s a&amp;b &quot;x&quot;");
    row("attr in js: inner first", "attr\"-in-js'", "Tim's \"Sans\" & <x>",
        "Tim\\'s &quot;Sans&quot; &amp; <x>");
  }
  void eachPlaceGetsItsForm() {
    QFETCH(QString, place);
    QFETCH(QString, text);
    QFETCH(QString, written);
    QString result;
    if (place == "js\"") result = jsString(text);
    if (place == "js'") result = jsString(text, u'\'');
    if (place == "attr\"") result = htmlAttribute(text);
    if (place == "attr'") result = htmlAttribute(text, u'\'');
    if (place == "text") result = htmlText(text);
    if (place == "js'-in-attr\"") result = htmlAttribute(jsString(text, u'\''));
    if (place == "attr\"-in-js'") result = jsString(htmlAttribute(text), u'\'');
    QCOMPARE(result, written);
  }
};

QTEST_APPLESS_MAIN(QuotingTest)
#include "tst_quoting.moc"
