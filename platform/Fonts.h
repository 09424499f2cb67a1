// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts: the screen's list of font names, and the windows' own font. The windows are laid out for
// "MS Sans Serif"; where it is missing, the closest installed sans serif stands in at the same
// pixel height, so the fixed layout still holds.

#include <QFont>
#include <QStringList>

namespace platform {

// Installed font families, sorted by name without regard to case, each once, without the
// foundry tags that Qt adds to tell equal family names apart.
QStringList screenFonts();

// The windows' font: "MS Sans Serif" or its stand-in, with a character height in pixels
// (11 for 8 points, 13 for 10 points) at the desktop's text size: larger where the desktop asks
// for larger text than 96 dots per inch give (Qt's font DPI, from QT_FONT_DPI or Xft.dpi where
// Qt does not scale the whole screen).
QFont windowFont(int pixelHeight, bool bold = false, bool underline = false);

// How much wider or taller the windows' font is than the one their layout was drawn for, at
// least 1: the larger of the ratios of its average character width and of its height.
double layoutScale();

}  // namespace platform
