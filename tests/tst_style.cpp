// SPDX-License-Identifier: GPL-3.0-or-later
// The style and the colours the windows take: the classic style with its light colours, a style
// the user chose (-style, QT_STYLE_OVERRIDE) instead, and a dark palette from the desktop kept,
// every text readable on what it stands on. Each CTest entry says what it expects:
//   EXPECTED_STYLE=windows|fusion  EXPECTED_PALETTE=light|dark

#include <Qsci/qscilexer.h>

#include <QProxyStyle>

#include "TestMain.h"
#include "scripts/JavaCode.h"

namespace {

// The contrast ratio of two colours, as the Web Content Accessibility Guidelines define it.
double contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a control's text stands on: the nearest window or panel that fills its background.
QColor backgroundOf(QWidget* control) {
  for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    if (w->autoFillBackground()) return w->palette().color(w->backgroundRole());
  return control->palette().color(QPalette::Window);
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
      else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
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

  // The listing's colours, style by style, on its paper.
  void everyColourOfTheListingIsReadable() {
    QsciLexer* lexer = Form3->Memo1->lexer();
    QVERIFY(lexer);
    int styles = 0;
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
      if (lexer->description(style).isEmpty()) continue;
      ++styles;
      const double ratio = contrast(lexer->color(style), lexer->paper(style));
      QVERIFY2(ratio >= 4.5,
               qPrintable(QString("%1: %2").arg(lexer->description(style)).arg(ratio)));
    }
    QVERIFY(styles > 50);
    QCOMPARE(lexer->paper(0), Form3->Memo1->palette().color(QPalette::Base));
  }
};

SNIPPETRON_TEST_MAIN(StyleTest)
#include "tst_style.moc"
