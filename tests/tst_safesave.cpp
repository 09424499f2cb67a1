// SPDX-License-Identifier: GPL-3.0-or-later
// Saving never destroys a file: a full file system, a read-only folder or file, a failed rename,
// symlinks (and links planted in shared folders), owner, group and mode kept, pipes refused, and
// a save killed at random moments. A small shim over open, fsync and rename records what the
// save asks of the system.
// Mounting and giving files away need root; the permission cases need a user other than root, so
// CTest also runs this program as an ordinary user.

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <cstdarg>

#include "Mount.h"
#include "TestMain.h"

namespace {

// What the save asked of the system while recording: "open <mode> <path>" for each file created,
// "fsync <path>" and "rename <from> <to>".
bool recording = false;
QStringList calls;

QString openedPath(int fd) {
  return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

template <typename Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (recording && (flags & O_CREAT))
    calls << QStringLiteral("open %1 %2").arg(mode, 4, 8, QChar('0')).arg(path);
  return next<int(const char*, int, ...)>("open")(path, flags, mode);
}

extern "C" int fsync(int fd) {
  if (recording) calls << "fsync " + openedPath(fd);
  return next<int(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  if (recording) calls << QStringLiteral("rename %1 %2").arg(from, to);
  return next<int(const char*, const char*)>("rename")(from, to);
}

namespace {

struct stat statOf(const QString& path) {
  struct stat status {};
  ::lstat(path.toLocal8Bit(), &status);
  return status;
}

// The ordinary user and group that root gives files to, and a group of which that user is made a
// member only as a supplementary group.
const uid_t kNobody = 65534;
const gid_t kNogroup = 65534;
const gid_t kSharedGroup = 2000;

// In the child, already the ordinary user: write the file and say how it went.
int runWriter(const char* path) {
  try {
    platform::writeFile(QString::fromLocal8Bit(path), "new");
  } catch (const platform::Error& error) {
    fputs(qPrintable(error.message()), stdout);
    return 1;
  }
  return 0;
}

// Runs this program as the ordinary user, a member of kSharedGroup besides its own group, to
// write "new" to the path; what it reported.
QString writeAsMemberOfSharedGroup(const QString& path) {
  QProcess child;
  child.setChildProcessModifier([] {
    const gid_t groups[] = {kSharedGroup};
    if (::setgroups(1, groups) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)
      ::_exit(3);
  });
  child.start(QCoreApplication::applicationFilePath(), {"--write", path});
  child.waitForFinished(30000);
  return QString::fromLocal8Bit(child.readAllStandardOutput()) +
         (child.exitCode() == 0 ? QString() : QStringLiteral(" (status %1)").arg(child.exitCode()));
}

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

  QStringList errors, questions;
  platform::CodeView* memo() { return Form3->Memo1; }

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
    platform::setQuestionHook([this](const QString& text) {
      questions << text;
      return true;
    });
  }
  void init() {
    errors.clear();
    questions.clear();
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
      // A writable file there would be written in place; a new one cannot be made.
      platform::writeFile(dir.filePath("index.html"), "<p>mine</p>");
      path = dir.filePath("new.html");
      QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    checkFailedSave(path, reason);
    QVERIFY(!QFileInfo::exists(dir.filePath("new.html")));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void aWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlaceAfterSayingSo() {
    if (geteuid() == 0) QSKIP("root writes into any folder; the ordinary user's run covers this");
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html");
    platform::writeFile(path, "<p>mine</p>");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    answerSave(path);
    Form3->Button3->click();
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains("it will be written in place"),
             qPrintable(questions.first()));
    QVERIFY(errors.isEmpty());
    QCOMPARE(fileBytes(path), memo()->Lines.Bytes());
    QCOMPARE(entries(dir.path()), QStringList{"index.html"});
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

  void theTemporaryFileIsPrivateAndOnDiskBeforeItTakesThePlace() {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html");
    platform::writeFile(path, "old");
    ::chmod(path.toLocal8Bit(), 0644);
    calls.clear();
    recording = true;
    memo()->Lines.SaveToFile(path);
    recording = false;
    QVERIFY(!calls.isEmpty());
    const QString temporary = calls.first().section(' ', 2);
    QVERIFY2(QFileInfo(temporary).fileName().startsWith(".index.html."), qPrintable(temporary));
    QCOMPARE(calls, (QStringList{"open 0600 " + temporary, "fsync " + temporary,
                                 "rename " + temporary + " " + path, "fsync " + dir.path()}));
    QCOMPARE(statOf(path).st_mode & 07777, 0644u);
  }

  void modesAreKept_data() {
    QTest::addColumn<uint>("mode");
    QTest::newRow("group readable") << 0640u;
    QTest::newRow("private") << 0600u;
    QTest::newRow("setgid folder-like") << 02775u;
    QTest::newRow("setuid") << 04755u;
  }
  void modesAreKept() {
    QFETCH(uint, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.html");
    platform::writeFile(path, "old");
    QCOMPARE(::chmod(path.toLocal8Bit(), mode), 0);
    memo()->Lines.SaveToFile(path);
    QCOMPARE(statOf(path).st_mode & 07777, mode);
    QCOMPARE(fileBytes(path), memo()->Lines.Bytes());
  }

  void aNewFileHasTheUsualMode() {
    QTemporaryDir dir;
    const QString fresh = dir.filePath("fresh.html");
    memo()->Lines.SaveToFile(fresh);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(statOf(fresh).st_mode & 07777, 0666u & ~mask);
  }

  void rootKeepsAnotherUsersOwnerAndGroup() {
    if (geteuid() != 0) QSKIP("only root gives files away");
    QTemporaryDir dir;
    const QString path = dir.filePath("theirs.html");
    platform::writeFile(path, "old");
    QCOMPARE(::chown(path.toLocal8Bit(), kNobody, kNogroup), 0);
    QCOMPARE(::chmod(path.toLocal8Bit(), 02664), 0);
    memo()->Lines.SaveToFile(path);
    const struct stat after = statOf(path);
    QCOMPARE(after.st_uid, kNobody);
    QCOMPARE(after.st_gid, kNogroup);
    QCOMPARE(after.st_mode & 07777, 02664u);
  }

  // A member of a file's group who may not keep its owner keeps its group, and with it setgid.
  void aGroupMemberKeepsTheGroupAndItsSetgidBit() {
    if (geteuid() != 0) QSKIP("making a file of another owner and group needs root");
    QTemporaryDir dir;
    ::chmod(dir.path().toLocal8Bit(), 0755);
    const QString folder = dir.filePath("shared"), path = folder + "/team.html";
    QDir(dir.path()).mkdir("shared");
    platform::writeFile(path, "old");
    QCOMPARE(::chown(folder.toLocal8Bit(), kNobody, kNogroup), 0);
    QCOMPARE(::chown(path.toLocal8Bit(), 0, kSharedGroup), 0);
    QCOMPARE(::chmod(path.toLocal8Bit(), 02664), 0);
    QCOMPARE(writeAsMemberOfSharedGroup(path), QString());
    const struct stat after = statOf(path);
    QCOMPARE(fileBytes(path), QByteArray("new"));
    QCOMPARE(after.st_uid, kNobody);
    QCOMPARE(after.st_gid, kSharedGroup);
    QCOMPARE(after.st_mode & 07777, 02664u);
  }

  // Links in a folder that others may write are followed only where the user or the folder's
  // owner made them; root's own file elsewhere is never reached through another user's link.
  void aLinkPlantedInASharedFolderIsNotFollowed() {
    if (geteuid() != 0) QSKIP("giving a link to another user needs root");
    QTemporaryDir dir;
    const QString shared = dir.filePath("tmp"), secret = dir.filePath("secret.html");
    QDir(dir.path()).mkdir("tmp");
    QCOMPARE(::chmod(shared.toLocal8Bit(), 01777), 0);
    platform::writeFile(secret, "root's own");
    ::chmod(secret.toLocal8Bit(), 0600);
    const QString planted = shared + "/page.html", dangling = shared + "/new.html";
    QFile::link(secret, planted);
    QFile::link(dir.filePath("created.html"), dangling);
    for (const QString& link : {planted, dangling})
      QCOMPARE(::lchown(link.toLocal8Bit(), kNobody, kNogroup), 0);
    checkFailedSave(planted, "It is a symbolic link that another user made");
    checkFailedSave(dangling, "It is a symbolic link that another user made");
    QCOMPARE(fileBytes(secret), QByteArray("root's own"));
    QVERIFY(!QFileInfo::exists(dir.filePath("created.html")));

    // The folder's owner's own link is followed.
    QCOMPARE(::lchown(planted.toLocal8Bit(), 0, 0), 0);
    memo()->Lines.SaveToFile(planted);
    QCOMPARE(fileBytes(secret), memo()->Lines.Bytes());
    QVERIFY(QFileInfo(planted).isSymLink());
  }

  void aPipeOrASocketIsRefusedAtOnce() {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.html"), socket = dir.filePath("socket.html");
    QCOMPARE(::mkfifo(pipe.toLocal8Bit(), 0644), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, socket.toLocal8Bit(), sizeof address.sun_path);
    QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const QStringList before = entries(dir.path());
    for (const auto& [path, reason] : {std::pair{pipe, "It is a named pipe, not a file."},
                                       std::pair{socket, "It is a socket, not a file."}}) {
      errors.clear();
      answerSave(path);
      Form3->Button3->click();
      QCOMPARE(errors, QStringList{"Cannot create file \"" + path + "\". " + reason});
    }
    QCOMPARE(entries(dir.path()), before);
    ::close(listener);
  }

  void aDeviceIsWrittenInPlace() {
    memo()->Lines.SaveToFile("/dev/null");
    QVERIFY(QFileInfo("/dev/null").exists());
    QVERIFY(!QFileInfo("/dev/null").isFile());
  }

  void aFailedRenameLeavesNoTemporaryFile() {
    if (geteuid() != 0) QSKIP("a bind mount needs root");
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html"), other = dir.filePath("elsewhere.html");
    platform::writeFile(path, "<p>mine</p>");
    platform::writeFile(other, "<p>mounted</p>");
    // A file mounted over the target cannot be renamed over.
    if (::mount(other.toLocal8Bit(), path.toLocal8Bit(), nullptr, MS_BIND, nullptr) != 0)
      QSKIP("this machine does not allow a bind mount");
    checkFailedSave(path, "Device or resource busy");
    ::umount(path.toLocal8Bit());
    QCOMPARE(fileBytes(path), QByteArray("<p>mine</p>"));
  }

  void anExceptionWhileWritingLeavesNoTemporaryFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html");
    platform::writeFile(path, "<p>mine</p>");
    int parts = 0;
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, platform::writeFile(path, [&]() -> QByteArrayView {
                               if (++parts == 2) throw std::bad_alloc();
                               return "a part";
                             }));
    QCOMPARE(fileBytes(path), QByteArray("<p>mine</p>"));
    QCOMPARE(entries(dir.path()), QStringList{"index.html"});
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
  if (argc > 2 && QByteArray(argv[1]) == "--write") return runWriter(argv[2]);
  platform::Application application(argc, argv);
  platform::Application::setTitle("Vantrel - Snippetron II");
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;
  SafeSaveTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_safesave.moc"
