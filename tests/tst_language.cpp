// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window shows the catalogue's titles, compatibility labels and captions in the user's
// language: with a translation installed, the chooser, the panels' headings and labels, and the
// names a screen reader reads are the translated texts, and choosing a translated title shows its
// panel. The ids stay as they are. The Source Code window and a failure to write a file (as one
// sentence) are translated too.

#include <QAccessible>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstring>

#include "TestMain.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "scripts/JavaCode.h"

namespace {

// A translation that puts every text of the catalogue, of the main window and of the Source Code
// window in brackets, and gives a failure to create a file as one sentence in another order.
class Brackets : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) == QLatin1String("Files") &&
        QLatin1String(source) == QLatin1String("Cannot create file \"%1\". %2"))
      return QStringLiteral("%2 (file \"%1\" not created)");
    if (QLatin1String(context) != QLatin1String("Catalogue") &&
        QLatin1String(context) != QLatin1String("TForm2") &&
        QLatin1String(context) != QLatin1String("TForm3"))
      return {};
    return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
  }
};

QString bracketed(const QString& text) {
  return QLatin1Char('[') + text + QLatin1Char(']');
}

QString accessibleName(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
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

  void aFailureIsTranslatedAsOneSentence() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("missing/page.html"));
    try {
      platform::writeFile(path, QByteArray("<p>"));
      QFAIL("written into a missing folder");
    } catch (const platform::Error& error) {
      QCOMPARE(error.message(), QString("%1 (file \"%2\" not created)")
                                    .arg(QString::fromLocal8Bit(std::strerror(ENOENT)), path));
    }
  }
};

SNIPPETRON_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
