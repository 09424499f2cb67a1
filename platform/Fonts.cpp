#include "platform/Fonts.h"

#include <QFontDatabase>
#include <algorithm>

namespace platform {
namespace {

QString stripFoundry(const QString& family) {
  const qsizetype bracket = family.indexOf(QLatin1String(" ["));
  return bracket < 0 ? family : family.left(bracket);
}

// Ordered by how closely they match "MS Sans Serif" in width and look.
const char* const kStandIns[] = {
    "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",   "Arial",
    "Helvetica",     "Nimbus Sans",          "DejaVu Sans",     "FreeSans"};

QString windowFamily() {
  static const QString family = [] {
    const QStringList installed = screenFonts();
    for (const char* name : kStandIns)
      if (installed.contains(QLatin1String(name), Qt::CaseInsensitive)) return QString(name);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  return family;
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
  QFont font(windowFamily());
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setUnderline(underline);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace platform
