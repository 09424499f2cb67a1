// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

QString stripFoundry(const QString& family) {
  const qsizetype bracket = family.indexOf(QLatin1String(" ["));
  return bracket < 0 ? family : family.left(bracket);
}

// "MS Sans Serif", then its stand-ins by how closely they match it in width and look. Qt takes
// the first one installed when the font is first used, so building the windows does not wait
// for the font database.
const QStringList& windowFamilies() {
  static const QStringList families = {
      "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",   "Arial",
      "Helvetica",     "Nimbus Sans",          "DejaVu Sans",     "FreeSans"};
  return families;
}

// The desktop's text size against the 96 dots per inch the windows were drawn at.
double desktopTextScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? std::max(1.0, screen->logicalDotsPerInchY() / 96.0) : 1.0;
}

}  // namespace

QStringList screenFonts() {
  QStringList names;
  for (const QString& family : QFontDatabase::families()) names << stripFoundry(family);
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
  });
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

QFont windowFont(int pixelHeight, bool bold, bool underline) {
  QFont font;
  font.setFamilies(windowFamilies());
  font.setPixelSize(int(std::lround(pixelHeight * desktopTextScale())));
  font.setBold(bold);
  font.setUnderline(underline);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

double layoutScale() {
  // The layout was drawn for Liberation Sans, MS Sans Serif's first stand-in on a Linux desktop,
  // at the two sizes the windows use: the width of the alphabet and the line height it has.
  struct Measure {
    int pixels, alphabetWidth, height;
  };
  static constexpr Measure drawn[] = {{11, 333, 12}, {13, 394, 15}};
  static const QString alphabet =
      QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  double ratio = 1;
  for (const Measure& measure : drawn) {
    const QFontMetrics metrics(windowFont(measure.pixels));
    ratio = std::max({ratio, double(metrics.horizontalAdvance(alphabet)) / measure.alphabetWidth,
                      double(metrics.height()) / measure.height});
  }
  return ratio;
}

}  // namespace platform
