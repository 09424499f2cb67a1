// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers are told about the program's own controls, where Qt's defaults fall short.
// A control that describes itself implements AccessibleControl beside its own code (a spin edit
// as a spin button with its value and range, a window as a window, a panel as a named group...);
// the factory installed here only asks it, and knows no control. Everything else keeps Qt's own
// accessibility. Nothing on screen changes.

class QAccessibleInterface;

namespace platform {

// A control with a description of its own for screen readers.
class AccessibleControl {
 public:
  // A new description of this control, which Qt then owns and keeps for as long as the control
  // exists.
  virtual QAccessibleInterface* describeToScreenReaders() = 0;

 protected:
  ~AccessibleControl() = default;
};

// Installs the factory that asks each AccessibleControl; the application calls it once, before
// any window exists.
void installAccessibility();

}  // namespace platform
