// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving never destroys a file: a full file system, a read-only folder or file, a failed rename,
// symlinks (and links planted in shared folders), owner, group and mode kept, pipes refused, and
// a save killed at random moments. A small shim over open, fsync and rename records what the
// save asks of the system.
// Mounting and giving files away need root; the permission cases need a user other than root, so
// CTest also runs this program as an ordinary user.

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <functional>

#include "Mount.h"
#include "TestMain.h"
#include "platform/FileNames.h"

namespace {

// What the save asked of the system while recording: "tmpfile <mode> <folder>" for each unnamed
// file, "create <mode> <path>" for each named one, "fsync <path>" ("fsync (unnamed)" before it
// has a name), "link <path>" for each name given to an unnamed file and "rename <from> <to>".
bool recording = false;
QStringList calls;
// While set, the file system seems to offer no unnamed files, as some do not.
bool noUnnamedFiles = false;
// Called once before the next opening of an existing file for writing, with its path.
std::function<void(const QString&)> beforeOpeningForWriting;
// Called before each folder is opened on the way along a path, with its path.
std::function<void(const QString&)> beforeEnteringFolder;
// Called once before the next name is given to a written file, with that name's path.
std::function<void(const QString&)> beforeLinking;
// While above zero, the number of writes at an offset that succeed before one fails with EIO.
int writesAtBeforeFailing = -1;

QString openedPath(int fd) {
  return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

QString pathAt(int folder, const char* name) {
  if (name[0] == '/') return QString::fromLocal8Bit(name);
  const QString base = folder == AT_FDCWD ? QDir::currentPath() : openedPath(folder);
  return QString::fromLocal8Bit(name) == "." ? base : base + '/' + QString::fromLocal8Bit(name);
}

template <typename Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | __O_TMPFILE)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
  if (unnamed && noUnnamedFiles) {
    errno = EOPNOTSUPP;
    return -1;
  }
  if (beforeOpeningForWriting && (flags & O_ACCMODE) != O_RDONLY && !(flags & O_CREAT) && !unnamed)
    std::exchange(beforeOpeningForWriting, nullptr)(pathAt(folder, path));
  if (beforeEnteringFolder && (flags & O_DIRECTORY) && std::strcmp(path, ".") != 0)
    beforeEnteringFolder(pathAt(folder, path));
  if (recording && (unnamed || (flags & O_CREAT)))
    calls << QStringLiteral("%1 %2 %3")
                 .arg(unnamed ? "tmpfile" : "create")
                 .arg(mode, 4, 8, QChar('0'))
                 .arg(pathAt(folder, path));
  return next<int(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
  if (writesAtBeforeFailing == 0) {
    writesAtBeforeFailing = -1;
    errno = EIO;
    return -1;
  }
  if (writesAtBeforeFailing > 0) {
    --writesAtBeforeFailing;
    count = std::min<size_t>(count, 4096);  // so that the failure comes midway
  }
  return next<ssize_t(int, const void*, size_t, off_t)>("pwrite")(fd, bytes, count, offset);
}

extern "C" int fsync(int fd) {
  if (recording) {
    const QString path = openedPath(fd);
    calls << "fsync " + (path.endsWith(" (deleted)") ? QString("(unnamed)") : path);
  }
  return next<int(int)>("fsync")(fd);
}

extern "C" int linkat(int from, const char* fromPath, int to, const char* toPath,
                      int flags) noexcept {
  if (beforeLinking) std::exchange(beforeLinking, nullptr)(pathAt(to, toPath));
  const int result = next<int(int, const char*, int, const char*, int)>("linkat")(
      from, fromPath, to, toPath, flags);
  if (recording && result == 0) calls << "link " + pathAt(to, toPath);
  return result;
}

extern "C" int renameat(int from, const char* fromPath, int to, const char* toPath) noexcept {
  if (recording)
    calls << QStringLiteral("rename %1 %2").arg(pathAt(from, fromPath), pathAt(to, toPath));
  return next<int(int, const char*, int, const char*)>("renameat")(from, fromPath, to, toPath);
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

struct AclEntry {
  quint16 tag, permissions;
  quint32 id;
};

// An ACL as the kernel keeps it in system.posix_acl_access: version 2, then each entry.
QByteArray aclEntries(std::initializer_list<AclEntry> list) {
  QByteArray bytes;
  auto put = [&](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
  put(quint32(2));
  for (const AclEntry& entry : list) {
    put(entry.tag);
    put(entry.permissions);
    put(entry.id);
  }
  return bytes;
}

QByteArray attribute(const QString& path, const char* name) {
  char value[1024];
  const ssize_t size = ::getxattr(path.toLocal8Bit(), name, value, sizeof value);
  return size < 0 ? QByteArray() : QByteArray(value, size);
}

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

// A temporary folder that also removes the files whose names are not UTF-8, which
// QTemporaryDir cannot name.
class ByteNamedFolder : public QTemporaryDir {
 public:
  ~ByteNamedFolder() {
    DIR* files = ::opendir(path().toUtf8().constData());
    if (!files) return;
    while (const dirent* file = ::readdir(files))
      ::unlinkat(::dirfd(files), file->d_name, 0);  // "." and ".." are refused, and stay
    ::closedir(files);
  }
};

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class SafeSaveTest : public QObject {
  Q_OBJECT

  QStringList errors, questions;
  std::function<void()> whileAsked;  // what happens while the replace question is up
  platform::CodeView* memo() { return Form3->listing; }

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
    Form3->saveToFileButton->click();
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
      if (whileAsked) std::exchange(whileAsked, nullptr)();
      return true;
    });
  }
  void init() {
    errors.clear();
    questions.clear();
    Form2->panelControl<platform::Button>("dynamic-title-bar", "generateCode")
        ->click();  // the Dynamic Title Bar listing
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
    Form3->saveToFileButton->click();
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

  // The new bytes are in an unnamed file and on disk before it gets a name: a hidden one and then
  // the target's by a rename where it replaces a file, the target's own at once where it is new.
  void theTemporaryFileIsUnnamedAndOnDiskBeforeItGetsAName() {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html"), fresh = dir.filePath("fresh.html");
    platform::writeFile(path, "old");
    ::chmod(path.toLocal8Bit(), 0644);
    calls.clear();
    recording = true;
    memo()->Lines.SaveToFile(path);
    memo()->Lines.SaveToFile(fresh);
    recording = false;
    QCOMPARE(calls.size(), 9);
    const QString hidden = calls[2].section(' ', 1);
    QVERIFY2(QFileInfo(hidden).fileName().startsWith(".index.html."), qPrintable(hidden));
    QCOMPARE(calls, (QStringList{"tmpfile 0600 " + dir.path(), "fsync (unnamed)", "link " + hidden,
                                 "rename " + hidden + " " + path, "fsync " + dir.path(),
                                 "tmpfile 0666 " + dir.path(), "fsync (unnamed)", "link " + fresh,
                                 "fsync " + dir.path()}));
    QCOMPARE(statOf(path).st_mode & 07777, 0644u);
    QCOMPARE(entries(dir.path()), (QStringList{"fresh.html", "index.html"}));
  }

  // Where the file system has no unnamed files, the hidden file's name always fits it, however
  // long the target's name (up to the longest a name may be), cut where a character starts.
  void theHiddenNameAlwaysFits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unnamed");
    for (bool unnamed : {false, true}) {
      const char* form = unnamed ? "linked" : "named";
      QTest::addRow("%s, 243 bytes", form) << QString(238, 'a') + ".html" << unnamed;
      QTest::addRow("%s, 255 bytes", form) << QString(250, 'b') + ".html" << unnamed;
      QTest::addRow("%s, two-byte characters", form)
          << QString(125, QChar(0xE9)) + ".html" << unnamed;
    }
  }
  void theHiddenNameAlwaysFits() {
    QFETCH(QString, name);
    QFETCH(bool, unnamed);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    platform::writeFile(path, "old");
    calls.clear();
    noUnnamedFiles = !unnamed;
    recording = true;
    memo()->Lines.SaveToFile(path);
    recording = false;
    noUnnamedFiles = false;
    QCOMPARE(fileBytes(path), memo()->Lines.Bytes());
    QCOMPARE(entries(dir.path()), QStringList{name});
    const QString hidden =
        QFileInfo(calls.filter(unnamed ? "link " : "create ").first().section(' ', -1)).fileName();
    QVERIFY2(hidden.toUtf8().size() <= 255, qPrintable(hidden));
    QVERIFY(!hidden.contains(QChar::ReplacementCharacter));
  }

  // Links on the way to the file are followed by the same rule as the file's own: root's folder is
  // never reached through a link that another user planted in a shared folder, also where the
  // link takes a folder's place while the replace question is up.
  void aLinkPlantedAnywhereOnThePathIsNotFollowed() {
    if (geteuid() != 0) QSKIP("giving a link to another user needs root");
    QTemporaryDir dir;
    const QString shared = dir.filePath("x"), secret = dir.filePath("secret");
    QDir(dir.path()).mkpath("x");
    QDir(dir.path()).mkpath("secret");
    QCOMPARE(::chmod(shared.toLocal8Bit(), 01777), 0);
    QCOMPARE(::chmod(secret.toLocal8Bit(), 0700), 0);
    platform::writeFile(secret + "/secret.conf", "root's own");
    const QString planted = shared + "/proj";
    QFile::link(secret, planted);
    QCOMPARE(::lchown(planted.toLocal8Bit(), kNobody, kNogroup), 0);
    const QString reason =
        "On its way, \"" + planted + "\" is a symbolic link that another user made";
    checkFailedSave(planted + "/secret.conf", reason);
    checkFailedSave(planted + "/new.conf", reason);
    QCOMPARE(entries(secret), QStringList{"secret.conf"});
    QCOMPARE(fileBytes(secret + "/secret.conf"), QByteArray("root's own"));

    // A real folder at the question, another user's link at the save.
    QFile::remove(planted);
    QDir(shared).mkdir("proj");
    platform::writeFile(planted + "/secret.conf", "theirs");
    QCOMPARE(::chown(planted.toLocal8Bit(), kNobody, kNogroup), 0);
    bool plantedAsOther = false;
    platform::setQuestionHook([&](const QString&) {
      QDir(shared).rename("proj", "proj.old");
      QFile::link(secret, planted);
      plantedAsOther = ::lchown(planted.toLocal8Bit(), kNobody, kNogroup) == 0;
      return true;
    });
    errors.clear();
    answerSave(planted + "/secret.conf");
    Form3->saveToFileButton->click();
    QVERIFY(plantedAsOther);
    platform::setQuestionHook([this](const QString& text) {
      questions << text;
      if (whileAsked) std::exchange(whileAsked, nullptr)();
      return true;
    });
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(reason), qPrintable(errors.first()));
    QCOMPARE(fileBytes(secret + "/secret.conf"), QByteArray("root's own"));
  }

  void aLinkOfAnotherUserWhereOnlyTheFoldersOwnerWritesIsFollowed() {
    if (geteuid() != 0) QSKIP("giving a link to another user needs root");
    QTemporaryDir dir;
    QCOMPARE(::chmod(dir.path().toLocal8Bit(), 0755), 0);
    QDir(dir.path()).mkdir("site");
    platform::writeFile(dir.filePath("site/page.html"), "old");
    QFile::link(dir.filePath("site"), dir.filePath("theirs"));
    QCOMPARE(::lchown(dir.filePath("theirs").toLocal8Bit(), kNobody, kNogroup), 0);
    memo()->Lines.SaveToFile(dir.filePath("theirs/page.html"));
    QCOMPARE(fileBytes(dir.filePath("site/page.html")), memo()->Lines.Bytes());
  }

  void aChainOfLinksIsFollowedAndALoopIsReported() {
    QTemporaryDir dir;
    platform::writeFile(dir.filePath("page.html"), "old");
    QFile::link("page.html", dir.filePath("link10"));
    for (int i = 9; i >= 1; --i)
      QFile::link(QString("link%1").arg(i + 1), dir.filePath(QString("link%1").arg(i)));
    memo()->Lines.SaveToFile(dir.filePath("link1"));
    QCOMPARE(fileBytes(dir.filePath("page.html")), memo()->Lines.Bytes());
    QVERIFY(QFileInfo(dir.filePath("link1")).isSymLink());

    QFile::link("loop-b", dir.filePath("loop-a"));
    QFile::link("loop-a", dir.filePath("loop-b"));
    const QString loop = dir.filePath("loop-a");
    QString error;
    try {
      platform::writeFile(loop, "new");
    } catch (const platform::Error& e) {
      error = e.message();
    }
    QCOMPARE(error, "Cannot create file \"" + loop + "\". Too many levels of symbolic links");
  }

  // The file opened is the file inspected: one that another user flips between a file and a link
  // to the user's notes, or swaps for another file, while it is saved is not written.
  void aFileSwappedWhileItIsSavedIsNotWritten_data() {
    QTest::addColumn<bool>("forALink");
    QTest::addColumn<QString>("reason");
    QTest::newRow("for a link to the user's notes")
        << true << "It was replaced by a symbolic link while it was being saved.";
    QTest::newRow("for another file")
        << false << "It was replaced by another file while it was being saved.";
  }
  void aFileSwappedWhileItIsSavedIsNotWritten() {
    QFETCH(bool, forALink);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html"), notes = dir.filePath("notes.txt");
    platform::writeFile(path, "old");
    platform::writeFile(notes, "the user's notes");
    beforeOpeningForWriting = [&](const QString& opened) {
      QCOMPARE(opened, path);
      QFile::rename(path, dir.filePath("index.old"));
      if (forALink)
        QFile::link(notes, path);
      else
        platform::writeFile(path, "another");
    };
    errors.clear();
    answerSave(path);
    Form3->saveToFileButton->click();
    QVERIFY(!beforeOpeningForWriting);
    QCOMPARE(errors, QStringList{"Cannot create file \"" + path + "\". " + reason});
    QCOMPARE(fileBytes(notes), QByteArray("the user's notes"));
    QCOMPARE(fileBytes(dir.filePath("index.old")), QByteArray("old"));
  }

  // A file with other names (hard links) keeps them: it is written in place, after the question
  // says so, with no old bytes left after the new ones, and synced.
  void aFileWithOtherNamesIsWrittenInPlaceAfterSayingSo() {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html"), other = dir.filePath("other.html");
    platform::writeFile(path, QByteArray(1 << 20, 'o'));
    QCOMPARE(::link(path.toLocal8Bit(), other.toLocal8Bit()), 0);
    const ino_t inode = statOf(path).st_ino;
    calls.clear();
    recording = true;
    answerSave(path);
    Form3->saveToFileButton->click();
    recording = false;
    QVERIFY(errors.isEmpty());
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains("other names (hard links)"), qPrintable(questions.first()));
    QCOMPARE(fileBytes(path), memo()->Lines.Bytes());
    QCOMPARE(fileBytes(other), memo()->Lines.Bytes());
    QCOMPARE(statOf(path).st_ino, inode);
    QCOMPARE(calls.filter(dir.path()), QStringList{"fsync " + path});
  }

  // POSIX ACLs and the user's own attributes go over to the new file; the owning group gains
  // nothing (the mode's group bits stand for the ACL's mask), and a folder's default ACL gives no
  // one a right on a replaced file that had none.
  void aclsAndUserAttributesAreKept() {
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.html");
    platform::writeFile(path, "old");
    QCOMPARE(::chmod(path.toLocal8Bit(), 0640), 0);
    // user::rw-, user:nobody:rw-, group::r--, mask::rw-, other::---
    const QByteArray acl = aclEntries(
        {{0x01, 6, ~0u}, {0x02, 6, kNobody}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}});
    if (::setxattr(path.toLocal8Bit(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
        ::setxattr(path.toLocal8Bit(), "user.origin", "mine", 4, 0) != 0)
      QSKIP("this file system keeps no ACL or user attributes");
    memo()->Lines.SaveToFile(path);
    QCOMPARE(fileBytes(path), memo()->Lines.Bytes());
    QCOMPARE(attribute(path, "system.posix_acl_access"), acl);
    QCOMPARE(attribute(path, "user.origin"), QByteArray("mine"));
    QCOMPARE(statOf(path).st_mode & 07777, 0660u);  // group bits: the mask

    const QString plain = dir.filePath("plain.html");
    platform::writeFile(plain, "old");
    QCOMPARE(::chmod(plain.toLocal8Bit(), 0600), 0);
    const QByteArray inherited = aclEntries(
        {{0x01, 7, ~0u}, {0x02, 7, kNobody}, {0x04, 5, ~0u}, {0x10, 7, ~0u}, {0x20, 5, ~0u}});
    QCOMPARE(::setxattr(dir.path().toLocal8Bit(), "system.posix_acl_default", inherited.data(),
                        inherited.size(), 0),
             0);
    memo()->Lines.SaveToFile(plain);
    QCOMPARE(attribute(plain, "system.posix_acl_access"), QByteArray());
    QCOMPARE(statOf(plain).st_mode & 07777, 0600u);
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

  void aNewFileHasTheModeTheUmaskGives_data() {
    QTest::addColumn<uint>("umask");
    QTest::addColumn<bool>("unnamed");
    for (bool unnamed : {true, false})
      for (uint mask : {077u, 022u, 002u})
        QTest::addRow("%s, umask %03o", unnamed ? "unnamed" : "named", mask) << mask << unnamed;
  }
  void aNewFileHasTheModeTheUmaskGives() {
    QFETCH(uint, umask);
    QFETCH(bool, unnamed);
    QTemporaryDir dir;
    const QString fresh = dir.filePath("fresh.html");
    const mode_t before = ::umask(umask);
    noUnnamedFiles = !unnamed;
    memo()->Lines.SaveToFile(fresh);
    noUnnamedFiles = false;
    ::umask(before);
    QCOMPARE(statOf(fresh).st_mode & 07777, 0666u & ~umask);
    QCOMPARE(entries(dir.path()), QStringList{"fresh.html"});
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

  // Where the user may not keep a file's group, the new file's group gets none of its rights.
  void aGroupThatCannotBeKeptGetsNoRights() {
    if (geteuid() != 0) QSKIP("making a file of another group needs root");
    QTemporaryDir dir;
    ::chmod(dir.path().toLocal8Bit(), 0755);
    const QString folder = dir.filePath("own"), path = folder + "/page.html";
    QDir(dir.path()).mkdir("own");
    platform::writeFile(path, "old");
    QCOMPARE(::chown(folder.toLocal8Bit(), kNobody, kNogroup), 0);
    QCOMPARE(::chown(path.toLocal8Bit(), kNobody, kSharedGroup + 1), 0);
    QCOMPARE(::chmod(path.toLocal8Bit(), 0664), 0);
    QCOMPARE(writeAsMemberOfSharedGroup(path), QString());
    const struct stat after = statOf(path);
    QCOMPARE(fileBytes(path), QByteArray("new"));
    QCOMPARE(after.st_gid, kNogroup);
    QCOMPARE(after.st_mode & 07777, 0604u);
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

  // What the replace question was asked about is what gets written: where the name leads
  // anywhere else once it is answered, nothing is written.
  void theAnswerBindsTheFileItWasAbout_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("the file swapped for a link to the user's notes") << "link";
    QTest::newRow("the file replaced by another") << "file";
    QTest::newRow("the folder moved and another made in its place") << "folder";
    QTest::newRow("a folder on the way swapped for a link") << "way";
  }
  void theAnswerBindsTheFileItWasAbout() {
    QFETCH(QString, change);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("site/pages");
    QDir(dir.path()).mkpath("elsewhere/pages");
    const QString site = dir.filePath("site"), path = site + "/pages/page.html";
    const QString notes = dir.filePath("notes.txt"),
                  other = dir.filePath("elsewhere/pages/page.html");
    platform::writeFile(path, "old");
    platform::writeFile(notes, "the user's notes");
    platform::writeFile(other, "elsewhere");
    whileAsked = [&] {
      if (change == "link" || change == "file") {
        QFile::rename(path, path + ".old");
        if (change == "link")
          QFile::link(notes, path);
        else
          platform::writeFile(path, "another");
      } else if (change == "folder") {
        QDir(dir.path()).rename("site/pages", "site/pages.old");
        QDir(site).mkdir("pages");
        platform::writeFile(path, "another");
      } else {
        QDir(dir.path()).rename("site", "site.old");
        QFile::link(dir.filePath("elsewhere"), site);
      }
    };
    const QByteArray atPath = change == "way" ? "elsewhere" : change == "link" ? "" : "another";
    answerSave(path);
    Form3->saveToFileButton->click();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith("Cannot create file \"" + path +
                                       "\". It changed while you were asked whether to replace it"),
             qPrintable(errors.first()));
    QCOMPARE(fileBytes(notes), QByteArray("the user's notes"));
    QCOMPARE(fileBytes(other), QByteArray("elsewhere"));
    if (!atPath.isEmpty()) QCOMPARE(fileBytes(path), atPath);
  }

  // A file written in place gets its room before a byte of it changes: a full disk leaves it
  // whole and old, and says so.
  void aFullDiskLeavesAFileWrittenInPlaceAsItWas() {
    if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
    Mount disk("size=256k");
    if (!disk.ok()) QSKIP("this machine does not allow mounting a tmpfs");
    const QString path = disk.filePath("index.html"), other = disk.filePath("other.html");
    platform::writeFile(path, QByteArray(52 * 1024, 'o'));
    QCOMPARE(::link(path.toLocal8Bit(), other.toLocal8Bit()), 0);
    fillListing(20000);  // about 1 MB
    const timespec modified = statOf(path).st_mtim;
    checkFailedSave(path, "No space left on device. The file was not changed.");
    QCOMPARE(fileBytes(other), QByteArray(52 * 1024, 'o'));
    const timespec after = statOf(path).st_mtim;  // not a byte was written
    QVERIFY(after.tv_sec == modified.tv_sec && after.tv_nsec == modified.tv_nsec);
  }

  // A write into the file itself that fails midway puts its old bytes back.
  void aWriteInPlaceThatFailsMidwayPutsTheOldTextBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.html"), other = dir.filePath("other.html");
    platform::writeFile(path, QByteArray(52 * 1024, 'o'));
    QCOMPARE(::link(path.toLocal8Bit(), other.toLocal8Bit()), 0);
    fillListing(2000);
    writesAtBeforeFailing = 3;
    checkFailedSave(path, "Input/output error. The file was not changed.");
    QCOMPARE(writesAtBeforeFailing, -1);  // the failure came
    QCOMPARE(fileBytes(other), QByteArray(52 * 1024, 'o'));
  }

  // A new file that cannot be written whole is reported, and not left behind.
  void aFailedWriteOfANewFileIsReported() {
    if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
    Mount disk("size=256k");
    if (!disk.ok()) QSKIP("this machine does not allow mounting a tmpfs");
    const QString path = disk.filePath("new.html");
    fillListing(20000);
    checkFailedSave(path, "No space left on device");
    QVERIFY(!QFileInfo::exists(path));
  }

  // A folder on the way that is swapped for a link after it was looked at is not entered.
  void aFolderSwappedForALinkAfterItsCheckIsNotEntered() {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("site");
    QDir(dir.path()).mkpath("elsewhere");
    const QString path = dir.filePath("site/page.html"),
                  other = dir.filePath("elsewhere/page.html");
    platform::writeFile(other, "elsewhere");
    beforeEnteringFolder = [&](const QString& folder) {
      if (folder != dir.filePath("site")) return;
      QDir(dir.path()).rename("site", "site.old");
      QFile::link(dir.filePath("elsewhere"), dir.filePath("site"));
    };
    QVERIFY_THROWS_EXCEPTION(platform::Error, platform::writeFile(path, "new"));
    beforeEnteringFolder = nullptr;
    QCOMPARE(fileBytes(other), QByteArray("elsewhere"));
  }

  // Two programs that create one new file at once both succeed; the later replaces the earlier.
  void aFileCreatedMeanwhileByAnotherWriterIsReplaced_data() {
    QTest::addColumn<bool>("unnamedFiles");
    QTest::newRow("unnamed temporary file") << true;
    QTest::newRow("hidden temporary file") << false;
  }
  void aFileCreatedMeanwhileByAnotherWriterIsReplaced() {
    QFETCH(bool, unnamedFiles);
    QTemporaryDir dir;
    const QString path = dir.filePath("new.html");
    beforeLinking = [&](const QString&) { platform::writeFile(path, "the other writer's"); };
    noUnnamedFiles = !unnamedFiles;
    platform::writeFile(path, "ours");
    noUnnamedFiles = false;
    const bool linked = !beforeLinking;
    beforeLinking = nullptr;
    if (unnamedFiles && !linked) QSKIP("this file system has no unnamed files");
    QCOMPARE(fileBytes(path), QByteArray("ours"));
    QCOMPARE(entries(dir.path()), QStringList{"new.html"});
  }

  // A name is written as the bytes it was given, also where they are not UTF-8, and never as
  // the name that U+FFFD would make of them.
  void aNameIsWrittenAsItsBytes_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("a lone byte") << QByteArray("\xff.html");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.html");
    QTest::newRow("a surrogate's UTF-8") << QByteArray("\xed\xa0\x80.html");
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf.html");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80.html");
    QTest::newRow("cut short") << QByteArray("\xe2\x82.html");
    QTest::newRow("valid UTF-8") << QByteArray("\xc3\xa9t\xc3\xa9 \xe2\x82\xac.html");
  }
  void aNameIsWrittenAsItsBytes() {
    QFETCH(QByteArray, name);
    ByteNamedFolder dir;
    const QByteArray folder = dir.path().toUtf8() + '/';
    const QByteArray namesake = QString::fromUtf8(name).toUtf8();
    if (namesake != name) {
      QFile file(QString::fromUtf8(folder + namesake));
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write("namesake") == 8);
    }
    const QString path = platform::nameFromBytes(folder + name);
    QCOMPARE(platform::bytesOfName(path), folder + name);
    platform::writeFile(path, "new");
    const int fd = ::open(folder + name, O_RDONLY);
    QVERIFY(fd >= 0);
    char bytes[8] = {};
    QCOMPARE(::read(fd, bytes, sizeof bytes), ssize_t(3));
    ::close(fd);
    QCOMPARE(QByteArray(bytes), QByteArray("new"));
    if (namesake != name) QCOMPARE(fileBytes(QString::fromUtf8(folder + namesake)), "namesake");
    // A message shows the bytes that are not UTF-8 escaped.
    const QString shown = platform::shownName(platform::nameFromBytes(name));
    QCOMPARE(shown.contains("\\x"), namesake != name);
    QVERIFY(!shown.contains(QChar(0xFFFD)));
  }

  // The dialog gives a name that is not UTF-8 with U+FFFD in place of its bytes: the file it
  // shows is the one saved, and where two files show as one name, neither is.
  void aNameFromTheDialogNamesTheFileItShows() {
    ByteNamedFolder dir;
    const QByteArray folder = dir.path().toUtf8() + '/';
    const QByteArray invalid = folder + "\xff.html", namesake = folder + "\xef\xbf\xbd.html";
    auto bytesAt = [](const QByteArray& path) {
      QFile file;
      const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
      return fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle) ? file.readAll()
                                                                                   : QByteArray();
    };
    const QString shown = dir.path() + "/\uFFFD.html";
    platform::writeFile(platform::nameFromBytes(invalid), "old");
    answerSave(shown);
    Form3->saveToFileButton->click();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QCOMPARE(questions, QStringList{"\\xff.html already exists.\nDo you want to replace it?"});
    QCOMPARE(bytesAt(invalid), memo()->Lines.Bytes());
    QVERIFY(!QFileInfo::exists(shown));

    platform::writeFile(platform::nameFromBytes(invalid), "old");
    platform::writeFile(platform::nameFromBytes(namesake), "namesake");
    answerSave(shown);
    Form3->saveToFileButton->click();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("More than one file in its folder shows as"),
             qPrintable(errors.first()));
    QCOMPARE(bytesAt(invalid), QByteArray("old"));
    QCOMPARE(bytesAt(namesake), QByteArray("namesake"));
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
      Form3->saveToFileButton->click();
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
      QCOMPARE(entries(dir.path()), QStringList{"index.html"});  // nothing left behind
      (after == old ? oldCount : newCount)++;
      runs << QString("%1 ms: %2").arg(delay).arg(after == old ? "old" : "new");
    }
    qInfo("a whole save took %d ms; killed runs: %s; %d old, %d new", duration,
          qPrintable(runs.join(", ")), oldCount, newCount);
  }
};

// The helpers that the tests start as children: a saver to kill, a writer of another user.
int helper(int argc, char** argv) {
  if (argc > 2 && QByteArray(argv[1]) == "--save") return runSaver(argc, argv);
  if (argc > 2 && QByteArray(argv[1]) == "--write") return runWriter(argv[2]);
  return -1;
}

int main(int argc, char** argv) {
  return runWidgetTests<SafeSaveTest>(argc, argv, helper);
}
#include "tst_safesave.moc"
