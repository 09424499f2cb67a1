// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The generators as the pure functions they are, with no window or application object: each
// script's values, in tables, and the lines they reach; the shape every form shares.

#include <QRegularExpression>
#include <QTest>

#include "scripts/JavaCode.h"
#include "scripts/Listing.h"
#include "scripts/TypedValues.h"

namespace {

// The lines of the script's form at its defaults, with the values given changed.
QStringList generated(const ScriptEntry& entry, const Values& values, bool today);

// A test names only the values it cares about: the entry's defaults are filled in first and each
// pair then overwrites one of them. An empty list gives the script at its defaults. The position
// is a plain index into the catalogue, so it must be within range.
QStringList generate(int position, const QList<std::pair<const char*, QString>>& changed,
                     bool today = false) {
  const ScriptEntry& entry = Catalogue()[position];
  Values values = DefaultValues(entry);
  for (const auto& [id, text] : changed) {
    const ScriptValue* known = ValueNamed(entry, QLatin1StringView(id));
    // A mistyped id ends the whole run here. Without this the default would stay in place, and a
    // test could pass while checking nothing it meant to.
    if (!known) qFatal("%s takes no value %s", qPrintable(entry.title), id);
    values.set(known->id, text);
  }
  return generated(entry, values, today);
}

// The default for today stands on this definition and not on the declaration above, so generate(),
// which comes before it, has to pass the argument, while randomPageFromUtf8() may leave it out.
QStringList generated(const ScriptEntry& entry, const Values& values, bool today = false) {
  TextListing listing;
  GeneratorFor(entry, today)(values, listing);
  QStringList lines = listing.text().split('\n');
  // Splitting "a\nb\n" gives "a", "b" and an empty string. With that last one dropped, size() is
  // the number of lines and line n stands at index n - 1. This relies on the listing ending in a
  // line break; without one a real line would be lost.
  lines.removeLast();  // after the last line's break
  return lines;
}

// Random Page with its list given as UTF-8 where the address list holds it, as the window
// gives it.
QStringList randomPageFromUtf8(const QByteArray& list) {
  const ScriptEntry& entry = Catalogue()[5];
  Values values = DefaultValues(entry);
  // The bytes stay the caller's. They outlive this call even when they are a temporary such as
  // list.toUtf8(), and the lines returned are strings of their own.
  values.setUtf8InPlace(QLatin1StringView("addresses"), list);
  return generated(entry, values);
}

// Both forms of every script, today's where it has one of its own.
QList<std::pair<const ScriptEntry*, bool>> everyForm() {
  // The forms point into the catalogue, so they hold good only as long as Catalogue() refers to
  // the same lasting entries at each call.
  QList<std::pair<const ScriptEntry*, bool>> forms;
  for (const ScriptEntry& entry : Catalogue()) {
    forms.append({&entry, false});
    if (entry.todaysGenerator) forms.append({&entry, true});
  }
  return forms;
}

// The lines that differ between two listings of equal length, counted from 1.
QList<int> differingLines(const QStringList& a, const QStringList& b) {
  QList<int> differing;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) differing << int(i + 1);
  return differing;
}

// How many of each tag and declaration opening a listing holds: "<a", "</a", "<!--", "<!", by
// lower-case name, in its markup and in its scripts' strings alike.
QMap<QString, int> tagCounts(const QStringList& lines) {
  // A "<" counts only with a letter, "/" and a letter, or "!" right after it. So "x<", "a</" and
  // the escaped "<\/b" count as nothing, and "<!DOCTYPE" counts as "<!". In "<A HREF=x></A>" it
  // finds one "<a" and one "</a".
  static const QRegularExpression tag("<!(--)?|</?[A-Za-z][A-Za-z0-9-]*");
  QMap<QString, int> counts;
  for (const QString& line : lines)
    for (const QRegularExpressionMatch& match : tag.globalMatch(line))
      ++counts[match.captured().toLower()];
  return counts;
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name
// ending in _data adds. A failed check returns from the slot at once, so later lines may rely on
// earlier checks. Scripts are picked by their position in the catalogue (0 the title bar, 5 Random
// Page, 10 the welcome cookie), so a new order there means new numbers here.
class GeneratorsTest : public QObject {
  Q_OBJECT

 private slots:
  void everySnippetSharesTheCommonShape() {
    for (const auto& [entry, today] : everyForm()) {
      const QStringList snippet = generate(entry->position, {}, today);
      QVERIFY(snippet[0].startsWith("<!-- ONE STEP TO INSTALL ") ||
              snippet[0].startsWith("<!-- TWO STEPS TO INSTALL "));
      QVERIFY(snippet[0].endsWith(':'));
      QCOMPARE(snippet[1], QString());
      for (const QString& line : snippet) {
        QVERIFY2(!line.endsWith(' ') && !line.contains('\t'), qPrintable(line));
        // Each UTF-16 unit is checked, so a character outside ASCII fails whether it takes one
        // unit or a surrogate pair.
        for (QChar c : line) QVERIFY(c.unicode() < 128);
      }
    }
  }

  void dynamicTitleBarValuesReachTheirLines_data() {
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("expected");  // lines 14 to 17, then line 23
    const QString speedLine =
        "var speed = %1;  // Set the overall speed (larger number = slower action).";
    QTest::newRow("empty message")
        << QStringList{"", "b", "c", "d"} << "200"
        << QStringList{"message[0] = \"\";", "message[1] = \"b\";", "message[2] = \"c\";",
                       "message[3] = \"d\";", speedLine.arg(200)};
    // Typed quotes must reach the script with a backslash before each, or the first would end its
    // string. The C++ literal doubles the escaping: the line expected is message[3] = "say
    // \"hi\"";
    QTest::newRow("blanks kept, quotes escaped")
        << QStringList{"  lead", "trail  ", " ", "say \"hi\""} << "-5"
        << QStringList{"message[0] = \"  lead\";", "message[1] = \"trail  \";",
                       "message[2] = \" \";", "message[3] = \"say \\\"hi\\\"\";",
                       speedLine.arg(-5)};
  }
  void dynamicTitleBarValuesReachTheirLines() {
    QFETCH(QStringList, messages);
    QFETCH(QString, speed);
    QFETCH(QStringList, expected);
    const QStringList lines = generate(0, {{"message-1", messages[0]},
                                           {"message-2", messages[1]},
                                           {"message-3", messages[2]},
                                           {"message-4", messages[3]},
                                           {"speed", speed}});
    QCOMPARE(lines.size(), 64);
    QCOMPARE((QStringList{lines[13], lines[14], lines[15], lines[16], lines[22]}), expected);
    for (int empty : {2, 4, 6, 8, 18, 19, 24}) QCOMPARE(lines[empty - 1], QString());
    QCOMPARE(lines[63], QString("</script>"));
  }

  // Both lines have a face and a size of their own. Rows that change one pair expect the other
  // line at its defaults, which would catch a value written to the wrong line.
  void dateAndTimeLinesFollowOnlyTheirOwnValues_data() {
    QTest::addColumn<QString>("dateFace");
    QTest::addColumn<QString>("dateSize");
    QTest::addColumn<QString>("timeFace");
    QTest::addColumn<QString>("timeSize");
    QTest::addColumn<QString>("line15");
    QTest::addColumn<QString>("line36");
    const QString date =
        "document.write('<font size=\"%1\" face=\"%2\">' + (Stamp.getMonth() + 1) "
        "+\"/\"+Stamp.getDate()+ \"/\"+ year + '</font><BR>');";
    const QString time =
        "document.write('<font size=\"%1\" face=\"%2\">' + Hours + \":\" + Mins + Time + "
        "'</font>');";
    QTest::newRow("defaults") << "Arial"
                              << "2"
                              << "Arial"
                              << "0" << date.arg("2", "Arial") << time.arg("0", "Arial");
    QTest::newRow("time changed") << "Arial"
                                  << "2"
                                  << "Times New Roman"
                                  << "7" << date.arg("2", "Arial")
                                  << time.arg("7", "Times New Roman");
    QTest::newRow("date changed") << "Courier New"
                                  << "-7"
                                  << "Arial"
                                  << "0" << date.arg("-7", "Courier New") << time.arg("0", "Arial");
    // An empty face still writes face="" and does not drop the attribute, and the blanks around "
    // Verdana " are not trimmed.
    QTest::newRow("empty face, blanks kept")
        << ""
        << "-7"
        << " Verdana "
        << "3" << date.arg("-7", "") << time.arg("3", " Verdana ");
  }
  void dateAndTimeLinesFollowOnlyTheirOwnValues() {
    QFETCH(QString, dateFace);
    QFETCH(QString, dateSize);
    QFETCH(QString, timeFace);
    QFETCH(QString, timeSize);
    const QStringList snippet = generate(2, {{"date-font", dateFace},
                                             {"date-size", dateSize},
                                             {"time-font", timeFace},
                                             {"time-size", timeSize}});
    QCOMPARE(snippet.size(), 39);
    // QTEST compares with the current row's column of that name.
    QTEST(snippet[14], "line15");
    QTEST(snippet[35], "line36");
  }

  // The values are given in the order the catalogue describes them. The changed lines are counted
  // from 1, and the text is what the first of them must read.
  void onlyTheInputLinesChange_data() {
    QTest::addColumn<int>("script");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QString>("line");
    QTest::newRow("No Right Click, empty")
        << 3 << QStringList{""} << QList<int>{17} << "alert(\"\");";
    QTest::newRow("No Right Click, blanks")
        << 3 << QStringList{"  go away "} << QList<int>{17} << "alert(\"  go away \");";
    QTest::newRow("Expanding Window, empty")
        << 4 << QStringList{"", ""} << QList<int>{39}
        << "<a href=\"\" onClick=\"expandingWindow('');return false;\"></a>";
    // The address goes to two places on the one line, the href and the call's argument, while the
    // link text keeps its markup.
    QTest::newRow("Expanding Window, values")
        << 4 << QStringList{"a b.html", "<b>Go</b>"} << QList<int>{39}
        << "<a href=\"a b.html\" onClick=\"expandingWindow('a b.html');return "
           "false;\"><b>Go</b></a>";
    QTest::newRow("Write and Slide")
        << 8 << QStringList{" x "} << QList<int>{10} << "var Message=\" x \";";
    QTest::newRow("Confirm Entry")
        << 9 << QStringList{""} << QList<int>{9} << "var agree=confirm(\"\");";
  }
  void onlyTheInputLinesChange() {
    QFETCH(int, script);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, changed);
    QFETCH(QString, line);
    QList<std::pair<const char*, QString>> given;
    const QList<ScriptValue>& described = Catalogue()[script].values;
    // The id is handed on as a bare char pointer, which generate() reads up to a terminating null.
    // A row must not give more values than the script describes.
    for (qsizetype i = 0; i < values.size(); ++i) given.append({described[i].id.data(), values[i]});
    const QStringList before = generate(script, {});
    const QStringList after = generate(script, given);
    // The sizes have to agree before differingLines() may index both listings.
    QCOMPARE(after.size(), before.size());
    QCOMPARE(differingLines(before, after), changed);
    QCOMPARE(after[changed.first() - 1], line);
  }

  // Typed markup that opens nothing ends or opens nothing of the snippet's, in every place that
  // takes markup: the listing holds the same tags as at the defaults. The classic Marquee's
  // script writes its message as markup, so its string holds no end tag and no comment either.
  void typedMarkupLeavesTheSnippetsElementsAsTheyAre_data() {
    QTest::addColumn<int>("script");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("today");
    QTest::addColumn<QString>("text");
    // Unfinished tags, a comment and a declaration left open, and end tags with nothing to end:
    // each could swallow or close the snippet's own markup if it went through as typed.
    const QStringList unfinished = {"x</b y",
                                    "a</",
                                    "x<",
                                    "<a href=x",
                                    "a <!-- b",
                                    "<!DOCTYPE",
                                    "</a></i></font></blink></MARQUEE></noscript></template>"};
    // Two places, two forms and seven texts make 28 rows.
    for (const auto& [script, value] : {std::pair{4, "link-text"}, {11, "message"}})
      for (bool today : {false, true})
        for (const QString& text : unfinished)
          QTest::addRow("%s%s %s", value, today ? " today" : "", qPrintable(text))
              << script << QString(value) << today << text;
  }
  void typedMarkupLeavesTheSnippetsElementsAsTheyAre() {
    QFETCH(int, script);
    QFETCH(QString, value);
    QFETCH(bool, today);
    QFETCH(QString, text);
    // The bytes need a name here because generate() takes a char pointer, which must stay valid
    // until the call returns.
    const QByteArray id = value.toLatin1();
    const QStringList snippet = generate(script, {{id.constData(), text}}, today);
    // The counts at the defaults are the yardstick, so no numbers are written out. A typed "<a
    // href=x" that got through as markup would add one to "<a".
    QCOMPARE(tagCounts(snippet), tagCounts(generate(script, {}, today)));
    // tagCounts() does not see a "<" hidden in a script string as "<\/" or "\x3C", yet the browser
    // would turn both back into markup when the script writes the string. Forms without such a
    // line have nothing to check here.
    for (const QString& line : snippet)
      if (line.startsWith("mesg = "))
        QVERIFY2(!line.contains("<\\/") && !line.contains("\\x3C"), qPrintable(line));
  }

  void randomPageListCases_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("one line") << "a.html" << QStringList{"page[0]=\"a.html\";"};
    QTest::newRow("trailing line break") << "a.html\n" << QStringList{"page[0]=\"a.html\";"};
    QTest::newRow("two trailing line breaks") << "a.html\n\n" << QStringList{"page[0]=\"a.html\";"};
    // Skipped lines take no index: b is the sixth line of the list but becomes page[1].
    QTest::newRow("empty and blank lines are no entries")
        << "\na\n\n  \n\t\nb\n " << QStringList{"page[0]=\"a\";", "page[1]=\"b\";"};
    // The backslash that ends the address must be doubled, or it would escape the closing quote of
    // its string.
    QTest::newRow("quotes and backslashes escaped")
        << "x.html?q=\"a\"\nC:\\site\\"
        << QStringList{"page[0]=\"x.html?q=\\\"a\\\"\";", "page[1]=\"C:\\\\site\\\\\";"};
    QTest::newRow("blanks kept") << "  a  \n b"
                                 << QStringList{"page[0]=\"  a  \";", "page[1]=\" b\";"};
    QStringList eleven, elevenEntries;
    // Eleven entries reach the first index of two digits.
    for (int i = 0; i < 11; ++i) {
      eleven << QString("p%1").arg(i);
      elevenEntries << QString("page[%1]=\"p%1\";").arg(i);
    }
    QTest::newRow("eleventh line has index 10") << eleven.join('\n') << elevenEntries;
    QTest::newRow("lines of other blanks are no entries")
        << QString::fromUtf8("\u00a0\n\u3000 \na\n\u2028\n \u0085\t")
        << QStringList{"page[0]=\"a\";"};
    // Plain blanks at the start stay as typed, but this one comes out as its UTF-8 bytes,
    // percent-encoded.
    QTest::newRow("an entry that starts with another blank")
        << QString::fromUtf8("\u00a0x\n") << QStringList{"page[0]=\"%C2%A0x\";"};
  }
  void randomPageListCases() {
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    const QStringList snippet = generate(5, {{"addresses", list}});
    const auto n = entries.size();
    // There are 27 fixed lines and one for each entry. The entries start at index 13, so whatever
    // follows them moves down by n.
    QCOMPARE(snippet.size(), 27 + n);
    // howMany is the last index and not the count: eleven entries give 10.
    QCOMPARE(snippet[10],
             QString("var howMany = %1;  // max number of items listed below").arg(n - 1));
    QCOMPARE(snippet.mid(13, n), entries);
    QCOMPARE(snippet[13 + n], QString());
    QCOMPARE(snippet[23 + n], QString("window.location=(quox);"));
    QCOMPARE(snippet.last(), QString("</HEAD>"));
    QCOMPARE(randomPageFromUtf8(list.toUtf8()), snippet);
  }

  void randomPageWithAnEmptyListStaysOnThePage_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("empty") << "";
    QTest::newRow("blank lines only") << " \n\n\t\n";
  }
  void randomPageWithAnEmptyListStaysOnThePage() {
    QFETCH(QString, list);
    const QStringList snippet = generate(5, {{"addresses", list}});
    QCOMPARE(randomPageFromUtf8(list.toUtf8()), snippet);
    QCOMPARE(snippet.size(), 27);
    QCOMPARE(snippet[10], QString("var howMany = -1;  // max number of items listed below"));
    // With howMany at -1 none of the three conditions holds, so no index is drawn, page is not
    // read and the location is left alone. With entries the last of these lines has no condition.
    QCOMPARE(snippet.mid(21, 3), (QStringList{"if (howMany >= 0) quo = rndnumber();",
                                              "if (howMany >= 0) quox = page[quo];",
                                              "if (howMany >= 0) window.location=(quox);"}));
  }

  // UTF-8 decodes as browsers decode it: valid sequences to their characters, a mark at the start
  // kept, and each maximal part of an invalid sequence to one U+FFFD; a list given as UTF-8 in
  // place reads the same lines.
  void utf8DecodesAsBrowsersDecodeIt_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("a.html") << "a.html";
    QTest::newRow("two, three and four bytes")
        << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80") << "\u00E9\u20AC\U0001F600";
    QTest::newRow("the last code point") << QByteArray("\xF4\x8F\xBF\xBF") << "\U0010FFFF";
    // QStringLiteral holds the text as UTF-16 from the start; converting a plain char literal from
    // UTF-8 would drop the mark and spoil the expected value.
    QTest::newRow("a mark at the start")
        << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx");
    // The three bytes are a good beginning of one sequence, so together they give one replacement,
    // and the y that breaks it off is kept.
    QTest::newRow("four bytes cut short") << QByteArray("x\xF0\x9F\x98y") << "x\uFFFDy";
    QTest::newRow("three bytes cut short at the end") << QByteArray("x\xE2\x82") << "x\uFFFD";
    QTest::newRow("a sequence cut short by another")
        << QByteArray("\xE2\x82\xC3\xA9") << "\uFFFD\u00E9";
    // After ED a second byte may be at most 9F, so A0 does not continue it and each of the three
    // bytes is replaced alone.
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << "\uFFFD\uFFFD\uFFFD";
    // C0 starts no valid sequence, and E0 needs at least A0 next, so no two bytes here belong
    // together: two replacements for the first form and three for the second.
    QTest::newRow("overlong forms")
        << QByteArray("\xC0\xAF\xE0\x80\xAF") << "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD";
    // After F4 the second byte may be at most 8F, so the sequence fails at once and its four bytes
    // give four replacements.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << "\uFFFD\uFFFD\uFFFD\uFFFD";
    QTest::newRow("bytes that start nothing")
        << QByteArray("\x80\xBF\xF5\xFF") << "\uFFFD\uFFFD\uFFFD\uFFFD";
    QTest::newRow("a replacement character itself") << QByteArray("\xEF\xBF\xBD") << "\uFFFD";
  }
  void utf8DecodesAsBrowsersDecodeIt() {
    QFETCH(QByteArray, utf8);
    QFETCH(QString, text);
    QCOMPARE(TextFromUtf8(utf8), text);
    // Between two other lines a sequence cut short meets a line break, which must survive as the
    // end of its entry.
    QCOMPARE(randomPageFromUtf8("a\n" + utf8 + "\nb"),
             generate(5, {{"addresses", "a\n" + text + "\nb"}}));
  }

  // A listing given away in parts is the whole listing's text, cut after whole lines once a part
  // holds at least its length.
  void partsOfAListingAreItsWholeLines_data() {
    QTest::addColumn<qsizetype>("partLength");
    // The last length is longer than the whole listing, so that row covers a listing given in one
    // part.
    for (const qsizetype length : {1, 7, 100, 4096, 1 << 20})
      QTest::addRow("%lld", static_cast<long long>(length)) << length;
  }
  void partsOfAListingAreItsWholeLines() {
    QFETCH(qsizetype, partLength);
    const ScriptEntry& entry = Catalogue()[5];
    Values values = DefaultValues(entry);
    QStringList list;
    for (int i = 0; i < 2000; ++i) list << QString("https://example.com/%1.html").arg(i);
    values.set(QLatin1StringView("addresses"), list.join('\n'));
    TextListing whole;
    entry.generator(values, whole);
    QStringList parts;
    // toString() makes a copy, so nothing here depends on the view once the callback has returned.
    PartsListing inParts([&](QStringView part) { parts << part.toString(); }, partLength);
    entry.generator(values, inParts);
    // This has to come before the parts are compared, as the last one may be shorter than
    // partLength and is let off that check below.
    inParts.finish();
    QCOMPARE(parts.join(QString()), whole.text());
    for (qsizetype i = 0; i < parts.size(); ++i) {
      QVERIFY(parts[i].endsWith('\n'));
      // Searching from -2 skips the break that ends the part and finds the one before it, or -1 in
      // a part of one line. It must lie below partLength, so that only the last line carries the
      // part to its length: at 100, a part of 130 characters passes with that break at 89 and
      // fails with it at 110.
      const qsizetype lastBreak = parts[i].lastIndexOf('\n', -2);
      if (i + 1 < parts.size()) QVERIFY(parts[i].size() >= partLength && lastBreak < partLength);
    }
    QCOMPARE(parts.size() > 1, partLength < whole.text().size());
  }

  // A list's lines with text, counted from its bytes sixteen at a time, or a part at a time as
  // it is read, are those its text has; a list that typing changes is told as such.
  void aListsLinesWithTextAreCountedFromItsBytes_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<bool>("typed");
    const QByteArray address("https://example.com/a.html");
    QByteArray many;
    // Addresses of 0 to 26 bytes followed by slices of 0 to 4 bytes of blanks shift the breaks
    // against the blocks of sixteen. Some slices cut a character in two, so invalid UTF-8 is
    // counted as well.
    for (int i = 0; i < 300; ++i)
      many += address.first(i % 27) +
              QByteArray(" \n\x0b\x0c\n\xC2\xA0\n\xE3\x80\x80x").mid(i % 9, i % 5) + '\n';
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("one break") << QByteArray("\n") << true;
    QTest::newRow("addresses") << address + '\n' + address + '\n' + address << true;
    QTest::newRow("blank lines at every place of sixteen bytes") << many << true;
    QTest::newRow("other blanks alone and before text")
        << QByteArray(
               "\xC2\xA0\n\xE3\x80\x80\n\xE2\x80\xA8"
               "a\n\xC2\x85\n\xC3\xA9\n \xC2\xA0 ")
        << true;
    // The first line is longer than the largest part read below, 1000 bytes, so whole parts go by
    // without a break.
    QTest::newRow("a line longer than a part")
        << QByteArray(3000, 'x') + "\n \n" + QByteArray(2000, ' ') << true;
    QTest::newRow("a mark") << QByteArray("\xEF\xBB\xBF\na") << false;
    QTest::newRow("a CR") << address + "\r\n\r\n" + address << false;
    QTest::newRow("a tab") << address + "\n\t\n" << false;
  }
  void aListsLinesWithTextAreCountedFromItsBytes() {
    QFETCH(QByteArray, utf8);
    QFETCH(bool, typed);
    const QLatin1StringView id("addresses");
    Values asText;
    asText.set(id, TextFromUtf8(utf8));
    // The count from the decoded text is the reference that both ways of counting bytes must meet.
    const qsizetype count = asText.linesWithText(id);
    QCOMPARE(Values::linesWithText(utf8), count);
    // The sizes lie at and around sixteen, with single bytes that split every longer character and
    // one part larger than most of the lists.
    for (const qsizetype part : {1, 2, 15, 16, 17, 1000}) {
      ListScan scan;
      for (qsizetype read = 0; read < utf8.size();) {
        read = std::min(read + part, utf8.size());
        // The scan is given everything read so far and not just the new bytes: 40 bytes in parts
        // of 16 arrive as 16, 32 and 40. An empty list is never added at all.
        scan.add(QByteArrayView(utf8).first(read));
      }
      QCOMPARE(scan.typed(utf8), typed);
      // A list that typing would change is only told as such; its count is not compared.
      if (typed) QCOMPARE(scan.linesWithText(utf8), count);
    }
  }

  void welcomeCookieExpiresAYearAfterEachVisit() {
    const QStringList snippet = generate(10, {});
    // The span is 31,536,000,000 milliseconds, added to the time of the visit, and the product
    // must stand in the script as written.
    QCOMPARE(snippet[37],
             QString("     var the_date = new Date(today.getTime() + 365 * 24 * 60 * 60 * 1000);"));
    QVERIFY(!snippet.join('\n').contains("2023"));
  }
};

// This main makes no application object, so a test that needs one cannot go here. The class is
// declared in a source file, so its moc output is included after it.
QTEST_APPLESS_MAIN(GeneratorsTest)
#include "tst_generators.moc"
