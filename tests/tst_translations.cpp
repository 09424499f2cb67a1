// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language: which languages the environment asks for, as gettext reads it; which
// translation is installed for them (the program's and Qt's own, or none and English); and that
// a translation turns Qt's own buttons and the layout direction, which -reverse still reverses
// (the run with EXPECTED_REVERSE=1 is started with -reverse).

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "platform/Translations.h"

namespace {

const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the four variables as given: a null string unsets one.
void setEnvironment(const QStringList& values) {
  for (int i = 0; i < 4; ++i)
    if (values[i].isNull())
      qunsetenv(kVariables[i]);
    else
      qputenv(kVariables[i], values[i].toUtf8());
}

QString qtFile(const QString& language) {
  return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
      .filePath(QStringLiteral("qtbase_%1.qm").arg(language));
}

// Qt's Cancel button in the language as Qt's own translation has it; English for none.
QString cancelIn(const QString& language) {
  if (language.isEmpty()) return QStringLiteral("Cancel");
  QTranslator qt;
  if (!qt.load(qtFile(language))) return {};
  return qt.translate("QPlatformTheme", "Cancel");
}

QString shownCancel() {
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  return buttons.button(QDialogButtonBox::Cancel)->text();
}

bool reversed() {
  return qEnvironmentVariableIntValue("EXPECTED_REVERSE") == 1;
}

// The direction Qt gives a language written left to right, or right to left; -reverse turns it.
Qt::LayoutDirection direction(bool rightToLeft) {
  return rightToLeft != reversed() ? Qt::RightToLeft : Qt::LeftToRight;
}

// Counts the application's LanguageChange events: each installed or removed translator sends one.
class LanguageChanges : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) ++count;
    return false;
  }
};

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

  QStringList saved_;

 private slots:
  void initTestCase() {
    for (const char* variable : kVariables)
      saved_ << (qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable) : QString());
  }
  void cleanup() {
    setEnvironment(saved_);
    QVERIFY(platform::installTranslations(QStringLiteral("en")));
  }

  void theEnvironmentAsksForLanguagesAsGettextReadsIt_data() {
    QTest::addColumn<QStringList>("environment");  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<QStringList>("expected");
    const QString unset;
    QTest::newRow("nothing set") << QStringList{unset, unset, unset, unset} << QStringList{};
    QTest::newRow("the locale alone")
        << QStringList{unset, unset, unset, "de_DE.UTF-8"} << QStringList{"de_DE"};
    QTest::newRow("LANGUAGE before the locale")
        << QStringList{"fr:de", unset, unset, "es_ES.UTF-8"} << QStringList{"fr", "de", "es_ES"};
    QTest::newRow("LANGUAGE under the C locale")
        << QStringList{"de:fr", unset, unset, "C"} << QStringList{};
    QTest::newRow("LANGUAGE under C.UTF-8")
        << QStringList{"de", "C.UTF-8", unset, "de_DE.UTF-8"} << QStringList{"de"};
    QTest::newRow("C.UTF-8 alone") << QStringList{unset, unset, unset, "C.UTF-8"} << QStringList{};
    QTest::newRow("LANGUAGE under POSIX")
        << QStringList{"de", unset, "POSIX", "de_DE.UTF-8"} << QStringList{};
    QTest::newRow("LANGUAGE without a locale")
        << QStringList{"de", unset, unset, unset} << QStringList{};
    QTest::newRow("LC_ALL over LC_MESSAGES over LANG")
        << QStringList{unset, "fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8"} << QStringList{"fr_FR"};
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{unset, unset, "de_DE.UTF-8", "es_ES.UTF-8"} << QStringList{"de_DE"};
    QTest::newRow("an empty LC_ALL is unset")
        << QStringList{unset, "", unset, "ar_EG.UTF-8"} << QStringList{"ar_EG"};
    QTest::newRow("codesets and modifiers dropped")
        << QStringList{"sr@latin:pt_BR.UTF-8", unset, unset, "de_DE.UTF-8@euro"}
        << QStringList{"sr", "pt_BR", "de_DE"};
    QTest::newRow("empty entries and repeats skipped")
        << QStringList{":de_AT::de_AT", unset, unset, "de_AT.UTF-8"} << QStringList{"de_AT"};
  }
  void theEnvironmentAsksForLanguagesAsGettextReadsIt() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, expected);
    setEnvironment(environment);
    QCOMPARE(platform::requestedLanguages(), expected);
  }

  // Which translation comes, seen in Qt's Cancel button as Qt's translation for that language
  // words it (English where none is installed).
  void theFirstLanguageWithATranslationIsInstalled_data() {
    QTest::addColumn<QStringList>("environment");  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<QString>("installed");
    const QString unset;
    QTest::newRow("de_DE") << QStringList{unset, unset, unset, "de_DE.UTF-8"} << "de";
    QTest::newRow("de_AT falls back to de")
        << QStringList{unset, unset, unset, "de_AT.UTF-8"} << "de";
    QTest::newRow("de_AT:fr takes de before French")
        << QStringList{"de_AT:fr", unset, unset, "fr_FR.UTF-8"} << "de";
    QTest::newRow("pt_BR") << QStringList{unset, unset, unset, "pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("pt_PT gets pt_BR before English")
        << QStringList{unset, unset, unset, "pt_PT.UTF-8"} << "pt_BR";
    QTest::newRow("pt_PT:fr takes the listed French first")
        << QStringList{"pt_PT:fr", unset, unset, "pt_PT.UTF-8"} << "fr";
    QTest::newRow("pt_PT:en keeps English")
        << QStringList{"pt_PT:en", unset, unset, "pt_PT.UTF-8"} << "";
    QTest::newRow("ar_EG") << QStringList{unset, unset, unset, "ar_EG.UTF-8"} << "ar";
    QTest::newRow("an unknown language passed over")
        << QStringList{"xx:es", unset, unset, "de_DE.UTF-8"} << "es";
    QTest::newRow("only Qt's translation: English")
        << QStringList{unset, unset, unset, "it_IT.UTF-8"} << "";
    QTest::newRow("the C locale: English") << QStringList{"de", unset, unset, "C"} << "";
  }
  void theFirstLanguageWithATranslationIsInstalled() {
    QFETCH(QStringList, environment);
    QFETCH(QString, installed);
    // Where Qt's own translation is installed, a wrong choice shows in its words.
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("it"), installed})
      if (!language.isEmpty() && !QFile::exists(qtFile(language)))
        QSKIP(qPrintable(qtFile(language) + " is missing (Debian: qt6-translations-l10n)"));
    setEnvironment(environment);
    platform::installTranslations();
    QCOMPARE(shownCancel(), cancelIn(installed));
  }

  void germanTurnsQtsOwnButtonsGerman() {
    if (!QFile::exists(qtFile("de")))
      QSKIP(qPrintable(qtFile("de") + " is missing (Debian: qt6-translations-l10n)"));
    QVERIFY(platform::installTranslations(QStringLiteral("de")));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(shownCancel(), QStringLiteral("Abbrechen"));
  }

  // Nothing is installed or removed: the translation in place, none or German, stays.
  void aLanguageWithoutTranslationChangesNothing_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("English") << "";
    QTest::newRow("German") << "de";
  }
  void aLanguageWithoutTranslationChangesNothing() {
    QFETCH(QString, before);
    if (!before.isEmpty() && !QFile::exists(qtFile(before)))
      QSKIP(qPrintable(qtFile(before) + " is missing (Debian: qt6-translations-l10n)"));
    if (!before.isEmpty()) QVERIFY(platform::installTranslations(before));
    LanguageChanges changes;
    qApp->installEventFilter(&changes);
    QVERIFY(!platform::installTranslations(QStringLiteral("xx")));
    QVERIFY(!platform::installTranslations(QStringLiteral("it")));
    qApp->removeEventFilter(&changes);
    QCOMPARE(changes.count, 0);
    QCOMPARE(shownCancel(), cancelIn(before));
  }

  void arabicTurnsTheLayoutRightToLeft() {
    QCOMPARE(QGuiApplication::layoutDirection(), direction(false));
    QVERIFY(platform::installTranslations(QStringLiteral("ar")));
    QCOMPARE(QGuiApplication::layoutDirection(), direction(true));
    QVERIFY(platform::installTranslations(QStringLiteral("de")));
    QCOMPARE(QGuiApplication::layoutDirection(), direction(false));
  }

  // Our own translation carries the direction, for where Qt's translations are not installed.
  void eachTranslationOfOursSaysItsDirection_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    for (const char* language : {"de", "fr", "es", "pt_BR"})
      QTest::newRow(language) << language << false;
    QTest::newRow("ar") << "ar" << true;
  }
  void eachTranslationOfOursSaysItsDirection() {
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    QTranslator own;
    QVERIFY(own.load(QStringLiteral(":/translations/snippetron-ii_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&own));
    QCOMPARE(QGuiApplication::layoutDirection(), direction(rightToLeft));
    QCoreApplication::removeTranslator(&own);
    QCOMPARE(QGuiApplication::layoutDirection(), direction(false));
  }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
