// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Measures the contrast of two colours from their relative luminance and moves a colour until it
// is enough. readableOn measures again after each step; withReadableSelection uses it with the
// roles swapped, the selected text standing as the paper.
double contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // The order of the arguments does not matter; black and white give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(QColor colour, const QColor& paper) {
  const bool darkPaper = paper.lightness() < 128;
  for (int step = 0; step < 20 && contrast(colour, paper) < 4.5; ++step)
    colour = darkPaper ? colour.lighter(115) : colour.darker(115);
  // Scaling leaves some colours short: black stays black however often it is lightened, so white
  // replaces it on dark paper.
  if (contrast(colour, paper) < 4.5) colour = darkPaper ? Qt::white : Qt::black;
  return colour;
}

QPalette withReadableSelection(QPalette palette) {
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    const QColor text = palette.color(group, QPalette::HighlightedText);
    // The background moves away from the text: darker under light text, lighter under dark.
    palette.setColor(group, QPalette::Highlight,
                     readableOn(palette.color(group, QPalette::Highlight), text));
  }
  return palette;
}

}  // namespace platform
