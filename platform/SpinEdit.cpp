// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SpinEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <algorithm>
#include <climits>

namespace platform {
namespace {

// Both the width of each button and the text margin that placeButtons() keeps free for them, so a
// change here moves the two together.
constexpr int kButtonWidth = 15;

// A spin button whose arrow is drawn in logical pixels, row by row as the classic arrow is, so that
// it has its size and stays crisp on a screen that scales. Right to left, the button is drawn as
// the mirror of its left-to-right picture, its bevel and the arrow's shift when pressed included.
class ArrowButton : public QToolButton {
 public:
  ArrowButton(QWidget* parent, Qt::ArrowType arrow) : QToolButton(parent), arrow_(arrow) {}

 protected:
  // The bevel and the arrow are both drawn by paintLeftToRight(). For right to left the finished
  // picture is mirrored as a whole, so nothing in that method may depend on the layout direction.
  void paintEvent(QPaintEvent*) override {
    if (layoutDirection() == Qt::RightToLeft) {
      paintMirrored(this, [this](QPainter& painter) { paintLeftToRight(painter); });
      return;
    }
    QPainter painter(this);
    paintLeftToRight(painter);
  }

 private:
  void paintLeftToRight(QPainter& painter) {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The direction is forced because the mirroring happens outside: a style that also mirrored
    // would turn the picture back.
    option.direction = Qt::LeftToRight;
    // With no arrow in the option the style draws the button's panel alone, and the loop below
    // adds the arrow at its fixed size.
    option.arrowType = Qt::NoArrow;
    option.features &= ~QStyleOptionToolButton::Arrow;
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    constexpr int kWidth = 5, kRows = 3;
    const int pressed = isDown() ? 1 : 0;
    // A button 15 wide and 9 high puts the arrow at 5, 3, and at 6, 4 while it is pressed.
    const int left = (width() - kWidth) / 2 + pressed, top = (height() - kRows) / 2 + pressed;
    for (int row = 0; row < kRows; ++row) {
      // Rows are 5, 3 and 1 pixels wide. The widest comes first, at the top for a down arrow and
      // at the bottom (top + 2) for an up arrow.
      const int y = arrow_ == Qt::UpArrow ? top + kRows - 1 - row : top + row;
      painter.fillRect(left + row, y, kWidth - 2 * row, 1, ink);
    }
  }

  Qt::ArrowType arrow_;
};

// The parent owns the button. Auto-repeat makes a held button click again and again, each click
// being one step. Without focus of its own, the button leaves the caret in the edit, so pressing
// it does not set off focusOutEvent(). The cursor is set because a child would otherwise take over
// the edit's text cursor.
QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
  auto* button = new ArrowButton(parent, arrow);
  button->setAccessibleName(name);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::ArrowCursor);
  return button;
}

// Keys such as Backspace or the arrows give no text or a control character, so they do not count
// as typed and reach the line edit.
bool isTypedCharacter(const QString& text) {
  return !text.isEmpty() && text.front().isPrint();
}

// This judges one key, not the text as a whole: "1-2" can be typed, and valueOf() decides whether
// the text is a number.
bool isNumberCharacter(QChar c) {
  return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
         QLocale().decimalPoint() == QString(c);
}

// A spin edit is a spin button with its value and range, and, being a text box as well, its
// text with the caret and the selection, which screen readers read character by character.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface {
 public:
  explicit SpinEditAccessible(SpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  SpinEdit* spin() const { return static_cast<SpinEdit*>(widget()); }

  // The value is told as the text stands, even while it is half typed; currentValue() gives the
  // number read from it.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return spin()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.focusable = true;
    return s;
  }
  // Each cast moves the pointer to the right base within this object. The result is a void*, so
  // returning plain this would hand out the wrong address.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text, the caret and the selection.
  QString text(int start, int end) const override { return spin()->text().mid(start, end - start); }
  int characterCount() const override { return int(spin()->text().size()); }
  int cursorPosition() const override { return spin()->cursorPosition(); }
  void setCursorPosition(int position) override { spin()->setCursorPosition(position); }
  int selectionCount() const override { return spin()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !spin()->hasSelectedText()) return;
    *start = spin()->selectionStart();
    *end = *start + spin()->selectionLength();
  }
  // The interface gives an end offset and the line edit wants a length: 2 to 5 becomes
  // setSelection(2, 3).
  void setSelection(int, int start, int end) override { spin()->setSelection(start, end - start); }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { spin()->deselect(); }
  QRect characterRect(int offset) const override {
    const QString text = spin()->text();
    if (offset < 0 || offset >= text.size()) return {};
    // Where the caret would stand before and after the character, in screen coordinates.
    const QRect caret = spin()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = spin()->fontMetrics();
    // The distance is measured from the caret, whose place on screen already includes scrolling
    // and margins. With digits 7 pixels wide, the caret at 3 and offset 1, it is 7 - 21 = -14.
    const int shift = metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(spin()->cursorPosition()));
    const QRect local(caret.center().x() + shift, caret.top(),
                      metrics.horizontalAdvance(text.at(offset)), caret.height());
    return QRect(spin()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return spin()->cursorPositionAt(spin()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int) override { spin()->setCursorPosition(start); }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  QVariant currentValue() const override { return spin()->Value(); }
  void setCurrentValue(const QVariant& value) override { spin()->setValue(value.toInt()); }
  // Without limits any 32-bit number is allowed.
  QVariant maximumValue() const override {
    return spin()->Minimum() == spin()->Maximum() ? INT_MAX : spin()->Maximum();
  }
  QVariant minimumValue() const override {
    return spin()->Minimum() == spin()->Maximum() ? INT_MIN : spin()->Minimum();
  }
  QVariant minimumStepSize() const override { return 1; }
};

}  // namespace

// The number is kept only as the edit's text, and Value() reads it anew each time. The starting
// value is shown as given, without being fitted to the range.
SpinEdit::SpinEdit(QWidget* parent, int value, int minimum, int maximum, Bounds bounds)
    : QLineEdit(QString::number(value), parent),
      minimum_(minimum),
      maximum_(maximum),
      up_(makeArrow(this, Qt::UpArrow,
                    QCoreApplication::translate("SpinEdit", "Increase",
                                                "a screen reader's name for the up arrow"))),
      down_(makeArrow(this, Qt::DownArrow,
                      QCoreApplication::translate("SpinEdit", "Decrease",
                                                  "a screen reader's name for the down arrow"))) {
  setMaxLength(INT_MAX);
  // Typing, stepping and setValue() all change the text, so this one connection announces every
  // change of value.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent changed(this, Value());
    QAccessible::updateAccessibility(&changed);
  });
  setGeometry(bounds.rect());
  // A widget not yet shown gets its resize event only later, so the buttons are placed here as
  // well.
  placeButtons();
  connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

QAccessibleInterface* SpinEdit::describeToScreenReaders() {
  return new SpinEditAccessible(this);
}

// Reads an optional sign and then ASCII digits only: "-12" gives -12 and "007" gives 7, while an
// empty text, a lone sign or any other character gives the fallback.
int SpinEdit::valueOf(const QString& text, int fallback) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
    negative = text[i++] == QLatin1Char('-');
  if (i == text.size()) return fallback;
  long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return fallback;
    magnitude = magnitude * 10 + (c.unicode() - '0');
    // Checking after each digit keeps the magnitude far from overflowing, however long the text.
    // The bound is one above the largest int so that "-2147483648" can be read; the check after
    // the loop refuses the same digits without the minus.
    if (magnitude > 2147483648LL) return fallback;
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value > 2147483647LL) return fallback;
  return static_cast<int>(value);
}

// Text that is no number counts as the minimum, so in a range of 1 to 10 a step up from an empty
// edit gives 2.
int SpinEdit::Value() const {
  return valueOf(text(), minimum_);
}

void SpinEdit::setValue(int value) {
  if (limited()) value = std::clamp(value, minimum_, maximum_);
  setText(QString::number(value));
}

// The sum is made in 64 bits, so a step past the end of int is dropped instead of overflowing. At
// a limit of the range setValue() clamps: 10 + 1 in 1 to 10 stays 10. The text is left selected,
// so the next digit typed replaces it.
void SpinEdit::step(int by) {
  const long long next = static_cast<long long>(Value()) + by;
  if (next < INT32_MIN || next > INT32_MAX) return;
  setValue(static_cast<int>(next));
  selectAll();
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    step(event->key() == Qt::Key_Up ? +1 : -1);
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Keys held with Ctrl are let through so that the line edit's shortcuts work. A refused key is
  // accepted all the same, which keeps Enter from going on to the parent.
  const bool refused =
      enter || (isTypedCharacter(event->text()) && !isNumberCharacter(event->text().front()) &&
                !(event->modifiers() & Qt::ControlModifier));
  if (refused) {
    QApplication::beep();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// The range is applied on leaving, not at each key: in 10 to 20 the "1" of "15" must be allowed to
// stand for a moment. Text that is no number reads as the minimum, which is within the range, so
// it stays as typed.
void SpinEdit::focusOutEvent(QFocusEvent* event) {
  const int value = Value();
  if (limited() && (value < minimum_ || value > maximum_)) setValue(value);
  QLineEdit::focusOutEvent(event);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  placeButtons();
}

// The margins, the alignment and the buttons' side all follow the direction, and a change of
// direction need not bring a resize.
void SpinEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) placeButtons();
}

void SpinEdit::placeButtons() {
  // Mirrored, the number stands at the far end from the buttons as it does left to right (a
  // line edit would place it by its digits' own direction, beside the buttons).
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  setTextMargins(mirrored ? kButtonWidth : 0, 0, mirrored ? 0 : kButtonWidth, 0);
  // AlignAbsolute keeps the right alignment at the right; without it Qt would swap left and right
  // in a right-to-left layout.
  setAlignment(mirrored ? Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter
                        : Qt::AlignLeft | Qt::AlignVCenter);
  // At 61 by 21, half is 10 and left is 44: the up button takes 8 rows from 2, the down button 9
  // from 10, so an odd row goes to the lower one. Right to left, both start at 2 instead of 44.
  const int half = height() / 2;
  const int left = width() - kButtonWidth - 2;
  const auto at = [this](const QRect& leftToRight) {
    return QStyle::visualRect(layoutDirection(), rect(), leftToRight);
  };
  up_->setGeometry(at({left, 2, kButtonWidth, half - 2}));
  down_->setGeometry(at({left, half, kButtonWidth, height() - half - 2}));
}

}  // namespace platform
