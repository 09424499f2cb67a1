// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program draws itself on a screen that scales: the spin arrows and the focus ring at
// 1x, 2x and 3x, the banner's separator at fractional scales too, each rendered for that scale
// as a window on such a screen is; and the room between focus ring and caption at 1x.

#include <QPushButton>
#include <QStyleOptionButton>
#include <QToolButton>

#include "TestMain.h"

namespace {

QImage renderedAt(QWidget* control, qreal scale) {
  QImage image((QSizeF(control->size()) * scale).toSize(), QImage::Format_RGB32);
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
    const auto arrows = Form2->panelControl<platform::SpinEdit>("dynamic-title-bar", "speed")
                            ->findChildren<QToolButton*>();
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
    platform::Button* button =
        Form2->panelControl<platform::Button>("dynamic-title-bar", "preview");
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

  // The banner's separator, a light line over a dark one, shows both at every scale, fractional
  // ones too, where lines of one logical pixel would share a device pixel.
  void theBannerSeparatorShowsAtEveryScale_data() {
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) QTest::addRow("%gx", scale) << scale;
  }
  void theBannerSeparatorShowsAtEveryScale() {
    QFETCH(qreal, scale);
    const QImage image = renderedAt(Form2->bannerLine, scale);
    const QRgb light = Form2->palette().color(QPalette::Light).rgb();
    const QRgb dark = Form2->palette().color(QPalette::Dark).rgb();
    const QRect line(0, 0, image.width(), image.height());
    QVERIFY(inkIn(image, line, light) >= image.width() * int(scale));
    QVERIFY(inkIn(image, line, dark) >= image.width() * int(scale));
  }

  // A bevel's lines lie at the device pixels where its edges fall in its window, at fractional
  // scales too, so that a bevel reaches what it touches in the design (the Source Code window's
  // frame its window's right edge, the main window's separator the frame below it): no pixel
  // short of it, none past it. Each window whole, its bevels in their places, as this screen
  // shows it (CTest runs this on screens of scale 1.25, 1.45 and 1.5 too) and rendered for
  // other scales.
  void bevelsReachTheirEdgesAtEveryScale_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("this screen") << 0.0;
    for (qreal scale : {1.25, 1.45, 1.5, 2.0}) QTest::addRow("rendered at %gx", scale) << scale;
  }
  void bevelsReachTheirEdgesAtEveryScale() {
    QFETCH(qreal, scale);
    const bool onScreen = scale == 0;
    if (onScreen) scale = Form2->devicePixelRatioF();
    const int line = std::max(1, int(std::lround(scale)));
    const auto at = [scale](int logical) { return int(std::lround(logical * scale)); };
    int bevels = 0;
    for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3)}) {
      const QImage image = onScreen ? window->grab().toImage() : renderedAt(window, scale);
      const QRgb light = window->palette().color(QPalette::Light).rgb();
      const QRgb dark = window->palette().color(QPalette::Dark).rgb();
      for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* bevel = dynamic_cast<platform::Bevel*>(control);
        if (!bevel) continue;
        ++bevels;
        const QRect place = bevel->geometry();
        const int left = at(place.left()), top = at(place.top());
        const int right = std::min(at(place.left() + place.width()), image.width());
        const int bottom = std::min(at(place.top() + place.height()), image.height());
        const QRgb first = image.pixel(left, top);
        QVERIFY(first == light || first == dark);
        const QRgb second = first == light ? dark : light;
        const int midX = (left + right) / 2, midY = (top + bottom) / 2;
        const QString where = QString("%1 at %2x, bevel %3,%4 %5x%6")
                                  .arg(window->windowTitle())
                                  .arg(scale)
                                  .arg(place.x())
                                  .arg(place.y())
                                  .arg(place.width())
                                  .arg(place.height());
        QVERIFY2(inkIn(image, QRect(midX, top, 1, line), first) == line, qPrintable(where));
        if (bevel->shape() == platform::Bevel::Shape::Box) {
          QVERIFY2(inkIn(image, QRect(right - line, midY, line, 1), second) == line,
                   qPrintable(where + " (right)"));
          QVERIFY2(inkIn(image, QRect(midX, bottom - line, 1, line), second) == line,
                   qPrintable(where + " (bottom)"));
          QVERIFY2(inkIn(image, QRect(left, midY, line, 1), first) == line,
                   qPrintable(where + " (left)"));
        }
      }
    }
    QCOMPARE(bevels, 4);
  }

  // At 1x every button's caption keeps a pixel from its focus ring on both sides: the ring as
  // the style places it, the caption where its pixels are.
  void captionsKeepAPixelFromTheFocusRing() {
    const QList<QPushButton*> buttons =
        Form2->findChildren<QPushButton*>() + Form3->findChildren<QPushButton*>();
    QVERIFY(buttons.size() >= 28);
    Form2->Scripts->setFocus();  // no ring drawn: the caption's pixels alone
    QTRY_VERIFY(Form2->Scripts->hasFocus());
    for (QPushButton* button : buttons) {
      if (button->text().isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect ring =
          button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
      const QImage image = renderedAt(button, 1);
      const QRgb face = button->palette().color(QPalette::Button).rgb();
      int left = image.width(), right = -1;
      for (int y = ring.top() + 1; y < ring.bottom(); ++y)
        for (int x = 2; x < image.width() - 2; ++x)
          if (image.pixel(x, y) != face) {
            left = std::min(left, x);
            right = std::max(right, x);
          }
      QVERIFY2(left - ring.left() >= 2 && ring.right() - right >= 2,
               qPrintable(QString("%1: ring %2..%3, caption %4..%5")
                              .arg(button->text())
                              .arg(ring.left())
                              .arg(ring.right())
                              .arg(left)
                              .arg(right)));
    }
  }
};

SNIPPETRON_TEST_MAIN(HiDpiTest)
#include "tst_hidpi.moc"
