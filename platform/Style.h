// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic look: Qt's "Windows" style, with the focus ring drawn for the screen's scale.

class QStyle;

namespace platform {

// The classic style, or null where Qt has no "Windows" style.
QStyle* classicStyle();

}  // namespace platform
