// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's chooser: completion of typed text, the panel it shows, and the values that
// panels keep while the user switches between them.

#include "TestMain.h"
#include "scripts/JavaCode.h"

// Drives the main window's chooser with simulated keys and picks, and after each step compares the
// box's text, its item index and the set of visible panels. Text and index are separate state: the
// text can equal a title while the index is -1, and several tests turn on that difference. All
// slots share the one Form2 and Qt Test runs them in the order declared, so each starts from the
// text, item and values the last one left. The check of the starting state must therefore stay
// ahead of every slot that types or picks.
class ChooserTest : public QObject {
  Q_OBJECT

  platform::ComboBox* chooser() { return Form2->Scripts; }

  // isVisibleTo ignores whether Form2 itself is on screen. Since every visible panel is collected,
  // a comparison with {11} also proves that no second panel is left showing.
  QList<int> visiblePanels() {
    QList<int> visible;
    for (const ScriptEntry& entry : Catalogue())
      if ((Form2->controlsOf(entry).panel)->isVisibleTo(Form2)) visible << entry.position;
    return visible;
  }

  // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal is
  // sent by hand here.
  void pick(int position) {
    chooser()->setCurrentIndex(position);
    emit chooser()->activated(position);
  }

  // With everything selected, the next key replaces the old text instead of adding to it.
  void selectWholeText() { chooser()->lineEdit()->selectAll(); }

 private slots:
  void initTestCase() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
  }

  void startsWithFirstTitleAndNoItemSelected() {
    QCOMPARE(chooser()->Text(), QString("Dynamic Title Bar"));
    QCOMPARE(chooser()->ItemIndex(), -1);
    QCOMPARE(visiblePanels(), QList<int>{0});
    QCOMPARE(chooser()->count(), int(Catalogue().size()));
    QCOMPARE(chooser()->maxVisibleItems(), int(Catalogue().size()));  // every title at once
    // The later tests rely on this match: they use one number both as the row in the box and as
    // the script's position.
    for (const ScriptEntry& entry : Catalogue())
      QCOMPARE(chooser()->itemText(entry.position), entry.title);
  }

  // The letters typed keep their case and only the rest comes from the title, so "m" gives
  // "marquee" although item 11 is "Marquee".
  void typingSelectsTheFirstTitleThatBeginsWithIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("completion");  // the selected rest of the text
    QTest::newRow("m") << "m" << 11 << "marquee"
                       << "arquee";
    QTest::newRow("w") << "w" << 1 << "week Day Image"
                       << "eek Day Image";
    // The r replaces the selected "eek Day Image", so "wr" is matched afresh and the item moves
    // from 1 to 8.
    QTest::newRow("wr") << "wr" << 8 << "write and Slide"
                        << "ite and Slide";
    QTest::newRow("capital D") << "D" << 0 << "Dynamic Title Bar"
                               << "ynamic Title Bar";
    QTest::newRow("da") << "da" << 2 << "date and Time Stamp"
                        << "te and Time Stamp";
    QTest::newRow("blank inside") << "No " << 3 << "No Right Click"
                                  << "Right Click";
  }
  void typingSelectsTheFirstTitleThatBeginsWithIt() {
    QFETCH(QString, typed);
    QFETCH(int, item);
    QFETCH(QString, text);
    QFETCH(QString, completion);
    chooser()->setFocus();
    selectWholeText();
    QTest::keyClicks(chooser(), typed);
    QCOMPARE(chooser()->ItemIndex(), item);
    QCOMPARE(chooser()->Text(), text);
    QCOMPARE(chooser()->lineEdit()->selectedText(), completion);
    QCOMPARE(visiblePanels(), QList<int>{item});
  }

  void aLetterAfterTheFullTitleHidesEveryPanel() {
    pick(11);
    QCOMPARE(visiblePanels(), QList<int>{11});
    // Without a selection and with the caret at the end, the x is appended to "Marquee" rather
    // than replacing it.
    chooser()->lineEdit()->deselect();
    chooser()->lineEdit()->end(false);
    QTest::keyClick(chooser(), Qt::Key_X);
    QCOMPARE(chooser()->Text(), QString("Marqueex"));
    QCOMPARE(chooser()->ItemIndex(), -1);
    QVERIFY(visiblePanels().isEmpty());
    pick(4);
    QCOMPARE(visiblePanels(), QList<int>{4});
  }

  void backspaceHidesEveryPanelUntilAnItemIsPicked() {
    pick(6);
    selectWholeText();
    QTest::keyClicks(chooser(), "br");  // "br" selects Browser Information, rest selected
    QCOMPARE(chooser()->ItemIndex(), 6);
    // Deleting must not complete again, or the rest would come straight back and the text could
    // never be shortened.
    QTest::keyClick(chooser(), Qt::Key_Backspace);  // deletes the selected rest
    QCOMPARE(chooser()->Text(), QString("br"));
    QCOMPARE(chooser()->ItemIndex(), -1);
    QVERIFY(visiblePanels().isEmpty());
    QTest::keyClick(chooser(), Qt::Key_Backspace);  // deletes the character before the caret
    QCOMPARE(chooser()->Text(), QString("b"));
    QVERIFY(visiblePanels().isEmpty());
    QTest::keyClick(chooser(), Qt::Key_O);  // "bo" begins no title
    QCOMPARE(chooser()->Text(), QString("bo"));
    QVERIFY(visiblePanels().isEmpty());
    pick(6);
    QCOMPARE(visiblePanels(), QList<int>{6});
  }

  void leavingOrEnterSelectsNothing() {
    pick(11);
    QTest::keyClick(chooser(), Qt::Key_X);
    QTest::keyClick(chooser(), Qt::Key_Backspace);  // "Marquee" again, but no item selected
    QCOMPARE(chooser()->Text(), QString("Marquee"));
    // Looking the text up on Return or on loss of focus would find "Marquee" and set the index to
    // 11.
    QTest::keyClick(chooser(), Qt::Key_Return);
    Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-1")->setFocus();
    QTRY_VERIFY(!chooser()->hasFocus());
    QCOMPARE(chooser()->ItemIndex(), -1);
    QVERIFY(visiblePanels().isEmpty());
  }

  void pickingTheShownItemKeepsItsPanel() {
    pick(9);
    // The index does not change this time but activated is still emitted, so the handler must cope
    // with a repeat.
    pick(9);
    QCOMPARE(visiblePanels(), QList<int>{9});
  }

  void typedValuesSurviveSwitchingPanels() {
    pick(0);
    Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-1")->setText("kept message");
    Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed")->setText("-12");
    pick(11);
    Form2->panelControl<platform::Edit>("marquee", "message")->setText("kept marquee");
    pick(5);
    pick(0);
    QCOMPARE(Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-1")->Text(),
             QString("kept message"));
    QCOMPARE(Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed")->Value(), -12);
    // Read while panel 0 is showing: a hidden panel's controls keep their values too.
    QCOMPARE(Form2->panelControl<platform::Edit>("marquee", "message")->Text(),
             QString("kept marquee"));
  }

  void activationRefillsFontListsAndKeepsTheirText() {
    auto* dateFont = Form2->panelControl<platform::ComboBox>("date-and-time-stamp", "date-font");
    auto* timeFont = Form2->panelControl<platform::ComboBox>("date-and-time-stamp", "time-font");
    dateFont->setText("My Own Face");
    timeFont->setText("Arial");
    // Form2 has to lose activation to Form3 first, as activating a window that is already active
    // would refill nothing.
    Form3->ShowWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    Form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    const QStringList fonts = platform::screenFonts();
    QVERIFY(!fonts.isEmpty());
    for (platform::ComboBox* box : {dateFont, timeFont}) {
      // An equal count shows that the refill replaces the old names; appending would give more.
      QCOMPARE(box->count(), fonts.size());
      QCOMPARE(box->itemText(0), fonts.first());
    }
    QCOMPARE(dateFont->Text(), QString("My Own Face"));
    QCOMPARE(timeFont->Text(), QString("Arial"));
    Form3->close();
  }

  void screenFontsAreSortedOnceWithoutFoundries() {
    const QStringList fonts = platform::screenFonts();
    for (qsizetype i = 1; i < fonts.size(); ++i) {
      // Names that differ only in case may stand side by side; identical neighbours fail the next
      // check.
      QVERIFY(fonts[i - 1].compare(fonts[i], Qt::CaseInsensitive) <= 0);
      QVERIFY(fonts[i - 1] != fonts[i]);
    }
    // Qt adds the foundry as "Family [Foundry]" where several supply one family.
    for (const QString& name : fonts) QVERIFY2(!name.contains(" ["), qPrintable(name));
  }
};

SNIPPETRON_TEST_MAIN(ChooserTest)
#include "tst_chooser.moc"
