// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The style and the colours the windows take: the classic style with its light colours, a style
// the user chose (-style, QT_STYLE_OVERRIDE) instead, and a dark palette from the desktop kept,
// every text readable on what it stands on. Each CTest entry says what it expects:
//   EXPECTED_STYLE=windows|fusion  EXPECTED_PALETTE=light|dark

#include <Qsci/qscilexer.h>

#include <QProxyStyle>

#include "TestMain.h"
#include "platform/CodeView.h"
#include "scripts/JavaCode.h"

namespace {

// The contrast ratio of two colours (WCAG 2), from their relative luminance: each channel made
// linear as the sRGB standard (IEC 61966-2-1) says, then weighted as ITU-R BT.709 weighs them.
double contrast(const QColor& a, const QColor& b) {
  const auto linear = [](double channel) {
    return channel > 0.04045 ? std::pow((channel + 0.055) / 1.055, 2.4) : channel / 12.92;
  };
  const auto luminance = [&](const QColor& c) {
    const double weights[] = {0.2126, 0.7152, 0.0722};
    const double channels[] = {c.redF(), c.greenF(), c.blueF()};
    double sum = 0;
    for (int i = 0; i < 3; ++i) sum += weights[i] * linear(channels[i]);
    return sum + 0.05;
  };
  const double lighter = std::max(luminance(a), luminance(b));
  return lighter / std::min(luminance(a), luminance(b));
}

// The colour a control's text stands on: the nearest window or panel that fills its background.
QColor backgroundOf(QWidget* control) {
  for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    if (w->autoFillBackground()) return w->palette().color(w->backgroundRole());
  return control->palette().color(QPalette::Window);
}

// Of the pixels in the area, the most frequent colour (what the text stands on) and the others,
// each with its count.
std::pair<QRgb, QHash<QRgb, int>> inksOn(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb paper = 0;
  for (auto [colour, count] : counts.asKeyValueRange())
    if (count > counts.value(paper)) paper = colour;
  counts.remove(paper);
  return {paper, counts};
}

// Every colour drawn on the paper reads on it at 4.5:1 or more.
void everyInkReads(QRgb paper, const QHash<QRgb, int>& inks, const char* what) {
  QVERIFY2(!inks.isEmpty(), what);
  for (auto [colour, count] : inks.asKeyValueRange())
    QVERIFY2(contrast(QColor(colour), QColor(paper)) >= 4.5,
             qPrintable(QString("%1: %2 (%3 pixels) on %4: %5")
                            .arg(what, QColor(colour).name())
                            .arg(count)
                            .arg(QColor(paper).name())
                            .arg(contrast(QColor(colour), QColor(paper)))));
}

}  // namespace

class StyleTest : public QObject {
  Q_OBJECT

 private slots:
  void theStyleIsTheClassicOneUnlessTheUserChoseOne() {
    // The classic style is Qt's "Windows" behind a proxy that draws the focus ring for the scale.
    const QStyle* style = QApplication::style();
    if (auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    QCOMPARE(style->name(), qEnvironmentVariable("EXPECTED_STYLE"));
  }

  void theWindowColourIsSilverUnlessTheDesktopIsDark() {
    const bool dark = qEnvironmentVariable("EXPECTED_PALETTE") == "dark";
    QCOMPARE(platform::Application::darkPalette(), dark);
    const QColor window = Form2->palette().color(QPalette::Window);
    if (dark)
      QVERIFY2(window.lightness() < 128, qPrintable(window.name()));
    else
      QCOMPARE(window, QColor(192, 192, 192));
  }

  // Every label, on every panel and in both windows, every text box and every button that
  // may be pressed.
  void everyTextIsReadable() {
    QList<QWidget*> controls = Form2->findChildren<QWidget*>();
    controls += Form3->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* control : controls) {
      if (!control->isEnabled()) continue;  // greyed out on purpose
      double ratio = 0;
      if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty())
        ratio = contrast(label->palette().color(QPalette::WindowText), backgroundOf(label));
      else if (qobject_cast<QLineEdit*>(control) || dynamic_cast<platform::TextView*>(control))
        ratio = contrast(control->palette().color(QPalette::Text),
                         control->palette().color(QPalette::Base));
      else if (auto* button = qobject_cast<QAbstractButton*>(control))
        ratio =
            contrast(button->palette().color(QPalette::ButtonText),
                     qobject_cast<QCheckBox*>(button) ? backgroundOf(button)
                                                      : button->palette().color(QPalette::Button));
      else
        continue;
      ++checked;
      QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 \"%2\": %3")
                                            .arg(control->metaObject()->className(),
                                                 control->property("text").toString())
                                            .arg(ratio)));
    }
    QVERIFY(checked > 60);
  }

  // The listing as it is drawn, read from its pixels: a snippet with every kind of part that the
  // colours tell apart (tags, attributes, strings, comments, the script's keywords, numbers),
  // drawn large and without smoothing, so that every pixel of text is its colour. Every colour
  // seen on the paper reads well on it.
  // Selected text in a text box and in the listing, drawn without smoothing, reads on the
  // selection's colour: measured from the pixels drawn. The listing shows its focus.
  void selectedTextIsReadable() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    platform::Edit* edit = Form2->panelControl<platform::Edit>("dynamic-title-bar", "message-1");
    QFont sharp = edit->font();
    sharp.setStyleStrategy(QFont::NoAntialias);
    edit->setFont(sharp);
    edit->setText("Selected WWW text");
    edit->activateWindow();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    const QImage box = edit->grab().toImage();
    const int width = edit->fontMetrics().horizontalAdvance(edit->text());
    const QRect selected(5, 5, width - 4, edit->height() - 10);
    const auto [highlight, text] = inksOn(box, selected);
    QCOMPARE(QColor(highlight).name(), edit->palette().color(QPalette::Highlight).name());
    everyInkReads(highlight, text, "a text box's selection");
    edit->setFont(QFont());
    edit->setFont(Form2->font());
    edit->setText("Message 1");

    platform::CodeView* view = Form3->listing;
    view->SendScintilla(QsciScintillaBase::SCI_SETFONTQUALITY,
                        QsciScintillaBase::SC_EFF_QUALITY_NON_ANTIALIASED);
    view->SendScintilla(QsciScintillaBase::SCI_SETZOOM, 8);
    view->Lines.Clear();
    view->Lines.Add("<a href=\"page.html\">Selected &amp; more</a> // all of it");
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    view->SendScintilla(QsciScintillaBase::SCI_SETCARETWIDTH, 0);
    view->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0, 20);
    const QImage listing = view->viewport()->grab().toImage();
    const long end = view->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, 20);
    const int lineHeight = int(view->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
    const auto [selection, ink] = inksOn(listing, QRect(8, 1, int(end) - 10, lineHeight - 2));
    QCOMPARE(QColor(selection).name(), view->palette().color(QPalette::Highlight).name());
    everyInkReads(selection, ink, "the listing's selection");

    // The listing shows where the focus is: its frame changes with the focus, and the caret
    // keeps a few pixels from the frame.
    const QImage focused = view->grab().toImage();
    Form3->selectAllButton->setFocus();
    QTRY_VERIFY(Form3->selectAllButton->hasFocus());
    const QImage unfocused = view->grab().toImage();
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y)
      for (int x : {0, 1, focused.width() - 2, focused.width() - 1})
        changed += focused.pixel(x, y) != unfocused.pixel(x, y);
    QVERIFY2(changed > focused.height(), qPrintable(QString::number(changed)));
    QVERIFY(view->SendScintilla(QsciScintillaBase::SCI_GETMARGINLEFT) >= 3);
    view->SendScintilla(QsciScintillaBase::SCI_SETZOOM, 0);
    view->SendScintilla(QsciScintillaBase::SCI_SETFONTQUALITY,
                        QsciScintillaBase::SC_EFF_QUALITY_DEFAULT);
    Form3->hide();
  }

  void everyColourOfTheListingIsReadable() {
    platform::CodeView* view = Form3->listing;
    QsciLexer* lexer = view->lexer();
    QVERIFY(lexer);
    view->SendScintilla(QsciScintillaBase::SCI_SETFONTQUALITY,
                        QsciScintillaBase::SC_EFF_QUALITY_NON_ANTIALIASED);
    view->SendScintilla(QsciScintillaBase::SCI_SETZOOM, 8);
    view->Lines.Clear();
    for (const char* line :
         {"<!-- a comment -->", "<a href=\"page.html\" onClick='go(1)'>Text &amp; more</a>",
          "<SCRIPT LANGUAGE=\"JavaScript\">", "// a script comment",
          "var x = 42; if (x) { document.write(\"a string\" + 'another'); }", "/* block */",
          "</SCRIPT>"})
      view->Lines.Add(QString::fromLatin1(line));
    Form3->resize(900, 400);
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    view->SendScintilla(QsciScintillaBase::SCI_SETCARETWIDTH, 0);
    view->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0);
    const QImage drawn = view->viewport()->grab().toImage();
    view->SendScintilla(QsciScintillaBase::SCI_SETZOOM, 0);
    view->SendScintilla(QsciScintillaBase::SCI_SETFONTQUALITY,
                        QsciScintillaBase::SC_EFF_QUALITY_DEFAULT);
    Form3->hide();

    QHash<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) ++counts[drawn.pixel(x, y)];
    QRgb paper = 0;
    for (auto [colour, count] : counts.asKeyValueRange())
      if (count > counts.value(paper)) paper = colour;
    QCOMPARE(QColor(paper), view->palette().color(QPalette::Base));
    counts.remove(paper);
    QVERIFY2(counts.size() >= 6, qPrintable(QString::number(counts.size())));  // kinds of text
    for (auto [colour, count] : counts.asKeyValueRange()) {
      const double ratio = contrast(QColor(colour), QColor(paper));
      QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 (%2 pixels) on %3: %4")
                                            .arg(QColor(colour).name())
                                            .arg(count)
                                            .arg(QColor(paper).name())
                                            .arg(ratio)));
    }
  }
};

SNIPPETRON_TEST_MAIN(StyleTest)
#include "tst_style.moc"
