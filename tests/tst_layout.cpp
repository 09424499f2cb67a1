// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' layout as a person sees it: sizes and captions, no text clipped, no control over
// another, every panel in its place, and the tab order.

#include <QScopeGuard>
#include <QTranslator>

#include "TestMain.h"
#include "scripts/JavaCode.h"

// Where a control draws: a word-wrapped label only as far down as its text reaches.
QRect drawnArea(QWidget* control) {
  auto* label = qobject_cast<QLabel*>(control);
  if (!label || !label->wordWrap()) return control->geometry();
  return QRect(label->pos(), QSize(label->width(), label->heightForWidth(label->width())));
}

// Why a button's, a check box's or a combo box's text is cut (of the chooser, its every item; a
// font box holds the screen's every font name), or nothing.
QString cutText(QWidget* control, bool everyItem = false) {
  const QFontMetrics metrics = control->fontMetrics();
  QStringList texts;
  int room = control->width() - 8;  // a button's bevel, focus ring and a pixel on each side
  if (auto* check = qobject_cast<QCheckBox*>(control)) {
    texts << check->text();
    room = control->width() - check->style()->pixelMetric(QStyle::PM_IndicatorWidth) -
           check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    texts << button->text();
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    texts << combo->currentText();
    for (int i = 0; everyItem && i < combo->count(); ++i) texts << combo->itemText(i);
    room -= combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  }
  for (const QString& text : texts)
    if (metrics.horizontalAdvance(text) > room)
      return QString("\"%1\" needs %2 in %3")
          .arg(text)
          .arg(metrics.horizontalAdvance(text))
          .arg(room);
  return {};
}

// A stand-in for a longer language, as German is: every word written twice over ("Generate
// Code" as "GenerateGenerate CodeCode"), places such as %1 as they are.
class LongerTexts : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "QGuiApplication") == 0) return {};  // the layout direction
    QStringList words = QString::fromUtf8(source).split(QLatin1Char(' '));
    for (QString& word : words)
      if (!word.contains(QLatin1Char('%'))) word += word;
    return words.join(QLatin1Char(' '));
  }
};

class LayoutTest : public QObject {
  Q_OBJECT

  static void choose(int position) {
    Form2->Scripts->setCurrentIndex(position);
    emit Form2->Scripts->activated(position);
  }

  // The focusable controls of a window in tab order, starting at the given one.
  QList<QWidget*> tabChain(QWidget* first, int length) {
    QList<QWidget*> chain;
    for (QWidget* w = first; chain.size() < length; w = w->nextInFocusChain())
      if (w->focusPolicy() & Qt::TabFocus && !w->focusProxy() && w->isEnabled()) chain << w;
    return chain;
  }

 private slots:
  void initTestCase() {
    Form2->show();  // labels take their sizes when shown
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
  }

  // Right after start-up, before anything is chosen, Tab goes through the first panel as it does
  // once it has been chosen, the check box between its buttons; tested first, while no test has
  // chosen a panel yet.
  void theTabOrderRightAfterStartUp() {
    Form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    Form2->Scripts->setFocus();
    QTRY_VERIFY(Form2->Scripts->hasFocus());
    QWidgetList visited;
    for (int i = 0; i < 9; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget();
    }
    QCOMPARE(
        visited,
        (QWidgetList{Form2->panelControl<platform::Button>("dynamic-title-bar", "preview"),
                     Form2->panelControl<platform::CheckBox>("dynamic-title-bar", "todaysBrowsers"),
                     Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode"),
                     Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-1"),
                     Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-2"),
                     Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-3"),
                     Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-4"),
                     Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed"),
                     Form2->Scripts}));
  }

  void windowFontIsMsSansSerifOrAnInstalledStandIn() {
    const QFontInfo used(Form2->controlsOf(Catalogue()[0]).heading->font());
    QVERIFY2(platform::screenFonts().contains(used.family()), qPrintable(used.family()));
    QCOMPARE(used.pixelSize(), 13);
    QCOMPARE(QFontInfo(
                 Form2->panelControl<platform::Label>("dynamic-title-bar", "speed-caption")->font())
                 .pixelSize(),
             11);
  }

  void windows() {
    QCOMPARE(Form2->windowTitle(), QString("Vantrel - Snippetron II"));
    QCOMPARE(Form2->minimumSize(), Form2->maximumSize());
    QVERIFY(!(Form2->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form2->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(Form2->palette().color(QPalette::Window), QColor(192, 192, 192));
    // The banner across the top, the chooser at its right, the panels below both.
    QCOMPARE(Form2->banner->pos(), QPoint(0, 0));
    QVERIFY(Form2->Scripts->geometry().right() < Form2->width());
    QVERIFY(Form2->controlsOf(Catalogue()[0]).panel->y() > Form2->banner->geometry().bottom());
    QCOMPARE(Form3->windowTitle(), QString("Source Code"));
    QVERIFY(Form3->listing->geometry().bottom() < Form3->selectAllButton->y());
    QCOMPARE(Form3->listing->wrapMode(), QsciScintilla::WrapNone);
    QCOMPARE(Form3->listing->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Form3->listing->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Form2->panelControl<platform::Memo>("random-page", "addresses")->wrapMode(),
             QsciScintilla::WrapWord);
    QCOMPARE(
        Form2->panelControl<platform::Memo>("random-page", "addresses")->verticalScrollBarPolicy(),
        Qt::ScrollBarAlwaysOff);
  }

  void everyPanelHasTheSharedElements() {
    for (const ScriptEntry& entry : Catalogue()) {
      platform::Panel* panel = Form2->controlsOf(entry).panel;
      QCOMPARE(panel->geometry(),
               Form2->controlsOf(Catalogue()[0]).panel->geometry());  // every panel in one place
      platform::Button* preview = Form2->controlsOf(entry).previewButton;
      platform::Button* generate = Form2->controlsOf(entry).generateButton;
      QCOMPARE(preview->parentWidget(), panel);
      QCOMPARE(preview->text(), QString("Preview"));
      QCOMPARE(generate->text(), QString("Generate Code"));
      // Preview at the bottom left, Generate Code at the bottom right, in one row.
      QCOMPARE(preview->y(), generate->y());
      QVERIFY(preview->geometry().right() < panel->width() / 2);
      QVERIFY(generate->x() > panel->width() / 2);
      const auto labels = panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
      QVERIFY(labels.size() >= 3);
      QCOMPARE(labels[0]->text().trimmed(), entry.title);
      QCOMPARE(labels[0]->font().pixelSize(), 13);
      QVERIFY(labels[0]->font().bold());
      QVERIFY(labels[1]->font().underline());
      QVERIFY(labels[2]->y() > labels[0]->geometry().bottom());  // the description under it
    }
    QVERIFY(!Form2->panelControl<platform::Button>("referrer", "preview")->isEnabled());
    QCOMPARE(Form2->controlsOf(Catalogue()[1]).heading->text(), QString("Week Day Image "));
  }

  // On every panel of the window: no text cut, no control over another.
  static void checkPanels(TForm2* window) {
    for (const ScriptEntry& entry : Catalogue()) {
      window->Scripts->setCurrentIndex(entry.position);
      emit window->Scripts->activated(entry.position);  // the check box among those shown
      platform::Panel* panel = window->controlsOf(entry).panel;
      const auto controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (QWidget* control : controls) {
        const QString name =
            entry.title + ": " +
            (qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                            : control->metaObject()->className());
        QVERIFY2(panel->rect().adjusted(2, 2, -2, -2).contains(control->geometry()),
                 qPrintable(name));
        if (auto* label = qobject_cast<QLabel*>(control)) {
          if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
          else
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
        }
        const QString cut = cutText(control);
        QVERIFY2(cut.isEmpty(), qPrintable(entry.title + ": " + cut));
        for (QWidget* other : controls)
          if (other != control)
            QVERIFY2(!drawnArea(control).intersects(drawnArea(other)), qPrintable(name));
      }
    }
    const QString cut = cutText(window->Scripts, true);
    QVERIFY2(cut.isEmpty(), qPrintable("the chooser: " + cut));
  }

  void noTextIsClippedAndNoControlOverlapsAnother() {
    checkPanels(Form2);
    choose(0);
  }

  // With a longer language, the windows grow until every text fits, as they do for a wider font;
  // without one, where the font is the one they were drawn for, they keep their designed size.
  void longerTextsGrowTheWindows() {
    if (platform::layoutScale() <= 1) {
      QCOMPARE(Form2->size(), QSize(386, 290));
      QCOMPARE(Form3->size(), QSize(514, 412));
    }
    LongerTexts longer;
    QCoreApplication::installTranslator(&longer);
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&longer); });
    TForm2 main;
    TForm3 source;
    QCOMPARE(main.controlsOf(Catalogue()[0]).generateButton->text(),
             QString("GenerateGenerate CodeCode"));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    checkPanels(&main);
    QVERIFY2(main.width() > Form2->width() && main.height() > Form2->height(),
             qPrintable(QString("%1 x %2").arg(main.width()).arg(main.height())));
    QVERIFY(source.width() > Form3->width());
    for (QWidget* button :
         {source.selectAllButton, source.copyButton, source.saveToFileButton, source.closeButton}) {
      const QString cut = cutText(button);
      QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
  }

  void sourceCodeWindowFollowsItsSize_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("size");
    QTest::newRow("as designed") << QSize(514, 412) << QSize(514, 412);
    QTest::newRow("larger") << QSize(900, 700) << QSize(900, 700);
    QTest::newRow("smaller") << QSize(450, 250) << QSize(450, 250);
    QTest::newRow("too small") << QSize(100, 50) << QSize(417, 160);
  }
  void sourceCodeWindowFollowsItsSize() {
    QFETCH(QSize, asked);
    QFETCH(QSize, size);
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    Form3->resize(asked);
    QTRY_COMPARE(Form3->size(), size);
    const QSize growth = size - QSize(514, 412);
    QCOMPARE(Form3->listing->geometry(), QRect(9, 8, 497 + growth.width(), 353 + growth.height()));
    QCOMPARE(Form3->listingFrame->geometry(),
             QRect(1, 0, 513 + growth.width(), 369 + growth.height()));
    const QRect row = Form3->buttonRow->geometry();
    QVERIFY2(qAbs(row.center().x() - size.width() / 2) <= 1, "the button row is centred");
    QCOMPARE(size.height() - row.bottom(), 412 - 408);
    for (QWidget* button :
         {Form3->selectAllButton, Form3->copyButton, Form3->saveToFileButton, Form3->closeButton}) {
      QVERIFY(row.contains(button->geometry()));
      QVERIFY(Form3->rect().contains(button->geometry()));
    }
    Form3->resize(514, 412);
    Form3->close();
  }

  // Each panel's order with the check box between its two buttons, where it stands while the
  // panel is shown; then the panel's inputs.
  void tabOrderWithinEachPanel_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QWidgetList>("order");
    QTest::newRow("Dynamic Title Bar")
        << 0
        << QWidgetList{Form2->panelControl<platform::Button>("dynamic-title-bar", "preview"),
                       Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode"),
                       Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-1"),
                       Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-2"),
                       Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-3"),
                       Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-4"),
                       Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed"),
                       Form2->Scripts};
    QTest::newRow("Week Day Image")
        << 1
        << QWidgetList{Form2->panelControl<platform::Button>("week-day-image", "generateCode"),
                       Form2->panelControl<platform::Button>("week-day-image", "preview"),
                       Form2->panelControl<platform::Button>("date-and-time-stamp", "preview")};
    QTest::newRow("Date and Time Stamp")
        << 2
        << QWidgetList{Form2->panelControl<platform::Button>("date-and-time-stamp", "preview"),
                       Form2->panelControl<platform::Button>("date-and-time-stamp", "generateCode"),
                       Form2->panelControl<platform::ComboBox>("date-and-time-stamp", "date-font"),
                       Form2->panelControl<platform::ComboBox>("date-and-time-stamp", "time-font"),
                       Form2->panelControl<platform::SpinEdit>("date-and-time-stamp", "date-size"),
                       Form2->panelControl<platform::SpinEdit>("date-and-time-stamp", "time-size")};
    QTest::newRow("Random Page")
        << 5
        << QWidgetList{Form2->panelControl<platform::Button>("random-page", "preview"),
                       Form2->panelControl<platform::Button>("random-page", "generateCode"),
                       Form2->panelControl<platform::Memo>("random-page", "addresses")};
    QTest::newRow("Marquee")
        << 11
        << QWidgetList{Form2->panelControl<platform::Button>("marquee", "preview"),
                       Form2->panelControl<platform::Button>("marquee", "generateCode"),
                       Form2->panelControl<platform::Edit>("marquee", "message"),
                       Form2->panelControl<platform::SpinEdit>("marquee", "font-size")};
    QTest::newRow("Source Code") << -1
                                 << QWidgetList{Form3->listing, Form3->selectAllButton,
                                                Form3->copyButton, Form3->saveToFileButton,
                                                Form3->closeButton};
  }
  void tabOrderWithinEachPanel() {
    QFETCH(int, panel);
    QFETCH(QWidgetList, order);
    if (panel >= 0) {
      choose(panel);
      order.insert(1, Form2->controlsOf(Catalogue()[panel]).todayBox);
    }
    for (QWidget* w : order) w->setEnabled(true);  // buttons of unfinished scripts count too
    QCOMPARE(tabChain(order.first(), order.size()), order);
    choose(0);
  }

  // Every panel has its own check box between its buttons, whole and clear of every other
  // control, named for screen readers with a sentence to say what it does, its long tooltip only
  // for whoever points at it.
  void everyPanelHasItsBrowsersChoiceBetweenItsButtons() {
    for (const ScriptEntry& entry : Catalogue()) {
      choose(entry.position);
      const TForm2::ScriptControls& controls = Form2->controlsOf(entry);
      platform::CheckBox* box = controls.todayBox;
      QVERIFY(!box->Checked());
      QCOMPARE(box->text(), QString("For today's browsers"));
      QCOMPARE(box->accessibleName(), QString("For today's browsers"));
      QVERIFY(box->accessibleDescription().endsWith('.') &&
              box->accessibleDescription().count(' ') < 15);
      QVERIFY(box->toolTip().size() > box->accessibleDescription().size());
      QCOMPARE(box->parentWidget(), controls.panel);
      QVERIFY(box->isVisible());
      const QRect preview = (controls.previewButton)->geometry();
      const QRect generate = (controls.generateButton)->geometry();
      QVERIFY(box->x() > preview.right() && box->geometry().right() < generate.left());
      QCOMPARE(box->geometry().center().y(), preview.center().y());
      QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(entry.title));
    }
    choose(0);
  }

  // Ticked, every compatibility label names today's browsers, still ending near the panel's
  // right edge; unticked, each names its own again.
  void compatibilityLabelsFollowTheBrowsersChoice() {
    for (bool today : {true, false}) {
      // Any panel's box ticks or unticks them all.
      (Form2->controlsOf(Catalogue()[today ? 4 : 11]).todayBox)->click();
      for (const ScriptEntry& entry : Catalogue()) {
        QCOMPARE((Form2->controlsOf(entry).todayBox)->Checked(), today);
        platform::Label* label = Form2->controlsOf(entry).compatibilityLabel;
        QCOMPARE(label->text(), today ? QString("Today's browsers") : entry.compatibility);
        QCOMPARE(label->y(), 10);
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        QVERIFY2(label->geometry().right() >= 340 && label->geometry().right() <= 360,
                 qPrintable(label->text() + ": " + QString::number(label->geometry().right())));
      }
    }
  }
};

SNIPPETRON_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
