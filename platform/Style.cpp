// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Style.h"

#include "platform/Controls.h"

#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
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

// Draws what draw paints for the option left to right as its mirror within the option's place.
template <typename Option, typename Draw>
void drawMirrored(const Option& option, QPainter* painter, Draw draw) {
  Option leftToRight = option;
  leftToRight.direction = Qt::LeftToRight;
  leftToRight.rect = QRect(QPoint(0, 0), option.rect.size());
  paintMirrored(painter, option.rect, [&](QPainter& into) { draw(leftToRight, &into); });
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

  // A combo box's frame and arrow button, right to left, as the mirror of its left-to-right
  // picture (its text field is a control of its own).
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo || option->direction != Qt::RightToLeft) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    drawMirrored(*combo, painter, [&](const QStyleOptionComboBox& leftToRight, QPainter* into) {
      drawComplexControl(control, &leftToRight, into, widget);
    });
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (option->direction == Qt::RightToLeft && element == PE_IndicatorCheckBox) {
      drawCheckBoxRightToLeft(option, painter, widget);
      return;
    }
    if (option->direction == Qt::RightToLeft && mirroredRightToLeft(element)) {
      drawPrimitiveMirrored(element, option, painter, widget);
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
  // What the Windows style draws as a bevel, a frame, a box or a ring, which right to left is
  // the mirror of its left-to-right picture: light falls from the top right.
  static bool mirroredRightToLeft(PrimitiveElement element) {
    switch (element) {
      case PE_Frame:
      case PE_FrameButtonBevel:
      case PE_FrameDefaultButton:
      case PE_FrameFocusRect:
      case PE_FrameLineEdit:
      case PE_PanelButtonBevel:
      case PE_PanelButtonCommand:
      case PE_PanelLineEdit:
        return true;
      default:
        return false;
    }
  }

  void drawPrimitiveMirrored(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    const auto draw = [&](const auto& leftToRight, QPainter* into) {
      drawPrimitive(element, &leftToRight, into, widget);
    };
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
      drawMirrored(*button, painter, draw);
    else if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
      drawMirrored(*frame, painter, draw);
    else if (const auto* ring = qstyleoption_cast<const QStyleOptionFocusRect*>(option))
      drawMirrored(*ring, painter, draw);
    else
      drawMirrored(*option, painter, draw);
  }

  // A check box's box right to left: its bevel mirrored, its tick as it is left to right, as
  // desktops keep a check mark's glyph in right-to-left layouts.
  void drawCheckBoxRightToLeft(const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    QStyleOptionButton unticked;
    static_cast<QStyleOption&>(unticked) = *option;  // its state, place and palette
    unticked.state &= ~(State_On | State_NoChange);
    drawPrimitiveMirrored(PE_IndicatorCheckBox, &unticked, painter, widget);
    if (!(option->state & (State_On | State_NoChange))) return;
    QStyleOptionButton leftToRight = unticked;
    leftToRight.state = option->state;
    leftToRight.direction = Qt::LeftToRight;
    // The tick, with the box's inside around it, painted over the inside of the mirrored box.
    const int bevel = pixelMetric(PM_DefaultFrameWidth, option, widget);
    painter->save();
    painter->setClipRect(option->rect.adjusted(bevel, bevel, -bevel, -bevel), Qt::IntersectClip);
    QProxyStyle::drawPrimitive(PE_IndicatorCheckBox, &leftToRight, painter, widget);
    painter->restore();
  }
};

}  // namespace

QStyle* classicStyle() {
  QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
  return windows ? new ClassicStyle(windows) : nullptr;
}

}  // namespace platform
