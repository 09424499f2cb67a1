// SPDX-License-Identifier: GPL-3.0-or-later
// The Dynamic Title Bar script: the values of its panel that reach its 64 lines (its golden
// listing is checked with the others').

#include "TestMain.h"
#include "scripts/JavaCode.h"

// Covers the way from typed text to finished lines through the window itself: setInputs fills the
// panel of Form2, Form2->generate writes the listing into the memo of Form3, and lines() reads it
// back. Both forms are shared by the tests and nothing here resets them, so a test sets all five
// inputs before it generates.
class DynamicTitleBarTest : public QObject {
  Q_OBJECT

  platform::Strings& lines() { return Form3->Memo1->Lines; }

  // The speed is passed as text, not as a number, so that half-typed states such as "" or "-" can
  // be put in the box.
  void setInputs(const QString& m1, const QString& m2, const QString& m3, const QString& m4,
                 const QString& speed) {
    Form2->Edit1->setText(m1);
    Form2->Edit2->setText(m2);
    Form2->Edit3->setText(m3);
    Form2->Edit4->setText(m4);
    Form2->SpinEdit1->setText(speed);
  }

 private slots:
  void valuesReachTheirLines_data() {
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("expected");  // lines 14 to 17, then line 23
    const QString speedLine =
        "var speed = %1;  // Set the overall speed (larger number = slower action).";
    QTest::newRow("empty message")
        << QStringList{"", "b", "c", "d"} << "200"
        << QStringList{"message[0] = \"\";", "message[1] = \"b\";", "message[2] = \"c\";",
                       "message[3] = \"d\";", speedLine.arg(200)};
    QTest::newRow("blanks kept, quotes escaped")
        << QStringList{"  lead", "trail  ", " ", "say \"hi\""} << "-5"
        << QStringList{"message[0] = \"  lead\";", "message[1] = \"trail  \";",
                       "message[2] = \" \";", "message[3] = \"say \\\"hi\\\"\";",
                       speedLine.arg(-5)};
    // With no number to read, the speed line must still be valid script, so it says 0.
    QTest::newRow("empty speed") << QStringList{"a", "b", "c", "d"} << ""
                                 << QStringList{"message[0] = \"a\";", "message[1] = \"b\";",
                                                "message[2] = \"c\";", "message[3] = \"d\";",
                                                speedLine.arg(0)};
    QTest::newRow("lone minus speed")
        << QStringList{"a", "b", "c", "d"} << "-"
        << QStringList{"message[0] = \"a\";", "message[1] = \"b\";", "message[2] = \"c\";",
                       "message[3] = \"d\";", speedLine.arg(0)};
    // The number is written, not the text typed: "+007" loses its sign and zeros and gives 7.
    QTest::newRow("signed speed") << QStringList{"a", "b", "c", "d"} << "+007"
                                  << QStringList{"message[0] = \"a\";", "message[1] = \"b\";",
                                                 "message[2] = \"c\";", "message[3] = \"d\";",
                                                 speedLine.arg(7)};
  }
  void valuesReachTheirLines() {
    QFETCH(QStringList, messages);
    QFETCH(QString, speed);
    QFETCH(QStringList, expected);
    setInputs(messages[0], messages[1], messages[2], messages[3], speed);
    Form2->generate(Catalogue()[0], false);
    QCOMPARE(lines().Count(), 64);
    QCOMPARE((QStringList{lines()[13], lines()[14], lines()[15], lines()[16], lines()[22]}),
             expected);
    for (int empty : {2, 4, 6, 8, 18, 19, 24}) QCOMPARE(lines()[empty - 1], QString());
    QCOMPARE(lines()[63], QString("</script>"));
  }

  void generatingTwiceLeavesOneSnippet() {
    setInputs("first", "b", "c", "d", "1");
    Form2->generate(Catalogue()[0], false);
    setInputs("second", "b", "c", "d", "1");
    Form2->generate(Catalogue()[0], false);
    // A second run that appended instead of replacing would leave 128 lines here.
    QCOMPARE(lines().Count(), 64);
    QCOMPARE(lines()[13], QString("message[0] = \"second\";"));
    QVERIFY(!lines().Text().contains("first"));
  }
};

SNIPPETRON_TEST_MAIN(DynamicTitleBarTest)
#include "tst_dynamictitlebar.moc"
