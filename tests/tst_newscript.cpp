// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A script added to the catalogue needs nothing else: a main window built from the catalogue and
// one more script, kept here (Back to Top, with one text value and no row in the panels' layout
// table), has its chooser item, its panel with its value's control and the names a screen reader
// reads, and Generate Code gives the listing that its generator gives for the typed value, as the
// command line's --generate does.

#include <QAccessible>
#include <QComboBox>

#include "TestMain.h"
#include "scripts/JavaCode.h"

namespace {

void GenerateBackToTop(const Values& values, Listing& code) {
  code.Add(QStringLiteral("<!-- ONE STEP TO INSTALL BACK TO TOP:"));
  code.Add(QString());
  code.Add(QStringLiteral("<a href=\"#\">") + values["link-text"] + QStringLiteral("</a>"));
}

// The program's catalogue and Back to Top after it.
QList<ScriptEntry> withBackToTop() {
  QList<ScriptEntry> catalogue(Catalogue().begin(), Catalogue().end());
  const ScriptValue linkText{QLatin1StringView("link-text"), "Text of the link", ValueKind::Text,
                             0, 0, "Back to top"};
  catalogue.append({int(catalogue.size()), QLatin1StringView("back-to-top"), "Back to Top",
                    "All Browsers", {linkText}, GenerateBackToTop, nullptr, true, "preview.html"});
  return catalogue;
}

QString accessibleName(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

}  // namespace

class NewScriptTest : public QObject {
  Q_OBJECT

  const QList<ScriptEntry> catalogue_ = withBackToTop();
  TForm2* window_ = nullptr;

  const ScriptEntry& backToTop() const { return catalogue_.last(); }

 private slots:
  void init() {
    window_ = new TForm2(catalogue_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  void cleanup() {
    delete window_;
    window_ = nullptr;
  }

  void theChooserOffersItAfterTheOthers() {
    QStringList titles;
    for (int i = 0; i < window_->Scripts->count(); ++i) titles << window_->Scripts->itemText(i);
    QCOMPARE(titles.size(), catalogue_.size());
    QCOMPARE(titles.last(), QString("Back to Top"));
    QCOMPARE(window_->Scripts->maxVisibleItems(), catalogue_.size());
  }

  void choosingItShowsItsPanelAlone() {
    window_->Scripts->setCurrentIndex(backToTop().position);
    emit window_->Scripts->activated(backToTop().position);
    for (const ScriptEntry& entry : catalogue_)
      QCOMPARE(window_->controlsOf(entry).panel->isVisible(), &entry == &backToTop());
    QWidget* panel = window_->findChild<QWidget*>("back-to-top");
    QCOMPARE(panel, window_->controlsOf(backToTop()).panel);
    auto* edit = window_->panelControl<platform::Edit>("back-to-top", "link-text");
    QVERIFY(edit && edit->isVisible());
    QCOMPARE(edit->Text(), QString("Back to top"));
    QCOMPARE(edit->parentWidget(), panel);
    QVERIFY(panel->rect().contains(edit->geometry()));  // within its panel
  }

  void aScreenReaderReadsItsNames() {
    QCOMPARE(accessibleName(window_->controlsOf(backToTop()).panel), QString("Back to Top"));
    QCOMPARE(accessibleName(window_->panelControl("back-to-top", "link-text")),
             QString("Text of the link"));
    QCOMPARE(accessibleName(window_->panelControl("back-to-top", "generateCode")),
             QString("Generate Code"));
  }

  void generateCodeGivesItsGeneratorsListing() {
    window_->Scripts->setCurrentIndex(backToTop().position);
    emit window_->Scripts->activated(backToTop().position);
    window_->panelControl<platform::Edit>("back-to-top", "link-text")->setText("Up we go");
    window_->controlsOf(backToTop()).generateButton->click();
    Values values = DefaultValues(backToTop());
    values.set(QLatin1StringView("link-text"), "Up we go");
    TextListing expected;
    GeneratorFor(backToTop(), false)(values, expected);
    QCOMPARE(Form3->listing->Lines.PlainText(), expected.text());
    QVERIFY(expected.text().contains("<a href=\"#\">Up we go</a>"));
    Form3->hide();
  }
};

SNIPPETRON_TEST_MAIN(NewScriptTest)
#include "tst_newscript.moc"
