// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The generators through the main window: each snippet at its panel's defaults, byte for byte as
// saved, the form the check box chooses, and how a panel's controls become its values.

#include <QDir>
#include <QTemporaryDir>

#include "TestMain.h"
#include "scripts/JavaCode.h"
#include "scripts/Listing.h"

namespace {

platform::Strings& lines() {
  return Form3->listing->Lines;
}

QString goldenFile(const ScriptEntry& entry, const QString& form = {}) {
  return QString(TEST_DATA_DIR "/%1%2.html").arg(ScriptId(entry), form);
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

        Form2->generate(Catalogue()[(entry.position + 1) % Catalogue().size()], !today);  // it must not remain
        Form2->generate(entry, today);
        QTemporaryDir dir;
        lines().SaveToFile(dir.filePath("out.html"));
        QVERIFY2(fileBytes(dir.filePath("out.html")) == golden, qPrintable(entry.title));
      }
    // Every golden listing was compared: one for each form of each script.
    QCOMPARE(forms, QDir(TEST_DATA_DIR).entryList({"*.html"}, QDir::Files).size());
  }

  // Generate Code gives the form the check box chooses, on every panel; today's form differs from
  // the classic one.
  void generateCodeGivesTheChosenForm() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    QVERIFY(
        !Form2->panelControl<platform::CheckBox>("dynamic-title-bar", "todaysBrowsers")->Checked());
    for (bool today : {false, true}) {
      if (today)
        Form2->panelControl<platform::CheckBox>("dynamic-title-bar", "todaysBrowsers")->click();
      for (const ScriptEntry& entry : Catalogue()) {
        Form2->Scripts->setCurrentIndex(entry.position);
        emit Form2->Scripts->activated(entry.position);
        (Form2->controlsOf(entry).generateButton)->click();
        const Generator expected =
            today && entry.todaysGenerator ? entry.todaysGenerator : entry.generator;
        const QStringList shown = lines().Items();
        QVERIFY2(shown == generate(expected), qPrintable(entry.title));
        if (today && entry.todaysGenerator)
          QVERIFY2(shown != generate(entry.generator), qPrintable(entry.title));
      }
    }
    Form2->panelControl<platform::CheckBox>("dynamic-title-bar", "todaysBrowsers")->click();
    Form3->close();
  }

  // A panel's number is the whole number its text denotes, else the spin edit's minimum.
  void aPanelReadsItsNumbersAsTheirSpinEditsDo_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("a lone minus") << "-"
                                  << "0";
    QTest::newRow("signed, leading zeros") << "+007"
                                           << "7";
    QTest::newRow("negative") << "-5"
                              << "-5";
  }
  void aPanelReadsItsNumbersAsTheirSpinEditsDo() {
    QFETCH(QString, typed);
    QFETCH(QString, value);
    Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed")->setText(typed);
    QCOMPARE(Form2->panelValues(Catalogue()[0])["speed"], value);
    Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed")->setText("200");
  }

  void marqueeSizeAndMessage_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("typedSize");
    QTest::addColumn<QString>("size");
    // What today's form writes for the size: the CSS size that <font size> shows, a signed size
    // counting from 3, all of them kept between 1 (x-small) and 7 (xxx-large).
    QTest::addColumn<QString>("cssSize");
    QTest::newRow("negative") << "hi"
                              << "-3"
                              << "-3"
                              << "x-small";
    QTest::newRow("positive has no sign") << "hi"
                                          << "+5"
                                          << "5"
                                          << "x-large";
    QTest::newRow("emptied field") << "hi"
                                   << ""
                                   << "-7"
                                   << "x-small";
    QTest::newRow("above the range") << "hi"
                                     << "12"
                                     << "7"
                                     << "xxx-large";
    QTest::newRow("empty message") << ""
                                   << "0"
                                   << "0"
                                   << "x-small";
    QTest::newRow("blanks kept") << "  wide  "
                                 << "1"
                                 << "1"
                                 << "x-small";
    QTest::newRow("one below medium") << "hi"
                                      << "-1"
                                      << "-1"
                                      << "small";
    QTest::newRow("medium") << "hi"
                            << "3"
                            << "3"
                            << "medium";
  }
  void marqueeSizeAndMessage() {
    QFETCH(QString, message);
    QFETCH(QString, typedSize);
    QFETCH(QString, size);
    Form2->Scripts->setCurrentIndex(11);
    emit Form2->Scripts->activated(11);
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    Form2->panelControl<platform::Edit>("marquee", "message")->setText(message);
    Form2->panelControl<platform::SpinEdit>("marquee", "font-size")->setFocus();
    QTRY_VERIFY(Form2->panelControl<platform::SpinEdit>("marquee", "font-size")->hasFocus());
    Form2->panelControl<platform::SpinEdit>("marquee", "font-size")->setText(typedSize);
    QTest::mouseClick(Form2->panelControl<platform::Button>("marquee", "generateCode"),
                      Qt::LeftButton);  // Generate Code
    const QStringList snippet = lines().Items();
    QCOMPARE(snippet.size(), 24);
    QCOMPARE(snippet[11], "mesg = \"" + message + "\";");
    QCOMPARE(snippet[14], "text = (\"<i><font size=" + size + ">\"+mesg+\"</font></i>\")");
    QCOMPARE(snippet[22], "<i><font size=" + size + ">" + message + "</font></i>");

    Form2->panelControl<platform::CheckBox>("dynamic-title-bar", "todaysBrowsers")
        ->click();  // today's form: the same values at its own places
    QTest::mouseClick(Form2->panelControl<platform::Button>("marquee", "generateCode"),
                      Qt::LeftButton);
    const QStringList today = lines().Items();
    Form2->panelControl<platform::CheckBox>("dynamic-title-bar", "todaysBrowsers")->click();
    QFETCH(QString, cssSize);
    QVERIFY(today.contains("<template data-marquee-message>" + message + "<!----></template>"));
    QVERIFY(today.contains("  text.style.cssText = \"display: inline-block; font-size: " + cssSize +
                           "\";"));
    QCOMPARE(today[today.size() - 2],
             "<i style=\"font-size: " + cssSize + "\">" + message + "</i>");
    Form3->close();
  }

  void textFieldsHaveNoLengthLimit() {
    const QString longText(100000, QChar('x'));
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(Form2->panelControl<platform::Edit>("confirm-entry", "question")),
          Form2->panelControl<platform::ComboBox>("date-and-time-stamp", "date-font")->lineEdit(),
          static_cast<QLineEdit*>(
              Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed"))}) {
      const QString before = field->text();
      field->setText(longText);
      QCOMPARE(field->text().size(), longText.size());
      field->setText(before);
    }
    Form2->panelControl<platform::Edit>("confirm-entry", "question")->setText(longText);
    QCOMPARE(generate(GenerateConfirmEntry)[8], "var agree=confirm(\"" + longText + "\");");
    Form2->panelControl<platform::Edit>("confirm-entry", "question")
        ->setText("Do you wish to continue?");
  }
};

SNIPPETRON_TEST_MAIN(ScriptsTest)
#include "tst_scripts.moc"
