// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Right to left, the windows are mirrored: every control stands at the mirror of its left-to-right
// place within its parent, the chooser left of the panels' headings, the tab order as before, and
// what the program paints itself (bevels, panels' frames, spin buttons) is the mirror of its
// left-to-right picture, but a check box's tick, which keeps its shape, and the banner, which has
// a drawing of its own. Code, addresses, links and font names stay left to right: each such
// control is laid out as before, and its text is unchanged.

#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include "TestMain.h"
#include "platform/ComboBox.h"
#include "platform/Jpeg.h"
#include "platform/SpinEdit.h"
#include "scripts/JavaCode.h"

namespace {

// Where a control is seen: a label sized to its text, its text's extent.
QRect shown(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  if (label && !label->wordWrap()) return QRect(label->pos(), label->sizeHint());
  return control->geometry();
}

QRect mirrored(const QRect& r, int parentWidth) {
  return QRect(parentWidth - r.left() - r.width(), r.top(), r.width(), r.height());
}

QString nameOf(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  return label ? label->text()
               : control->objectName() + " (" + control->metaObject()->className() + ")";
}

// Where each line of text in the picture ends, at its right (of dark pixels on a light ground).
QList<int> lineEnds(const QImage& picture) {
  QList<int> ends;
  bool inLine = false;
  for (int y = 0; y < picture.height(); ++y) {
    int end = -1;
    for (int x = 0; x < picture.width(); ++x)
      if (qGray(picture.pixel(x, y)) < 128) end = x;
    if (end >= 0 && !inLine) ends << end;
    if (end >= 0) ends.last() = std::max(ends.last(), end);
    inLine = end >= 0;
  }
  return ends;
}

// How far apart the ends of the lines are.
int spread(const QList<int>& ends) {
  const auto [least, most] = std::minmax_element(ends.begin(), ends.end());
  return *most - *least;
}

// Where the picture differs from its top right pixel, the ground.
QRect drawnPart(const QImage& picture) {
  QRect part;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != picture.pixel(picture.width() - 1, 0)) part |= QRect(x, y, 1, 1);
  return part;
}

// Where two pictures of a size differ.
QRect differingPart(const QImage& one, const QImage& other) {
  QRect part;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x)
      if (one.pixel(x, y) != other.pixel(x, y)) part |= QRect(x, y, 1, 1);
  return part;
}

// The window's focus chain from the control on, once round.
QWidgetList focusChain(QWidget* first) {
  QWidgetList chain{first};
  for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) chain << w;
  return chain;
}

}  // namespace

class DirectionTest : public QObject {
  Q_OBJECT

  // Controls of each kind without a text, drawn by the program's style.
  QWidget spare_;
  platform::Edit* emptyEdit_ = new platform::Edit(&spare_, {}, {0, 0, 60, 21});
  platform::Button* emptyButton_ = new platform::Button(&spare_, {}, {0, 30, 60, 25});
  platform::ComboBox* emptyCombo_ = new platform::ComboBox(&spare_, {}, {0, 60, 80, 21});
  platform::CheckBox* emptyBox_ = new platform::CheckBox(&spare_, {}, {0, 90, 20, 17});

  // The control of each row; the listing holds a generated snippet.
  QWidget* control(const QString& name) {
    if (name == QLatin1String("listing")) return Form3->listing;
    const QStringList path = name.split(QLatin1Char('/'));
    return Form2->panelControl<QWidget>(path.at(0), path.at(1));
  }
  static QString textOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    return static_cast<QsciScintilla*>(widget)->text();
  }
  // Where a text view's scroll bar and text are (Scintilla draws its text in the application's
  // direction whatever the view's: not compared here), or how a box is drawn.
  static QVariant layoutOf(QWidget* widget) {
    if (auto* view = qobject_cast<QAbstractScrollArea*>(widget))
      return QVariantList{view->verticalScrollBar()->geometry(), view->viewport()->geometry()};
    return widget->grab().toImage();
  }

 private slots:
  void initTestCase() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode")->click();
    QVERIFY(QTest::qWaitForWindowActive(Form3));
  }
  void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

  // Each window's controls, those of the panel chosen and of the hidden ones alike.
  void everyControlStandsAtTheMirrorOfItsPlace_data() {
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QString>("panel");  // the panel's controls, or the window's own
    QTest::newRow("main window") << static_cast<QWidget*>(Form2) << QString();
    for (const ScriptEntry& entry : Catalogue())
      QTest::newRow(qPrintable(entry.title)) << static_cast<QWidget*>(Form2) << ScriptId(entry);
    QTest::newRow("Source Code") << static_cast<QWidget*>(Form3) << QString();
  }
  void everyControlStandsAtTheMirrorOfItsPlace() {
    QFETCH(QWidget*, window);
    QFETCH(QString, panel);
    QWidgetList controls;
    for (QWidget* control : placedControls(window))
      if (panel.isEmpty() ? control->parentWidget() == window
                          : control->parentWidget()->objectName() == panel)
        controls << control;
    QVERIFY(controls.size() >= 4);
    QList<QRect> leftToRight;
    for (const QWidget* control : controls) leftToRight << shown(control);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    for (qsizetype i = 0; i < controls.size(); ++i) {
      const QWidget* control = controls[i];
      QCOMPARE(control->parentWidget()->layoutDirection(), Qt::RightToLeft);
      QVERIFY2(shown(control) == mirrored(leftToRight[i], control->parentWidget()->width()),
               qPrintable(nameOf(control)));
    }
    // And back.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    for (qsizetype i = 0; i < controls.size(); ++i)
      QVERIFY2(shown(controls[i]) == leftToRight[i], qPrintable(nameOf(controls[i])));
  }

  // A window built right to left (the program started so, or in Arabic) stands as one mirrored
  // once built.
  void aWindowBuiltRightToLeftIsMirrored() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TForm2 built;
    built.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built));
    const QWidgetList controls = placedControls(&built), mirroredOnes = placedControls(Form2);
    QVERIFY(built.Scripts->geometry().right() < built.width() / 2);
    QCOMPARE(controls.size(), mirroredOnes.size());
    for (qsizetype i = 0; i < controls.size(); ++i)
      QVERIFY2(shown(controls[i]) == shown(mirroredOnes[i]), qPrintable(nameOf(controls[i])));
  }

  // A label given another text while mirrored (the compatibility label, ticked) ends where the
  // left-to-right one starts.
  void aLabelGivenAnotherTextIsMirroredByIt() {
    const ScriptEntry& entry = Catalogue()[0];
    platform::Label* label = Form2->controlsOf(entry).compatibilityLabel;
    platform::CheckBox* box = Form2->controlsOf(entry).todayBox;
    box->click();
    const QRect ticked = shown(label);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    box->click();
    box->click();
    QCOMPARE(shown(label), mirrored(ticked, label->parentWidget()->width()));
    box->click();
  }

  // A description's lines, ragged at the right left to right, all end at its right edge.
  void descriptionsAlignAtTheirRightEdge() {
    QLabel* description = Form2->controlsOf(Catalogue()[1]).description;  // short lines among long
    const QList<int> leftToRight = lineEnds(description->grab().toImage());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QList<int> rightToLeft = lineEnds(description->grab().toImage());
    QVERIFY(leftToRight.size() >= 2);
    QCOMPARE(rightToLeft.size(), leftToRight.size());
    // Glyphs end a pixel or two before their advance, a full stop or a blank more.
    QVERIFY(spread(leftToRight) > 20);
    QVERIFY2(spread(rightToLeft) <= 6, qPrintable(QString::number(spread(rightToLeft))));
    QVERIFY(rightToLeft.first() >= description->width() - 6);
  }

  // A language installed while running gives the labels other texts: each is placed again by
  // its new text, a heading still ending where it starts left to right.
  void aLanguageChangeMirrorsTheNewTexts() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QLabel* heading = Form2->controlsOf(Catalogue()[0]).heading;
    const QString text = heading->text();
    const int end = shown(heading).right();
    for (const QString& other : {text + text, text}) {
      heading->setText(other);
      QEvent changed(QEvent::LanguageChange);
      QCoreApplication::sendEvent(Form2, &changed);
      QTRY_COMPARE(heading->width(), heading->sizeHint().width());
      QTRY_COMPARE(heading->geometry().right(), end);
    }
  }

  void theChooserStandsLeftOfEveryHeading() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    for (const ScriptEntry& entry : Catalogue()) {
      const QLabel* heading = Form2->controlsOf(entry).heading;
      const int headingLeft = heading->mapTo(Form2, QPoint(0, 0)).x();
      QVERIFY2(Form2->Scripts->geometry().right() < headingLeft, qPrintable(entry.title));
      QVERIFY(heading->mapTo(Form2, QPoint(heading->width(), 0)).x() > Form2->width() / 2);
    }
  }

  void theTabOrderIsUnchanged() {
    for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3)}) {
      QWidget* first = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first();
      const QWidgetList leftToRight = focusChain(first);
      QGuiApplication::setLayoutDirection(Qt::RightToLeft);
      QCOMPARE(focusChain(first), leftToRight);
      QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
  }

  // What the program paints itself, without a text, right to left: the mirror of its
  // left-to-right picture.
  void ownPaintingIsMirrored_data() {
    QTest::addColumn<QWidget*>("control");
    QTest::addColumn<bool>("pressed");
    const auto spinButton = [](int index) -> QWidget* {
      auto* spin = Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed");
      return spin->findChildren<QToolButton*>().at(index);
    };
    QTest::newRow("the main window's frame") << static_cast<QWidget*>(Form2->panelFrame) << false;
    QTest::newRow("the listing's frame") << static_cast<QWidget*>(Form3->listingFrame) << false;
    QTest::newRow("the button row's frame") << static_cast<QWidget*>(Form3->buttonRow) << false;
    QTest::newRow("a spin edit's up button") << spinButton(0) << false;
    QTest::newRow("a spin edit's down button") << spinButton(1) << false;
    QTest::newRow("a spin edit's button pressed") << spinButton(0) << true;
    QTest::newRow("an edit") << static_cast<QWidget*>(emptyEdit_) << false;
    QTest::newRow("a button") << static_cast<QWidget*>(emptyButton_) << false;
    QTest::newRow("a combo box") << static_cast<QWidget*>(emptyCombo_) << false;
    QTest::newRow("a check box") << static_cast<QWidget*>(emptyBox_) << false;
  }
  void ownPaintingIsMirrored() {
    QFETCH(QWidget*, control);
    QFETCH(bool, pressed);
    auto* button = qobject_cast<QToolButton*>(control);
    if (button) button->setDown(pressed);
    if (auto* box = qobject_cast<QCheckBox*>(control)) box->setChecked(pressed);
    const QImage leftToRight = control->grab().toImage();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = control->grab().toImage();
    if (button) button->setDown(false);
    QVERIFY(leftToRight != leftToRight.mirrored(true, false));  // a picture a mirror changes
    QVERIFY(rightToLeft == leftToRight.mirrored(true, false));
  }

  // Right to left, a ticked check box's box stands mirrored, its tick as it is left to right: the
  // mirror of the empty box, with the left-to-right tick at the same place within it.
  void aCheckBoxsTickIsNotMirrored() {
    emptyBox_->setChecked(false);
    const QImage empty = emptyBox_->grab().toImage();
    emptyBox_->setChecked(true);
    const QImage ticked = emptyBox_->grab().toImage();
    const QRect box = drawnPart(empty);
    const QRect tick = differingPart(empty, ticked);
    QVERIFY(!tick.isEmpty() && box.contains(tick));
    QImage expected = empty.mirrored(true, false);
    const int shift = empty.width() - 2 * box.left() - box.width();
    for (int y = tick.top(); y <= tick.bottom(); ++y)
      for (int x = tick.left(); x <= tick.right(); ++x)
        expected.setPixel(x + shift, y, ticked.pixel(x, y));
    QVERIFY(expected != ticked.mirrored(true, false));  // a tick a mirror changes
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = emptyBox_->grab().toImage();
    emptyBox_->setChecked(false);
    QVERIFY(rightToLeft == expected);
  }

  // Right to left, the banner shows its own drawing for it, at its own size, left to right the
  // usual one.
  void theBannerHasItsDrawingForRightToLeft() {
    const auto shownAs = [](const char* picture) {
      return platform::loadJpegResource(QLatin1String(picture))
          .convertToFormat(QImage::Format_RGB32);
    };
    const auto bannerShown = [] {
      return Form2->banner->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(bannerShown(), shownAs(":/banner.jpg"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(bannerShown(), shownAs(":/banner-rtl.jpg"));
  }

  // A spin edit's buttons stand at its left end, its number away from them at its right end.
  void aSpinEditsButtonsStandAtItsLeftEnd() {
    auto* spin = Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed");
    const QList<QToolButton*> buttons = spin->findChildren<QToolButton*>();
    spin->setCursorPosition(int(spin->text().size()));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    for (const QToolButton* button : buttons)
      QVERIFY(button->geometry().left() < spin->width() / 4);
    spin->grab();  // the text is scrolled into its place as it is painted
    QVERIFY2(
        spin->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() > spin->width() - 8,
        "the number's end stands at the box's right end");
  }

  void staysLeftToRightInARightToLeftApplication_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("the Source Code listing") << "listing";
    QTest::newRow("Random Page's address list") << "random-page/addresses";
    QTest::newRow("Expanding Window's link") << "expanding-window/url";
    QTest::newRow("Date & Time Stamp's font box") << "date-and-time-stamp/date-font";
  }
  void staysLeftToRightInARightToLeftApplication() {
    QFETCH(QString, name);
    QWidget* widget = control(name);
    QVERIFY2(widget, qPrintable(name));
    widget->clearFocus();  // no caret in either picture
    const QString text = textOf(widget);
    QVERIFY(!text.isEmpty());
    const QVariant before = layoutOf(widget);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(widget->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(textOf(widget), text);
    QVERIFY2(layoutOf(widget) == before, "laid out otherwise than left to right");
  }
};

SNIPPETRON_TEST_MAIN(DirectionTest)
#include "tst_direction.moc"
