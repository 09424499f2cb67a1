// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows fit their text, whatever the font: every control's text, measured in the font it
// has, fits the control's box on every panel and in the Source Code window, and no label runs
// into a neighbour. CTest runs it with the fonts of the machine, with Liberation only, with
// DejaVu only, with the desktop's text at 1.5 and 2 times its size (a font DPI of 144 and 192
// where Qt does not scale the whole screen), and on screens of scale 1.5 and 2; with
// EXPECTED_DESIGN set the windows keep their drawn size, with EXPECTED_GROWTH they grow at least
// that much. With TEST_LANGUAGE set (de, ar...) the windows are built in that language, as the
// program builds them once it has installed the user's translation; CTest runs each language
// shipped so, at the desktop's text size and at twice that.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <cmath>

#include "TestMain.h"
#include "platform/Translations.h"
#include "scripts/JavaCode.h"

namespace {

// What a control's text takes: a wrapped label's lines at its width, else one line.
QSize textSize(const QWidget* control, const QString& text, bool wrapped) {
  const QFontMetrics metrics = control->fontMetrics();
  if (wrapped)
    return metrics.boundingRect(QRect(0, 0, control->width(), 100000), Qt::TextWordWrap, text)
        .size();
  return {metrics.horizontalAdvance(text), metrics.height()};
}

// Where the control's text ends up covering: a wrapped label its lines, the rest their box.
QRect covered(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap())
    return QRect(label->pos(), textSize(label, label->text(), true));
  return control->geometry();
}

// Why the control's text does not fit, or nothing.
QString misfit(const QWidget* control) {
  const QSize box = control->size();
  const auto tooSmall = [&](const QString& text, QSize needed) {
    return needed.width() > box.width() || needed.height() > box.height()
               ? QString("\"%1\" needs %2 x %3 in %4 x %5")
                     .arg(text)
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(box.width())
                     .arg(box.height())
               : QString();
  };
  const QStyle* style = control->style();
  if (const auto* label = qobject_cast<const QLabel*>(control))
    return tooSmall(label->text(), textSize(label, label->text(), label->wordWrap()));
  if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
    const int mark = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) +
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
    return tooSmall(check->text(), textSize(check, check->text(), false) + QSize(mark, 0));
  }
  // A button's bevel, focus ring and a pixel of room on each side.
  if (const auto* button = qobject_cast<const QPushButton*>(control))
    return tooSmall(button->text(), textSize(button, button->text(), false) + QSize(8, 8));
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    const QSize around(style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo) + 6, 6);
    // The chooser's every item; of a font box, the name it shows.
    QStringList items{combo->currentText()};
    if (!combo->isEditable())
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    for (const QString& item : items)
      if (QString why = tooSmall(item, textSize(combo, item, false) + around); !why.isEmpty())
        return why;
    return {};
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(control))
    return tooSmall(edit->text(), QSize(0, textSize(edit, edit->text(), false).height() + 4));
  return {};
}

void checkWindow(QWidget* window, const QString& where) {
  for (QWidget* control : placedControls(window)) {
    if (!control->isVisible()) continue;
    const QString why = misfit(control);
    QVERIFY2(why.isEmpty(), qPrintable(where + ": " + why));
    // A label stands clear of its neighbours and inside its panel.
    const auto* label = qobject_cast<const QLabel*>(control);
    const QWidget* panel = control->parentWidget();
    if (!label || !dynamic_cast<const platform::Panel*>(panel)) continue;
    const QRect text = covered(label);
    QVERIFY2(text.right() < panel->width() - 1, qPrintable(where + ": " + label->text()));
    for (QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(other == control || !covered(other).intersects(text),
               qPrintable(where + ": \"" + label->text() + "\" runs into another control"));
  }
}

}  // namespace

class FitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString language = qEnvironmentVariable("TEST_LANGUAGE");
    if (language.isEmpty()) return;
    QVERIFY2(platform::installTranslations(language),
             qPrintable("the program has no translation for " + language));
    delete Form3;
    delete Form2;
    Form2 = new TForm2;
    Form3 = new TForm3;
  }

  void everyTextFitsItsControl() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    for (const ScriptEntry& entry : Catalogue()) {
      Form2->Scripts->setCurrentIndex(entry.position);
      emit Form2->Scripts->activated(entry.position);
      checkWindow(Form2, entry.title);
    }
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    checkWindow(Form3, "Source Code");
  }

  // The address list and the listing draw their text in their window's font, the one the
  // layout was measured with (QScintilla would take the application's).
  void theTextViewsDrawInTheWindowsFont() {
    for (platform::TextView* view :
         {static_cast<platform::TextView*>(
              Form2->panelControl<platform::Memo>("random-page", "addresses")),
          static_cast<platform::TextView*>(Form3->listing)}) {
      const QFontInfo window(view->window()->font());
      char family[256] = {};
      view->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, 0UL, family);
      QCOMPARE(QString::fromUtf8(family), window.family());
      QCOMPARE(view->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, 0UL),
               std::lround(window.pointSizeF() * 100));
    }
  }

  // With the font the layout was drawn for, everything stands where it was drawn; with a
  // larger one, the windows grow with it.
  void theWindowsKeepOrGrow() {
    if (qEnvironmentVariableIsSet("EXPECTED_DESIGN")) {
      QCOMPARE(Form2->size(), QSize(386, 290));
      QCOMPARE(Form3->size(), QSize(514, 412));
      QCOMPARE(
          Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode")->geometry(),
          QRect(272, 200, 83, 25));
      QCOMPARE(Form2->controlsOf(Catalogue()[0]).panel->geometry(), QRect(8, 48, 369, 233));
    }
    if (qEnvironmentVariableIsSet("EXPECTED_GROWTH")) {
      const double growth = qEnvironmentVariable("EXPECTED_GROWTH").toDouble();
      QVERIFY2(Form2->width() >= 386 * growth && Form2->height() >= 290 * growth,
               qPrintable(QString("%1 x %2").arg(Form2->width()).arg(Form2->height())));
      QVERIFY(Form3->width() >= 514 * growth);
    }
  }
};

SNIPPETRON_TEST_MAIN(FitTest)
#include "tst_fit.moc"
