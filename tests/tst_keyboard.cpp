// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The program by keyboard alone: Tab and Shift+Tab leave the multi-line boxes without typing a
// tab, and Return and keypad Enter press the focused button, as Space does.

#include <QClipboard>

#include "TestMain.h"
#include "scripts/JavaCode.h"

// Sends key events to the program's two shared windows, Form2 with the script panels and Form3
// with the listing, and checks where the focus and the text end up. initTestCase opens both, and
// the later tests need Form3 to be open with a generated listing. The windows live on from one
// test to the next, so the tests that switch panels end by choosing position 0 again.
class KeyboardTest : public QObject {
  Q_OBJECT

  static void choose(int position) {
    Form2->Scripts->setCurrentIndex(position);
    // Setting the index from code does not send activated, which Qt keeps for a user's choice, so
    // it is sent by hand.
    emit Form2->Scripts->activated(position);
  }
  // A control has the keyboard focus only while its window is active, so the window is activated
  // and waited for before the focus is asked for.
  static void focus(QWidget* control) {
    control->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(control->window()));
    control->setFocus();
    QTRY_VERIFY(control->hasFocus());
  }

 private slots:
  void initTestCase() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode")
        ->click();  // Generate Code: the Dynamic Title Bar listing
    QVERIFY(QTest::qWaitForWindowActive(Form3));
  }

  // Closed from its Close button, by keyboard, the window opens again with the listing focused.
  void everyGenerateCodeFocusesTheListing() {
    // The first round closes the window initTestCase opened, the second the one reopened here.
    for (int round = 0; round < 2; ++round) {
      focus(Form3->closeButton);
      QTest::keyClick(Form3->closeButton, Qt::Key_Return);
      QTRY_VERIFY(!Form3->isVisible());
      Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode")->click();
      QVERIFY(QTest::qWaitForWindowActive(Form3));
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form3->listing));
    }
  }

  void selectAllThenTabTabLeavesTheListingIntact() {
    // With everything selected, a typed tab would replace the whole text, and the last comparison
    // would show it.
    const QString listing = Form3->listing->Lines.Text();
    Form3->selectAllButton->click();  // Select All: the focus is in the listing, all of it selected
    QTRY_VERIFY(Form3->listing->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form3->selectAllButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form3->copyButton);
    QCOMPARE(Form3->listing->Lines.Text(), listing);
  }

  void shiftTabLeavesTheListingBackwards() {
    focus(Form3->listing);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::keyClick(Form3->listing, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Form3->closeButton);
  }

  void tabLeavesTheAddressList() {
    choose(5);
    const QString list =
        Form2->panelControl<platform::Memo>("random-page", "addresses")->Lines.PlainText();
    focus(Form2->panelControl<platform::Memo>("random-page", "addresses"));
    QTest::keyClick(Form2->panelControl<platform::Memo>("random-page", "addresses"), Qt::Key_Tab);
    QVERIFY(!Form2->panelControl<platform::Memo>("random-page", "addresses")->hasFocus());
    QCOMPARE(Form2->panelControl<platform::Memo>("random-page", "addresses")->Lines.PlainText(),
             list);
    // The Tab above moved the focus away, so the way back needs it in the box again.
    focus(Form2->panelControl<platform::Memo>("random-page", "addresses"));
    QTest::keyClick(Form2->panelControl<platform::Memo>("random-page", "addresses"),
                    Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(),
             Form2->panelControl<platform::Button>("random-page", "generateCode"));
    choose(0);
  }

  void returnEnterAndSpacePressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }
  void returnEnterAndSpacePressTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Clipboard and selection outlive a row: left as they were, the previous key's results would
    // pass for this one's.
    QApplication::clipboard()->clear();
    Form3->listing->selectAll(false);
    focus(Form3->selectAllButton);  // Select All
    QTest::keyClick(Form3->selectAllButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(Form3->listing->hasSelectedText());
    focus(Form3->copyButton);  // Copy
    QTest::keyClick(Form3->copyButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(QApplication::clipboard()->text(), Form3->listing->Lines.Text());
  }

  void enterOnADisabledButtonDoesNothing() {
    choose(7);  // Referrer, whose Preview is disabled
    // A line no script generates: a handler that wrote the listing anew would lose it.
    Form3->listing->Lines.Add("kept");
    const QString listing = Form3->listing->Lines.Text();
    // The key goes straight to the button, without focus(), as a disabled control cannot take the
    // focus.
    QTest::keyClick(Form2->panelControl<platform::Button>("referrer", "preview"),
                    Qt::Key_Return);  // a handler would run within the click
    QCOMPARE(Form3->listing->Lines.Text(), listing);
    choose(0);
  }
};

SNIPPETRON_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
