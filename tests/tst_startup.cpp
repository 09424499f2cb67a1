// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the splash hands over to the main window by its timer or by a click on its picture,
// exactly once; pictures are built in at their sizes; an exception in a handler is reported and
// the program goes on; closing the main window ends the message loop.

#include <QScopeGuard>

#include "TestMain.h"
#include "platform/Jpeg.h"

namespace {

// Counts how often a window is shown.
class ShowCounter : public QObject {
 public:
  int shows = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }
};

// Counts the paints a window gets.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

// Whether no timer of the splash is running, so nothing can fire later.
bool noTimerRuns(TForm1* splash) {
  for (const QTimer* timer : splash->findChildren<QTimer*>())
    if (timer->isActive()) return false;
  return !splash->handOverTimer->Enabled();
}

class StartupTest : public QObject {
  Q_OBJECT

  ShowCounter counter;

  // A new splash on the screen, the main window hidden; the hand-over is allowed at once unless
  // the test says when.
  void restart(bool allowHandOver = true) {
    Form2->hide();
    delete Form1;
    Form1 = new TForm1;
    counter.shows = 0;
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    if (allowHandOver) Form1->allowHandOver(Form2);
  }

 private slots:
  void initTestCase() { Form2->installEventFilter(&counter); }

  void picturesAreBuiltInAtTheirSizes_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    for (int scale : {1, 2, 3}) {
      const QString suffix = scale == 1 ? QString() : QString("@%1x").arg(scale);
      QTest::addRow("splash%s", qPrintable(suffix))
          << ":/splash" + suffix + ".jpg" << QSize(396, 125) * scale;
      QTest::addRow("banner%s", qPrintable(suffix))
          << ":/banner" + suffix + ".jpg" << QSize(385, 38) * scale;
    }
  }
  void picturesAreBuiltInAtTheirSizes() {
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QCOMPARE(platform::loadJpegResource(resource).size(), size);
  }

  void iconIs32By32In256ColoursWithItsLargerDrawings() {
    for (auto [name, side] :
         {std::pair{":/icon.png", 32}, {":/icon@2x.png", 64}, {":/icon@3x.png", 96}}) {
      const QImage icon(name);
      QCOMPARE(icon.size(), QSize(side, side));
      QCOMPARE(icon.format(), QImage::Format_Indexed8);
      QVERIFY(icon.colorCount() <= 256);
    }
  }

  void eachScaleShowsTheDrawingThatFitsIt_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("drawnAt");
    QTest::newRow("1x") << 1.0 << 1;
    QTest::newRow("1.25x") << 1.25 << 2;
    QTest::newRow("1.5x") << 1.5 << 2;
    QTest::newRow("2x") << 2.0 << 2;
    QTest::newRow("3x") << 3.0 << 3;
    QTest::newRow("4x, the largest there is") << 4.0 << 3;
  }
  void eachScaleShowsTheDrawingThatFitsIt() {
    QFETCH(qreal, scale);
    QFETCH(int, drawnAt);
    for (platform::Image* image : {Form1->picture, Form2->banner}) {
      const QImage drawing = image->pictureFor(scale);
      QCOMPARE(drawing.size(), image->size() * drawnAt);
      QCOMPARE(drawing.devicePixelRatio(), qreal(drawnAt));
      QCOMPARE(drawing.deviceIndependentSize().toSize(), image->size());
    }
  }

  void aBrokenJpegDecodesToNothingAndACutOneIsPadded() {
    QVERIFY(platform::decodeJpeg(QByteArray("\xFF\xD8 not really a picture")).isNull());
    QByteArray cut = fileBytes(":/splash.jpg");
    QVERIFY(!cut.isEmpty());
    cut.truncate(cut.size() / 2);
    // libjpeg pads a cut picture: its full size, the lower part filled in, and no crash.
    const QImage padded = platform::decodeJpeg(cut);
    QCOMPARE(padded.size(), QSize(396, 125));
    QCOMPARE(padded.pixel(10, 10), platform::loadJpegResource(":/splash.jpg").pixel(10, 10));
  }

  void splashWindowLayout() {
    QCOMPARE(Form1->windowTitle(), QString("Vantrel - Snippetron II"));
    QVERIFY(Form1->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(Form1->size(), QSize(397, 126));
    QCOMPARE(Form1->picture->geometry(), QRect(1, 1, 396, 125));
  }

  void timerHandsOverOnce() {
    restart();
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(Form2->isVisible(), 5000);
    QVERIFY(clock.elapsed() >= 2000);
    QVERIFY(!Form1->isVisible());
    QVERIFY(!Form1->handOverTimer->Enabled());
    QCOMPARE(counter.shows, 1);
  }

  // However long the main window takes to build (a slow first paint, a loaded machine), neither
  // the timer nor a click reaches it before it exists: no timer of the splash runs until then. A
  // waiting click then hands over at once; without one the splash stays what is left of its
  // 2500 ms from its first paint.
  void nothingHandsOverBeforeTheMainWindowExists() {
    QElapsedTimer sinceShown;
    sinceShown.start();
    restart(false);
    TForm2* mainWindow = std::exchange(Form2, nullptr);  // as while it is being built
    QVERIFY(noTimerRuns(Form1));
    QTest::mouseClick(Form1->picture, Qt::LeftButton);
    QVERIFY(Form1->isVisible());
    QVERIFY(noTimerRuns(Form1));
    Form2 = mainWindow;
    Form1->allowHandOver(Form2);
    QVERIFY(Form2->isVisible());
    QVERIFY(!Form1->isVisible());
    QCOMPARE(counter.shows, 1);

    sinceShown.start();
    restart(false);
    Form1->allowHandOver(Form2);
    QTRY_VERIFY(Form1->handOverTimer->Enabled());  // from the first paint, if it is still to come
    const int left = Form1->handOverTimer->Interval();
    QVERIFY2(left <= 2500 && left >= 2500 - sinceShown.elapsed(),
             qPrintable(QString::number(left)));
  }

  // The 2500 ms count from the splash's first paint, not from its creation nor from the moment
  // the main window exists, and a later paint does not start them again: on the splash's clock,
  // set by the test, the main window takes as long to build as each row says.
  void theSplashStaysItsTimeFromItsFirstPaint_data() {
    QTest::addColumn<int>("building");
    QTest::addColumn<int>("left");
    QTest::newRow("quickly built") << 1500 << 1000;
    QTest::newRow("built after the splash's time") << 4000 << 0;
  }
  void theSplashStaysItsTimeFromItsFirstPaint() {
    QFETCH(int, building);
    QFETCH(int, left);
    using namespace std::chrono_literals;
    TForm1::Clock::time_point now{100s};
    TForm1::setClockHook([&now] { return now; });
    const auto sameClock = qScopeGuard([] { TForm1::setClockHook(nullptr); });
    Form2->hide();
    delete Form1;
    Form1 = new TForm1;
    counter.shows = 0;
    now += 700ms;  // from its creation to its first paint
    PaintCounter paints;
    Form1->installEventFilter(&paints);
    Form1->show();
    QTRY_VERIFY(paints.paints > 0);
    now += std::chrono::milliseconds(building / 2);
    Form1->repaint();
    now += std::chrono::milliseconds(building - building / 2);
    Form1->allowHandOver(Form2);
    QVERIFY(Form1->handOverTimer->Enabled());
    QCOMPARE(Form1->handOverTimer->Interval(), left);
    QTRY_VERIFY_WITH_TIMEOUT(Form2->isVisible(), 5000);
    QVERIFY(!Form1->isVisible());
    QCOMPARE(counter.shows, 1);
  }

  void clickHandsOverAtOnceAndTheTimerNeverFires() {
    restart();
    QTest::mouseClick(Form1, Qt::LeftButton, {}, QPoint(0, 0));  // the strip beside the picture
    QVERIFY(!Form2->isVisible());
    QTest::mouseClick(Form1->picture, Qt::LeftButton);
    QVERIFY(Form2->isVisible());
    QVERIFY(!Form1->isVisible());
    QVERIFY(noTimerRuns(Form1));  // nothing is left to hand over again
    QCOMPARE(counter.shows, 1);
  }

  void anExceptionInAHandlerIsReportedAndTheProgramGoesOn() {
    QStringList errors;
    platform::setErrorBoxHook([&](const QString& text) { errors << text; });
    platform::Button thrower(Form2, "throw", {0, 0, 10, 10});
    bool after = false;
    thrower.OnClick = [&] {
      throw platform::Error("Cannot create file \"x\". Permission denied");
      after = true;
    };
    thrower.click();
    QCOMPARE(errors, QStringList{"Cannot create file \"x\". Permission denied"});
    QVERIFY(!after);
    platform::setErrorBoxHook(nullptr);
  }

  void closingTheMainWindowEndsTheProgram() {
    Form2->show();
    Form3->ShowWindow();
    QTimer::singleShot(0, [] { Form2->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a loop that never ends fails
    QCOMPARE(QCoreApplication::exec(), 0);
  }
};

SNIPPETRON_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
