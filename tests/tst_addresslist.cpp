// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Random Page's address list wraps its long lines while it holds up to 20000 lines, counted as
// the list counts them (a final line break adds none), and no longer from the 20001st on.

#include <QClipboard>

#include "TestMain.h"

class AddressListTest : public QObject {
  Q_OBJECT

  QString examples_;

 private slots:
  void initTestCase() {
    examples_ = Form2->panelControl<platform::Memo>("random-page", "addresses")->Lines.PlainText();
  }
  void cleanup() {
    Form2->panelControl<platform::Memo>("random-page", "addresses")->setText(examples_);
    QTRY_COMPARE(Form2->panelControl<platform::Memo>("random-page", "addresses")->wrapMode(),
                 QsciScintilla::WrapWord);
  }

  void wrapsUpTo20000LinesAndNotFrom20001_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("finalBreak");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("20000 lines, each with its break") << 20000 << true << true;
    QTest::newRow("20000 lines, the last without a break") << 20000 << false << true;
    QTest::newRow("20001 lines, each with its break") << 20001 << true << false;
    QTest::newRow("20001 lines, the last without a break") << 20001 << false << false;
  }
  void wrapsUpTo20000LinesAndNotFrom20001() {
    QFETCH(int, count);
    QFETCH(bool, finalBreak);
    QFETCH(bool, wraps);
    platform::Memo* list = Form2->panelControl<platform::Memo>("random-page", "addresses");
    QStringList addresses;
    for (int i = 0; i < count; ++i) addresses << QString("https://example.com/%1").arg(i);
    QApplication::clipboard()->setText(addresses.join('\n') + (finalBreak ? "\n" : ""));
    list->SelectAll();
    list->paste();
    QCOMPARE(list->Lines.Count(), count);
    QCOMPARE(list->wrapMode(), wraps ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    QCOMPARE(list->horizontalScrollBarPolicy(),
             wraps ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  }
};

SNIPPETRON_TEST_MAIN(AddressListTest)
#include "tst_addresslist.moc"
