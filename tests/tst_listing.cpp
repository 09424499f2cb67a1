// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The code listing: its lines and text form, saving in the system's code page, and the failures
// of a save.

#include <unistd.h>

#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <memory>

#include <Qsci/qscilexerhtml.h>
#include "TestMain.h"
#include "platform/CodePage.h"

#include "platform/CodeView.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/SavedListing.h"
#include "platform/SpinEdit.h"

using platform::Strings;

// A listing whose drag data can be asked for as a drag asks for it.
class DraggedView : public platform::CodeView {
 public:
  using CodeView::CodeView;
  using CodeView::toMimeData;
};

class ListingTest : public QObject {
  Q_OBJECT

  Strings& lines() { return Form3->listing->Lines; }

  void fill(const QStringList& values) {
    lines().Clear();
    for (const QString& line : values) lines().Add(line);
  }

 private slots:
  void textFormPutsCrLfAfterEveryLine_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty listing") << QStringList{} << "" << 0;
    QTest::newRow("one empty line") << QStringList{""} << "\r\n" << 1;
    QTest::newRow("a, empty, b") << QStringList{"a", "", "b"} << "a\r\n\r\nb\r\n" << 3;
    QTest::newRow("blanks kept") << QStringList{"  x  ", " "} << "  x  \r\n \r\n" << 2;
  }
  void textFormPutsCrLfAfterEveryLine() {
    QFETCH(QStringList, values);
    QFETCH(QString, text);
    QFETCH(int, count);
    fill(values);
    QCOMPARE(lines().Text(), text);
    QCOMPARE(lines().Count(), count);
    for (int i = 0; i < count; ++i) QCOMPARE(lines()[i], values[i]);
  }

  // Lines go into the code view once the handler that adds them is done, or at once when read;
  // a long listing too, kept meanwhile as parts of UTF-8, not as one text.
  void linesReachTheViewAfterTheHandlerOrWhenRead() {
    const QStringList values{QString::fromUtf8("caf\u00e9"), "", "  x  ", QString(QChar(0xA0))};
    fill(values);
    QCOMPARE(Form3->listing->length(), 0);  // not in the view yet
    QTRY_VERIFY(Form3->listing->length() > 0);
    QCOMPARE(lines().Items(), values);
    QCOMPARE(lines().Text(), QString::fromUtf8("caf\u00e9\r\n\r\n  x  \r\n\u00a0\r\n"));
    QCOMPARE(lines().Count(), values.size());
    lines().Add("more");
    QCOMPARE(lines().Count(), values.size() + 1);

    lines().Clear();
    const QString line(99, 'x');  // 100 characters with its line break
    for (int i = 0; i < 11000; ++i) lines().Add(line);
    QCOMPARE(Form3->listing->length(), 0);
    QCOMPARE(lines().Count(), 11000);
    QCOMPARE(Form3->listing->length(), 11000 * 100);
  }

  // Select All and Copy take the whole listing; the clipboard gets it when a program asks, as it
  // was copied, whatever is typed into the listing afterwards.
  void copyTakesTheWholeListingAsItWasCopied() {
    QStringList values;
    for (int i = 0; i < 50000; ++i)
      values << QString("page[%1]=\"https://example.com/%1\";").arg(i);
    fill(values);
    const QString text = lines().Text();
    Form3->show();
    Form3->selectAllButton->click();  // Select All
    Form3->copyButton->click();       // Copy
    QTest::keyClick(Form3->listing, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(Form3->listing, "typed");
    QCOMPARE(lines()[0], "typed" + values[0]);
    QCOMPARE(QApplication::clipboard()->text(), text);
    Form3->hide();
  }

  // Ctrl+C and a drag hand over the selection, with CR LF, read from the listing when a program
  // asks for it, not from the bytes QScintilla gives; as it was selected, whatever is typed after.
  void ctrlCAndADragHandOverTheSelectionAsSelected() {
    fill({"one", "two", "three"});
    Form3->show();
    QTest::keyClick(Form3->listing, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(Form3->listing, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Form3->listing, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Form3->listing, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClicks(Form3->listing, "typed");
    QCOMPARE(lines()[0], "typedthree");
    QCOMPARE(QApplication::clipboard()->text(), QString("one\r\ntwo\r\n"));
    Form3->hide();

    DraggedView view(nullptr, {0, 0, 200, 100}, QFont());
    view.setText("alpha\nbeta\ngamma\n");
    view.setSelection(1, 0, 2, 2);  // "beta\nga"
    std::unique_ptr<QMimeData> dragged(view.toMimeData("not read", false));
    view.insertAt("x", 0, 0);  // moves what was selected
    QCOMPARE(dragged->text(), QString("beta\r\nga"));
    view.setSelection(0, 0, 0, 2);
    std::unique_ptr<QMimeData> later(view.toMimeData("not read", false));
    QCOMPARE(later->text(), QString("xa"));
  }

  // Undo takes back what the user typed, never the listing itself.
  void undoTakesBackTypingButNeverTheListing() {
    const QStringList values{"one", "two", "three"};
    fill(values);
    const QString text = lines().Text();
    Form3->show();
    QTest::keyClick(Form3->listing, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(Form3->listing, "typed");
    QCOMPARE(lines()[0], "typedone");
    for (int undo = 0; undo < 8; ++undo)
      QTest::keyClick(Form3->listing, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lines().Text(), text);
    fill(values);  // a new listing: nothing to undo
    Form3->listing->undo();
    QCOMPARE(lines().Text(), text);
    Form3->hide();
  }

  // A paste loses its CRs and is one step to undo and to redo, typing after it one more; an edit
  // after an undo leaves nothing to redo. A line without a blank, however long, arrives whole.
  void aPasteInTheAddressListIsOneStepToUndoAndRedo() {
    platform::Memo* list = Form2->panelControl<platform::Memo>("random-page", "addresses");
    const QString before = list->Lines.PlainText();
    const auto text = [list] { return list->Lines.PlainText(); };
    const QString first("https://one.example/\n"), second("https://two.example/");
    list->setText(first + second);
    list->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    Form2->show();
    list->setFocus();
    list->SendScintilla(QsciScintillaBase::SCI_SETSEL, first.size(), first.size() + second.size());
    const QString longLine(100000, 'x');
    QApplication::clipboard()->setText("https://a.example/\r\nhttps://b.example/\r" + longLine);
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    const QString pasted = first + "https://a.example/\nhttps://b.example/\n" + longLine;
    QCOMPARE(text(), pasted);
    QTest::keyClicks(list, "z");
    QCOMPARE(text(), pasted + "z");
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), pasted);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), first + second);
    QCOMPARE(list->selectedText(), second);  // what the paste replaced, selected again
    list->redo();
    QCOMPARE(text(), pasted);
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(text(), pasted + "z");
    list->undo();
    list->undo();
    QCOMPARE(text(), first + second);
    QTest::keyClicks(list, "q");
    QCOMPARE(text(), first + "q");
    list->redo();
    QCOMPARE(text(), first + "q");
    Form2->hide();
    list->setText(before);
  }

  // Wrapping measures every line: a list too long for that scrolls sideways instead, and wraps
  // again once it is short.
  void aVeryLongAddressListIsNotWrapped() {
    platform::Memo* list = Form2->panelControl<platform::Memo>("random-page", "addresses");
    const QString before = list->Lines.PlainText();
    QCOMPARE(list->wrapMode(), QsciScintilla::WrapWord);
    QString many;
    for (int i = 0; i < 30000; ++i) many += QString("https://example.com/%1\n").arg(i);
    QApplication::clipboard()->setText(many);
    list->SelectAll();
    list->paste();
    QCOMPARE(list->wrapMode(), QsciScintilla::WrapNone);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    list->undo();
    QCOMPARE(list->Lines.PlainText(), before);
    QTRY_COMPARE(list->wrapMode(), QsciScintilla::WrapWord);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  // A listing much shorter than the one before it goes into a document of its own size: it is
  // coloured as HTML all the same, and its lines are no step to undo.
  void aShortListingAfterALongOneIsColouredAndNoStepToUndo() {
    fill(QStringList(20000, QString(99, 'x')));
    QCOMPARE(lines().Count(), 20000);
    fill({"<p title=\"a\">one</p>"});
    QCOMPARE(lines().Count(), 1);
    platform::CodeView* view = Form3->listing;
    QCOMPARE(view->SendScintilla(QsciScintillaBase::SCI_GETLEXER),
             long(QsciScintillaBase::SCLEX_HTML));
    view->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    QCOMPARE(view->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1UL), long(QsciLexerHTML::Tag));
    view->undo();
    QCOMPARE(lines().Text(), QString("<p title=\"a\">one</p>\r\n"));
  }

  void clearEmptiesTheListing() {
    fill({"one", "two"});
    lines().Clear();
    QCOMPARE(lines().Count(), 0);
    QCOMPARE(lines().Text(), QString());
    lines().Add("three");
    QCOMPARE(lines().Text(), QString("three\r\n"));
  }

  void addingAfterAnUnterminatedEditStartsANewLine() {
    lines().Clear();
    Form3->listing->setText("typed");
    lines().Add("added");
    QCOMPARE(lines().Text(), QString("typed\r\nadded\r\n"));
  }

  void aMillionLinesAppendInOnePass() {
    lines().Clear();
    const int n = 1000000;
    for (int i = 0; i < n; ++i) lines().Add(QStringLiteral("line"));
    QCOMPARE(lines().Count(), n);
    QCOMPARE(lines().Text().size(), qsizetype(n) * (4 + 2));
    lines().Clear();
  }

  void windows1252Encoding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "<a href=\"x\">" << QByteArray("<a href=\"x\">");
    QTest::newRow("latin accents are one byte")
        << QString::fromUtf8("café ü") << QByteArray("caf\xE9 \xFC");
    QTest::newRow("euro and quotes") << QString::fromUtf8("€“”") << QByteArray("\x80\x93\x94");
    QTest::newRow("no-break space") << QString(QChar(0xA0)) << QByteArray("\xA0");
    QTest::newRow("outside the code page") << QString::fromUtf8("Ā中") << QByteArray("??");
    QTest::newRow("one ? per code point") << QString::fromUtf8("a😀b") << QByteArray("a?b");
    QTest::newRow("unassigned slot") << QString(QChar(0x81)) << QByteArray("?");
    QTest::newRow("NUL stays one byte") << QString(QChar(0)) << QByteArray(1, '\0');
  }
  void windows1252Encoding() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(platform::toWindows1252(text), bytes);
    // The same from UTF-8, as the listing holds it.
    QCOMPARE(platform::toWindows1252(QByteArrayView(text.toUtf8())), bytes);
  }

  // Text is encoded four characters at a time where it can be: every character that leaves that
  // path, at every place in a group of four, and line breaks beside look-alikes.
  void windows1252EncodingInGroupsOfFour_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("lineBreak");
    QTest::addColumn<QByteArray>("bytes");
    const QChar newline('\n'), paragraph(QChar::ParagraphSeparator);
    for (int at = 0; at < 5; ++at) {
      const QString before(at, 'a'), after(7 - at, 'z');
      const QByteArray b = before.toLatin1(), z = after.toLatin1();
      const QByteArray number = QByteArray::number(at);
      const char* place = number.constData();
      QTest::addRow("break at %s", place) << before + newline + after << newline << b + "\r\n" + z;
      QTest::addRow("separator at %s", place)
          << before + paragraph + after << paragraph << b + "\r\n" + z;
      QTest::addRow("accent at %s", place)
          << before + QChar(0xE9) + after << newline << b + "\xE9" + z;
      QTest::addRow("euro at %s", place)
          << before + QChar(0x20AC) + after << newline << b + "\x80" + z;
      QTest::addRow("pair at %s", place)
          << before + QString::fromUtf8("😀") + after << newline << b + "?" + z;
    }
    // clang-format off
    QTest::newRow("breaks beside vertical tabs and DEL")
        << QString("\v\n\x0B\x7F\n\n\x0B" "ab\n") << newline
        << QByteArray("\v\r\n\x0B\x7F\r\n\r\n\x0B" "ab\r\n");
    // clang-format on
    QTest::newRow("newline is no break for a separator text")
        << QString("ab\ncd") + paragraph << paragraph << QByteArray("ab\ncd\r\n");
  }
  void windows1252EncodingInGroupsOfFour() {
    QFETCH(QString, text);
    QFETCH(QChar, lineBreak);
    QFETCH(QByteArray, bytes);
    QCOMPARE(platform::toWindows1252(text, lineBreak), bytes);
    if (lineBreak == QLatin1Char('\n'))
      QCOMPARE(platform::toWindows1252(QByteArrayView(text.toUtf8())), bytes);
  }

  // Each of the 27 characters that Windows-1252 puts in 0x80 to 0x9F becomes its byte, from
  // UTF-16 and from UTF-8, and in a saved listing; the C1 controls of the five bytes the code
  // page leaves unassigned are no characters of it and become '?', as the rest of the C1
  // controls do.
  void windows1252HighControls_data() {
    QTest::addColumn<char16_t>("character");
    QTest::addColumn<int>("byte");
    const std::pair<char16_t, int> defined[] = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
        {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
        {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
        {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
        {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
        {0x017E, 0x9E}, {0x0178, 0x9F}};
    QCOMPARE(std::size(defined), 27u);
    for (const auto& [character, byte] : defined)
      QTest::addRow("U+%04X as 0x%02X", character, byte) << character << byte;
    for (char16_t control = 0x80; control <= 0x9F; ++control) {
      const bool unassigned = QByteArrayView("\x81\x8D\x8F\x90\x9D").contains(char(control));
      QTest::addRow("C1 control U+%04X%s as ?", control, unassigned ? ", byte unassigned" : "")
          << control << int('?');
    }
  }
  void windows1252HighControls() {
    QFETCH(char16_t, character);
    QFETCH(int, byte);
    const QString text = QString(QChar(character)) + QLatin1Char('\n');
    const QByteArray bytes = QByteArray(1, char(byte)) + "\r\n";
    QCOMPARE(platform::isInWindows1252(character), byte != '?');
    QCOMPARE(platform::toWindows1252(text, QLatin1Char('\n')), bytes);
    QCOMPARE(platform::toWindows1252(QByteArrayView(text.toUtf8())), bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.html");
    fill({text.chopped(1)});
    lines().SaveToFile(path);
    QCOMPARE(fileBytes(path), bytes);
  }

  // A long text is encoded a part at a time; the parts together are the bytes of the whole
  // text, whatever falls at a part's end: a surrogate pair, a lone surrogate before a pair, a
  // line break, a sequence of UTF-8 or what only looks like one.
  void windows1252InPartsIsTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("partLength");
    QTest::addColumn<QByteArray>("bytes");
    const QString pair = QString::fromUtf8("😀");
    const QString high(QChar(0xD800)), low(QChar(0xDC00));
    QTest::newRow("lone high surrogate ends a part, a pair follows")
        << "abc" + high + pair + "z" << 4 << QByteArray("abc??z");
    QTest::newRow("the same at the parts' own length")
        << QString(platform::kWindows1252Part - 1, 'a') + high + pair + "z"
        << int(platform::kWindows1252Part)
        << QByteArray(platform::kWindows1252Part - 1, 'a') + "??z";
    QTest::newRow("two lone high surrogates, a pair across the end")
        << "ab" + high + high + pair << 4 << QByteArray("ab???");
    QTest::newRow("pair across a part's end") << "abc" + pair + "z" << 4 << QByteArray("abc?z");
    QTest::newRow("pair ends a part") << "ab" + pair + "z" << 4 << QByteArray("ab?z");
    QTest::newRow("lone low surrogate starts a part")
        << "abcd" + low + "e" << 4 << QByteArray("abcd?e");
    QTest::newRow("high surrogate ends the text") << "abc" + high << 4 << QByteArray("abc?");
    QTest::newRow("high then low, parts of one")
        << high + low + high + "x" + pair << 1 << QByteArray("??x?");
    QTest::newRow("line break ends a part") << "abc\nd\n" << 4 << QByteArray("abc\r\nd\r\n");
    QTest::newRow("accents across every end")
        << QString::fromUtf8("éü€œ\nŸ") << 1 << QByteArray("\xE9\xFC\x80\x9C\r\n\x9F");
  }
  void windows1252InPartsIsTheWholeText() {
    QFETCH(QString, text);
    QFETCH(int, partLength);
    QFETCH(QByteArray, bytes);
    const auto joined = [](const std::function<QByteArrayView()>& parts) {
      QByteArray all;
      for (QByteArrayView part = parts(); !part.isEmpty(); part = parts()) all += part;
      return all;
    };
    QCOMPARE(platform::toWindows1252(text, QLatin1Char('\n')), bytes);
    QCOMPARE(joined(platform::toWindows1252InParts(text, QLatin1Char('\n'), partLength)), bytes);
    // UTF-8 parts end where a character does: every part length over the text's UTF-8.
    const QByteArray utf8 = text.toUtf8();
    const QByteArray whole = platform::toWindows1252(QByteArrayView(utf8));
    const QList<int> lengths = utf8.size() < 64 ? QList<int>{1, 2, 3, 4, 5} : QList<int>{};
    for (const int length : lengths + QList<int>{partLength})
      QCOMPARE(joined(platform::toWindows1252InParts(QByteArrayView(utf8), length)), whole);
  }

  // A listing on its way to a file is encoded line by line into buffers of a fixed size: the
  // buffers together are the whole text as saved, none longer than its size, whatever falls at a
  // buffer's end, for lines given as text or as UTF-8 (true in "asUtf8").
  void savedListingIsTheTextAsSaved_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("asUtf8");
    const qsizetype part = platform::kSavedPart;
    const QString pair = QString::fromUtf8("😀"), high(QChar(0xD800));
    const auto a = [](qsizetype n) { return QString(n, 'a'); };
    for (const bool utf8 : {false, true}) {
      const char* form = utf8 ? " (UTF-8)" : "";
      QTest::addRow("short lines%s", form) << QStringList{"x", "", "é€ ok"} << utf8;
      QTest::addRow("CR LF across a buffer's end%s", form) << QStringList{a(part - 3), "b"} << utf8;
      QTest::addRow("a line one shorter than a buffer%s", form)
          << QStringList{"x", a(part - 1), "y"} << utf8;
      QTest::addRow("a line as long as a buffer%s", form) << QStringList{a(part), "y"} << utf8;
      QTest::addRow("a line of three buffers%s", form) << QStringList{"x", a(3 * part + 7)} << utf8;
      QTest::addRow("a pair at a buffer's end%s", form)
          << QStringList{a(part - 1) + pair + "z"} << utf8;
      QTest::addRow("accents past a buffer's end%s", form)
          << QStringList{a(part - 2) + QString::fromUtf8("éü€œŸ")} << utf8;
    }
    QTest::addRow("a lone high surrogate at a buffer's end, a pair after it")
        << QStringList{a(part - 1) + high + pair + "z"} << false;
  }
  void savedListingIsTheTextAsSaved() {
    QFETCH(QStringList, lines);
    QFETCH(bool, asUtf8);
    QByteArray all;
    bool tooLong = false;
    platform::SavedListing listing([&](QByteArray part) {
      tooLong = tooLong || part.size() > platform::kSavedPart;
      all += part;
      return part;
    });
    for (const QString& line : lines) asUtf8 ? listing.AddUtf8(line.toUtf8()) : listing.Add(line);
    listing.finish();
    QVERIFY(!tooLong);
    QCOMPARE(all, platform::toWindows1252(lines.join('\n') + '\n', QLatin1Char('\n')));
  }

  // What is not UTF-8 at a part's end reads as it does in the whole text.
  void windows1252InPartsFromBrokenUtf8_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("sequence cut short") << QByteArray("ab\xE2\x82z") << QByteArray("ab??z");
    QTest::newRow("stray continuations")
        << QByteArray("a\xC3\xA9\xA9\xA9z") << QByteArray("a\xE9??z");
    QTest::newRow("lead at the end") << QByteArray("abc\xF0") << QByteArray("abc?");
    QTest::newRow("overlong") << QByteArray("a\xC0\xAF\n") << QByteArray("a?\r\n");
    QTest::newRow("surrogate in UTF-8") << QByteArray("\xED\xA0\x80x") << QByteArray("?x");
  }
  void windows1252InPartsFromBrokenUtf8() {
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, bytes);
    QCOMPARE(platform::toWindows1252(QByteArrayView(utf8)), bytes);
    for (int length = 1; length <= utf8.size(); ++length) {
      const auto parts = platform::toWindows1252InParts(QByteArrayView(utf8), length);
      QByteArray all;
      for (QByteArrayView part = parts(); !part.isEmpty(); part = parts()) all += part;
      QCOMPARE(all, bytes);
    }
  }

  void saveWritesTheTextInTheCodePage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.html");
    fill({QString::fromUtf8("héllo\u00A0"), "", QString::fromUtf8("→")});
    lines().SaveToFile(path);
    QCOMPARE(fileBytes(path), QByteArray("h\xE9llo\xA0\r\n\r\n?\r\n"));

    // A long listing is written in parts of 2^20 characters; a pair that straddles a boundary
    // stays one character, and a shown listing reads the same.
    const QString start(1024 * 1024 - 1, 'a');
    const QByteArray expected = start.toLatin1() + "?\r\n\xE9\r\n";
    fill({start + QString::fromUtf8("😀"), QString::fromUtf8("é")});
    lines().SaveToFile(path);
    QCOMPARE(fileBytes(path), expected);
    QCOMPARE(Form3->listing->length(), 0);  // written from the lines themselves, as a Preview is
    Form3->show();
    QTRY_VERIFY(Form3->listing->length() > 0);
    lines().SaveToFile(path);
    QCOMPARE(fileBytes(path), expected);
    Form3->hide();

    lines().Clear();
    lines().SaveToFile(path);  // replaces the file, empty listing gives 0 bytes
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(fileBytes(path).size(), 0);
  }

  void failedSaveRaisesTheErrorAndKeepsTheListing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "/nonexistent-folder/out.html"
                                    << "No such file or directory";
    QTest::newRow("full disk") << "/dev/full"
                               << "No space left on device";
    QTest::newRow("folder in place of the file") << "/tmp"
                                                 << "Is a directory";
    QTest::newRow("file in place of a folder") << "/dev/null/out.html"
                                               << "Not a directory";
    // Permissions bind everyone but root, who writes into any folder.
    if (geteuid() != 0) {
      static QTemporaryDir locked;
      QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
      QTest::newRow("folder without write access")
          << locked.filePath("out.html") << "Permission denied";
    }
  }
  void failedSaveRaisesTheErrorAndKeepsTheListing() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    fill({"keep", "me"});
    try {
      lines().SaveToFile(path);
      QFAIL("the save was reported as done");
    } catch (const platform::Error& error) {
      QVERIFY2(error.message().contains("\"" + path + "\""), qPrintable(error.message()));
      QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
    QCOMPARE(lines().Text(), QString("keep\r\nme\r\n"));
  }

  void spinEditValueRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    const int fallback = -7;
    QTest::newRow("plain") << "200" << 200;
    QTest::newRow("plus and leading zeros") << "+007" << 7;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("empty") << "" << fallback;
    QTest::newRow("lone minus") << "-" << fallback;
    QTest::newRow("lone plus") << "+" << fallback;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("too large") << "2147483648" << fallback;
    QTest::newRow("too small") << "-2147483649" << fallback;
    QTest::newRow("far too large") << "99999999999999999999" << fallback;
    QTest::newRow("decimal") << "1.5" << fallback;
    QTest::newRow("blank inside") << "1 2" << fallback;
    QTest::newRow("two signs") << "--1" << fallback;
    QTest::newRow("letters") << "abc" << fallback;
  }
  void spinEditValueRule() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(platform::SpinEdit::valueOf(text, -7), value);
  }
};

SNIPPETRON_TEST_MAIN(ListingTest)
#include "tst_listing.moc"
