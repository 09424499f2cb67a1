// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <memory>
#include <optional>

namespace platform {
namespace {

// Qt sets the application's layout direction from the translation of this message whenever the
// translations change, unless the program set a direction itself; Qt's own translations carry
// it, and so do ours, so that a right-to-left language of ours turns the layout even where Qt's
// translations are not installed.
//: LTR, or RTL for a language written right to left
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The translators this module installed, the program's own and Qt's; each goes with the
// application object, their parent.
struct Installed {
  QPointer<QTranslator> own;
  QPointer<QTranslator> qt;
};

Installed& installed() {
  static Installed translators;
  return translators;
}

QString ownFile(const QString& language) {
  return QStringLiteral(":/translations/snippetron-ii_%1.qm").arg(language);
}

// The languages the program has a translation of, as their files name them.
QStringList ownLanguages() {
  QStringList languages;
  const QString prefix = QStringLiteral("snippetron-ii_");
  for (const QString& file :
       QDir(QStringLiteral(":/translations")).entryList({prefix + QLatin1String("*.qm")}))
    languages << file.mid(prefix.size()).chopped(3);
  return languages;
}

// A locale's name as Qt writes it, without codeset or modifier: de_DE.UTF-8@euro is de_DE.
QString localeName(const QString& name) {
  return name.section(QLatin1Char('@'), 0, 0)
      .section(QLatin1Char('.'), 0, 0)
      .replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The locale whose messages the user reads, as gettext takes it: LC_ALL, else LC_MESSAGES,
// else LANG, as it is set (with its codeset); empty where none is set.
QString localeInForce() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return value;
  }
  return {};
}

// A locale name that stands for no language: unset, C or POSIX, or C with a codeset (C.UTF-8).
bool isPlainLocale(const QString& name) {
  const QString language = localeName(name);
  return language.isEmpty() || language == QLatin1String("C") ||
         language == QLatin1String("POSIX");
}

// Whether a name stands for the program's own texts, which are English.
bool isEnglish(const QString& name) {
  return isPlainLocale(name) || name == QLatin1String("en") ||
         name.startsWith(QLatin1String("en_"));
}

// A name, then the names it falls back to: ar_EG, then ar.
QStringList withFallbacks(QString name) {
  QStringList names{name};
  while (name.contains(QLatin1Char('_'))) {
    name = name.section(QLatin1Char('_'), 0, -2);
    names << name;
  }
  return names;
}

// The translation of ours for the first of the languages that has one, in its own form or
// its language's; else one in another form of a listed language (pt_BR for pt_PT). Empty for
// English; nothing where none of them has a translation.
std::optional<QString> chooseLanguage(const QStringList& languages) {
  for (const QString& language : languages)
    for (const QString& name : withFallbacks(language)) {
      if (isEnglish(name)) return QString();
      if (QFile::exists(ownFile(name))) return name;
    }
  const QStringList ours = ownLanguages();
  for (const QString& language : languages)
    for (const QString& name : ours)
      if (name.section(QLatin1Char('_'), 0, 0) == language.section(QLatin1Char('_'), 0, 0))
        return name;
  return std::nullopt;
}

void removeInstalled() {
  // A translator leaves the application as it is destroyed.
  delete installed().own.data();
  delete installed().qt.data();
}

// Qt's own translation for the language, or for the language it falls back to; none where Qt's
// translations are not installed.
QTranslator* qtTranslation(const QString& language) {
  const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  for (const QString& name : withFallbacks(language)) {
    const QString file = folder.filePath(QStringLiteral("qtbase_%1.qm").arg(name));
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (QFile::exists(file) && translator->load(file)) return translator.release();
  }
  return nullptr;
}

// Installs the translations for a language of ours (none for English), in place of those
// installed before. Ours goes last, so that it is asked first.
bool install(const QString& language) {
  if (language.isEmpty()) {
    removeInstalled();
    return true;
  }
  auto own = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!own->load(ownFile(language))) return false;
  removeInstalled();
  if (QTranslator* qt = qtTranslation(language)) {
    QCoreApplication::installTranslator(qt);
    installed().qt = qt;
  }
  QCoreApplication::installTranslator(own.get());
  installed().own = own.release();
  return true;
}

}  // namespace

QStringList requestedLanguages() {
  // As glibc's gettext does, LANGUAGE is passed over only where the locale is exactly C or
  // POSIX (or unset, which is C): the messages of those must not depend on it. C.UTF-8, the
  // default of many containers and minimal systems, takes it.
  const QString locale = localeInForce();
  if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
    return {};
  QStringList languages;
  for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':')))
    if (const QString name = localeName(entry); !name.isEmpty()) languages << name;
  if (!isPlainLocale(locale)) languages << localeName(locale);
  languages.removeDuplicates();
  return languages;
}

void installTranslations() {
  install(chooseLanguage(requestedLanguages()).value_or(QString()));
}

bool installTranslations(const QString& language) {
  const std::optional<QString> chosen = chooseLanguage({localeName(language)});
  return chosen && install(*chosen);
}

}  // namespace platform
