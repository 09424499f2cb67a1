// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Every panel of the main window, in both forms of its compatibility label, and the Source Code
// window with a listing, drawn pixel for pixel as the pictures in tests/data/panels show them.
// The pictures were taken with Liberation Sans at a scale of 1, on Qt's offscreen platform; CTest
// runs this test with a desktop whose only fonts are Liberation's, and it skips where that font is
// missing. A change that moves, resizes, recolours or recaptions any control shows here.
//
// With UPDATE_PANELS set, the test writes the pictures it takes into tests/data/panels instead of
// comparing them: for a change to the windows that is meant to change what they show.

#include <QDir>
#include <QTemporaryDir>

#include "TestMain.h"
#include "scripts/JavaCode.h"

namespace {

const QString panelsFolder = QStringLiteral(TEST_DATA_DIR "/panels");

// What the window shows, as pixels of one format.
QImage picture(QWidget* window) {
  QApplication::processEvents();
  return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the two pictures first differ, as the failure says it.
QString firstDifference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size())
    return QString("size %1 x %2, expected %3 x %4")
        .arg(actual.width())
        .arg(actual.height())
        .arg(expected.width())
        .arg(expected.height());
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (actual.pixel(x, y) != expected.pixel(x, y))
        return QString("pixel (%1, %2) is #%3, expected #%4")
            .arg(x)
            .arg(y)
            .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
            .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'));
  return {};
}

}  // namespace

class PanelsTest : public QObject {
  Q_OBJECT

  QTemporaryDir actuals_;

  static void choose(int position) {
    Form2->Scripts->setCurrentIndex(position);
    emit Form2->Scripts->activated(position);
  }

  static void tickToday(bool ticked) {
    platform::CheckBox* box = (Form2->controlsOf(Catalogue()[0]).todayBox);
    if (box->Checked() != ticked) box->click();
  }

  // Compares what the window shows with the picture of that name, or writes it there.
  void compare(QWidget* window, const QString& name) {
    const QImage actual = picture(window);
    const QString file = name + QStringLiteral(".png");
    if (qEnvironmentVariableIsSet("UPDATE_PANELS")) {
      QVERIFY(QDir().mkpath(panelsFolder));
      QVERIFY(actual.save(QDir(panelsFolder).filePath(file)));
      return;
    }
    const QImage expected =
        QImage(QDir(panelsFolder).filePath(file)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(panelsFolder + "/" + file + " cannot be read"));
    const QString difference = firstDifference(actual, expected);
    if (!difference.isEmpty()) {
      actuals_.setAutoRemove(false);  // what the window showed stays for a person to look at
      actual.save(actuals_.filePath(file));
    }
    QVERIFY2(
        difference.isEmpty(),
        qPrintable(
            QString("%1: %2 (what it shows: %3)").arg(file, difference, actuals_.filePath(file))));
  }

 private slots:
  void initTestCase() {
    const QString family = QFontInfo(platform::windowFont(11)).family();
    if (family != QLatin1String("Liberation Sans"))
      QSKIP(qPrintable("The pictures were taken with Liberation Sans; the windows use " + family));
    if (Form2->devicePixelRatio() != 1) QSKIP("The pictures were taken at a scale of 1");
    QVERIFY(actuals_.isValid());
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
  }

  void everyPanelAsDrawn_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("today");
    for (const ScriptEntry& entry : Catalogue()) {
      const QByteArray id = ScriptId(entry).toLatin1();
      QTest::newRow(id) << entry.position << false;
      QTest::newRow(id + ".today") << entry.position << true;
    }
  }

  void everyPanelAsDrawn() {
    QFETCH(int, position);
    QFETCH(bool, today);
    tickToday(today);
    choose(position);
    Form2->setFocus();  // no control shows a caret or focus ring
    compare(Form2, QString::fromLatin1(QTest::currentDataTag()));
    tickToday(false);
  }

  void sourceCodeWindowAsDrawn() {
    Form2->generate(Catalogue()[0], false);
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    Form3->setFocus();
    compare(Form3, QStringLiteral("source-code"));
    Form3->hide();
  }
};

SNIPPETRON_TEST_MAIN(PanelsTest)
#include "tst_panels.moc"
