// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line box for a whole number with up and down buttons at its right end (at its left end,
// mirrored, in a right-to-left window). It takes only
// digits, signs and the decimal separator from the keyboard (anything else beeps), but any pasted
// text; its value is read from the text, and the minimum stands in for a text that is no number.
// With minimum and maximum equal there are no limits; otherwise stepping stays within them and a
// value outside them is replaced by the nearest limit when the focus leaves.

#include <QLineEdit>

#include "platform/Accessibility.h"
#include "platform/Controls.h"

class QToolButton;

namespace platform {

class SpinEdit : public QLineEdit, public AccessibleControl {
 public:
  SpinEdit(QWidget* parent, int value, int minimum, int maximum, Bounds bounds);

  // The whole number the text denotes (decimal, optional sign, 32-bit), else the minimum.
  int Value() const;
  void setValue(int value);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }

  // The reading rule on its own, for any text.
  static int valueOf(const QString& text, int fallback);

  // A spin button with its value and range, and a text with its caret and selection.
  QAccessibleInterface* describeToScreenReaders() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool limited() const { return minimum_ != maximum_; }
  void step(int by);
  // The buttons at the box's trailing end, and the text clear of them.
  void placeButtons();

  int minimum_, maximum_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace platform
