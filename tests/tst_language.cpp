// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window shows the catalogue's titles, compatibility labels and captions in the user's
// language: with a translation installed, the chooser, the panels' headings and labels, and the
// names a screen reader reads are the translated texts, and choosing a translated title shows its
// panel. The ids stay as they are. The panels' descriptions, notes and captions, the Source Code
// window, the replace question and the failures to write a file or to open a browser are
// translated too, each sentence whole, a count in its plural form.

#include <dlfcn.h>
#include <unistd.h>

#include <QAccessible>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <cstring>

#include "TestMain.h"
#include "forms/PanelLayout.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "scripts/JavaCode.h"

namespace {

// While zero or more, how many bytes the next write at an offset writes; every write at an offset
// after it fails with EIO, so a file written in place is left with those bytes new.
qsizetype bytesBeforeFailing = -1;
bool writesFail = false;

}  // namespace

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
  if (writesFail) {
    errno = EIO;
    return -1;
  }
  if (bytesBeforeFailing >= 0) {
    count = std::min(count, size_t(std::exchange(bytesBeforeFailing, -1)));
    writesFail = true;
  }
  using Write = ssize_t(int, const void*, size_t, off_t);
  return reinterpret_cast<Write*>(::dlsym(RTLD_NEXT, "pwrite"))(fd, bytes, count, offset);
}

namespace {

// A translation that puts every text of the catalogue, the panels, the main window, the Source
// Code window, the dialogs and the browser's failures in brackets, and answers a few in its own
// words: a failure to create a file in another order, the bytes an incomplete file holds anew in
// one form for one byte and in another for more, and its own separator of a list.
class Brackets : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int n) const override {
    const QLatin1String in(context), text(source);
    if (in == QLatin1String("Files") && text == QLatin1String("Cannot create file \"%1\". %2"))
      return QStringLiteral("%2 (file \"%1\" not created)");
    if (in == QLatin1String("Files") && text.contains(QLatin1String("%n bytes")))
      return n == 1 ? QStringLiteral("one byte of \"%1\" is new (%2)")
                    : QStringLiteral("%n bytes of \"%1\" are new (%2)");
    if (in == QLatin1String("Shell") && text == QLatin1String(", ")) return QStringLiteral(" / ");
    static const QStringList bracketed{"Catalogue", "Panels",  "TForm2",
                                       "TForm3",    "Dialogs", "Shell"};
    if (!bracketed.contains(in)) return {};
    return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
  }
};

QString bracketed(const QString& text) {
  return QLatin1Char('[') + text + QLatin1Char(']');
}

QString accessibleName(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QString systemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// The texts of the panel's labels.
QStringList labelTexts(QWidget* panel) {
  QStringList texts;
  for (const QLabel* label : panel->findChildren<QLabel*>()) texts << label->text();
  return texts;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  Brackets brackets_;
  TForm2* window_ = nullptr;

  const ScriptEntry& entryOf(QLatin1StringView id) const {
    for (const ScriptEntry& entry : Catalogue())
      if (entry.id == id) return entry;
    qFatal("no script %s", id.data());
  }

 private slots:
  void init() {
    QVERIFY(QCoreApplication::installTranslator(&brackets_));
    window_ = new TForm2(Catalogue());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  void cleanup() {
    delete window_;
    window_ = nullptr;
    QCoreApplication::removeTranslator(&brackets_);
  }

  void theChooserOffersTheTranslatedTitles() {
    QCOMPARE(window_->Scripts->count(), qsizetype(Catalogue().size()));
    for (const ScriptEntry& entry : Catalogue())
      QCOMPARE(window_->Scripts->itemText(entry.position), bracketed(entry.title));
  }

  void eachPanelShowsItsTranslatedTitleAndCompatibility() {
    for (const ScriptEntry& entry : Catalogue()) {
      const TForm2::ScriptControls& controls = window_->controlsOf(entry);
      QCOMPARE(controls.panel->objectName(), QString(entry.id));
      QCOMPARE(controls.heading->text().trimmed(), bracketed(entry.title));
      QCOMPARE(accessibleName(controls.panel), bracketed(entry.title));
      QCOMPARE(controls.compatibilityLabel->text(), bracketed(entry.compatibility));
    }
    // Back from today's forms, the classic label is translated again.
    auto* today = window_->panelControl<platform::CheckBox>("marquee", "todaysBrowsers");
    QVERIFY(today);
    today->click();
    today->click();
    QCOMPARE(window_->controlsOf(entryOf(QLatin1StringView("marquee"))).compatibilityLabel->text(),
             QString("[Best in Internet Explorer]"));
  }

  void theButtonsAndTodaysLabelAreTranslated() {
    const ScriptEntry& marquee = entryOf(QLatin1StringView("marquee"));
    const TForm2::ScriptControls& controls = window_->controlsOf(marquee);
    QCOMPARE(controls.generateButton->text(), QString("[Generate Code]"));
    QCOMPARE(controls.previewButton->text(), QString("[Preview]"));
    QCOMPARE(controls.todayBox->text(), QString("[For today's browsers]"));
    QCOMPARE(accessibleName(window_->Scripts), QString("[Script]"));
    controls.todayBox->click();
    QCOMPARE(controls.compatibilityLabel->text(), QString("[Today's browsers]"));
    controls.todayBox->click();
  }

  void aScreenReaderReadsTheTranslatedCaptions() {
    // The second message has no caption of its own on the panel, the speed has one.
    QCOMPARE(accessibleName(window_->panelControl("dynamic-title-bar", "message-2")),
             QString("[Message 2]"));
    QCOMPARE(accessibleName(window_->panelControl("random-page", "addresses")),
             QString("[Addresses, each URL on a new line]"));
  }

  void choosingATranslatedTitleShowsItsPanel() {
    const ScriptEntry& page = entryOf(QLatin1StringView("random-page"));
    window_->Scripts->setCurrentIndex(page.position);
    emit window_->Scripts->activated(page.position);
    for (const ScriptEntry& entry : Catalogue())
      QCOMPARE(window_->controlsOf(entry).panel->isVisible(), &entry == &page);
  }

  void theSourceCodeWindowIsTranslated() {
    TForm3 window;
    QCOMPARE(window.windowTitle(), QString("[Source Code]"));
    QCOMPARE(accessibleName(window.listing), QString("[Source code]"));
    const QStringList buttons{window.selectAllButton->text(), window.copyButton->text(),
                              window.saveToFileButton->text(), window.closeButton->text()};
    QCOMPARE(buttons, QStringList({"[Select All]", "[Copy]", "[Save to File]", "[Close]"}));
  }

  void everyPanelTextIsTranslated() {
    for (const ScriptEntry& entry : Catalogue()) {
      const PanelLayout layout = LayoutOf(entry);
      const TForm2::ScriptControls& controls = window_->controlsOf(entry);
      QCOMPARE(controls.description->text(), bracketed(layout.description));
      const QStringList shown = labelTexts(controls.panel);
      for (const PanelNote& note : layout.notes)
        QVERIFY2(shown.contains(bracketed(note.text)), note.text);
      for (const ValuePlace& place : layout.values) {
        if (!place.caption) continue;
        const auto* caption =
            window_->panelControl<QLabel>(entry.id, place.valueId + QLatin1String("-caption"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), bracketed(place.caption));
      }
    }
  }

  void theReplaceQuestionIsOneMessage() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("page.html"));
    platform::writeFile(path, QByteArray("old"));
    QCOMPARE(::link(QFile::encodeName(path), QFile::encodeName(path + ".link")), 0);
    QString asked;
    platform::setQuestionHook([&](const QString& question) {
      asked = question;
      return false;
    });
    platform::SaveDialog::setNextAnswer([&](QFileDialog& dialog) {
      dialog.selectFile(path);
      return true;
    });
    platform::SaveDialog::setNextAnswer([](QFileDialog&) { return false; });
    platform::SaveDialog dialog;
    dialog.OverwritePrompt = true;
    const bool chosen = dialog.Execute();
    platform::setQuestionHook(nullptr);
    QVERIFY(!chosen);
    QCOMPARE(asked,
             QString("[%1 already exists.\nDo you want to replace it?\n\nIt has other names "
                     "(hard links), which go on naming it only if it is written in place: if "
                     "saving fails midway, the file is left incomplete.]")
                 .arg("page.html"));
  }

  // A file written in place whose writing fails midway, and whose old text cannot be put back,
  // says how many bytes are new, in the plural form for that count.
  void anIncompleteFileTellsItsBytesInTheirPluralForm_data() {
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("one byte") << 1 << "one byte of \"%1\" is new (%2)";
    QTest::newRow("three bytes") << 3 << "3 bytes of \"%1\" are new (%2)";
  }
  void anIncompleteFileTellsItsBytesInTheirPluralForm() {
    QFETCH(int, written);
    QFETCH(QString, sentence);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("page.html"));
    platform::writeFile(path, QByteArray("the old text"));
    // Its other name keeps it from being replaced: it is written in place.
    QCOMPARE(::link(QFile::encodeName(path), QFile::encodeName(path + ".link")), 0);
    bytesBeforeFailing = written;
    QString message;
    try {
      platform::writeFile(path, QByteArray("the new text"));
    } catch (const platform::Error& error) {
      message = error.message();
    }
    writesFail = false;
    QCOMPARE(message, sentence.arg(path, systemReason(EIO)));
  }

  void aBrowserFailureIsTranslatedWhole() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toUtf8());
    QString message;
    try {
      platform::openInBrowser(QStringLiteral("/some where/preview.html"));
    } catch (const platform::Error& error) {
      message = error.message();
    }
    qputenv("PATH", path);
    QCOMPARE(message,
             QString("[No web browser could open \"/some where/preview.html\".]\n[Not found: "
                     "iexplore.exe / [the desktop's default browser] / x-www-browser / "
                     "sensible-browser / firefox / firefox-esr / chromium / chromium-browser / "
                     "google-chrome / google-chrome-stable / xdg-open.]"));
  }

  void aFailureIsTranslatedAsOneSentence() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("missing/page.html"));
    try {
      platform::writeFile(path, QByteArray("<p>"));
      QFAIL("written into a missing folder");
    } catch (const platform::Error& error) {
      QCOMPARE(error.message(),
               QString("%1 (file \"%2\" not created)").arg(systemReason(ENOENT), path));
    }
  }
};

SNIPPETRON_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
