// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers are told about the program's own controls, where Qt's defaults fall short:
// windows are windows, panels are named groups, a spin edit is a spin button with its value and
// range, and an editable combo box is named by its label rather than by its text. Everything else
// keeps Qt's own accessibility. Nothing on screen changes.

namespace platform {

// Installs the descriptions; the application calls it once, before any window exists.
void installAccessibility();

}  // namespace platform
