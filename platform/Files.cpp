// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/Error.h"
#include "platform/FileNames.h"

namespace platform {
namespace {

QString systemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// Each failure is one sentence, translated whole: the file's or folder's name in place of %1,
// the system's reason (or what else went wrong) in place of %2.
const char* const cannotCreateFile = QT_TRANSLATE_NOOP("Files", "Cannot create file \"%1\". %2");
const char* const cannotWriteFile = QT_TRANSLATE_NOOP("Files", "Cannot write to file \"%1\". %2");
const char* const cannotCreateFolder =
    QT_TRANSLATE_NOOP("Files", "Cannot create folder \"%1\". %2");
const char* const cannotUseFolder = QT_TRANSLATE_NOOP("Files", "Cannot use folder \"%1\". %2");
const char* const cannotReadFile = QT_TRANSLATE_NOOP("Files", "Cannot read file \"%1\". %2");
const char* const cannotWriteUnchanged =
    QT_TRANSLATE_NOOP("Files", "Cannot write to file \"%1\". %2. The file was not changed.");

[[noreturn]] void raise(const char* sentence, const QString& path, const QString& reason) {
  throw Error(QCoreApplication::translate("Files", sentence).arg(shownName(path), reason));
}

[[noreturn]] void cannotCreate(const QString& path, int error) {
  raise(cannotCreateFile, path, systemReason(error));
}

[[noreturn]] void cannotWrite(const QString& path, int error) {
  raise(cannotWriteFile, path, systemReason(error));
}

// A count for a plural form, which takes an int: one beyond its range keeps its last nine digits,
// all that plural rules look at.
int pluralCount(qsizetype count) {
  return count <= INT_MAX ? int(count) : int(1000000000 + count % 1000000000);
}

// A write that failed after the first bytes of the file were replaced and could not be undone.
[[noreturn]] void leftIncomplete(const QString& path, const QString& reason, qsizetype written) {
  const int count = pluralCount(written);
  //: %1 is the file, %2 the system's reason, %n how many bytes at its start were written.
  QString sentence = QCoreApplication::translate(
      "Files",
      "Cannot write to file \"%1\". %2. The file is left incomplete: its first %n bytes are "
      "new, and what follows is its old text.",
      nullptr, count);
  if (count != written) sentence.replace(QString::number(count), QString::number(written));
  throw Error(sentence.arg(shownName(path), reason));
}

// A link that the rule refuses to follow: the name given, or one on its way.
QString plantedLink() {
  return QCoreApplication::translate("Files",
                                     "It is a symbolic link that another user made in a folder "
                                     "that others may write; it is not followed.");
}

QString plantedOnTheWay(const QString& folder) {
  //: %1 is a folder on the way to the file.
  return QCoreApplication::translate("Files",
                                     "On its way, \"%1\" is a symbolic link that another user "
                                     "made in a folder that others may write; it is not followed.")
      .arg(folder);
}

// Closes the descriptor on every way out unless it was closed on purpose.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~Descriptor() { reset(-1); }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // A full disk or a network file system may report a failed write only when the data is
  // flushed, so the result of close counts.
  int close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

 private:
  int fd_;
};

// Writes all bytes; returns 0 or the errno of the failure.
int writeAll(int fd, QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    data += written;
    left -= written;
  }
  return 0;
}

// Writes every part in turn; returns 0 or the errno of the failure. Each part written is sent on
// to the disk at once (SYNC_FILE_RANGE_WRITE waits for no disk) while the next is made, so the
// flush that ends a save finds the file's writing begun, where it would otherwise start all of it
// and wait: for a listing of 66 MB the flush went from about 56 to 43 ms, the save by about 20.
int writeAll(int fd, const FileParts& parts) {
  off_t written = 0;
  for (QByteArrayView part = parts(); !part.isEmpty(); part = parts()) {
    if (const int error = writeAll(fd, part)) return error;
    ::sync_file_range(fd, written, part.size(), SYNC_FILE_RANGE_WRITE);
    written += part.size();
  }
  return 0;
}

// ---- Walking a path from descriptors ----

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

// A link in a folder that others may write may have been planted there by one of them. It is
// followed only where the user or the folder's owner made it, as the kernel does for links in
// sticky world-writable folders, so that a save never lands in a file the user did not mean.
bool mayFollow(const struct stat& folder, const struct stat& link) {
  const bool shared = (folder.st_mode & (S_ISVTX | S_IWGRP | S_IWOTH)) != 0;
  return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// What a walk does with a symlink as the path's last part, and with missing folders on the way.
struct WalkRules {
  const char* failure;  // cannotCreateFile, cannotUseFolder
  bool followLastLink;
  bool makeFolders;  // each readable by the user alone from its mkdir
  // A last part that is one of the kernel's own links in /proc (/dev/stdin, /dev/fd/3, a shell's
  // <(command)) is left for open to follow: its target ("pipe:[123]") is no path.
  bool keepKernelLinks = false;
};

// Where a path leads: its last folder, held open, and the last part's name in it.
struct Place {
  Descriptor folder;
  QByteArray name;
  QString shown;  // the path as walked, for messages
  bool kernelLink = false;
};

bool inProc(int folder) {
  struct statfs system;
  return ::fstatfs(folder, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

QByteArrayList partsOf(const QByteArray& path) {
  QByteArrayList parts;
  for (const QByteArray& part : path.split('/'))
    if (!part.isEmpty() && part != ".") parts.append(part);
  return parts;
}

Descriptor openStart(bool absolute) {
  return Descriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

class Walk {
 public:
  Walk(const QString& path, WalkRules rules) : path_(path), rules_(rules) {}

  Place run() {
    const QByteArray bytes = bytesOfName(path_);
    if (bytes.isEmpty()) fail(ENOENT);
    restart(bytes);
    pushParts(bytes);
    if (pending_.isEmpty()) fail(EISDIR);  // "/" or "."
    for (;;) {
      const QByteArray name = pending_.takeLast();
      const bool last = pending_.isEmpty();
      struct stat status;
      if (::fstatat(folder_.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT && last) return place(name);
        if (errno != ENOENT || !rules_.makeFolders) fail(errno);
        makeFolder(name);
        if (::fstatat(folder_.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
          fail(errno);
      }
      if (S_ISLNK(status.st_mode) && (!last || rules_.followLastLink)) {
        if (last && rules_.keepKernelLinks && inProc(folder_.get())) {
          Place kept = place(name);
          kept.kernelLink = true;
          return kept;
        }
        follow(name, last);
        continue;
      }
      if (last) return place(name);
      enter(name);
    }
  }

 private:
  const QString& path_;
  WalkRules rules_;
  Descriptor folder_;
  QByteArrayList pending_;  // what is left to walk, the next part last
  QByteArray walked_;
  int links_ = 0;

  [[noreturn]] void fail(int error) { raise(rules_.failure, path_, systemReason(error)); }

  QByteArray joined(const QByteArray& name) const {
    return walked_.isEmpty() || walked_.endsWith('/') ? walked_ + name : walked_ + '/' + name;
  }
  QString shown(const QByteArray& name) const { return nameFromBytes(joined(name)); }

  Place place(const QByteArray& name) { return {std::move(folder_), name, shown(name)}; }

  void restart(const QByteArray& from) {
    const bool absolute = from.startsWith('/');
    folder_ = openStart(absolute);
    if (folder_.get() < 0) fail(errno);
    walked_ = absolute ? "/" : "";
  }

  void pushParts(const QByteArray& path) {
    QByteArrayList parts = partsOf(path);
    std::reverse(parts.begin(), parts.end());
    pending_ += parts;
  }

  void enter(const QByteArray& name) {
    // O_NOFOLLOW with O_DIRECTORY: a link put in the folder's place since it was looked at is
    // not entered.
    Descriptor next(
        ::openat(folder_.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.get() < 0) {
      if (errno == ENOTDIR && rules_.makeFolders)
        raise(cannotCreateFolder, shown(name), systemReason(EEXIST));
      fail(errno);
    }
    walked_ = joined(name);
    folder_ = std::move(next);
  }

  void makeFolder(const QByteArray& name) {
    if (::mkdirat(folder_.get(), name.constData(), 0700) != 0 && errno != EEXIST)
      raise(cannotCreateFolder, shown(name), systemReason(errno));
  }

  // Replaces the link by its target in what is left to walk, where the rule lets it be followed.
  // The link is opened first, so the owner checked is that of the link whose target is read.
  void follow(const QByteArray& name, bool last) {
    if (++links_ > kMaxLinks) fail(ELOOP);
    Descriptor link(::openat(folder_.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat linkStatus, folderStatus;
    if (link.get() < 0 || ::fstat(link.get(), &linkStatus) != 0 ||
        ::fstat(folder_.get(), &folderStatus) != 0)
      fail(errno);
    if (!mayFollow(folderStatus, linkStatus))
      raise(rules_.failure, path_,
            last && links_ == 1 ? plantedLink() : plantedOnTheWay(shown(name)));
    char buffer[PATH_MAX];
    const ssize_t length = ::readlinkat(link.get(), "", buffer, sizeof buffer);
    if (length < 0) fail(errno);
    if (length == 0) fail(ENOENT);
    const QByteArray target(buffer, length);
    if (target.startsWith('/')) restart(target);
    pushParts(target);
    if (pending_.isEmpty()) fail(EISDIR);
  }
};

// ---- The temporary file ----

mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The longest name the folder's file system takes.
qsizetype nameMax(int folder) {
  const long longest = ::fpathconf(folder, _PC_NAME_MAX);
  return longest > 0 ? longest : NAME_MAX;
}

// A hidden name beside the target, ".<target>.<random>.tmp", the target's name cut (where a
// character starts) so that the whole always fits the file system.
QByteArray hiddenName(int folder, const QByteArray& target) {
  constexpr quint32 kSixDigits = 2176782336u;  // 36 to the 6th
  const QByteArray random = QByteArray::number(QRandomGenerator::global()->bounded(kSixDigits), 36)
                                .rightJustified(6, '0');
  const QByteArray suffix = '.' + random + ".tmp";
  qsizetype keep = std::min(target.size(), nameMax(folder) - 1 - suffix.size());
  while (keep > 0 && keep < target.size() &&
         (static_cast<unsigned char>(target[keep]) & 0xC0) == 0x80)
    --keep;
  return '.' + target.left(std::max<qsizetype>(keep, 0)) + suffix;
}

// The file that takes the target's place once written: unnamed (O_TMPFILE) where the file system
// allows, so that a kill leaves nothing behind; else hidden beside the target and readable by the
// user alone, and removed when it goes unless it has taken the target's place.
class TemporaryFile {
 public:
  TemporaryFile(int folder, QByteArray target) : folder_(folder), target_(std::move(target)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!name_.isEmpty()) ::unlinkat(folder_, name_.constData(), 0);
  }

  // Creates it; an unnamed file gets the mode (less the umask), a named one 0600 until it is
  // given its own. Returns 0 or the errno of the failure.
  int create(mode_t unnamedMode) {
    const int unnamed = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, unnamedMode);
    if (unnamed >= 0) {
      fd_.reset(unnamed);
      return 0;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    for (;;) {
      const QByteArray name = hiddenName(folder_, target_);
      const int fd = ::openat(folder_, name.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd >= 0) {
        fd_.reset(fd);
        name_ = name;
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
  }
  bool named() const { return !name_.isEmpty(); }
  int fd() const { return fd_.get(); }

  // Gives the written file the target's name: a free name at once, an existing file's by
  // renaming over it. A file that another program created under the name meanwhile is replaced,
  // as a rename would, so that two programs writing one new file both succeed. Then closes it.
  // Returns 0 or the errno of the failure.
  int takeTargetsName(bool replacing) {
    if (!named()) {
      if (!replacing) {
        if (linkUnnamed(target_) == 0) return fd_.close();
        if (errno != EEXIST) return errno;
      }
      // Linked to a hidden name first: only a rename replaces a file in one step.
      for (;;) {
        const QByteArray name = hiddenName(folder_, target_);
        if (linkUnnamed(name) == 0) {
          name_ = name;
          break;
        }
        if (errno != EEXIST) return errno;
      }
    }
    if (::renameat(folder_, name_.constData(), folder_, target_.constData()) != 0) return errno;
    name_.clear();
    return fd_.close();
  }

 private:
  int folder_;
  QByteArray target_;
  Descriptor fd_;
  QByteArray name_;

  // Links the unnamed file under the name; 0 or -1 with errno set. Root may link a descriptor
  // itself; anyone may link it through /proc.
  int linkUnnamed(const QByteArray& name) {
    if (::linkat(fd_.get(), "", folder_, name.constData(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return -1;
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd_.get());
    return ::linkat(AT_FDCWD, proc.constData(), folder_, name.constData(), AT_SYMLINK_FOLLOW);
  }
};

// ---- Attributes of a replaced file ----

constexpr const char* kAccessAcl = "system.posix_acl_access";

bool carriedOver(const char* attribute) {
  return std::strncmp(attribute, "user.", 5) == 0 || std::strcmp(attribute, kAccessAcl) == 0;
}

// Copies the old file's POSIX ACL and the user's attributes to the new one; where the old file
// has no ACL, the new one keeps none either (not one inherited from the folder's default), so no
// one gains a right through it. Returns 0 or the errno of the failure.
int copyAttributes(int from, int to) {
  QByteArray names(std::max<ssize_t>(::flistxattr(from, nullptr, 0), 0), '\0');
  if (!names.isEmpty())
    names.resize(std::max<ssize_t>(::flistxattr(from, names.data(), names.size()), 0));
  bool hadAcl = false;
  for (const char* name = names.constData(); name < names.constData() + names.size();
       name += std::strlen(name) + 1) {
    if (!carriedOver(name)) continue;
    const bool acl = std::strcmp(name, kAccessAcl) == 0;
    const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
    QByteArray value(std::max<ssize_t>(size, 0), '\0');
    // What the user may not read (another's file the user may only write) cannot be carried.
    if (size < 0 || ::fgetxattr(from, name, value.data(), value.size()) != size) {
      if (acl) return errno;
      continue;
    }
    if (::fsetxattr(to, name, value.constData(), value.size(), 0) != 0) return errno;
    hadAcl = hadAcl || acl;
  }
  if (!hadAcl && ::fremovexattr(to, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP)
    return errno;
  return 0;
}

// Gives the new file the old one's owner and group where the user may (root may give both away,
// a member of the file's group that group), its ACL and attributes, then its mode: last, since a
// change of owner clears the setuid and setgid bits. A bit the user may not keep on the new file
// (setuid where the owner changed) is dropped, and where the group could not be kept, the new
// group gets none of the old group's rights. Returns 0 or the errno of the failure.
int takeAttributes(int fd, int oldFd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither owner nor group could be kept: the file's status, read next, shows what it has.
  }
  struct stat now;
  if (::fstat(fd, &now) != 0) return errno;
  mode_t mode = old.st_mode & 07777;
  if (now.st_uid != old.st_uid) mode &= ~S_ISUID;
  if (now.st_gid != old.st_gid) mode &= ~(S_ISGID | S_IRWXG);
  if (const int error = copyAttributes(oldFd, fd)) return error;
  return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

// Makes a finished rename durable; a folder that cannot be synced changes nothing for the file.
void syncFolder(int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// ---- Writing ----

// Who may read a file that is created or replaced.
enum class Readers {
  AsBefore,  // a replaced file's owner, group, mode and ACL; a new file's by the umask
  UserAlone,
};

[[noreturn]] void refuseNonFile(const QString& path, mode_t mode) {
  raise(cannotCreateFile, path,
        S_ISFIFO(mode) ? QCoreApplication::translate("Files", "It is a named pipe, not a file.")
                       : QCoreApplication::translate("Files", "It is a socket, not a file."));
}

// Opens the existing file that was inspected, for writing (a regular file for reading too,
// where the user may, so that its old text can be put back), without following a link and without
// blocking (a pipe put in its place is refused instead of waited on); raises Error where it cannot
// be opened or is no longer the file inspected.
Descriptor openInspected(const Place& place, const QString& path, const struct stat& inspected) {
  const auto open = [&](int access) {
    return Descriptor(::openat(place.folder.get(), place.name.constData(),
                               access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  };
  Descriptor fd = S_ISREG(inspected.st_mode) ? open(O_RDWR) : Descriptor();
  if (fd.get() < 0) fd = open(O_WRONLY);
  if (fd.get() < 0) {
    if (errno == ELOOP)
      raise(cannotCreateFile, path,
            QCoreApplication::translate(
                "Files", "It was replaced by a symbolic link while it was being saved."));
    cannotCreate(path, errno);
  }
  struct stat opened;
  if (::fstat(fd.get(), &opened) != 0) cannotCreate(path, errno);
  if (opened.st_dev != inspected.st_dev || opened.st_ino != inspected.st_ino)
    raise(cannotCreateFile, path,
          QCoreApplication::translate("Files",
                                      "It was replaced by another file while it was being saved."));
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Writes the bytes at the start of the file; returns 0 or the errno of the failure, and in
// *written how many were written.
int writeAllAt(int fd, QByteArrayView bytes, qsizetype* written) {
  *written = 0;
  while (*written < bytes.size()) {
    const ssize_t now =
        ::pwrite(fd, bytes.data() + *written, size_t(bytes.size() - *written), off_t(*written));
    if (now < 0 && errno == EINTR) continue;
    if (now <= 0) return now < 0 ? errno : EIO;
    *written += now;
  }
  return 0;
}

// The file's bytes, where it may be read: what is put back if writing the new ones fails.
std::optional<QByteArray> readWhole(int fd, off_t size) {
  QByteArray bytes(qsizetype(size), Qt::Uninitialized);
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t now = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
    if (now < 0 && errno == EINTR) continue;
    if (now <= 0) return std::nullopt;
    done += now;
  }
  return bytes;
}

// Reserves the blocks for the file's new length without changing a byte of it, or its length;
// where the file system cannot reserve without extending, the length is put back on a failure.
// Returns 0 or the errno of the failure.
int reserveRoom(int fd, off_t oldSize, off_t newSize) {
  if (newSize == 0) return 0;
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) == 0) return 0;
  if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  const int error = ::posix_fallocate(fd, 0, newSize);
  if (error && ::ftruncate(fd, oldSize) != 0) return errno;
  return error;
}

QByteArray gathered(const FileParts& parts) {
  QByteArray bytes;
  for (QByteArrayView part = parts(); !part.isEmpty(); part = parts()) bytes += part;
  return bytes;
}

// Writes a regular file in place, in a folder that takes no new file or where other names must
// go on naming it. Its room is reserved first, so a full disk changes nothing; should a write
// fail after that, the old bytes are put back where they could be read, and the error says what
// the file holds.
void writeRegularInPlace(Descriptor fd, const QString& path, const FileParts& parts,
                         const struct stat& status) {
  const QByteArray bytes = gathered(parts);
  const std::optional<QByteArray> old = readWhole(fd.get(), status.st_size);
  if (const int error = reserveRoom(fd.get(), status.st_size, bytes.size()))
    raise(cannotWriteUnchanged, path, systemReason(error));
  qsizetype written = 0;
  int error = writeAllAt(fd.get(), bytes, &written);
  if (!error && ::ftruncate(fd.get(), bytes.size()) != 0) error = errno;
  if (!error && ::fsync(fd.get()) != 0) error = errno;
  if (!error) {
    if (const int closing = fd.close()) cannotWrite(path, closing);
    return;
  }
  qsizetype restored = 0;
  if (written > 0 && old && writeAllAt(fd.get(), *old, &restored) == 0 &&
      ::ftruncate(fd.get(), old->size()) == 0 && ::fsync(fd.get()) == 0)
    written = 0;
  if (written == 0) raise(cannotWriteUnchanged, path, systemReason(error));
  leftIncomplete(path, systemReason(error), written);
}

// Writes into the existing file itself: a device, which cannot be replaced by a file, or a
// regular file in a folder that takes no new file or with other names.
void writeInto(Descriptor fd, const QString& path, const FileParts& bytes) {
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) cannotWrite(path, errno);
  if (S_ISREG(status.st_mode)) return writeRegularInPlace(std::move(fd), path, bytes, status);
  if (const int error = writeAll(fd.get(), bytes)) cannotWrite(path, error);
  if (const int error = fd.close()) cannotWrite(path, error);
}

void createNew(const Place& place, const QString& path, const FileParts& bytes, Readers readers) {
  TemporaryFile temporary(place.folder.get(), place.name);
  if (const int error = temporary.create(readers == Readers::UserAlone ? 0600 : 0666))
    cannotCreate(path, error);
  int error = writeAll(temporary.fd(), bytes);
  // The mode last: a write by anyone but root clears the setuid and setgid bits.
  if (!error && temporary.named() && readers == Readers::AsBefore &&
      ::fchmod(temporary.fd(), 0666 & ~currentUmask()) != 0)
    error = errno;
  if (!error && ::fsync(temporary.fd()) != 0) error = errno;
  if (!error) error = temporary.takeTargetsName(false);
  if (error) cannotWrite(path, error);
  syncFolder(place.folder.get());
}

void replace(const Place& place, const QString& path, const FileParts& bytes, Readers readers,
             const struct stat& status) {
  Descriptor old = openInspected(place, path, status);
  if (!S_ISREG(status.st_mode) || status.st_nlink > 1)
    return writeInto(std::move(old), path, bytes);
  TemporaryFile temporary(place.folder.get(), place.name);
  if (int error = temporary.create(0600)) {
    if (error == EACCES || error == EPERM) return writeInto(std::move(old), path, bytes);
    cannotCreate(path, error);
  }
  int error = writeAll(temporary.fd(), bytes);
  if (!error)
    error = readers == Readers::UserAlone ? (::fchmod(temporary.fd(), 0600) == 0 ? 0 : errno)
                                          : takeAttributes(temporary.fd(), old.get(), status);
  if (!error && ::fsync(temporary.fd()) != 0) error = errno;
  if (!error) error = temporary.takeTargetsName(true);
  if (error) cannotWrite(path, error);
  syncFolder(place.folder.get());
}

FileIdentity identityOf(int folder, const struct stat* file) {
  struct stat status;
  FileIdentity identity;
  if (::fstat(folder, &status) != 0) return identity;  // matches no real folder
  identity.folderDevice = status.st_dev;
  identity.folderInode = status.st_ino;
  identity.exists = file != nullptr;
  if (file) {
    identity.device = file->st_dev;
    identity.inode = file->st_ino;
  }
  return identity;
}

// Writes the place's file; where it is given what the user was asked about, only if the path
// still leads there.
void writeAt(const Place& place, const QString& path, const FileParts& bytes, Readers readers,
             const std::optional<FileIdentity>& asked = std::nullopt) {
  struct stat status;
  const bool exists =
      ::fstatat(place.folder.get(), place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) cannotCreate(path, errno);
  if (asked && identityOf(place.folder.get(), exists ? &status : nullptr) != *asked)
    raise(cannotCreateFile, path,
          QCoreApplication::translate(
              "Files",
              "It changed while you were asked whether to replace it (a file, a folder or a link "
              "on its way is no longer the one that was there), so nothing was written."));
  if (!exists) return createNew(place, path, bytes, readers);
  const mode_t type = status.st_mode;
  if (S_ISDIR(type)) cannotCreate(path, EISDIR);
  if (S_ISFIFO(type) || S_ISSOCK(type)) refuseNonFile(path, type);
  if (S_ISLNK(type))
    raise(cannotCreateFile, path,
          QCoreApplication::translate(
              "Files", "It is a symbolic link; files here are never written through one."));
  replace(place, path, bytes, readers, status);
}

FileParts whole(const QByteArray& bytes) {
  return [&bytes, given = false]() mutable -> QByteArrayView {
    if (std::exchange(given, true)) return {};
    return bytes;
  };
}

// ---- Private folders ----

[[noreturn]] void cannotUse(const QString& folder, const QString& reason) {
  raise(cannotUseFolder, folder, reason);
}

// How another user could change what a folder holds: it is not the user's or root's, or others
// may write into it. A folder above a private folder may be sticky instead (as /tmp is), where no
// one may remove or rename what another made.
enum class Exposure { None, OtherOwner, OtherWriters };

Exposure exposureOf(const struct stat& folder, bool above) {
  if (folder.st_uid != ::geteuid() && folder.st_uid != 0) return Exposure::OtherOwner;
  const bool sticky = above && (folder.st_mode & S_ISVTX) != 0;
  return (folder.st_mode & (S_IWGRP | S_IWOTH)) && !sticky ? Exposure::OtherWriters
                                                           : Exposure::None;
}

// The path of a folder held open, as the kernel names it; else the fallback.
QString pathOf(int fd, const QString& fallback) {
  char buffer[PATH_MAX];
  const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
  const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer);
  return length > 0 && buffer[0] == '/' ? nameFromBytes(QByteArrayView(buffer, length)) : fallback;
}

// Checks the folder held open and every folder above it, up to the root, as folders above the
// private folder shown: each is reached by ".." from the one below, so what is checked is where
// the folder lies, whatever path led to it. Raises Error naming both folders where one fails.
void checkFoldersFrom(int first, const QString& firstPath, const QString& shown) {
  struct stat root;
  if (::stat("/", &root) != 0) cannotUse(shown, systemReason(errno));
  Descriptor folder(::fcntl(first, F_DUPFD_CLOEXEC, 0));
  QString path = firstPath;  // where /proc cannot tell
  for (;;) {
    struct stat status;
    if (folder.get() < 0 || ::fstat(folder.get(), &status) != 0)
      cannotUse(shown, systemReason(errno));
    switch (exposureOf(status, true)) {
      case Exposure::OtherOwner:
        //: %1 is a folder above the one that cannot be used.
        cannotUse(shown, QCoreApplication::translate(
                             "Files", "The folder \"%1\" above it belongs to another user.")
                             .arg(shownName(pathOf(folder.get(), path))));
      case Exposure::OtherWriters:
        //: %1 is a folder above the one that cannot be used.
        cannotUse(shown, QCoreApplication::translate(
                             "Files", "Other users may write into the folder \"%1\" above it.")
                             .arg(shownName(pathOf(folder.get(), path))));
      case Exposure::None:
        break;
    }
    Descriptor parent(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat above;
    if (parent.get() < 0 || ::fstat(parent.get(), &above) != 0)
      cannotUse(shown, systemReason(errno));
    // The root, or the top of a file system tree that has no way further up.
    if ((status.st_dev == root.st_dev && status.st_ino == root.st_ino) ||
        (above.st_dev == status.st_dev && above.st_ino == status.st_ino))
      return;
    folder = std::move(parent);
    path = QDir::cleanPath(path + QStringLiteral("/.."));
  }
}

// Opens the folder that the walk ended in, checking that it is a private folder; its descriptor.
int openPrivate(const Place& place) {
  const int fd = ::openat(place.folder.get(), place.name.constData(),
                          O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    struct stat status;
    const int error = errno;
    if (::fstatat(place.folder.get(), place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode))
      cannotUse(place.shown, QCoreApplication::translate("Files", "It is a symbolic link."));
    cannotUse(place.shown, systemReason(error));
  }
  Descriptor folder(fd);
  struct stat status;
  if (::fstat(fd, &status) != 0) cannotUse(place.shown, systemReason(errno));
  switch (exposureOf(status, false)) {
    case Exposure::OtherOwner:
      cannotUse(place.shown, QCoreApplication::translate("Files", "It belongs to another user."));
    case Exposure::OtherWriters:
      cannotUse(place.shown,
                QCoreApplication::translate("Files", "Other users may write into it."));
    case Exposure::None:
      break;
  }
  checkFoldersFrom(place.folder.get(), QDir::cleanPath(place.shown + QStringLiteral("/..")),
                   place.shown);
  return folder.release();
}

}  // namespace

void writeFile(const QString& path, const QByteArray& bytes) {
  writeFile(path, whole(bytes));
}

void writeFile(const QString& path, const FileParts& bytes) {
  const Place place = Walk(path, {cannotCreateFile, true, false}).run();
  writeAt(place, path, bytes, Readers::AsBefore);
}

void writeFile(const QString& path, const FileParts& bytes, const FileIdentity& asked) {
  const Place place = Walk(path, {cannotCreateFile, true, false}).run();
  writeAt(place, path, bytes, Readers::AsBefore, asked);
}

std::optional<FileIdentity> identify(const QString& path) {
  try {
    const Place place = Walk(path, {cannotCreateFile, true, false}).run();
    struct stat status;
    const bool exists =
        ::fstatat(place.folder.get(), place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) return std::nullopt;
    return identityOf(place.folder.get(), exists ? &status : nullptr);
  } catch (const Error&) {
    return std::nullopt;
  }
}

int openForReading(const QString& path) {
  const char* failure = cannotReadFile;
  const Place place = Walk(path, {failure, true, false, true}).run();
  const int follow = place.kernelLink ? 0 : O_NOFOLLOW;
  Descriptor fd(::openat(place.folder.get(), place.name.constData(),
                         O_RDONLY | O_NOCTTY | O_CLOEXEC | follow));
  if (fd.get() < 0) {
    if (errno == ELOOP && follow)
      raise(failure, path,
            QCoreApplication::translate(
                "Files", "It was replaced by a symbolic link while it was being opened."));
    raise(failure, path, systemReason(errno));
  }
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) raise(failure, path, systemReason(errno));
  if (S_ISDIR(status.st_mode)) raise(failure, path, systemReason(EISDIR));
  return fd.release();
}

InPlace writesInPlace(const QString& path) {
  try {
    const Place place = Walk(path, {cannotCreateFile, true, false}).run();
    struct stat status;
    if (::fstatat(place.folder.get(), place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) ||
        ::faccessat(place.folder.get(), place.name.constData(), W_OK, 0) != 0)
      return InPlace::No;
    if (status.st_nlink > 1) return InPlace::OtherNames;
    if (::faccessat(place.folder.get(), ".", W_OK | X_OK, 0) != 0)
      return InPlace::FolderTakesNoNewFile;
    return InPlace::No;
  } catch (const Error&) {
    return InPlace::No;  // the save itself will say why it cannot be done
  }
}

bool canWriteFolder(const QString& folder) {
  return ::access(bytesOfName(folder).constData(), W_OK | X_OK) == 0;
}

QString userCacheFolder(const QString& program) {
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (!QDir::isAbsolutePath(cache)) cache = QDir::homePath() + QStringLiteral("/.cache");
  return QDir::cleanPath(cache) + QLatin1Char('/') + program + QLatin1Char('/');
}

PrivateFolder::PrivateFolder(const QString& path, Missing missing)
    : path_(QDir::cleanPath(path)), descriptor_(-1) {
  const Place place = Walk(path_, {cannotUseFolder, false, missing == Missing::Create}).run();
  if (missing == Missing::Create) {
    // Nothing is made where another user could take it away.
    checkFoldersFrom(place.folder.get(), QDir::cleanPath(place.shown + QStringLiteral("/..")),
                     place.shown);
    if (::mkdirat(place.folder.get(), place.name.constData(), 0700) != 0 && errno != EEXIST)
      raise(cannotCreateFolder, place.shown, systemReason(errno));
  }
  descriptor_ = openPrivate(place);
}

std::optional<PrivateFolder> PrivateFolder::ifUsable(const QString& path) {
  try {
    return PrivateFolder(path, Missing::Fail);
  } catch (const Error&) {
    return std::nullopt;
  }
}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

PrivateFolder& PrivateFolder::operator=(PrivateFolder&& other) noexcept {
  std::swap(path_, other.path_);
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

PrivateFolder::~PrivateFolder() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

namespace {

// A name of one part in the folder: no separator, not "." or "..".
QByteArray partName(const QString& name) {
  const QByteArray bytes = bytesOfName(name);
  Q_ASSERT(!bytes.contains('/') && bytes != "." && bytes != "..");
  return bytes;
}

Place placeIn(int folder, const QString& folderPath, const QString& name) {
  Descriptor held(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
  return {std::move(held), partName(name), folderPath + QLatin1Char('/') + name};
}

}  // namespace

PrivateFolder PrivateFolder::subfolder(const QString& name, Missing missing) const {
  const Place place = placeIn(descriptor_, path_, name);
  if (missing == Missing::Create && ::mkdirat(descriptor_, place.name.constData(), 0700) != 0 &&
      errno != EEXIST)
    raise(cannotCreateFolder, place.shown, systemReason(errno));
  return PrivateFolder(place.shown, openPrivate(place));
}

void PrivateFolder::writeFile(const QString& name, const FileParts& bytes) const {
  const Place place = placeIn(descriptor_, path_, name);
  writeAt(place, place.shown, bytes, Readers::UserAlone);
}

void PrivateFolder::writeFile(const QString& name, const QByteArray& bytes) const {
  writeFile(name, whole(bytes));
}

std::optional<QByteArray> PrivateFolder::readFile(const QString& name) const {
  Descriptor fd(::openat(descriptor_, partName(name).constData(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status;
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
    return std::nullopt;
  QFile file;
  if (!file.open(fd.get(), QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

}  // namespace platform
