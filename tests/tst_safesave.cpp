// Saving never destroys a file: a full file system, a read-only folder or file, symlinks and
// permissions kept, and a save killed at random moments.
// Mounting needs root; the permission cases need a user other than root, so CTest also runs this
// program as an ordinary user.

#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>

#include "Mount.h"
#include "TestMain.h"

namespace {

const int kKillLines = 1000000;

QString killLine(int i) {
  return QStringLiteral("https://www.example.com/pages/%1/index.html").arg(i, 7, 10, QChar('0'));
}

QByteArray killListing() {
  QByteArray bytes;
  for (int i = 0; i < kKillLines; ++i) bytes += killLine(i).toLatin1() + "\r\n";
  return bytes;
}

// In the child: fill a listing of a million lines, say so, and save it.
int runSaver(int argc, char** argv) {
  platform::Application application(argc, argv);
  QWidget window;
  platform::Memo memo(&window, platform::Memo::Wrap::None, {0, 0, 100, 100});
  for (int i = 0; i < kKillLines; ++i) memo.Lines.Add(killLine(i));
  fputs("saving\n", stdout);
  fflush(stdout);
  memo.Lines.SaveToFile(QString::fromLocal8Bit(argv[2]));
  return 0;
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class SafeSaveTest : public QObject {
  Q_OBJECT

  QStringList errors;
  platform::Memo* memo() { return Form3->Memo1; }

  void answerSave(const QString& path) {
    platform::SaveDialog::setNextAnswer([=](QFileDialog& dialog) {
      dialog.selectFile(path);
      return true;
    });
  }
  void fillListing(int lines) {
    memo()->Lines.Clear();
    for (int i = 0; i < lines; ++i) memo()->Lines.Add(killLine(i));
  }
  // Saves through Save to File and checks that it failed for this reason and changed nothing.
  void checkFailedSave(const QString& path, const QString& reason) {
    const QByteArray old = fileBytes(path);
    const QStringList before = entries(QFileInfo(path).path());
    const QString listing = memo()->Lines.Text();
    errors.clear();
    answerSave(path);
    Form3->Button3->click();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("\"" + path + "\". " + reason), qPrintable(errors.first()));
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(entries(QFileInfo(path).path()), before);  // no temporary file left
    QCOMPARE(memo()->Lines.Text(), listing);
  }

 private slots:
  void initTestCase() {
    platform::setErrorBoxHook([this](const QString& text) { errors << text; });
    platform::setQuestionHook([](const QString&) { return true; });
  }
  void init() {
    errors.clear();
    Form2->Button2->click();  // the Dynamic Title Bar listing
  }

  void aFullFileSystemKeepsTheOldFile() {
    if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
    Mount disk("size=256k");
    if (!disk.ok()) QSKIP("this machine does not allow mounting a tmpfs");
    const QString path = disk.filePath("index.html");
    platform::writeFile(path, QByteArray(52 * 1024, 'o'));
    fillListing(20000);  // about 1 MB
    checkFailedSave(path, "No space left on device");
  }

  void aReadOnlyFolderKeepsTheOldFile() {
    QTemporaryDir dir;
    std::unique_ptr<Mount> readOnly;
    QString path = dir.filePath("index.html");
    QString reason = "Permission denied";
    if (geteuid() == 0) {
      // Root writes into any folder; a read-only file system binds it too.
      readOnly = std::make_unique<Mount>("size=64k");
      if (!readOnly->ok()) QSKIP("this machine does not allow mounting a tmpfs");
      path = readOnly->filePath("index.html");
      platform::writeFile(path, "<p>mine</p>");
      QVERIFY(readOnly->remountReadOnly());
      reason = "Read-only file system";
    } else {
      platform::writeFile(path, "<p>mine</p>");
      QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    checkFailedSave(path, reason);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void aReadOnlyFileIsNotReplaced() {
    if (geteuid() == 0) QSKIP("root writes any file; the ordinary user's run covers this");
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html");
    platform::writeFile(path, "<p>mine</p>");
    QFile::setPermissions(path, QFile::ReadOwner);
    checkFailedSave(path, "Permission denied");
  }

  void aSymlinkStaysAndItsFileIsReplaced() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("site");
    platform::writeFile(dir.filePath("site/page.html"), "old");
    QFile::link("site/page.html", dir.filePath("link.html"));
    QFile::link("site/new.html", dir.filePath("dangling.html"));
    memo()->Lines.SaveToFile(dir.filePath("link.html"));
    memo()->Lines.SaveToFile(dir.filePath("dangling.html"));
    for (const char* link : {"link.html", "dangling.html"})
      QVERIFY(QFileInfo(dir.filePath(link)).isSymLink());
    QCOMPARE(fileBytes(dir.filePath("site/page.html")), memo()->Lines.Bytes());
    QCOMPARE(fileBytes(dir.filePath("site/new.html")), memo()->Lines.Bytes());
    QCOMPARE(entries(dir.filePath("site")), (QStringList{"new.html", "page.html"}));
  }

  void permissionsAreKept() {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.html"), fresh = dir.filePath("fresh.html");
    platform::writeFile(kept, "old");
    ::chmod(kept.toLocal8Bit(), 0640);
    memo()->Lines.SaveToFile(kept);
    memo()->Lines.SaveToFile(fresh);
    struct stat keptStat, freshStat;
    QCOMPARE(::stat(kept.toLocal8Bit(), &keptStat), 0);
    QCOMPARE(::stat(fresh.toLocal8Bit(), &freshStat), 0);
    QCOMPARE(keptStat.st_mode & 07777, 0640u);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(freshStat.st_mode & 07777, 0666u & ~mask);
  }

  // A save killed at random moments leaves the old file or the whole new one.
  void aKilledSaveLeavesTheOldFileOrTheNewOne() {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html");
    const QByteArray old(4 * 1024 * 1024, 'o'), whole = killListing();
    auto save = [&](int killAfterMs) {
      platform::writeFile(path, old);
      QProcess child;
      child.start(QCoreApplication::applicationFilePath(), {"--save", path});
      if (!child.waitForReadyRead(60000)) return -1;
      QElapsedTimer clock;
      clock.start();
      if (killAfterMs >= 0) {
        QThread::msleep(killAfterMs);
        ::kill(pid_t(child.processId()), SIGKILL);
      }
      child.waitForFinished(60000);
      return int(clock.elapsed());
    };

    const int duration = save(-1);
    QVERIFY(duration >= 0);
    QCOMPARE(fileBytes(path), whole);
    int oldCount = 0, newCount = 0;
    QStringList runs;
    for (int run = 0; run < 8; ++run) {
      const int delay = int(QRandomGenerator::global()->bounded(duration * 5 / 4 + 1));
      save(delay);
      const QByteArray after = fileBytes(path);
      QVERIFY2(after == old || after == whole,
               qPrintable(QString("killed after %1 ms: %2 bytes").arg(delay).arg(after.size())));
      (after == old ? oldCount : newCount)++;
      runs << QString("%1 ms: %2").arg(delay).arg(after == old ? "old" : "new");
    }
    qInfo("a whole save took %d ms; killed runs: %s; %d old, %d new", duration,
          qPrintable(runs.join(", ")), oldCount, newCount);
  }
};

int main(int argc, char** argv) {
  if (argc > 2 && QByteArray(argv[1]) == "--save") return runSaver(argc, argv);
  platform::Application application(argc, argv);
  platform::Application::setTitle("Vantrel - Snippetron II");
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;
  SafeSaveTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_safesave.moc"
