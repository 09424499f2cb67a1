// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Preview: the window's own preview file beside the program, the cleared listing, and the browser
// started with the file as one argument. A fake browser on PATH records what it was given, and a
// copy of the file it was to show, so the real spawn code runs. Cases that depend on where the
// program lies run a copy of this test program there, also in a folder the user cannot write,
// where the preview goes into the user's cache folder; two copies running at once preview into
// files of their own.

#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

#include "Mount.h"
#include "TestMain.h"
#include "platform/Shell.h"
#include "scripts/JavaCode.h"

namespace {

// Writes an executable script that copies the file it is given to show (the last one so far is
// kept) and records its arguments, one a line, then "--", with what is given to do before and
// after.
void addFakeProgram(const QString& folder, const QString& name, const QString& before = {},
                    const QString& after = {}) {
  const QString path = QDir(folder).filePath(name);
  platform::writeFile(path, ("#!/bin/sh\n" + before +
                             "for a in \"$@\"; do [ -f \"$a\" ] && cat \"$a\" > "
                             "\"$FAKE_BROWSER_LOG.shown\"; done\n"
                             "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo --; } "
                             ">> \"$FAKE_BROWSER_LOG\"\n" +
                             after)
                                .toUtf8());
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Fake browsers: "name" opens the file, "name:status:line" prints a line or two on standard error
// and ends with that status, as a browser that cannot start does.
void addBrowsers(const QString& folder, const QStringList& programs) {
  for (const QString& program : programs) {
    const QStringList parts = program.split(':');
    if (parts.size() == 1) {
      addFakeProgram(folder, program, "echo " + program + " >> \"$FAKE_BROWSER_LOG\"\n");
      continue;
    }
    const QString path = QDir(folder).filePath(parts[0]);
    const QString line = parts.mid(2).join(':').replace("'", "'\\''");
    platform::writeFile(path, QString("#!/bin/sh\necho 'starting' >&2\necho '%1' >&2\nexit %2\n")
                                  .arg(line, parts[1])
                                  .toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

const uid_t kNobody = 65534;
const gid_t kNogroup = 65534;

// In the copy: preview one script, report error boxes and what the listing holds, and end, as
// the program does, its windows going with it; with --hold, only once its input is closed.
int runChild(int argc, char** argv) {
  platform::Application application(argc, argv);
  platform::Application::setErrorReport(platform::showErrorBox);
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;
  QTextStream out(stdout);
  platform::setErrorBoxHook([&](const QString& text) { out << "ERROR " << text << "\n"; });
  const int position = QString(argv[2]).toInt();
  const bool hold = argc > 3 && QByteArray(argv[3]) == "--hold";
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        (Form2->controlsOf(Catalogue()[position]).previewButton)->click();
        out << "LINES " << Form3->listing->Lines.Count() << "\n";
        out.flush();
        // Held, it goes on running, and its preview stays, until its input ends.
        for (char byte; hold && ::read(STDIN_FILENO, &byte, 1) > 0;) {
        }
        QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
  const int status = application.exec();
  delete Form3;
  delete Form2;
  delete Form1;
  return status;
}

// Copies this test program into the folder, as the program it stands for.
QString installCopy(const QString& folder) {
  QDir().mkpath(folder);
  const QString copy = QDir(folder).filePath("SnippetronII");
  QFile::remove(copy);
  QFile::copy(QCoreApplication::applicationFilePath(), copy);
  return copy;
}

// Previews one script with a copy of this program; what it reported.
QString runCopy(const QString& program, int position,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(program, {"--child", QString::number(position)});
  child.waitForFinished(30000);
  return QString::fromUtf8(child.readAllStandardOutput());
}

// A copy of this program that previews one script and goes on running, holding its preview,
// until it is let go (its input closed) or killed.
class RunningCopy {
 public:
  RunningCopy(const QString& program, int position,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    child_.setProcessEnvironment(environment);
    child_.start(program, {"--child", QString::number(position), "--hold"});
  }
  ~RunningCopy() { letGo(); }
  // What it reported, once it has previewed.
  QString report() {
    while (!output_.contains("LINES") && child_.waitForReadyRead(30000))
      output_ += QString::fromUtf8(child_.readAllStandardOutput());
    return output_;
  }
  void letGo() {
    child_.closeWriteChannel();
    child_.waitForFinished(30000);
  }
  void kill() {
    child_.kill();
    child_.waitForFinished(30000);
  }

 private:
  QProcess child_;
  QString output_;
};

// The text with each window's own preview file name given the mark MARK.
QString withoutMarks(QString text) {
  return text.replace(QRegularExpression("preview-[0-9a-z]{12}\\.html"), "preview-MARK.html");
}

// Whether the path is a window's own preview file in the folder.
bool isPreviewIn(const QString& path, const QString& folder) {
  return QRegularExpression("^" + QRegularExpression::escape(folder) +
                            "/preview-[0-9a-z]{12}\\.html$")
      .match(path)
      .hasMatch();
}

// The preview files and their locks in the folder.
QStringList previewFilesIn(const QString& folder) {
  return QDir(folder).entryList({"*preview*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// A copy of this program in a folder the user cannot write, with an images folder of two
// pictures beside it: a read-only file system for root, whom permissions do not bind, a folder
// without write permission for anyone else.
class ReadOnlyProgram {
 public:
  ReadOnlyProgram() {
    if (geteuid() == 0) {
      mount_ = std::make_unique<Mount>("size=64m");
      if (!mount_->ok()) return;
      folder_ = mount_->path();
    } else {
      folder_ = dir_.path();
    }
    program_ = installCopy(folder_);
    QDir(folder_).mkdir("images");
    platform::writeFile(folder_ + "/images/sunday.jpg", "a picture of Sunday");
    platform::writeFile(folder_ + "/images/monday.jpg", "a picture of Monday");
    ok_ = mount_ ? mount_->remountReadOnly() : ::chmod(qPrintable(folder_), 0555) == 0;
  }
  ~ReadOnlyProgram() {
    if (!mount_) ::chmod(qPrintable(folder_), 0755);
  }
  bool ok() const { return ok_; }
  QString folder() const { return folder_; }
  QString program() const { return program_; }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<Mount> mount_;
  QString folder_, program_;
  bool ok_ = false;
};

}  // namespace

class PreviewTest : public QObject {
  Q_OBJECT

  QTemporaryDir bin;
  QString log;

  QStringList recorded() {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList calls = QString::fromUtf8(file.readAll()).split("--\n", Qt::SkipEmptyParts);
    for (QString& call : calls) call.chop(1);  // the last argument's line break
    return calls;
  }

  // The file that each browser started was given, in the order they started.
  QStringList openedFiles() {
    QStringList paths;
    for (const QString& call : recorded()) paths << call.section('\n', -1);
    return paths;
  }

  // What the last browser started was given to show.
  QByteArray shown() { return fileBytes(log + ".shown"); }

  // Copies this test program into the folder and previews one script there.
  QString previewIn(const QString& folder, int position, const QString& launcher = {}) {
    const QString copy = installCopy(folder);
    return runCopy(launcher.isEmpty() ? copy : launcher, position);
  }

 private slots:
  void initTestCase() {
    log = bin.filePath("browser.log");
    qputenv("FAKE_BROWSER_LOG", log.toUtf8());
    qputenv("PATH", (bin.path() + ":" + qgetenv("PATH")).toUtf8());
    addFakeProgram(bin.path(), "iexplore.exe");
    platform::setErrorBoxHook([](const QString& text) { QFAIL(qPrintable(text)); });
  }
  void init() {
    QFile::remove(log);
    QFile::remove(log + ".shown");
  }

  void previewWritesTheFileClearsTheListingAndStartsTheBrowser() {
    Form2->GenerateCodeClick(Catalogue()[6]);  // another script's listing is replaced
    Form2->panelControl<platform::Button>("dynamic-title-bar", "preview")->click();
    QTRY_COMPARE(recorded().size(), 1);
    const QString path = openedFiles()[0];
    QVERIFY2(isPreviewIn(path, platform::programFolder().chopped(1)), qPrintable(path));
    QCOMPARE(recorded(), QStringList{"-new\n" + path});
    QCOMPARE(fileBytes(path), fileBytes(TEST_DATA_DIR "/dynamic-title-bar.html"));
    QCOMPARE(Form3->listing->Lines.Count(), 0);

    QTemporaryDir dir;  // Save to File now writes an empty file
    Form3->listing->Lines.SaveToFile(dir.filePath("after.html"));
    QCOMPARE(fileBytes(dir.filePath("after.html")).size(), 0);
  }

  void twoPreviewsWriteTheFileTwiceAndOpenTwoWindows() {
    Form2->panelControl<platform::Button>("marquee", "preview")->click();
    Form2->panelControl<platform::Button>("marquee", "preview")->click();
    QTRY_COMPARE(recorded().size(), 2);
    const QString path = openedFiles()[0];
    QVERIFY2(isPreviewIn(path, platform::programFolder().chopped(1)), qPrintable(path));
    QCOMPARE(recorded(), (QStringList{"-new\n" + path, "-new\n" + path}));
    QCOMPARE(fileBytes(path), fileBytes(TEST_DATA_DIR "/marquee.html"));
  }

  void tickedPreviewShowsTodaysForm() {
    Form2->panelControl<platform::CheckBox>("dynamic-title-bar", "todaysBrowsers")->click();
    Form2->panelControl<platform::Button>("no-right-click", "preview")->click();  // No Right Click
    Form2->panelControl<platform::CheckBox>("dynamic-title-bar", "todaysBrowsers")->click();
    QTRY_COMPARE(recorded().size(), 1);
    QVERIFY(isPreviewIn(openedFiles()[0], platform::programFolder().chopped(1)));
    QCOMPARE(fileBytes(openedFiles()[0]), fileBytes(TEST_DATA_DIR "/no-right-click.today.html"));
  }

  void referrerCannotBePreviewed() {
    QVERIFY(!Form2->panelControl<platform::Button>("referrer", "preview")->isEnabled());
    Form2->Scripts->setCurrentIndex(7);
    emit Form2->Scripts->activated(7);
    QVERIFY(!Form2->panelControl<platform::Button>("referrer", "preview")->isEnabled());
    Form2->panelControl<platform::Button>("referrer", "preview")->click();
    QVERIFY(recorded().isEmpty());
  }

  void aFolderWithBlanksIsOneArgument() {
    QTemporaryDir root;
    const QString folder = root.filePath("My Programs/Snippetron II");
    QCOMPARE(previewIn(folder, 0), QString("LINES 0\n"));
    QTRY_COMPARE(recorded().size(), 1);
    QVERIFY2(isPreviewIn(openedFiles()[0], folder), qPrintable(openedFiles()[0]));
    QCOMPARE(recorded(), QStringList{"-new\n" + openedFiles()[0]});
    QCOMPARE(shown(), fileBytes(TEST_DATA_DIR "/dynamic-title-bar.html"));
  }

  void weekDayImageWritesIntoTheImagesFolder() {
    QTemporaryDir root;
    QDir(root.path()).mkpath("images");
    QCOMPARE(previewIn(root.path(), 1), QString("LINES 0\n"));
    QTRY_COMPARE(recorded().size(), 1);
    QVERIFY2(isPreviewIn(openedFiles()[0], root.filePath("images")), qPrintable(openedFiles()[0]));
    QCOMPARE(shown(), fileBytes(TEST_DATA_DIR "/week-day-image.html"));
    // Its files went with the program.
    QCOMPARE(previewFilesIn(root.filePath("images")), QStringList());
    QCOMPARE(previewFilesIn(root.path()), QStringList());
  }

  void withoutTheImagesFolderTheErrorShowsAndNoBrowserStarts() {
    QTemporaryDir root;
    const QString output = previewIn(root.path(), 1);
    const QString path = root.path() + "/images/preview.html";
    QCOMPARE(output, "ERROR Cannot use folder \"" + root.path() +
                         "/images\". No such file or directory\nLINES 22\n");
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QDir(root.path()).exists("images"));
    QVERIFY(recorded().isEmpty());  // a preview returns once a browser started or none did
    QCOMPARE(previewIn(root.path(), 3), QString("LINES 0\n"));  // the others still preview
  }

  void aLauncherSymlinkPreviewsBesideTheRealProgram() {
    QTemporaryDir root;
    QDir(root.path()).mkpath("bin");
    QFile::link(root.filePath("app/SnippetronII"), root.filePath("bin/snippetron"));
    QCOMPARE(previewIn(root.filePath("app"), 0, root.filePath("bin/snippetron")),
             QString("LINES 0\n"));
    QTRY_COMPARE(recorded().size(), 1);
    QVERIFY2(isPreviewIn(openedFiles()[0], root.filePath("app")), qPrintable(openedFiles()[0]));
  }

  void aProgramFolderTheUserCannotWritePreviewsInTheCacheFolder() {
    ReadOnlyProgram installed;
    if (!installed.ok()) QSKIP("this machine does not allow mounting a tmpfs");
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    // A cache folder of the user's own that others may read keeps its mode; what is written
    // into it is the user's alone.
    QDir().mkpath(home.filePath("cache/snippetron-ii"));
    ::chmod(qPrintable(home.filePath("cache/snippetron-ii")), 0755);
    RunningCopy running(installed.program(), 1, environment);
    QCOMPARE(running.report(), QString("LINES 0\n"));
    const QString cache = home.filePath("cache/snippetron-ii/");
    QTRY_COMPARE(recorded().size(), 1);
    const QString preview = openedFiles()[0];
    QVERIFY2(isPreviewIn(preview, cache + "images"), qPrintable(preview));
    struct stat folder, images;
    QCOMPARE(::stat(qPrintable(cache), &folder), 0);
    QCOMPARE(::stat(qPrintable(cache + "images"), &images), 0);
    QCOMPARE(folder.st_mode & 07777, 0755u);
    QCOMPARE(images.st_mode & 07777, 0700u);
    for (const QString& file : {preview, cache + "images/sunday.jpg"}) {
      struct stat status;
      QCOMPARE(::stat(qPrintable(file), &status), 0);
      QCOMPARE(status.st_mode & 07777, 0600u);
    }
    QCOMPARE(fileBytes(preview), fileBytes(TEST_DATA_DIR "/week-day-image.html"));
    QCOMPARE(QDir(cache + "images").entryList(QDir::Files),
             (QStringList{"monday.jpg", QFileInfo(preview).fileName(), "sunday.jpg"}));
    QCOMPARE(fileBytes(cache + "images/sunday.jpg"), QByteArray("a picture of Sunday"));
    running.letGo();
    QCOMPARE(QDir(cache + "images").entryList(QDir::Files | QDir::Hidden),
             (QStringList{"monday.jpg", "sunday.jpg"}));

    // Without a usable XDG_CACHE_HOME (unset or relative) the cache is ~/.cache.
    QFile::remove(log);
    environment.insert("XDG_CACHE_HOME", "relative/cache");
    environment.insert("HOME", home.path());
    QCOMPARE(runCopy(installed.program(), 0, environment), QString("LINES 0\n"));
    QTRY_COMPARE(recorded().size(), 1);
    QVERIFY2(isPreviewIn(openedFiles()[0], home.filePath(".cache/snippetron-ii")),
             qPrintable(openedFiles()[0]));
    QCOMPARE(shown(), fileBytes(TEST_DATA_DIR "/dynamic-title-bar.html"));
    QCOMPARE(previewFilesIn(installed.folder()), QStringList());
    QCOMPARE(previewFilesIn(installed.folder() + "/images"), QStringList());
  }

  // A copy of a picture in the cache folder that differs from the program's is copied again,
  // as a missing one is: the preview shows the pictures that the program has.
  void aChangedOrMissingPictureInTheCacheFolderIsCopiedAgain() {
    ReadOnlyProgram installed;
    if (!installed.ok()) QSKIP("this machine does not allow mounting a tmpfs");
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", home.path());
    QCOMPARE(runCopy(installed.program(), 1, environment), QString("LINES 0\n"));
    const QString images = home.filePath("snippetron-ii/images/");
    platform::writeFile(images + "sunday.jpg", "a picture of another day");
    QFile::remove(images + "monday.jpg");
    QCOMPARE(runCopy(installed.program(), 1, environment), QString("LINES 0\n"));
    QCOMPARE(fileBytes(images + "sunday.jpg"), QByteArray("a picture of Sunday"));
    QCOMPARE(fileBytes(images + "monday.jpg"), QByteArray("a picture of Monday"));
  }

  void aCacheFolderThatCannotBeMadeIsReportedAndNoBrowserStarts() {
    ReadOnlyProgram installed;
    if (!installed.ok()) QSKIP("this machine does not allow mounting a tmpfs");
    QTemporaryDir home;
    platform::writeFile(home.filePath("cache"), "a file where the cache folder should be");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    QCOMPARE(
        runCopy(installed.program(), 1, environment),
        "ERROR Cannot create folder \"" + home.filePath("cache") + "\". File exists\nLINES 22\n");
    QVERIFY(recorded().isEmpty());  // a preview returns once a browser started or none did
  }

  // Which browser opens the file where there is no iexplore.exe: each row lists the programs on
  // PATH (a name with "->" is a link to the program named after it) and what is started.
  void withoutIexploreTheDesktopsOrDebiansOrAnInstalledBrowserOpens_data() {
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QString>("started");
    QTest::newRow("the desktop's default")
        << QStringList{"xdg-settings", "x-www-browser->firefox-esr", "chromium"}
        << "chromium\n--new-window";
    QTest::newRow("Debian's choice, a known browser")
        << QStringList{"x-www-browser->firefox-esr", "chromium"} << "firefox-esr\n--new-window";
    QTest::newRow("Debian's sensible-browser, as it is")
        << QStringList{"sensible-browser", "chromium"} << "sensible-browser";
    QTest::newRow("an installed browser, in order")
        << QStringList{"chromium", "firefox"} << "firefox\n--new-window";
    QTest::newRow("xdg-open last") << QStringList{"xdg-open"} << "xdg-open";
  }
  void withoutIexploreTheDesktopsOrDebiansOrAnInstalledBrowserOpens() {
    QFETCH(QStringList, programs);
    QFETCH(QString, started);
    QTemporaryDir other;
    for (const QString& program : programs) {
      const QString name = program.section("->", 0, 0), target = program.section("->", 1);
      if (name == "xdg-settings") {
        platform::writeFile(other.filePath(name), "#!/bin/sh\necho chromium.desktop\n");
        QFile::setPermissions(other.filePath(name), QFile::ReadOwner | QFile::ExeOwner);
      } else if (!target.isEmpty()) {
        addFakeProgram(other.path(), target, "echo " + target + " >> \"$FAKE_BROWSER_LOG\"\n");
        QFile::link(other.filePath(target), other.filePath(name));
      } else {
        addFakeProgram(other.path(), name, "echo " + name + " >> \"$FAKE_BROWSER_LOG\"\n");
      }
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", other.path().toUtf8());
    platform::openInBrowser("/some where/preview.html");
    qputenv("PATH", path);
    QTRY_COMPARE(recorded(), QStringList{started + "\n/some where/preview.html"});
  }

  // Nothing to start is told, and the listing stays to be saved.
  void withoutAnyBrowserTheErrorSaysWhatWasTriedAndTheListingStays() {
    QTemporaryDir root, empty;
    const QString program = installCopy(root.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", empty.path());
    RunningCopy running(program, 0, environment);
    const QString report = running.report();
    QCOMPARE(withoutMarks(report),
             "ERROR No web browser could open \"" + root.path() +
                 "/preview-MARK.html\".\nNot found: iexplore.exe, the desktop's default browser, "
                 "x-www-browser, sensible-browser, firefox, firefox-esr, chromium, "
                 "chromium-browser, google-chrome, google-chrome-stable, xdg-open.\nLINES 64\n");
    const QString path = report.section('"', 1, 1);
    QCOMPARE(fileBytes(path), fileBytes(TEST_DATA_DIR "/dynamic-title-bar.html"));
  }

  // A browser that ends at once with a failure (Chromium as root, sensible-browser without a
  // browser behind it) is not counted as started: the next one is tried. Each row lists the
  // programs on PATH, "name:status:last line" for one that fails, and what opens the file.
  void aBrowserThatFailsAtOnceIsNotCountedAndTheNextOneIsTried_data() {
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QString>("opened");
    QTest::newRow("sensible-browser without a browser")
        << QStringList{"sensible-browser:1:Couldn't find a suitable web browser!", "firefox-esr"}
        << "firefox-esr\n--new-window";
    QTest::newRow("Chromium as root")
        << QStringList{"chromium:1:Running as root without --no-sandbox is not supported.",
                       "xdg-open"}
        << "xdg-open";
  }
  void aBrowserThatFailsAtOnceIsNotCountedAndTheNextOneIsTried() {
    QFETCH(QStringList, programs);
    QFETCH(QString, opened);
    QTemporaryDir other, root;
    addBrowsers(other.path(), programs);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", other.path());
    const QString program = installCopy(root.path());
    QCOMPARE(runCopy(program, 0, environment), QString("LINES 0\n"));
    QTRY_COMPARE(withoutMarks(recorded().join("--\n")),
                 opened + "\n" + root.path() + "/preview-MARK.html");
  }

  void whenNoBrowserStartsTheErrorNamesEachWithItsLastLine() {
    QTemporaryDir other, root;
    addBrowsers(other.path(), {"sensible-browser:1:Couldn't find a suitable web browser!",
                               "chromium:1:Running as root without --no-sandbox is not supported.",
                               "xdg-open:4:xdg-open: no method available for opening 'x'"});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", other.path());
    const QString program = installCopy(root.path());
    QCOMPARE(withoutMarks(runCopy(program, 0, environment)),
             "ERROR No web browser could open \"" + root.path() +
                 "/preview-MARK.html\".\n"
                 "sensible-browser ended with status 1: Couldn't find a suitable web browser!\n"
                 "chromium ended with status 1: Running as root without --no-sandbox is not "
                 "supported.\n"
                 "xdg-open ended with status 4: xdg-open: no method available for opening 'x'\n"
                 "Not found: iexplore.exe, the desktop's default browser, x-www-browser, firefox, "
                 "firefox-esr, chromium-browser, google-chrome, google-chrome-stable.\n"
                 "LINES 64\n");
  }

  // A browser that goes on running counts as started, and is not waited for beyond a moment.
  void aBrowserThatGoesOnRunningCountsAsStarted() {
    QTemporaryDir other;
    addFakeProgram(other.path(), "firefox", "echo $$ > \"$FAKE_BROWSER_LOG.pid\"\n",
                   "exec /bin/sleep 60\n");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", other.path().toUtf8());
    QElapsedTimer clock;
    clock.start();
    platform::openInBrowser("/some where/preview.html");
    const qint64 watched = clock.elapsed();
    qputenv("PATH", path);
    const pid_t browser = pid_t(fileBytes(log + ".pid").trimmed().toInt());
    QVERIFY(browser > 0);
    QCOMPARE(::kill(browser, 0), 0);  // still running: it was not waited for
    ::kill(browser, SIGTERM);
    QCOMPARE(recorded(), QStringList{"--new-window\n/some where/preview.html"});
    QVERIFY2(watched < 10000, qPrintable(QString::number(watched)));
  }

  // Folders of the preview that others made or may change are never written into or through:
  // each row prepares the cache folder (the program's own folder cannot be written here) and
  // names the folder refused and why.
  void aCacheFolderThatOthersControlIsRefused_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("script");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("reason");
    QTest::newRow("made by another user, open to all, with a planted link")
        << "theirs 0777 planted" << 0 << "cache/snippetron-ii"
        << "It belongs to another user.";
    QTest::newRow("made by another user, 0755") << "theirs 0755" << 0 << "cache/snippetron-ii"
                                                << "It belongs to another user.";
    QTest::newRow("another user's link") << "their link" << 0 << "cache/snippetron-ii"
                                         << "It is a symbolic link.";
    QTest::newRow("the user's own, writable by all") << "own 0777" << 0 << "cache/snippetron-ii"
                                                     << "Other users may write into it.";
    QTest::newRow("the user's own, writable by its group")
        << "own 0770" << 0 << "cache/snippetron-ii"
        << "Other users may write into it.";
    QTest::newRow("an images link to the user's site")
        << "images link" << 1 << "cache/snippetron-ii/images"
        << "It is a symbolic link.";
  }
  void aCacheFolderThatOthersControlIsRefused() {
    QFETCH(QString, setup);
    QFETCH(int, script);
    QFETCH(QString, refused);
    QFETCH(QString, reason);
    const bool othersNeeded = setup.startsWith("their");
    if (othersNeeded && geteuid() != 0) QSKIP("making another user's folder needs root");
    ReadOnlyProgram installed;
    if (!installed.ok()) QSKIP("this machine does not allow mounting a tmpfs");
    QTemporaryDir home;
    const QString cache = home.filePath("cache/snippetron-ii"), site = home.filePath("site");
    QDir().mkpath(home.filePath("cache"));
    QDir().mkpath(site);
    ::chmod(qPrintable(site), 0755);
    platform::writeFile(site + "/notes.txt", "the user's notes");
    platform::writeFile(site + "/monday.jpg", "the user's own Monday");
    const mode_t mode = setup.section(' ', 1, 1).toUInt(nullptr, 8);
    if (setup.startsWith("theirs") || setup.startsWith("own")) {
      QDir().mkpath(cache);
      ::chmod(qPrintable(cache), mode);
      if (setup.contains("planted")) QFile::link(site + "/notes.txt", cache + "/preview.html");
      if (othersNeeded) QCOMPARE(::chown(qPrintable(cache), kNobody, kNogroup), 0);
    } else if (setup == "their link") {
      QFile::link(site, cache);
      QCOMPARE(::lchown(qPrintable(cache), kNobody, kNogroup), 0);
    } else if (setup == "images link") {
      QDir().mkpath(cache);
      QFile::link(site, cache + "/images");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    const QString lines = script == 0 ? "64" : "22";
    QCOMPARE(runCopy(installed.program(), script, environment),
             "ERROR Cannot use folder \"" + home.filePath(refused) + "\". " + reason + "\nLINES " +
                 lines + "\n");
    QCOMPARE(fileBytes(site + "/notes.txt"), QByteArray("the user's notes"));
    QCOMPARE(fileBytes(site + "/monday.jpg"), QByteArray("the user's own Monday"));
    QCOMPARE(QDir(site).entryList(QDir::Files), (QStringList{"monday.jpg", "notes.txt"}));
    struct stat status;
    QCOMPARE(::stat(qPrintable(site), &status), 0);
    QCOMPARE(status.st_mode & 07777, 0755u);
    if (mode != 0) {
      QCOMPARE(::lstat(qPrintable(cache), &status), 0);
      QCOMPARE(status.st_mode & 07777, mode);  // not the program's folder: its mode stays
    }
    QVERIFY(recorded().isEmpty());  // a preview returns once a browser started or none did
  }

  // A program folder that others may write is not used (with root, too, who may write any): an
  // images link planted there never leads the preview into another folder. Nor is one below a
  // folder that others may write, who could put a folder of theirs in its place, unless that
  // folder is sticky. Each row says which folder others may write, its mode, and whether the
  // preview is written beside the program.
  void aProgramFolderOthersMayWritePreviewsInTheCacheFolder_data() {
    QTest::addColumn<QString>("open");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("beside");
    QTest::newRow("its own, with an images link") << "program" << 0777 << false;
    QTest::newRow("a folder above it, writable by all") << "above" << 0777 << false;
    QTest::newRow("a folder above it, writable by its group") << "above" << 0770 << false;
    QTest::newRow("a sticky folder above it") << "above" << 01777 << true;
  }
  void aProgramFolderOthersMayWritePreviewsInTheCacheFolder() {
    QFETCH(QString, open);
    QFETCH(int, mode);
    QFETCH(bool, beside);
    QTemporaryDir root, secret, home;
    const QString above = root.filePath("above"), app = above + "/app";
    const QString program = installCopy(app);
    if (open == "program")
      QFile::link(secret.path(), app + "/images");
    else
      QDir(app).mkdir("images");
    const QString changed = open == "program" ? app : above;
    ::chmod(qPrintable(changed), mode_t(mode));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", home.path());
    QCOMPARE(runCopy(program, 1, environment), QString("LINES 0\n"));
    ::chmod(qPrintable(changed), 0700);
    QVERIFY(QDir(secret.path()).isEmpty());
    QTRY_COMPARE(recorded().size(), 1);
    const QString folder = beside ? app + "/images" : home.filePath("snippetron-ii/images");
    QVERIFY2(isPreviewIn(openedFiles()[0], folder), qPrintable(openedFiles()[0]));
    QCOMPARE(shown(), fileBytes(TEST_DATA_DIR "/week-day-image.html"));
  }

  // Cache folders below a folder that others may change are refused, before anything is made
  // there: each row makes the folders between the test's home and the cache folder (a sticky
  // one is fine, as /tmp is), and names the folder above it that is refused and why, or nothing.
  void aCacheFolderBelowOneThatOthersControlIsRefused_data() {
    QTest::addColumn<QString>("cache");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("theirs");
    QTest::addColumn<QString>("reason");
    const QString writers = "Other users may write into the folder \"%1\" above it.";
    const QString owner = "The folder \"%1\" above it belongs to another user.";
    QTest::newRow("another user's, writable by all") << "shared" << 0777 << true << owner;
    QTest::newRow("another user's, 0755") << "shared" << 0755 << true << owner;
    QTest::newRow("another user's, sticky") << "shared" << 01777 << true << owner;
    QTest::newRow("the user's own, writable by all") << "shared" << 0777 << false << writers;
    QTest::newRow("the user's own, writable by its group") << "shared" << 0770 << false << writers;
    QTest::newRow("two folders up") << "shared/mine" << 0777 << false << writers;
    QTest::newRow("sticky, writable by all") << "shared" << 01777 << false << QString();
  }
  void aCacheFolderBelowOneThatOthersControlIsRefused() {
    QFETCH(QString, cache);
    QFETCH(int, mode);
    QFETCH(bool, theirs);
    QFETCH(QString, reason);
    if (theirs && geteuid() != 0) QSKIP("making another user's folder needs root");
    ReadOnlyProgram installed;
    if (!installed.ok()) QSKIP("this machine does not allow mounting a tmpfs");
    QTemporaryDir home;
    const QString shared = home.filePath("shared"), folder = home.filePath(cache);
    QDir().mkpath(folder);
    ::chmod(qPrintable(folder), 0700);
    ::chmod(qPrintable(shared), mode_t(mode));
    if (theirs) QCOMPARE(::chown(qPrintable(shared), kNobody, kNogroup), 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", folder);
    const QString output = runCopy(installed.program(), 0, environment);
    if (reason.isEmpty()) {
      QCOMPARE(output, QString("LINES 0\n"));
      QTRY_COMPARE(recorded().size(), 1);
      QVERIFY2(isPreviewIn(openedFiles()[0], folder + "/snippetron-ii"),
               qPrintable(openedFiles()[0]));
      return;
    }
    QCOMPARE(output, "ERROR Cannot use folder \"" + folder + "/snippetron-ii\". " +
                         reason.arg(shared) + "\nLINES 64\n");
    QVERIFY(!QFileInfo::exists(folder + "/snippetron-ii"));
    QVERIFY(recorded().isEmpty());
  }

  // Two copies of the program running at once preview into two files, each holding its own
  // snippet; what a copy no longer running left is removed by the next preview, and a copy's
  // own file goes when it ends.
  void twoRunningProgramsPreviewIntoFilesOfTheirOwn() {
    QTemporaryDir root;
    const QString program = installCopy(root.path());
    auto first = std::make_unique<RunningCopy>(program, 11);  // Marquee
    QCOMPARE(first->report(), QString("LINES 0\n"));
    RunningCopy second(program, 0);  // Dynamic Title Bar
    QCOMPARE(second.report(), QString("LINES 0\n"));
    QTRY_COMPARE(recorded().size(), 2);
    const QString marquee = openedFiles()[0], titleBar = openedFiles()[1];
    QVERIFY2(marquee != titleBar, qPrintable(marquee));
    QVERIFY(isPreviewIn(marquee, root.path()) && isPreviewIn(titleBar, root.path()));
    QCOMPARE(fileBytes(marquee), fileBytes(TEST_DATA_DIR "/marquee.html"));
    QCOMPARE(fileBytes(titleBar), fileBytes(TEST_DATA_DIR "/dynamic-title-bar.html"));

    first->kill();  // a program that cannot clean up: its file stays for now
    first.reset();
    QVERIFY(QFileInfo::exists(marquee));
    // A file of the user's own named as a preview, but without a lock beside it, is not one.
    const QString users = root.filePath("preview-0123456789ab.html");
    platform::writeFile(users, "the user's own page");
    QCOMPARE(runCopy(program, 3), QString("LINES 0\n"));
    QTRY_COMPARE(recorded().size(), 3);
    QVERIFY(!QFileInfo::exists(marquee));
    QCOMPARE(fileBytes(titleBar), fileBytes(TEST_DATA_DIR "/dynamic-title-bar.html"));
    QCOMPARE(previewFilesIn(root.path()).size(), 3);  // the running one's file and lock, the user's
    QCOMPARE(fileBytes(users), QByteArray("the user's own page"));

    second.letGo();
    QCOMPARE(previewFilesIn(root.path()), QStringList{QFileInfo(users).fileName()});
  }
};

// The copy of this program that previews one script, when started as one.
int helper(int argc, char** argv) {
  return argc > 2 && QByteArray(argv[1]) == "--child" ? runChild(argc, argv) : -1;
}

int main(int argc, char** argv) {
  return runWidgetTests<PreviewTest>(argc, argv, helper);
}
#include "tst_preview.moc"
