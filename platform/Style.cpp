// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Style.h"

#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace platform {
namespace {

// Qt's "Windows" style draws the focus ring with a brush pattern of device pixels: on a screen
// that scales it becomes a fine grey haze. Here, on such screens, it is dotted in logical pixels,
// one dot and one gap each, in the colour of the text around it, as at 1x.
// The scale of what is painted on: that of the device the painter's engine draws into, which is
// not the widget where its painting is redirected (into its window's backing store, an image).
qreal scaleOf(QPainter* painter) {
  const QPaintEngine* engine = painter->paintEngine();
  return (engine && engine->paintDevice() ? engine->paintDevice() : painter->device())
      ->devicePixelRatio();
}

class ClassicStyle : public QProxyStyle {
 public:
  explicit ClassicStyle(QStyle* windows) : QProxyStyle(windows) {}

  // A button's focus ring leaves a pixel between itself and the caption: where the style's ring
  // would touch a long caption, it widens, as far as the button's bevel.
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    QRect ring = QProxyStyle::subElementRect(element, option, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != SE_PushButtonFocusRect || !button || button->text.isEmpty()) return ring;
    const int wanted = option->fontMetrics.horizontalAdvance(button->text) + 4;
    if (ring.width() >= wanted) return ring;
    const QRect inside = option->rect.adjusted(2, 2, -2, -2);
    const int left =
        std::max(inside.left(), option->rect.left() + (option->rect.width() - wanted) / 2);
    ring.setLeft(left);
    ring.setRight(std::min(inside.right(), left + wanted - 1));
    // Right to left, where the left-to-right ring would stand in the mirrored button.
    return QStyle::visualRect(option->direction, option->rect, ring);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect && option->direction == Qt::RightToLeft) {
      drawMirrored(element, option, painter, widget);
      return;
    }
    if (element != PE_FrameFocusRect || scaleOf(painter) <= 1 ||
        !(option->state & State_KeyboardFocusChange)) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    painter->save();
    QPen dots(option->palette.color(QPalette::WindowText), 1);
    dots.setDashPattern({1, 1});
    dots.setCapStyle(Qt::FlatCap);
    painter->setPen(dots);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF ring = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->drawRect(ring);
    painter->restore();
  }

 private:
  // Right to left, a focus ring is the mirror of the left-to-right one, its dots included: they
  // start at its top right corner.
  void drawMirrored(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                    const QWidget* widget) const {
    QStyleOptionFocusRect leftToRight;
    if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option))
      leftToRight = *focus;
    else
      static_cast<QStyleOption&>(leftToRight) = *option;
    leftToRight.direction = Qt::LeftToRight;
    const QRect r = option->rect;
    painter->save();
    painter->translate(r.left() + r.right() + 1, 0);
    painter->scale(-1, 1);
    drawPrimitive(element, &leftToRight, painter, widget);
    painter->restore();
  }
};

}  // namespace

QStyle* classicStyle() {
  QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
  return windows ? new ClassicStyle(windows) : nullptr;
}

}  // namespace platform
