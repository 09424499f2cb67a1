// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Style.h"

#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>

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

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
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
};

}  // namespace

QStyle* classicStyle() {
  QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
  return windows ? new ClassicStyle(windows) : nullptr;
}

}  // namespace platform
