// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program draws itself on a screen that scales: the spin arrows and the focus ring at
// 1x, 2x and 3x, each rendered for that scale as a window on such a screen is.

#include <QStyleOptionButton>
#include <QToolButton>

#include "TestMain.h"

namespace {

QImage renderedAt(QWidget* control, int scale) {
  QImage image(control->size() * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  control->render(&image);
  return image;
}

int inkIn(const QImage& image, const QRect& area, QRgb ink) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == ink;
  return count;
}

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
  }

  void spinArrowsAreDrawnForTheScale_data() {
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2, 3}) QTest::addRow("%dx", scale) << scale;
  }
  // The arrow is the classic one, rows of 5, 3 and 1 logical pixels, each a solid block of
  // scale by scale pixels, in the middle of its button.
  void spinArrowsAreDrawnForTheScale() {
    QFETCH(int, scale);
    const auto arrows = Form2->SpinEdit1->findChildren<QToolButton*>();
    QCOMPARE(arrows.size(), 2);
    const QRgb ink = Form2->palette().color(QPalette::ButtonText).rgb();
    for (QToolButton* arrow : arrows) {
      const QImage image = renderedAt(arrow, scale);
      const QRect box((arrow->width() - 5) / 2, (arrow->height() - 3) / 2, 5, 3);
      const QRect pixels(box.topLeft() * scale, box.size() * scale);
      QCOMPARE(inkIn(image, pixels, ink), 9 * scale * scale);
      QCOMPARE(inkIn(image, pixels.adjusted(-scale, -scale, scale, scale), ink), 9 * scale * scale);
    }
  }

  void theFocusRingIsDottedInLogicalPixels_data() { spinArrowsAreDrawnForTheScale_data(); }
  // Along the ring's top edge every dot is as long as the scale (at 1x Qt's own ring, whose
  // dots are the inverse of the button's face).
  void theFocusRingIsDottedInLogicalPixels() {
    QFETCH(int, scale);
    platform::Button* button = Form2->Button1;
    Form2->setAttribute(Qt::WA_KeyboardFocusChange);  // as a Tab into the window does
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect ring =
        button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
    const QImage image = renderedAt(button, scale);
    const QRgb face = button->palette().color(QPalette::Button).rgb();
    QList<int> runs;
    int run = 0;
    for (int x = (ring.left() + 2) * scale; x < (ring.right() - 2) * scale; ++x) {
      const bool dot = image.pixel(x, ring.top() * scale) != face;
      if (dot) ++run;
      if (!dot && run) runs << std::exchange(run, 0);
    }
    QVERIFY2(runs.size() > 10, qPrintable(QString::number(runs.size())));
    for (int length : runs) QCOMPARE(length, scale);
  }
};

SNIPPETRON_TEST_MAIN(HiDpiTest)
#include "tst_hidpi.moc"
