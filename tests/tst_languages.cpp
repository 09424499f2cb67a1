// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the program ships, as its user sees it: each caption, label, button, check box,
// tooltip and name for screen readers on every panel, in the main window and in the Source Code
// window differs from the English one, but where the language's own translation gives the
// English words; Qt's buttons in the replace question and the save dialog are translated; the
// chooser stands on the side where the language begins its lines; the listing reads and draws as
// in English. The command line writes the same snippets and the same JSON in every locale, and its
// help in the user's language.

#include <QAccessible>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "TestMain.h"
#include "platform/Translations.h"
#include "scripts/JavaCode.h"

namespace {


// Notes every text the program asks to have translated, and answers none, so that the
// translators behind it are asked in turn. Installed in front of the others it sees every
// question; installed behind them, only those that no translation answered.
class Questions : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    sources.insert(QString::fromUtf8(source));
    return {};
  }
  mutable QSet<QString> sources;
};

// What a person reads on the windows, by where it is shown: "<panel>/<control> <what>".
using Texts = QMap<QString, QString>;

// A control's place in its window, by object names, else by the order of creation.
QString pathOf(const QWidget* control) {
  QStringList parts;
  for (const QWidget* widget = control; widget && !widget->isWindow();
       widget = widget->parentWidget()) {
    QString part = widget->objectName();
    if (part.isEmpty())
      part = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
             QString::number(widget->parentWidget()->children().indexOf(widget));
    parts.prepend(part);
  }
  return parts.join(QLatin1Char('/'));
}

void addTexts(Texts& texts, const QString& where, QWidget* control) {
  const QString key = where + QLatin1Char('/') + pathOf(control) + QLatin1Char(' ');
  const auto add = [&](const QString& what, const QString& text) {
    if (!text.isEmpty()) texts.insert(key + what, text);
  };
  if (const auto* label = qobject_cast<const QLabel*>(control)) add("text", label->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    add("text", button->text());
  add("tooltip", control->toolTip());
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control)) {
    add("accessible name", accessible->text(QAccessible::Name));
    add("accessible description", accessible->text(QAccessible::Description));
  }
}

void addVisibleTexts(Texts& texts, const QString& where, QWidget* window) {
  for (QWidget* control : placedControls(window))
    if (control->isVisible()) addTexts(texts, where, control);
}

// Every text of the main window with each script's panel chosen in turn, the chooser's items,
// and the Source Code window's.
Texts windowTexts() {
  Texts texts;
  Form2->show();
  for (const ScriptEntry& entry : Catalogue()) {
    Form2->Scripts->setCurrentIndex(entry.position);
    emit Form2->Scripts->activated(entry.position);
    addVisibleTexts(texts, ScriptId(entry), Form2);
  }
  for (int i = 0; i < Form2->Scripts->count(); ++i)
    texts.insert(QStringLiteral("chooser item %1").arg(i), Form2->Scripts->itemText(i));
  Form3->show();
  addVisibleTexts(texts, QStringLiteral("source"), Form3);
  texts.insert(QStringLiteral("source title"), Form3->windowTitle());
  return texts;
}

// The texts of Qt's own buttons where the program asks its questions: the save dialog's
// Cancel, and Yes and No of the question whether to replace a file, which the program asks
// when the dialog's file exists. No is answered, then Cancel.
Texts qtButtonTexts() {
  Texts texts;
  QTemporaryDir folder;
  const QString existing = folder.filePath(QStringLiteral("page.html"));
  platform::writeFile(existing, "<p>");
  platform::SaveDialog::setNextAnswer([&](QFileDialog& dialog) {
    dialog.show();
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
      if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
        texts.insert(QStringLiteral("save dialog Cancel"), cancel->text());
    dialog.selectFile(existing);
    return true;
  });
  platform::SaveDialog::setNextAnswer([](QFileDialog&) { return false; });
  // The question is modal: it is answered from the loop it runs, once it is on the screen.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (!box || !box->isVisible()) continue;
      texts.insert(QStringLiteral("question Yes"), box->button(QMessageBox::Yes)->text());
      texts.insert(QStringLiteral("question No"), box->button(QMessageBox::No)->text());
      answer.stop();
      box->button(QMessageBox::No)->click();
      return;
    }
  });
  answer.start(10);
  Form3->SaveToFileClick();
  return texts;
}

// The listing's first line after Generate Code on the first panel, as text and as drawn (the
// view unfocused, so that no caret is drawn), from its left end to the end of its text.
struct FirstLine {
  QString text;
  QImage picture;
};

FirstLine firstListingLine() {
  Form2->show();
  const ScriptEntry& entry = Catalogue().front();
  Form2->Scripts->setCurrentIndex(entry.position);
  emit Form2->Scripts->activated(entry.position);
  Form2->panelControl<platform::Button>(ScriptId(entry), "generateCode")->click();
  QsciScintilla* listing = Form3->listing;
  if (!QTest::qWaitForWindowExposed(Form3)) return {};
  // Reading a line brings the generated lines into the view.
  const QString text = Form3->listing->Lines[0];
  listing->clearFocus();
  listing->repaint();
  const long end = listing->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 0UL);
  const int right =
      int(listing->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, end)) + 4;
  const int height = int(listing->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
  // What the window shows, read back from what it painted.
  const QPoint at = listing->viewport()->mapTo(Form3, QPoint());
  const QImage shown =
      Form3->screen()->grabWindow(Form3->winId(), at.x(), at.y(), right, height).toImage();
  return {text, shown};
}

// Whether a picture shows anything but its background.
bool showsSomething(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != picture.pixel(0, 0)) return true;
  return false;
}

QProcessEnvironment plainEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    environment.remove(QString::fromLatin1(variable));
  return environment;
}

// The English environment, and the locale of a language in every variable that chooses one
// (glibc may lack the locale: the program's choice does not depend on it).
QProcessEnvironment localeEnvironment(const QString& language, const QString& locale) {
  QProcessEnvironment environment = plainEnvironment();
  if (language.isEmpty()) {
    environment.insert("LC_ALL", "C");
    environment.insert("LANG", "C");
    return environment;
  }
  environment.insert("LANG", locale + ".UTF-8");
  environment.insert("LC_ALL", locale + ".UTF-8");
  environment.insert("LANGUAGE", language);
  return environment;
}

struct Run {
  int status = -1;
  QByteArray output;
};

Run runProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QStringLiteral(PROGRAM_PATH), arguments);
  if (!program.waitForFinished(60000)) return {};
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          program.readAllStandardOutput()};
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

  Questions asked_, unanswered_;
  Texts english_, englishQtButtons_;
  FirstLine englishLine_;
  QRect englishChooser_;

  // Installs the language's translations (English for "en") and builds the windows anew, as the
  // program builds them once it has installed the user's, with the questions to the translators
  // noted from then on: unanswered_ behind every translation, asked_ in front of them. False,
  // with nothing changed, where the program has no translation for the language.
  bool inLanguage(const QString& language) {
    QCoreApplication::removeTranslator(&asked_);
    const bool installed = platform::installTranslations(language);
    QCoreApplication::installTranslator(&asked_);
    if (!installed) return false;
    asked_.sources.clear();
    unanswered_.sources.clear();
    delete Form3;
    delete Form2;
    Form2 = new TForm2;
    Form3 = new TForm3;
    return true;
  }

  // Why a text shown in the language as in English is wrong, or nothing: it is right only where
  // the language's translation was asked for it and gave it so.
  QString whyUntranslated(const QString& english) const {
    const QString source = english.trimmed();
    bool hasLetter = false;
    for (const QChar c : source) hasLetter = hasLetter || c.isLetter();
    if (!hasLetter) return {};
    if (!asked_.sources.contains(source)) return QStringLiteral("never asked for a translation");
    if (unanswered_.sources.contains(source)) return QStringLiteral("no translation");
    return {};
  }

  static void addLanguages() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    // Each language shipped, with the locale where Qt finds it most spoken (ar_EG for ar).
    for (const QString& language : QStringLiteral(SHIPPED_LANGUAGES).split(QLatin1Char(' ')))
      QTest::newRow(language.toUtf8().constData()) << language << QLocale(language).name();
  }

 private slots:
  void initTestCase() {
    QCoreApplication::installTranslator(&unanswered_);
    QVERIFY(inLanguage(QStringLiteral("en")));
    english_ = windowTexts();
    englishQtButtons_ = qtButtonTexts();
    QCOMPARE(englishQtButtons_.size(), 3);
    englishLine_ = firstListingLine();
    QVERIFY(showsSomething(englishLine_.picture));
  }
  void cleanupTestCase() { QCoreApplication::removeTranslator(&asked_); }

  void everyTextIsTheLanguages_data() { addLanguages(); }
  void everyTextIsTheLanguages() {
    QFETCH(QString, language);
    QVERIFY2(inLanguage(language), "the program has no translation for it");
    const Texts shown = windowTexts();
    QStringList wrong;
    for (auto it = english_.cbegin(); it != english_.cend(); ++it) {
      if (!shown.contains(it.key())) {
        wrong << it.key() + ": not shown";
        continue;
      }
      if (shown[it.key()] != it.value()) continue;
      if (const QString why = whyUntranslated(it.value()); !why.isEmpty())
        wrong << QStringLiteral("%1: \"%2\" (%3)").arg(it.key(), it.value(), why);
    }
    for (const QString& text : wrong) qWarning("%s", qPrintable(text));
    QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + " texts in English"));
  }

  void qtsOwnButtonsAreTheLanguages_data() { addLanguages(); }
  void qtsOwnButtonsAreTheLanguages() {
    QFETCH(QString, language);
    const QString qtTranslation = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                  QStringLiteral("/qtbase_%1.qm").arg(language);
    if (!QFile::exists(qtTranslation))
      QSKIP(qPrintable(qtTranslation + " is missing (Debian: qt6-translations-l10n)"));
    QVERIFY2(inLanguage(language), "the program has no translation for it");
    const Texts shown = qtButtonTexts();
    for (auto it = englishQtButtons_.cbegin(); it != englishQtButtons_.cend(); ++it) {
      QVERIFY2(shown.contains(it.key()), qPrintable(it.key() + " not shown"));
      if (shown[it.key()] == it.value())
        QVERIFY2(
            whyUntranslated(it.value()).isEmpty(),
            qPrintable(it.key() + " is \"" + it.value() + "\": " + whyUntranslated(it.value())));
    }
  }

  // The chooser stands at the end of the heading's line where the language's lines end: on the
  // right of each panel's heading left to right, on its left right to left.
  void theChooserIsOnTheLanguagesSide_data() { addLanguages(); }
  void theChooserIsOnTheLanguagesSide() {
    QFETCH(QString, language);
    QVERIFY2(inLanguage(language), "the program has no translation for it");
    const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const QRect chooser = Form2->Scripts->geometry();
    for (const ScriptEntry& entry : Catalogue()) {
      Form2->Scripts->setCurrentIndex(entry.position);
      emit Form2->Scripts->activated(entry.position);
      const platform::Label* heading = Form2->controlsOf(entry).heading;
      const QRect title(heading->mapTo(Form2, QPoint(0, 0)), heading->size());
      const bool chooserOnLeft =
          chooser.left() < title.left() && chooser.center().x() < title.center().x();
      const bool chooserOnRight =
          chooser.right() > title.right() && chooser.center().x() > title.center().x();
      QVERIFY2(rightToLeft ? chooserOnLeft : chooserOnRight,
               qPrintable(QStringLiteral("%1: the chooser at %2 to %3, the heading at %4 to %5")
                              .arg(ScriptId(entry))
                              .arg(chooser.left())
                              .arg(chooser.right())
                              .arg(title.left())
                              .arg(title.right())));
    }
  }

  // The listing is code: its first line reads as in English, and its characters are drawn in
  // the same order at the same places, left to right (not "ONE STEP... --!<" in Arabic).
  void theListingReadsAsInEnglish_data() { addLanguages(); }
  void theListingReadsAsInEnglish() {
    QFETCH(QString, language);
    QVERIFY2(inLanguage(language), "the program has no translation for it");
    const FirstLine line = firstListingLine();
    QCOMPARE(line.text, englishLine_.text);
    QCOMPARE(line.picture.size(), englishLine_.picture.size());
    QVERIFY2(line.picture == englishLine_.picture, "drawn otherwise than in English");
  }

  // The command line's snippets and JSON are the product's output: the same bytes whatever the
  // locale; its help is for a person and speaks the language.
  void theCommandLineWritesTheSameBytes_data() { addLanguages(); }
  void theCommandLineWritesTheSameBytes() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    const QProcessEnvironment english = localeEnvironment({}, {});
    const QProcessEnvironment local = localeEnvironment(language, locale);
    const QStringList list{"--list", "--json"};
    const Run englishList = runProgram(list, english);
    QCOMPARE(englishList.status, 0);
    const Run localList = runProgram(list, local);
    QCOMPARE(localList.status, 0);
    QCOMPARE(localList.output, englishList.output);
    const QJsonArray scripts =
        QJsonDocument::fromJson(englishList.output).object().value("scripts").toArray();
    QCOMPARE(scripts.size(), qsizetype(Catalogue().size()));
    for (const QJsonValue& script : scripts) {
      const QString id = script.toObject().value("id").toString();
      QList<QStringList> commands{{"--generate", id}};
      if (script.toObject().value("today").toBool()) commands.append({"--generate", id, "--today"});
      for (const QStringList& command : commands) {
        const Run expected = runProgram(command, english);
        QCOMPARE(expected.status, 0);
        QVERIFY(!expected.output.isEmpty());
        const Run generated = runProgram(command, local);
        QCOMPARE(generated.status, 0);
        QVERIFY2(generated.output == expected.output, qPrintable(command.join(' ')));
      }
    }
  }

  // LANGUAGE alone chooses the help's language, in a locale that is not C: its summary and every
  // option of the program's own are described in it (Qt translates its own options and headings).
  void theHelpIsTheLanguages_data() { addLanguages(); }
  void theHelpIsTheLanguages() {
    QFETCH(QString, language);
    const Run english = runProgram({"--help"}, localeEnvironment({}, {}));
    QCOMPARE(english.status, 0);
    QProcessEnvironment chosen = plainEnvironment();
    chosen.insert("LANG", "en_US.UTF-8");
    chosen.insert("LANGUAGE", language);
    const Run help = runProgram({"--help"}, chosen);
    QCOMPARE(help.status, 0);
    const auto lineOf = [](const QByteArray& text, const QByteArray& start) {
      for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(start)) return line;
      return QByteArray();
    };
    for (const QByteArray start : {"Snippetron II:", "  --list ", "  --json ", "  --generate ",
                                   "  --today ", "  --set ", "  --output "}) {
      const QByteArray line = lineOf(english.output, start);
      QVERIFY2(!line.isEmpty(), start.constData());
      QVERIFY2(!help.output.contains(line), line.constData());
    }
  }
};

SNIPPETRON_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
