// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Code, addresses, links and font names stay left to right where the application runs right to
// left: each control is laid out as before, and its text is unchanged.

#include <QLineEdit>
#include <QScrollBar>

#include "TestMain.h"

class DirectionTest : public QObject {
  Q_OBJECT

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
