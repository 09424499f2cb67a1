// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Random Page's address list wraps its long lines while it holds up to 20000 lines, counted as
// the list counts them (a final line break adds none), and no longer from the 20001st on. It
// holds its text without a style byte for each byte of it, however the text came in.

#include <QClipboard>

#include "TestMain.h"

namespace {

platform::Memo* addressList() {
  return Form2->panelControl<platform::Memo>("random-page", "addresses");
}

}  // namespace

class AddressListTest : public QObject {
  Q_OBJECT

  QString examples_;

 private slots:
  void initTestCase() { examples_ = addressList()->Lines.PlainText(); }
  void cleanup() {
    addressList()->setText(examples_);
    QTRY_COMPARE(addressList()->wrapMode(), QsciScintilla::WrapWord);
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
    platform::Memo* list = addressList();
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

  void holdsNoStyleBytes_data() {
    QTest::addColumn<bool>("pasted");
    QTest::newRow("pasted") << true;
    // A short text after a long one goes into a new document of its size.
    QTest::newRow("set through its lines after a longer text") << false;
  }
  void holdsNoStyleBytes() {
    QFETCH(bool, pasted);
    platform::Memo* list = addressList();
    QStringList addresses;
    for (int i = 0; i < 5000; ++i) addresses << QString("https://example.com/%1").arg(i);
    QApplication::clipboard()->setText(addresses.join('\n'));
    list->SelectAll();
    list->paste();
    if (!pasted) {
      list->Lines.Clear();
      list->Lines.Add(QStringLiteral("https://example.com/new"));
    }
    QVERIFY(list->Lines.Count() > 0);
    const long length = list->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QVERIFY(list->SendScintilla(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS) &
            QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE);
    // Styling takes no hold where there is nowhere to keep a style.
    list->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0L);
    list->SendScintilla(QsciScintillaBase::SCI_SETSTYLING, static_cast<unsigned long>(length), 7L);
    QCOMPARE(list->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 0UL), 0L);
    QCOMPARE(list->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT,
                                 static_cast<unsigned long>(length - 1)),
             0L);
  }
};

SNIPPETRON_TEST_MAIN(AddressListTest)
#include "tst_addresslist.moc"
