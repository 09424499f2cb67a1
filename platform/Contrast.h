// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours that read well: the contrast ratio of the Web Content Accessibility Guidelines, and
// colours moved until text in them reads at 4.5:1 at least.

#include <QColor>
#include <QPalette>

namespace platform {

double contrast(const QColor& a, const QColor& b);

// The colour, darker on light paper or lighter on dark paper, until it reads well on the paper.
QColor readableOn(QColor colour, const QColor& paper);

// The palette with its selection's background moved, where needed, until the selected text
// reads well on it, in the active and the inactive colour groups.
QPalette withReadableSelection(QPalette palette);

}  // namespace platform
