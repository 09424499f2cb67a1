// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve generators: each snippet at its panel's defaults, byte for byte as saved, and the
// cases where the panel's values reach the lines.

#include <QTemporaryDir>

#include "TestMain.h"
#include "scripts/JavaCode.h"
#include "scripts/Listing.h"

namespace {

platform::Strings& lines() {
  return Form3->Memo1->Lines;
}

QString goldenFile(const ScriptEntry& entry, const QString& form = {}) {
  return QString(TEST_DATA_DIR "/%1%2.html").arg(entry.title.toLower().replace(' ', '-'), form);
}

// Both forms of every script, today's where it has one of its own.
QList<Generator> everyForm() {
  QList<Generator> forms;
  for (const ScriptEntry& entry : Catalogue()) {
    forms << entry.generator;
    if (entry.todaysGenerator) forms << entry.todaysGenerator;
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

// The script whose generator it is.
const ScriptEntry& entryOf(Generator generator) {
  for (const ScriptEntry& entry : Catalogue())
    if (entry.generator == generator || entry.todaysGenerator == generator) return entry;
  Q_UNREACHABLE();
}

QStringList linesOf(const TextListing& listing) {
  QStringList lines = listing.text().split('\n');
  lines.removeLast();  // after the last line's break
  return lines;
}

// The generator's lines for what its panel holds now.
QStringList generate(Generator generator) {
  TextListing listing;
  generator(Form2->panelValues(entryOf(generator)), listing);
  return linesOf(listing);
}

// A listing's bytes as Save to File writes them.
QByteArray savedBytes(const TextListing& listing) {
  return platform::toWindows1252(listing.text(), QLatin1Char('\n'));
}

}  // namespace

class ScriptsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every form at its defaults is its golden listing, as the generator gives it alone and as the
  // window saves it after another script's listing.
  void defaultsSaveAsTheGoldenListings() {
    int forms = 0;
    for (const ScriptEntry& entry : Catalogue())
      for (bool today : {false, true}) {
        if (today && !entry.todaysGenerator) continue;
        ++forms;
        const QByteArray golden = fileBytes(goldenFile(entry, today ? ".today" : ""));
        QVERIFY(!golden.isEmpty());
        TextListing listing;
        GeneratorFor(entry, today)(DefaultValues(entry), listing);
        QVERIFY2(savedBytes(listing) == golden, qPrintable(entry.title));

        Form2->generate(Catalogue()[(entry.position + 1) % 12], !today);  // it must not remain
        Form2->generate(entry, today);
        QTemporaryDir dir;
        lines().SaveToFile(dir.filePath("out.html"));
        QVERIFY2(fileBytes(dir.filePath("out.html")) == golden, qPrintable(entry.title));
      }
    QCOMPARE(forms, 17);
  }

  // Generate Code gives the form the check box chooses; the seven scripts that work in today's
  // browsers give the same lines either way.
  void generateCodeGivesTheChosenForm() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    QVERIFY(!Form2->CheckBox1->Checked());
    for (bool today : {false, true}) {
      if (today) Form2->CheckBox1->click();
      for (const ScriptEntry& entry : Catalogue()) {
        Form2->Scripts->setCurrentIndex(entry.position);
        emit Form2->Scripts->activated(entry.position);
        (Form2->*TForm2::controlsOf(entry).generateButton)->click();
        const Generator expected =
            today && entry.todaysGenerator ? entry.todaysGenerator : entry.generator;
        const QStringList shown = lines().Items();
        QVERIFY2(shown == generate(expected), qPrintable(entry.title));
        if (today && entry.todaysGenerator)
          QVERIFY2(shown != generate(entry.generator), qPrintable(entry.title));
      }
    }
    Form2->CheckBox1->click();
    Form3->close();
  }

  void everySnippetSharesTheCommonShape() {
    for (Generator form : everyForm()) {
      const QStringList snippet = generate(form);
      QVERIFY(snippet[0].startsWith("<!-- ONE STEP TO INSTALL ") ||
              snippet[0].startsWith("<!-- TWO STEPS TO INSTALL "));
      QVERIFY(snippet[0].endsWith(':'));
      QCOMPARE(snippet[1], QString());
      for (const QString& line : snippet) {
        QVERIFY2(!line.endsWith(' ') && !line.contains('\t'), qPrintable(line));
        for (QChar c : line) QVERIFY(c.unicode() < 128);
      }
    }
  }

  void dateAndTimeLinesFollowOnlyTheirOwnControls_data() {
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
    QTest::newRow("empty face, emptied size")
        << ""
        << ""
        << " Verdana "
        << "+3" << date.arg("-7", "") << time.arg("3", " Verdana ");
  }
  void dateAndTimeLinesFollowOnlyTheirOwnControls() {
    QFETCH(QString, dateFace);
    QFETCH(QString, dateSize);
    QFETCH(QString, timeFace);
    QFETCH(QString, timeSize);
    Form2->ComboBox1->setText(dateFace);
    Form2->SpinEdit2->setText(dateSize);
    Form2->ComboBox2->setText(timeFace);
    Form2->SpinEdit3->setText(timeSize);
    const QStringList snippet = generate(GenerateDateTimeStamp);
    QCOMPARE(snippet.size(), 39);
    QTEST(snippet[14], "line15");
    QTEST(snippet[35], "line36");
  }

  void onlyTheInputLinesChange_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QString>("line");
    QTest::newRow("No Right Click, empty")
        << "No Right Click" << QStringList{""} << QList<int>{17} << "alert(\"\");";
    QTest::newRow("No Right Click, blanks") << "No Right Click" << QStringList{"  go away "}
                                            << QList<int>{17} << "alert(\"  go away \");";
    QTest::newRow("Expanding Window, empty")
        << "Expanding Window" << QStringList{"", ""} << QList<int>{39}
        << "<a href=\"\" onClick=\"expandingWindow('');return false;\"></a>";
    QTest::newRow("Expanding Window, values")
        << "Expanding Window" << QStringList{"a b.html", "<b>Go</b>"} << QList<int>{39}
        << "<a href=\"a b.html\" onClick=\"expandingWindow('a b.html');return "
           "false;\"><b>Go</b></a>";
    QTest::newRow("Write and Slide")
        << "Write and Slide" << QStringList{" x "} << QList<int>{10} << "var Message=\" x \";";
    QTest::newRow("Confirm Entry")
        << "Confirm Entry" << QStringList{""} << QList<int>{9} << "var agree=confirm(\"\");";
  }
  void onlyTheInputLinesChange() {
    QFETCH(QString, script);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, changed);
    QFETCH(QString, line);
    const QHash<QString, QList<platform::Edit*>> inputs = {
        {"No Right Click", {Form2->Edit5}},
        {"Expanding Window", {Form2->Edit6, Form2->Edit7}},
        {"Write and Slide", {Form2->Edit8}},
        {"Confirm Entry", {Form2->Edit9}}};
    const ScriptEntry* entry = nullptr;
    for (const ScriptEntry& candidate : Catalogue())
      if (candidate.title == script) entry = &candidate;
    QVERIFY(entry);
    const QStringList before = generate(entry->generator);
    QStringList defaults;
    for (platform::Edit* edit : inputs[script]) defaults << edit->Text();
    for (qsizetype i = 0; i < values.size(); ++i) inputs[script][i]->setText(values[i]);
    const QStringList after = generate(entry->generator);
    for (qsizetype i = 0; i < values.size(); ++i) inputs[script][i]->setText(defaults[i]);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(differingLines(before, after), changed);
    QCOMPARE(after[changed.first() - 1], line);
  }

  void randomPageListCases_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("one line") << "a.html" << QStringList{"page[0]=\"a.html\";"};
    QTest::newRow("trailing line break") << "a.html\n" << QStringList{"page[0]=\"a.html\";"};
    QTest::newRow("two trailing line breaks") << "a.html\n\n" << QStringList{"page[0]=\"a.html\";"};
    QTest::newRow("empty and blank lines are no entries")
        << "\na\n\n  \n\t\nb\n " << QStringList{"page[0]=\"a\";", "page[1]=\"b\";"};
    QTest::newRow("quotes and backslashes escaped")
        << "x.html?q=\"a\"\nC:\\site\\"
        << QStringList{"page[0]=\"x.html?q=\\\"a\\\"\";", "page[1]=\"C:\\\\site\\\\\";"};
    QTest::newRow("blanks kept") << "  a  \n b"
                                 << QStringList{"page[0]=\"  a  \";", "page[1]=\" b\";"};
    QStringList eleven, elevenEntries;
    for (int i = 0; i < 11; ++i) {
      eleven << QString("p%1").arg(i);
      elevenEntries << QString("page[%1]=\"p%1\";").arg(i);
    }
    QTest::newRow("eleventh line has index 10") << eleven.join('\n') << elevenEntries;
  }
  void randomPageListCases() {
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    Form2->Memo1->setPlainText(list);
    const QStringList snippet = generate(GenerateRandomPage);
    const auto n = entries.size();
    QCOMPARE(snippet.size(), 27 + n);
    QCOMPARE(snippet[10],
             QString("var howMany = %1;  // max number of items listed below").arg(n - 1));
    QCOMPARE(snippet.mid(13, n), entries);
    QCOMPARE(snippet[13 + n], QString());
    QCOMPARE(snippet[23 + n], QString("window.location=(quox);"));
    QCOMPARE(snippet.last(), QString("</HEAD>"));
  }

  void randomPageWithAnEmptyListStaysOnThePage_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("empty") << "";
    QTest::newRow("blank lines only") << " \n\n\t\n";
  }
  void randomPageWithAnEmptyListStaysOnThePage() {
    QFETCH(QString, list);
    Form2->Memo1->setPlainText(list);
    const QStringList snippet = generate(GenerateRandomPage);
    QCOMPARE(snippet.size(), 27);
    QCOMPARE(snippet[10], QString("var howMany = -1;  // max number of items listed below"));
    QCOMPARE(snippet.mid(21, 3), (QStringList{"if (howMany >= 0) quo = rndnumber();",
                                              "if (howMany >= 0) quox = page[quo];",
                                              "if (howMany >= 0) window.location=(quox);"}));
  }

  void marqueeSizeAndMessage_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("typedSize");
    QTest::addColumn<QString>("size");
    QTest::newRow("negative") << "hi"
                              << "-3"
                              << "-3";
    QTest::newRow("positive has no sign") << "hi"
                                          << "+5"
                                          << "5";
    QTest::newRow("emptied field") << "hi"
                                   << ""
                                   << "-7";
    QTest::newRow("above the range") << "hi"
                                     << "12"
                                     << "7";
    QTest::newRow("empty message") << ""
                                   << "0"
                                   << "0";
    QTest::newRow("blanks kept") << "  wide  "
                                 << "1"
                                 << "1";
  }
  void marqueeSizeAndMessage() {
    QFETCH(QString, message);
    QFETCH(QString, typedSize);
    QFETCH(QString, size);
    Form2->Scripts->setCurrentIndex(11);
    emit Form2->Scripts->activated(11);
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    Form2->Edit10->setText(message);
    Form2->SpinEdit4->setFocus();
    QTRY_VERIFY(Form2->SpinEdit4->hasFocus());
    Form2->SpinEdit4->setText(typedSize);
    QTest::mouseClick(Form2->Button24, Qt::LeftButton);  // Generate Code
    const QStringList snippet = lines().Items();
    QCOMPARE(snippet.size(), 24);
    QCOMPARE(snippet[11], "mesg = \"" + message + "\";");
    QCOMPARE(snippet[14], "text = (\"<i><font size=" + size + ">\"+mesg+\"</font></i>\")");
    QCOMPARE(snippet[22], "<i><font size=" + size + ">" + message + "</font></i>");

    Form2->CheckBox1->click();  // today's form: the same values at its own places
    QTest::mouseClick(Form2->Button24, Qt::LeftButton);
    const QStringList today = lines().Items();
    Form2->CheckBox1->click();
    QCOMPARE(today[7], "var mesg = \"" + message + "\";");
    QCOMPARE(today[8], "var text = \"<i><font size=" + size + ">\" + mesg + \"</font></i>\";");
    QCOMPARE(today[today.size() - 2], snippet[22]);
    Form3->close();
  }

  void textFieldsHaveNoLengthLimit() {
    const QString longText(100000, QChar('x'));
    for (QLineEdit* field : {static_cast<QLineEdit*>(Form2->Edit9), Form2->ComboBox1->lineEdit(),
                             static_cast<QLineEdit*>(Form2->SpinEdit1)}) {
      const QString before = field->text();
      field->setText(longText);
      QCOMPARE(field->text().size(), longText.size());
      field->setText(before);
    }
    Form2->Edit9->setText(longText);
    QCOMPARE(generate(GenerateConfirmEntry)[8], "var agree=confirm(\"" + longText + "\");");
    Form2->Edit9->setText("Do you wish to continue?");
  }

  void welcomeCookieExpiresAYearAfterEachVisit() {
    const QStringList snippet = generate(GenerateWelcomeCookie);
    QCOMPARE(snippet[37],
             QString("     var the_date = new Date(today.getTime() + 365 * 24 * 60 * 60 * 1000);"));
    QVERIFY(!lines().Text().contains("2023"));
  }
};

SNIPPETRON_TEST_MAIN(ScriptsTest)
#include "tst_scripts.moc"
