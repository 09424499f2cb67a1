// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The Source Code listing and the address list draw their text left to right where the
// application runs right to left: their text areas show the same pixels as in a left-to-right
// run, Arabic text in a string, the caret, a selection and wrapped lines included, both as the
// window shows them and as a picture of the control.

#include <QBackingStore>
#include <QRegularExpression>

#include "TestMain.h"

namespace {

// Arabic text ("Hello, welcome!", "Welcome: visitors of the site (today)") in a string and a
// comment typed into the listing, and in the address list; each run of text (the string, the
// comment, the line) starts with a Latin letter.
const QString kWelcome = QString::fromUtf8("Hello أهلا وسهلا!");
const QString kVisitors = QString::fromUtf8("Welcome: مرحبا يا زوار الموقع (اليوم)");

platform::Memo* addressList() {
  return Form2->panelControl<platform::Memo>("random-page", "addresses");
}

// The text area as its window shows it: what the window painted for it, read back after a
// repaint of all of it and then of its lower half (a paint that starts below its top).
QImage onScreen(platform::TextView* view) {
  QWidget* area = view->viewport();
  area->repaint();
  area->repaint(QRect(0, area->height() / 2, area->width(), area->height()));
  const auto* window = dynamic_cast<QImage*>(area->window()->backingStore()->paintDevice());
  if (!window) return {};
  const qreal scale = window->devicePixelRatio();
  const QPoint at = area->mapTo(area->window(), QPoint());
  return window->copy(QRectF(QPointF(at) * scale, QSizeF(area->size()) * scale).toRect());
}

// A picture of the text area rendered on its own.
QImage rendered(platform::TextView* view) {
  return view->viewport()->grab().toImage();
}

// Types the text as a keyboard does, a key for each character.
void type(QWidget* control, const QString& text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

class ListingDirectionTest : public QObject {
  Q_OBJECT

  // Shows the view of the row, ready to be pictured.
  platform::TextView* prepare(const QString& name) {
    if (name == QLatin1String("addresses")) {
      const int randomPage = 5;
      Form2->Scripts->setCurrentIndex(randomPage);
      emit Form2->Scripts->activated(randomPage);
      addressList()->setText("https://example.com/" + kVisitors + "/index.html\n" + kVisitors +
                             ' ' + kVisitors + ' ' + kVisitors +
                             "\nhttps://example.org/news/today.html");
      return addressList();
    }
    platform::CodeView* listing = Form3->listing;
    listing->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    if (name == QLatin1String("listing with caret")) {
      Form3->activateWindow();
      listing->setFocus();
      // A caret that does not blink, and a selection from inside the string's Arabic text to
      // inside the comment's.
      listing->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL);
      const QByteArrayView text = listing->Lines.Utf8InPlace();
      const qsizetype from = text.indexOf(kWelcome.toUtf8()) + kWelcome.left(8).toUtf8().size();
      const qsizetype to = text.indexOf(kVisitors.toUtf8()) + kVisitors.left(12).toUtf8().size();
      listing->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(from),
                             long(to));
    }
    return listing;
  }

 private slots:
  void initTestCase() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode")->click();
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    // A line of the script typed in, with Arabic text in its string and its comment.
    platform::CodeView* listing = Form3->listing;
    const long line =
        long(listing->Lines.Items().indexOf(QRegularExpression(".*message\\[0\\].*")));
    QVERIFY(line > 0);
    listing->setFocus();
    listing->SendScintilla(QsciScintillaBase::SCI_GOTOLINE, static_cast<unsigned long>(line));
    type(listing, "  welcome = \"" + kWelcome + "\"; // " + kVisitors);
    QTest::keyClick(listing, Qt::Key_Return);
    QVERIFY(listing->Lines.PlainText().contains(kWelcome));
  }
  // Painting the text area anew while it paints would be a fault of its own.
  void init() { QTest::failOnWarning(QRegularExpression("[Rr]ecursive repaint")); }
  void cleanup() {
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    Form3->listing->clearFocus();
  }

  void drawsAsInALeftToRightApplication_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("the Source Code listing, Arabic text in a string") << "listing";
    QTest::newRow("the listing with its caret and a selection in Arabic text")
        << "listing with caret";
    QTest::newRow("Random Page's address list, Arabic words wrapped") << "addresses";
  }
  void drawsAsInALeftToRightApplication() {
    QFETCH(QString, name);
    platform::TextView* view = prepare(name);
    QVERIFY(view->isVisible());
    const QImage shown = onScreen(view);
    QVERIFY(!shown.isNull());
    const QImage picture = rendered(view);
    QWidget* window = view->window();
    const QPoint place = view->mapTo(window, QPoint());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The mirrored window may put the view a pixel aside, which alone changes its pixels on a
    // screen of a fractional scale: it is pictured where it stood.
    view->move(view->parentWidget()->mapFrom(window, place));
    QVERIFY2(onScreen(view) == shown, "shown otherwise than left to right");
    QVERIFY2(rendered(view) == picture, "rendered otherwise than left to right");
  }
};

SNIPPETRON_TEST_MAIN(ListingDirectionTest)
#include "tst_listingdirection.moc"
