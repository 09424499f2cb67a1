// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simple controls of the program's windows, as small subclasses of Qt widgets placed at fixed
// pixel positions. They add an OnClick-style event that runs through runHandler and a VCL-like
// Text(); they do no layout of their own.

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/Accessibility.h"

class QPainter;

namespace platform {

using Event = std::function<void()>;

struct Bounds {
  int left, top, width, height;
  QRect rect() const { return {left, top, width, height}; }
};

// Paints at the place the mirror of what the function paints left to right into a place of that
// size at the origin, for a right-to-left window. It goes through a picture in the device's own
// pixels, so that lines and fills alike land on the mirrored pixels (a mirroring transform would
// move lines by a pixel) and nothing is resampled. The painter's pen, brush, background and font
// are the picture's too.
void paintMirrored(QPainter* painter, const QRect& place,
                   const std::function<void(QPainter&)>& paint);
// The same for a whole widget, in its paint event, with the pen, background and font a painter on
// the widget begins with.
void paintMirrored(QWidget* widget, const std::function<void(QPainter&)>& paint);

// Gives a control the name that screen readers announce; an editable combo box's text field
// takes the same name.
void nameControl(QWidget* control, const QString& name);

// Fixed text. Sized to its text, or of a fixed size with word wrapping, its lines aligned at its
// left edge (right to left, at its right edge). A label sized to its text takes its size when its
// window is first shown, when its font is at hand.
class Label : public QLabel {
 public:
  Label(QWidget* parent, const QString& caption, int left, int top, const QFont& font);
  Label(QWidget* parent, const QString& caption, Bounds bounds, const QFont& font);

  // Ties the label to the input it stands for: screen readers relate the two and name the input
  // by the label's caption. Where the caption alone would not tell (or it names a group of
  // inputs), the input gets the name given instead, without the relation, so that it is read once.
  void setFocusControl(QWidget* input, const QString& name = {});

 protected:
  bool event(QEvent* event) override;

 private:
  bool autoSize_ = false;
  void alignToDirection();
};

// A single-line text box, without a length limit.
class Edit : public QLineEdit {
 public:
  Edit(QWidget* parent, const QString& text, Bounds bounds);
  QString Text() const { return text(); }
};

// A push button; Space, Return and keypad Enter press it when it has the focus.
class Button : public QPushButton {
 public:
  Button(QWidget* parent, const QString& caption, Bounds bounds);
  Event OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A check box with its caption at its right; Space ticks or unticks it when it has the focus.
class CheckBox : public QCheckBox {
 public:
  CheckBox(QWidget* parent, const QString& caption, Bounds bounds);
  bool Checked() const { return isChecked(); }
  Event OnClick;
};

// A container with a raised one-pixel bevel, in the button-face colour; in a right-to-left window,
// the mirror of it.
class Panel : public QFrame, public AccessibleControl {
 public:
  Panel(QWidget* parent, Bounds bounds);

  // A group, named by its accessible name.
  QAccessibleInterface* describeToScreenReaders() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A decorative frame: a box or a line along the top, raised or lowered; in a right-to-left window,
// the mirror of it.
class Bevel : public QWidget {
 public:
  enum class Shape { Box, TopLine };
  enum class Style { Lowered, Raised };
  Bevel(QWidget* parent, Shape shape, Style style, Bounds bounds);
  Shape shape() const { return shape_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape shape_;
  Style style_;
};

// A JPEG picture of the program's resources drawn at its own size, the control sized to it. On a
// screen that scales, the picture's own drawing for that scale ("banner@2x.jpg", "banner@3x.jpg")
// is shown, the next larger one for a fractional scale, so the picture stays crisp. In a
// right-to-left window, the picture's drawing for it ("banner-rtl.jpg"...) where there is one.
class Image : public QWidget {
 public:
  Image(QWidget* parent, const QString& picture, int left, int top);
  Event OnClick;

  // The drawing shown at that scale: the one for the scale rounded up, or the largest there is.
  QImage pictureFor(qreal scale);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString picture_;
  // Left to right and right to left, at 1x, 2x and 3x, each decoded when first needed.
  QImage drawings_[2][3];
  bool drawnForRightToLeft_ = false;
  QImage& drawing(bool rightToLeft, int times);
};

// A repeating message-loop timer.
class Timer : public QObject {
 public:
  Timer(QObject* owner, int interval, bool enabled);
  void setEnabled(bool enabled);
  bool Enabled() const { return timer_.isActive(); }
  int Interval() const { return timer_.interval(); }
  void setInterval(int interval) { timer_.setInterval(interval); }
  Event OnTimer;

 private:
  QTimer timer_;
};

}  // namespace platform
