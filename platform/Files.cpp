// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/Error.h"

namespace platform {
namespace {

QString systemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void raise(const char* what, const QString& path, const QString& reason) {
  throw Error(QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), path, reason));
}

[[noreturn]] void cannotCreate(const QString& path, int error) {
  raise("Cannot create file", path, systemReason(error));
}

[[noreturn]] void cannotWrite(const QString& path, int error) {
  raise("Cannot write to file", path, systemReason(error));
}

// Closes the descriptor on every way out unless it was closed on purpose.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // A full disk or a network file system may report a failed write only when the data is
  // flushed, so the result of close counts.
  int close() { return ::close(std::exchange(fd_, -1)); }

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

// Writes every part in turn; returns 0 or the errno of the failure.
int writeAll(int fd, const FileParts& parts) {
  for (QByteArrayView part = parts(); !part.isEmpty(); part = parts())
    if (const int error = writeAll(fd, part)) return error;
  return 0;
}

QByteArray folderOf(const QByteArray& file) {
  return QFileInfo(QString::fromLocal8Bit(file)).path().toLocal8Bit();
}

// A link in a folder that others may write may have been planted there by one of them. It is
// followed only where the user or the folder's owner made it, as the kernel does for links in
// sticky world-writable folders, so that a save never lands in a file the user did not mean.
bool mayFollow(const QByteArray& link, const struct stat& linkStat) {
  struct stat folder;
  if (::stat(folderOf(link).constData(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & (S_ISVTX | S_IWGRP | S_IWOTH)) != 0;
  return !shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid;
}

// The file that a chain of symlinks at the path ends in, existing or not.
QByteArray followSymlinks(const QString& path) {
  QByteArray target = path.toLocal8Bit();
  for (int hops = 0;; ++hops) {
    struct stat link;
    if (::lstat(target.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
    if (hops == 40) cannotCreate(path, ELOOP);
    if (!mayFollow(target, link))
      raise("Cannot create file", path,
            QStringLiteral("It is a symbolic link that another user made in a folder that others "
                           "may write; it is not followed."));
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(target.constData(), buffer, sizeof buffer);
    if (length < 0) cannotCreate(path, errno);
    const QByteArray next(buffer, length);
    target = next.startsWith('/') ? next : folderOf(target) + '/' + next;
  }
}

[[noreturn]] void refuseNonFile(const QString& path, mode_t mode) {
  raise("Cannot create file", path,
        S_ISFIFO(mode) ? QStringLiteral("It is a named pipe, not a file.")
                       : QStringLiteral("It is a socket, not a file."));
}

// Writes into the existing file itself: a device, which cannot be replaced by a file, or a
// regular file in a folder that takes no new file. It is opened without blocking, so that a pipe
// put in its place meanwhile is refused instead of waited on.
void writeInPlace(const QString& path, const QByteArray& target, const FileParts& bytes) {
  Descriptor fd(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) cannotCreate(path, errno);
  struct stat opened;
  if (::fstat(fd.get(), &opened) != 0) cannotCreate(path, errno);
  if (S_ISFIFO(opened.st_mode) || S_ISSOCK(opened.st_mode)) refuseNonFile(path, opened.st_mode);
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  if (S_ISREG(opened.st_mode) && ::ftruncate(fd.get(), 0) != 0) cannotWrite(path, errno);
  if (const int error = writeAll(fd.get(), bytes)) cannotWrite(path, error);
  if (S_ISREG(opened.st_mode) && ::fsync(fd.get()) != 0) cannotWrite(path, errno);
  if (fd.close() != 0) cannotWrite(path, errno);
}

// A hidden file beside the target, open for writing and readable by the user alone until it
// takes the target's place; removed when it goes unless it has taken that place.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!name_.isEmpty()) ::unlink(name_.constData());
  }

  // Creates it; returns 0 or the errno of the failure.
  int create(const QByteArray& target) {
    const QFileInfo info(QString::fromLocal8Bit(target));
    const QByteArray stem = folderOf(target) + "/." + info.fileName().toLocal8Bit() + '.';
    for (;;) {
      const QByteArray name =
          stem + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
      const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd >= 0) {
        fd_.reset(fd);
        name_ = name;
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
  }
  int fd() const { return fd_.get(); }
  int close() { return fd_.close(); }
  // Takes the target's place; returns 0 or the errno of the failure.
  int renameOver(const QByteArray& target) {
    if (::rename(name_.constData(), target.constData()) != 0) return errno;
    name_.clear();
    return 0;
  }

 private:
  Descriptor fd_;
  QByteArray name_;
};

mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Gives the new file the old one's owner and group where the user may (root may give both away,
// a member of the file's group that group), then its mode: after them, since a change of owner
// clears the setuid and setgid bits. A bit the user may not keep on the new file (setuid where
// the owner changed) is dropped. Returns 0 or the errno of the failure.
int takeAttributes(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  struct stat now;
  if (::fstat(fd, &now) != 0) return errno;
  mode_t mode = old.st_mode & 07777;
  if (now.st_uid != old.st_uid) mode &= ~S_ISUID;
  if (now.st_gid != old.st_gid) mode &= ~S_ISGID;
  return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

// Makes a finished rename durable; a folder that cannot be synced changes nothing for the file.
void syncFolder(const QByteArray& target) {
  const int fd = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The target, links followed, and its state: whether it exists, and its stat then.
struct Target {
  QByteArray path;
  bool exists;
  struct stat status;
};

Target inspect(const QString& path) {
  Target target{followSymlinks(path), false, {}};
  target.exists = ::stat(target.path.constData(), &target.status) == 0;
  if (!target.exists && errno != ENOENT) cannotCreate(path, errno);
  return target;
}

}  // namespace

void writeFile(const QString& path, const QByteArray& bytes) {
  bool given = false;
  writeFile(path, [&]() -> QByteArrayView {
    if (given) return {};
    given = true;
    return bytes;
  });
}

void writeFile(const QString& path, const FileParts& bytes) {
  const Target target = inspect(path);
  const mode_t type = target.status.st_mode;
  if (target.exists) {
    if (S_ISDIR(type)) cannotCreate(path, EISDIR);
    if (S_ISFIFO(type) || S_ISSOCK(type)) refuseNonFile(path, type);
    if (!S_ISREG(type)) return writeInPlace(path, target.path, bytes);
    // Renaming would replace a file that the user may not write; refuse as opening it would.
    if (::access(target.path.constData(), W_OK) != 0) cannotCreate(path, errno);
  }

  TemporaryFile temporary;
  if (const int error = temporary.create(target.path)) {
    if (target.exists && (error == EACCES || error == EPERM))
      return writeInPlace(path, target.path, bytes);
    cannotCreate(path, error);
  }
  int error = writeAll(temporary.fd(), bytes);
  // The mode last: a write by anyone but root clears the setuid and setgid bits.
  if (!error)
    error = target.exists ? takeAttributes(temporary.fd(), target.status)
                          : (::fchmod(temporary.fd(), 0666 & ~currentUmask()) == 0 ? 0 : errno);
  if (!error && ::fsync(temporary.fd()) != 0) error = errno;
  if (!error && temporary.close() != 0) error = errno;
  if (!error) error = temporary.renameOver(target.path);
  if (error) cannotWrite(path, error);
  syncFolder(target.path);
}

bool writesInPlace(const QString& path) {
  try {
    const Target target = inspect(path);
    return target.exists && S_ISREG(target.status.st_mode) &&
           ::access(target.path.constData(), W_OK) == 0 &&
           !canWriteFolder(QString::fromLocal8Bit(folderOf(target.path)));
  } catch (const Error&) {
    return false;  // the save itself will say why it cannot be done
  }
}

bool canWriteFolder(const QString& folder) {
  return ::access(folder.toLocal8Bit().constData(), W_OK | X_OK) == 0;
}

void makeFolder(const QString& folder, unsigned mode) {
  const QString path = QDir::cleanPath(folder);
  if (QFileInfo(path).isDir()) return;
  const QString parent = QFileInfo(path).path();
  if (parent != path) makeFolder(parent, mode);
  if (::mkdir(path.toLocal8Bit().constData(), mode) == 0) return;
  const int error = errno;
  if (error != EEXIST || !QFileInfo(path).isDir())
    raise("Cannot create folder", path, systemReason(error));
}

QString userCacheFolder(const QString& program) {
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (!QDir::isAbsolutePath(cache)) cache = QDir::homePath() + QStringLiteral("/.cache");
  return QDir::cleanPath(cache) + QLatin1Char('/') + program + QLatin1Char('/');
}

}  // namespace platform
