// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin edit: the keys it takes and refuses, stepping within its limits, and bringing its
// value into range when the focus leaves, before a button's click handler runs.

#include <QClipboard>

#include <QAccessible>
#include <QToolButton>
#include <climits>

#include "TestMain.h"

// Exercises two spin edits of the main window, one limited to -7 to 7 and one whose limits of 0 to
// 0 mean none, by keys, mouse clicks and the accessibility interfaces. Tests that type first call
// focusWithText, which brings the right panel up, sets the starting text and waits for the focus.
// Text set by code or typed may lie outside the limits for a while; it is brought into range when
// the focus moves on, so the tests of that move the focus to another control before they read the
// text.
class SpinEditTest : public QObject {
  Q_OBJECT

  platform::SpinEdit* limited() {
    return Form2->panelControl<platform::SpinEdit>("marquee", "font-size");
  }  // -7 to 7
  platform::SpinEdit* unlimited() {
    return Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed");
  }  // 0 to 0: no limits

  // Shows the panel the box stands on and hides the other one, since a control on a hidden panel
  // cannot have the focus. The text is set directly, without passing the key filter.
  void focusWithText(platform::SpinEdit* box, const QString& text) {
    Form2->controlsOf(Catalogue()[11]).panel->setVisible(box == limited());
    Form2->controlsOf(Catalogue()[0]).panel->setVisible(box == unlimited());
    box->setText(text);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // Puts the caret at the end and drops any selection, so that typed keys add to the text and do
    // not replace it.
    box->end(false);
  }

 private slots:
  void initTestCase() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
  }

  void keyboardTakesOnlyNumberCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // Characters are judged one by one, not the text as a whole: "+12-3" is no number, yet each of
    // its characters is allowed.
    QTest::newRow("digits and signs") << "+12-3"
                                      << "+12-3";
    QTest::newRow("decimal separator") << "1.5"
                                       << "1.5";
    QTest::newRow("letters refused") << "1a2b"
                                     << "12";
    QTest::newRow("blank and symbols refused") << " 4,%"
                                               << "4";
  }
  void keyboardTakesOnlyNumberCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    focusWithText(unlimited(), "");
    QTest::keyClicks(unlimited(), typed);
    QCOMPARE(unlimited()->text(), text);
  }

  void enterIsRefusedAndEditingKeysWork() {
    // Starting from "123" with the caret at the end, Return and Enter change nothing, Backspace
    // leaves "12", and Home with Delete takes the "1", so "2" remains.
    focusWithText(unlimited(), "123");
    QTest::keyClick(unlimited(), Qt::Key_Return);
    QTest::keyClick(unlimited(), Qt::Key_Enter);
    QCOMPARE(unlimited()->text(), QString("123"));
    QTest::keyClick(unlimited(), Qt::Key_Backspace);
    QTest::keyClick(unlimited(), Qt::Key_Home);
    QTest::keyClick(unlimited(), Qt::Key_Delete);
    QCOMPARE(unlimited()->text(), QString("2"));
  }

  void pasteTakesAnyText() {
    focusWithText(unlimited(), "");
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(unlimited(), Qt::Key_V, Qt::ControlModifier);
    // The filter works on keys only, so pasted letters stay in the box, and its value then reads
    // as 0.
    QCOMPARE(unlimited()->text(), QString("abc"));
    QCOMPARE(unlimited()->Value(), 0);
  }

  void arrowsStepWithinTheLimits() {
    // The first Up goes from 6 to 7 and the second stays there; from -7, Down stays as well.
    focusWithText(limited(), "6");
    QTest::keyClick(limited(), Qt::Key_Up);
    QCOMPARE(limited()->Value(), 7);
    QTest::keyClick(limited(), Qt::Key_Up);
    QCOMPARE(limited()->Value(), 7);
    limited()->setText("-7");
    QTest::keyClick(limited(), Qt::Key_Down);
    QCOMPARE(limited()->Value(), -7);
    limited()->setText("");  // no number: the minimum, then one step up
    QTest::keyClick(limited(), Qt::Key_Up);
    QCOMPARE(limited()->text(), QString("-6"));
  }

  // The two arrow buttons share no pixel, and a click on each steps its own way.
  void theArrowButtonsDoNotOverlap() {
    platform::SpinEdit* box = limited();
    // findChildren follows the order of the box's children, and the test counts on the up arrow
    // being the first.
    const QList<QToolButton*> arrows = box->findChildren<QToolButton*>();
    QCOMPARE(arrows.size(), 2);
    const QRect up = arrows[0]->geometry(), down = arrows[1]->geometry();
    QVERIFY2(!up.intersects(down), qPrintable(QString("%1,%2 %3x%4 and %5,%6 %7x%8")
                                                  .arg(up.x())
                                                  .arg(up.y())
                                                  .arg(up.width())
                                                  .arg(up.height())
                                                  .arg(down.x())
                                                  .arg(down.y())
                                                  .arg(down.width())
                                                  .arg(down.height())));
    QVERIFY(box->rect().contains(up) && box->rect().contains(down));
    // One click up gives 1, then two clicks down pass 0 and end at -1, so a lost click or a
    // swapped arrow shows in the value.
    box->setText("0");
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    QCOMPARE(box->Value(), 1);
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    QCOMPARE(box->Value(), -1);
  }

  // What a screen reader sees of the text: a selection that starts inside it, and the caret.
  void screenReadersSeeASelectionInsideTheText() {
    platform::SpinEdit* box = unlimited();
    box->setText("12345");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    // The first argument is the index of the selection, the others are offsets, with the end not
    // included: 1 to 4 in "12345" is "234".
    text->setSelection(0, 1, 4);
    QCOMPARE(box->selectedText(), QString("234"));
    // Starting at -1, so that a call that leaves them unset cannot pass for the right offsets.
    int start = -1, end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 4));
    QCOMPARE(text->text(start, end), QString("234"));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->setCursorPosition(2);
    QCOMPARE(box->cursorPosition(), 2);
    QCOMPARE(text->cursorPosition(), 2);
  }

  // Screen readers hear the range: the spin edit's limits, or without limits the whole range of
  // numbers it reads, so that no value it holds lies outside what they are told.
  void screenReadersHearTheRange_data() {
    QTest::addColumn<bool>("withLimits");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::newRow("limited") << true << -7 << 7 << "-7";
    QTest::newRow("no limits") << false << INT_MIN << INT_MAX << "-100000";
    // The lowest int is itself a value the box can hold, so the minimum told must reach down to
    // it. Passing on the limits of 0 to 0 as they stand would put this row and the one before
    // outside the range.
    QTest::newRow("no limits, the lowest number") << false << INT_MIN << INT_MAX << "-2147483648";
  }
  void screenReadersHearTheRange() {
    QFETCH(bool, withLimits);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    platform::SpinEdit* box = withLimits ? limited() : unlimited();
    box->setText(text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    QAccessibleValueInterface* value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue(), QVariant(minimum));
    QCOMPARE(value->maximumValue(), QVariant(maximum));
    QCOMPARE(value->currentValue(), QVariant(text.toInt()));
    QCOMPARE(value->minimumStepSize(), QVariant(1));
  }

  void withoutLimitsAnyNumberStands() {
    // If 0 to 0 were taken as real limits, the step down or the loss of focus would turn the
    // number into 0.
    focusWithText(unlimited(), "-100000");
    QTest::keyClick(unlimited(), Qt::Key_Down);
    QCOMPARE(unlimited()->Value(), -100001);
    Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-1")->setFocus();
    // The text is read only once the focus has arrived elsewhere, since leaving the box is what
    // could change it.
    QTRY_VERIFY(Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-1")->hasFocus());
    QCOMPARE(unlimited()->text(), QString("-100001"));
  }

  void leavingClampsToTheNearestLimit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("above") << "12"
                           << "7";
    QTest::newRow("below") << "-30"
                           << "-7";
    QTest::newRow("inside") << "3"
                            << "3";
    // A number within the limits keeps its spelling: "+05" is not rewritten as "5". An empty box
    // stays empty too, and is not filled with the minimum.
    QTest::newRow("signed inside") << "+05"
                                   << "+05";
    QTest::newRow("no number stays") << ""
                                     << "";
  }
  void leavingClampsToTheNearestLimit() {
    QFETCH(QString, typed);
    QFETCH(QString, after);
    focusWithText(limited(), "");
    QTest::keyClicks(limited(), typed);
    Form2->panelControl<platform::Edit>("marquee", "message")->setFocus();
    QTRY_VERIFY(Form2->panelControl<platform::Edit>("marquee", "message")->hasFocus());
    QCOMPARE(limited()->text(), after);
  }

  void clampHappensBeforeTheClickHandler() {
    QString seen;
    // The button stands on the same panel as the limited box, so both are visible together. It is
    // a local with a parent, and its destructor takes it off the panel when the test ends.
    platform::Button probe(Form2->controlsOf(Catalogue()[11]).panel, "probe", {16, 200, 83, 25});
    probe.show();
    probe.OnClick = [&] { seen = limited()->text(); };
    focusWithText(limited(), "");
    QTest::keyClicks(limited(), "99");
    // A real mouse click is needed here: the press moves the focus to the button, which turns 99
    // into 7, and the release runs the handler. Calling click() would run the handler without
    // moving the focus.
    QTest::mouseClick(&probe, Qt::LeftButton);
    QCOMPARE(seen, QString("7"));
  }
};

SNIPPETRON_TEST_MAIN(SpinEditTest)
#include "tst_spinedit.moc"
