// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Application.h"
#include "platform/Jpeg.h"

namespace platform {
// Wraps Qt's widgets so that a constructor call places each one, by given bounds or by the size of
// its content. Clicks and timer ticks go through runHandler to OnClick or OnTimer, which keeps a
// handler's exception out of Qt's code. Labels also pass their caption on as the accessible name
// of an input. Bevel and Image do their own painting and take the screen's scale into account.
Label::Label(QWidget* parent, const QString& caption, int left, int top, const QFont& font)
    : QLabel(caption, parent), autoSize_(true) {
  setFont(font);
  move(left, top);
}

Label::Label(QWidget* parent, const QString& caption, Bounds bounds, const QFont& font)
    : QLabel(caption, parent) {
  setFont(font);
  setWordWrap(true);
  alignToDirection();
  setGeometry(bounds.rect());
}

void Label::alignToDirection() {
  // Right to left, its lines stand at its right edge whatever their language (Qt would align an
  // English text by its own direction).
  setAlignment(layoutDirection() == Qt::RightToLeft
                   ? Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignTop
                   : Qt::AlignLeft | Qt::AlignTop);
}

void paintMirrored(QPainter* painter, const QRect& place,
                   const std::function<void(QPainter&)>& paint) {
  const QTransform device = painter->deviceTransform();
  const qreal scale = device.m11();
  const QRectF exact = device.mapRect(QRectF(place));
  const auto edge = [](qreal pixels) { return int(std::lround(pixels)); };
  const QRect pixels(QPoint(edge(exact.left()), edge(exact.top())),
                     QPoint(edge(exact.right()) - 1, edge(exact.bottom()) - 1));
  if (pixels.isEmpty()) return;
  QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::transparent);
  {
    QPainter into(&picture);
    into.setPen(painter->pen());
    into.setBrush(painter->brush());
    into.setBackground(painter->background());
    into.setFont(painter->font());
    // Where the place starts within its first pixel, as it does when painted directly.
    into.translate((exact.left() - pixels.left()) / scale, (exact.top() - pixels.top()) / scale);
    paint(into);
  }
  QImage mirrored = picture.mirrored(true, false);
  mirrored.setDevicePixelRatio(1);
  painter->save();
  painter->setTransform(device.inverted(), true);
  painter->drawImage(pixels.topLeft(), mirrored);
  painter->restore();
}

void paintMirrored(QWidget* widget, const std::function<void(QPainter&)>& paint) {
  QPainter painter(widget);
  paintMirrored(&painter, widget->rect(), paint);
}

void nameControl(QWidget* control, const QString& name) {
  control->setAccessibleName(name);
  // The line edit inside an editable combo box holds the typed text and is an accessible object of
  // its own, so it needs the name too.
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
    combo->lineEdit()->setAccessibleName(name);
}

void Label::setFocusControl(QWidget* input, const QString& name) {
  // Line breaks and repeated spaces become single spaces, so a caption on two lines still makes
  // one plain name.
  const QString caption = text().simplified();
  // Screen readers read the label of a related input as well as its name: where the two differ
  // (a label for a group, a caption that alone would not tell), the input has its name only.
  if (name.isEmpty() || name == caption) setBuddy(input);
  nameControl(input, name.isEmpty() ? caption : name);
}

bool Label::event(QEvent* e) {
  if (e->type() == QEvent::Polish && autoSize_) adjustSize();
  if (e->type() == QEvent::LayoutDirectionChange && wordWrap()) alignToDirection();
  return QLabel::event(e);
}

Edit::Edit(QWidget* parent, const QString& text, Bounds bounds) : QLineEdit(parent) {
  // Comes before setText, so that a text over Qt's default limit is not cut.
  setMaxLength(INT_MAX);
  setText(text);
  setGeometry(bounds.rect());
}

Button::Button(QWidget* parent, const QString& caption, Bounds bounds)
    : QPushButton(caption, parent) {
  // In a dialog, an auto-default button would answer Enter pressed in another control.
  setAutoDefault(false);
  setGeometry(bounds.rect());
  connect(this, &QPushButton::clicked, this, [this] { runHandler(OnClick); });
}

void Button::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A held key clicks once, as its repeats are left to Qt. animateClick emits clicked, so Enter
  // reaches OnClick the same way as the mouse.
  if (enter && !event->isAutoRepeat() && isEnabled()) {
    animateClick();
    return;
  }
  QPushButton::keyPressEvent(event);
}

CheckBox::CheckBox(QWidget* parent, const QString& caption, Bounds bounds)
    : QCheckBox(caption, parent) {
  setGeometry(bounds.rect());
  // The clicked signal follows the user's action only; setChecked from code does not run OnClick.
  connect(this, &QCheckBox::clicked, this, [this] { runHandler(OnClick); });
}

Panel::Panel(QWidget* parent, Bounds bounds) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setBackgroundRole(QPalette::Button);
  // Without this the background role would have no effect and the parent would show through.
  setAutoFillBackground(true);
  setGeometry(bounds.rect());
}

QAccessibleInterface* Panel::describeToScreenReaders() {
  return new QAccessibleWidget(this, QAccessible::Grouping);
}

void Panel::paintEvent(QPaintEvent* event) {
  if (layoutDirection() != Qt::RightToLeft) {
    QFrame::paintEvent(event);
    return;
  }
  paintMirrored(this, [this](QPainter& painter) { drawFrame(&painter); });
}

Bevel::Bevel(QWidget* parent, Shape shape, Style style, Bounds bounds)
    : QWidget(parent), shape_(shape), style_(style) {
  // Clicks pass through to whatever lies beneath the bevel.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(bounds.rect());
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  const QColor first = style_ == Style::Lowered ? shadow : light;
  const QColor second = style_ == Style::Lowered ? light : shadow;
  // Drawn in the pixels of the device painted on (a window's backing store, or an image a
  // widget is rendered into), whose scale is not always the widget's own. Each line is whole
  // device pixels thick, as thick as one logical pixel rounds to: lines of a logical pixel at a
  // fractional scale would share a device pixel and hide one another. The edges are where the
  // bevel's own edges fall among the device's pixels, each rounded on its own: a place between
  // two pixels with a rounded width would end a pixel short of what the bevel touches, or past it.
  const QTransform device = painter.deviceTransform();
  const qreal scale = device.m11();
  const QPointF origin = device.map(QPointF(0, 0));
  const int line = std::max(1, int(std::lround(scale)));
  painter.setTransform(device.inverted(), true);
  const auto edge = [](qreal pixels) { return int(std::lround(pixels)); };
  const int left = edge(origin.x()), top = edge(origin.y());
  const int width = edge(origin.x() + this->width() * scale) - left;
  const int height = edge(origin.y() + this->height() * scale) - top;
  // Right to left, the mirror of the left-to-right bevel: its light falls from the other side.
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  const auto fill = [&](int x, int y, int w, int h, const QColor& colour) {
    painter.fillRect(mirrored ? 2 * left + width - x - w : x, y, w, h, colour);
  };
  if (shape_ == Shape::TopLine) {
    fill(left, top, width, line, first);
    fill(left, top + line, width, line, second);
    return;
  }
  fill(left, top, width, line, first);
  fill(left, top, line, height, first);
  fill(left + width - line, top, line, height, second);
  fill(left, top + height - line, width, line, second);
}

namespace {

// The resource of a picture's drawing for a direction and a scale: "banner-rtl@2x.jpg".
QString drawingName(const QString& picture, bool rightToLeft, int times) {
  const int dot = picture.lastIndexOf(QLatin1Char('.'));
  const QString form = (rightToLeft ? QStringLiteral("-rtl") : QString()) +
                       (times > 1 ? QStringLiteral("@%1x").arg(times) : QString());
  return picture.left(dot) + form + picture.mid(dot);
}

}  // namespace

Image::Image(QWidget* parent, const QString& picture, int left, int top)
    : QWidget(parent), picture_(picture) {
  const QImage& drawn = drawing(false, 1);
  setGeometry(left, top, drawn.width(), drawn.height());
  drawnForRightToLeft_ = QFile::exists(drawingName(picture, true, 1));
}

QImage& Image::drawing(bool rightToLeft, int times) {
  QImage& drawing = drawings_[rightToLeft][times - 1];
  if (drawing.isNull()) {
    drawing = loadJpegResource(drawingName(picture_, rightToLeft, times));
    drawing.setDevicePixelRatio(times);
  }
  return drawing;
}

QImage Image::pictureFor(qreal scale) {
  const bool rightToLeft = drawnForRightToLeft_ && layoutDirection() == Qt::RightToLeft;
  const int wanted = std::clamp(int(std::ceil(scale - 0.01)), 1, 3);
  for (int times = wanted; times > 1; --times)
    if (const QImage& drawn = drawing(rightToLeft, times); !drawn.isNull()) return drawn;
  return drawing(rightToLeft, 1);
}

void Image::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Drawn at the size its place has: the screen's scale and the window's own.
  painter.drawImage(rect(), pictureFor(devicePixelRatioF() * width() / drawing(false, 1).width()));
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go of the button outside the picture gives up the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    runHandler(OnClick);
}

Timer::Timer(QObject* owner, int interval, bool enabled) : QObject(owner) {
  timer_.setInterval(interval);
  // OnTimer is read at each tick, so it can be assigned after construction; while it is empty, a
  // tick does nothing.
  connect(&timer_, &QTimer::timeout, this, [this] { runHandler(OnTimer); });
  if (enabled) timer_.start();
}

void Timer::setEnabled(bool enabled) {
  // Enabling a timer that already runs starts its interval again from zero.
  if (enabled)
    timer_.start();
  else
    timer_.stop();
}

}  // namespace platform
