// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <algorithm>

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
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setUnderline(underline);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace platform
