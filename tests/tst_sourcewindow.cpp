// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The Source Code window: Select All, Copy, Save to File through the save dialog and its question
// before replacing a file, a save that fails, and closing.

#include <QClipboard>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>

#include "TestMain.h"
#include "scripts/JavaCode.h"

// Drives the real windows through their buttons and keys, then checks the listing, the clipboard
// and the files on disk. The click on Generate Code in init fills the listing before each test
// function and each data row, so a test may clear or edit the text without upsetting the next.
// Dialogs are answered ahead of time: the function that answers must be stored before the click on
// Save to File, which then runs it. Hooks collect the texts of errors and questions in two lists
// that init empties, and replaceAnswer is what a question gets back.
class SourceWindowTest : public QObject {
  Q_OBJECT

  platform::CodeView* memo() { return Form3->listing; }
  // Filled by the hooks from initTestCase. A test that looks at these lists twice has to clear
  // them in between, as init only does so before it starts.
  QStringList errors, questions;
  bool replaceAnswer = true;

  // Answers the next save dialog: checks how it is set up, picks a type and types a name.
  void answerSave(const QString& typedName, int type, QStringList* filters = nullptr) {
    // The function runs later, during the click on Save to File, so it captures the name and the
    // type by copy. The list behind filters is reached through a pointer and must still exist at
    // that click. Returning true accepts the dialog, false cancels it.
    platform::SaveDialog::setNextAnswer([=](QFileDialog& dialog) {
      // Read before the next line picks a type, so the last entry is the type the dialog opened
      // with: two types on offer give a list of three.
      if (filters) *filters = dialog.nameFilters() << dialog.selectedNameFilter();
      dialog.selectNameFilter(dialog.nameFilters().at(type));
      dialog.selectFile(typedName);
      return true;
    });
  }

 private slots:
  void initTestCase() {
    // Set once for the whole run. The question hook reads replaceAnswer when the question comes
    // up, so a test can change the answer up to the click.
    platform::setErrorBoxHook([this](const QString& text) { errors << text; });
    platform::setQuestionHook([this](const QString& text) {
      questions << text;
      return replaceAnswer;
    });
    Form2->show();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
  }
  void init() {
    errors.clear();
    questions.clear();
    replaceAnswer = true;
    Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode")
        ->click();  // Generate Code on the Dynamic Title Bar panel
    // Keyboard focus goes only to the active window, and the tests that type or check the focus
    // rely on it.
    QVERIFY(QTest::qWaitForWindowActive(Form3));
  }

  void generateCodeShowsTheListing() {
    QCOMPARE(memo()->Lines.Count(), 64);
    // Emptied first, so that the second count proves a refill; otherwise the 64 lines could be
    // left over from the click in init.
    memo()->Lines.Clear();
    Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode")
        ->click();  // again, with the window open: replaced, not added
    QCOMPARE(memo()->Lines.Count(), 64);
    QVERIFY(Form3->isVisible());
  }

  void selectAllThenCopyPutsTheWholeTextOnTheClipboard() {
    Form3->selectAllButton->click();
    QTRY_VERIFY(memo()->hasFocus());
    // The selected text has one character for a line end where Lines.Text() has two, CR and LF.
    // With 64 lines, each of them ended, the difference is 64.
    QCOMPARE(memo()->selectedText().size() + 64, memo()->Lines.Text().size());
    Form3->copyButton->click();
    QCOMPARE(QApplication::clipboard()->text(), memo()->Lines.Text());
    QVERIFY(QApplication::clipboard()->text().endsWith("</script>\r\n"));
  }

  // Ctrl+C in the listing and in Random Page's address list hands over CR LF line ends, as Copy
  // does; a copy outlives the listing it came from.
  void ctrlCAndTheAddressListCopyWithCrLf() {
    memo()->setFocus();
    // The selection starts at position 0 and has to reach past a line end, or the check for CR LF
    // below has nothing to find.
    memo()->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0, 30);
    QTest::keyClick(memo(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // The pattern matches an LF after any character but CR, so one bare LF among correct line ends
    // is enough to fail.
    QVERIFY2(copied.contains("\r\n") && !copied.contains(QRegularExpression("[^\r]\n")),
             qPrintable(copied));
    // The selection began at the start of the text, so the copy must equal that many characters
    // from its front.
    QCOMPARE(copied, memo()->Lines.Text().left(copied.size()));

    // The text goes in with a bare LF and must come out with CR LF. Its last line has no line end,
    // and the copy must not add one.
    Form2->panelControl<platform::Memo>("random-page", "addresses")
        ->setText("https://a.example/\nhttps://b.example/");
    Form2->panelControl<platform::Memo>("random-page", "addresses")->selectAll();
    QTest::keyClick(Form2->panelControl<platform::Memo>("random-page", "addresses"), Qt::Key_C,
                    Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QString("https://a.example/\r\nhttps://b.example/"));
  }

  void aCopyKeepsItsTextWhenItsListingIsGone() {
    // The window owns the view, so deleting the window destroys the listing too. The clipboard is
    // read only after that, which fails if its text still depends on the view.
    auto* window = new QWidget;
    auto* view = new platform::CodeView(window, {0, 0, 100, 100}, platform::windowFont(11));
    view->Lines.Add(QString("<p>one</p>"));
    view->Lines.Add(QString("<p>two</p>"));
    view->SelectAll();
    view->CopyToClipboard();
    delete window;
    QCOMPARE(QApplication::clipboard()->text(), QString("<p>one</p>\r\n<p>two</p>\r\n"));
  }

  void copyWithoutSelectionKeepsTheClipboard() {
    QApplication::clipboard()->setText("earlier");
    // With false, selectAll removes the selection, so Copy has nothing to take and must leave the
    // clipboard as it was, not empty it.
    memo()->selectAll(false);
    Form3->copyButton->click();
    QCOMPARE(QApplication::clipboard()->text(), QString("earlier"));
  }

  void typedTextIsCopiedAndSaved() {
    // Return must put a CR LF between the lines, while "more", typed without a Return after it,
    // ends the text without one.
    memo()->Lines.Clear();
    memo()->setFocus();
    QTest::keyClicks(memo(), "typed");
    QTest::keyClick(memo(), Qt::Key_Return);
    QTest::keyClicks(memo(), "more");
    Form3->selectAllButton->click();
    Form3->copyButton->click();
    QCOMPARE(QApplication::clipboard()->text(), QString("typed\r\nmore"));
  }

  void selectAllOnAnEmptyListingSelectsNothing() {
    memo()->Lines.Clear();
    Form3->selectAllButton->click();
    QVERIFY(!memo()->hasSelectedText());
  }

  // The type is an index into the dialog's filters: 0 for Html, 1 for Text. "snippet" gets the
  // extension of the chosen type, while "page.htm" has one already and does not become
  // "page.htm.html".
  void saveOffersTwoTypesAndCompletesTheExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("saved");
    QTest::newRow("html by default") << "snippet" << 0 << "snippet.html";
    QTest::newRow("text type") << "snippet" << 1 << "snippet.txt";
    QTest::newRow("own extension kept") << "page.htm" << 0 << "page.htm";
  }
  void saveOffersTwoTypesAndCompletesTheExtension() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    QStringList filters;
    answerSave(dir.filePath(typed), type, &filters);
    Form3->saveToFileButton->click();
    QCOMPARE(filters, (QStringList{"Html (*.html)", "Text (*.txt)", "Html (*.html)"}));
    // The file is compared byte for byte with the listing in Windows-1252, so a changed line end
    // or another encoding fails.
    QCOMPARE(fileBytes(dir.filePath(saved)), platform::toWindows1252(memo()->Lines.Text()));
    QVERIFY(errors.isEmpty());
  }

  void replacingAsksFirstAndNoReturnsToTheDialog() {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html");
    platform::writeFile(path, "<p>mine</p>");
    // Two answers are stored for a single click: the first names the existing file, the No brings
    // the dialog back, and the second answer names a new one. The list of questions must then hold
    // exactly one entry, so the new name raised none.
    replaceAnswer = false;
    answerSave(path, 0);
    answerSave(dir.filePath("snippet.html"), 0);  // the dialog again, after No
    Form3->saveToFileButton->click();
    QCOMPARE(questions, QStringList{"index.html already exists.\nDo you want to replace it?"});
    QCOMPARE(fileBytes(path), QByteArray("<p>mine</p>"));
    QCOMPARE(fileBytes(dir.filePath("snippet.html")), memo()->Lines.Bytes());

    // The same file again, now with Yes. The questions are cleared because the count below is for
    // this click alone.
    replaceAnswer = true;
    questions.clear();
    answerSave(path, 0);
    Form3->saveToFileButton->click();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(fileBytes(path), memo()->Lines.Bytes());
    QVERIFY(errors.isEmpty());
  }

  void aNewFileIsNotQuestioned() {
    QTemporaryDir dir;
    answerSave(dir.filePath("new.html"), 0);
    Form3->saveToFileButton->click();
    QVERIFY(questions.isEmpty());
    QCOMPARE(fileBytes(dir.filePath("new.html")), memo()->Lines.Bytes());
  }

  // With the real MIME database's type names, at every scale the suite runs at.
  void qtsOwnDialogShowsItsColumnsWhole() {
    // The large sizes and the folder give the columns realistic contents to fit. Results are kept
    // in locals and checked after the click, because QVERIFY returns without a value and cannot
    // stand in a function that returns bool.
    QTemporaryDir dir;
    platform::writeFile(dir.filePath("index.html"), QByteArray(1234567, 'x'));
    platform::writeFile(dir.filePath("notes.txt"), QByteArray(123456, 'x'));
    QDir(dir.path()).mkdir("images");
    bool nativeAllowed = false;
    struct Column {
      QString title;
      int width, contentWidth;
    };
    QList<Column> columns;
    int used = 0, viewWidth = 0;
    // Called again and again while waiting, so it starts from an empty list each time. It is true
    // once each visible column is at least as wide as its contents and all of them together fit
    // the header's viewport.
    auto measure = [&](QTreeView* files) {
      columns.clear();
      used = 0;
      QHeaderView* header = files->header();
      const QAbstractItemView* view = files;  // where sizeHintForColumn is public
      for (int column = 0; column < header->count(); ++column)
        if (!header->isSectionHidden(column)) {
          const QString title = files->model()->headerData(column, Qt::Horizontal).toString();
          // What the view needs to show every entry of the column whole, its title too.
          const int widest = std::max(view->sizeHintForColumn(column),
                                      header->fontMetrics().horizontalAdvance(title));
          columns.append({title, header->sectionSize(column), widest});
          used += header->sectionSize(column);
        }
      viewWidth = header->viewport()->width();
      return std::all_of(columns.begin(), columns.end(),
                         [](const Column& c) { return c.width >= c.contentWidth; }) &&
             used <= viewWidth;
    };
    platform::SaveDialog::setNextAnswer([&](QFileDialog& dialog) {
      nativeAllowed = !dialog.testOption(QFileDialog::DontUseNativeDialog);
      dialog.setDirectory(dir.path());
      dialog.show();
      auto* files = dialog.findChild<QTreeView*>();
      // Without a tree view the list of columns stays empty, and the comparison with 4 below
      // reports it.
      if (!files) return false;
      // The folder and the page listed (the Html type hides notes.txt) with size, type and date,
      // and the columns fitted to them; what does not come to pass is reported below.
      const bool fitted = QTest::qWaitFor(
          [&] { return files->model()->rowCount(files->rootIndex()) == 2 && measure(files); });
      // While the row count is not 2, the condition above skips measuring. Measuring once more
      // gives the checks below the latest widths to report.
      if (!fitted) measure(files);
      return false;
    });
    Form3->saveToFileButton->click();
    QVERIFY(nativeAllowed);
    // Checked before the loop, which would pass on an empty list without testing anything.
    QCOMPARE(columns.size(), 4);
    for (const Column& column : columns)
      QVERIFY2(
          column.width >= column.contentWidth,
          qPrintable(
              QString("%1: %2 < %3").arg(column.title).arg(column.width).arg(column.contentWidth)));
    QVERIFY2(used <= viewWidth, qPrintable(QString("%1 of %2 pixels").arg(used).arg(viewWidth)));
  }

  void cancellingKeepsThePreviousFileAndShowsNoError() {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html");
    platform::writeFile(path, "<p>mine</p>");
    platform::SaveDialog::setNextAnswer([&](QFileDialog& dialog) {
      dialog.selectFile(path);
      return false;
    });
    Form3->saveToFileButton->click();
    QCOMPARE(fileBytes(path), QByteArray("<p>mine</p>"));
    QVERIFY(questions.isEmpty());
    QVERIFY(errors.isEmpty());
  }

  void aDanglingLinkCountsAsAFileToReplace() {
    QTemporaryDir dir;
    // The link's target does not exist, and QFileInfo::exists follows links, so it would call this
    // name free. Writing to it would then create missing.html through the link, which the last
    // check rules out.
    QFile::link("missing.html", dir.filePath("link.html"));
    replaceAnswer = false;
    answerSave(dir.filePath("link.html"), 0);
    answerSave(dir.filePath("other.html"), 0);
    Form3->saveToFileButton->click();
    QCOMPARE(questions, QStringList{"link.html already exists.\nDo you want to replace it?"});
    QVERIFY(!QFileInfo::exists(dir.filePath("missing.html")));
  }

  void cancellingWritesNothingAndKeepsTheSelection() {
    QTemporaryDir dir;
    Form3->selectAllButton->click();
    // Noted before the dialog opens, to show that cancelling leaves the selection as long as it
    // was.
    const qsizetype selected = memo()->selectedText().size();
    platform::SaveDialog::setNextAnswer([&](QFileDialog& dialog) {
      dialog.selectFile(dir.filePath("never"));
      return false;
    });
    Form3->saveToFileButton->click();
    QVERIFY(QDir(dir.path()).isEmpty());
    QCOMPARE(memo()->selectedText().size(), selected);
  }

  void failedSaveShowsTheErrorAndKeepsTheText_data() {
    QTest::addColumn<QString>("path");
    // Both paths fail even for a user with full rights: one folder is absent, and in the other row
    // /dev/null is a device, not a folder.
    QTest::newRow("missing folder") << "/nonexistent-folder/snippet.html";
    QTest::newRow("file in place of a folder") << "/dev/null/snippet.html";
  }
  void failedSaveShowsTheErrorAndKeepsTheText() {
    QFETCH(QString, path);
    const QString before = memo()->Lines.Text();
    answerSave(path, 0);
    Form3->saveToFileButton->click();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(path), qPrintable(errors.first()));
    QCOMPARE(memo()->Lines.Text(), before);
    QVERIFY(Form3->isVisible());
  }

  void closingOnlyHidesAndKeepsTheText() {
    // The added line tells a kept text from a newly generated one, which would not have it.
    memo()->Lines.Add("extra");
    const QString before = memo()->Lines.Text();
    Form3->closeButton->click();
    QVERIFY(!Form3->isVisible());
    Form3->ShowWindow();
    QCOMPARE(memo()->Lines.Text(), before);
  }
};

SNIPPETRON_TEST_MAIN(SourceWindowTest)
#include "tst_sourcewindow.moc"
