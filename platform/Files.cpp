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

[[noreturn]] void raise(const char* what, const QString& path, int error) {
  throw Error(QStringLiteral("%1 \"%2\". %3")
                  .arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(error))));
}

[[noreturn]] void cannotCreate(const QString& path, int error) {
  raise("Cannot create file", path, error);
}

[[noreturn]] void cannotWrite(const QString& path, int error) {
  raise("Cannot write to file", path, error);
}

// Closes the descriptor on every way out unless it was closed on purpose.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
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

// The file that a chain of symlinks at the path ends in, existing or not.
QByteArray followSymlinks(const QString& path) {
  QByteArray target = path.toLocal8Bit();
  for (int hops = 0;; ++hops) {
    struct stat link;
    if (::lstat(target.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
    if (hops == 40) cannotCreate(path, ELOOP);
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(target.constData(), buffer, sizeof buffer);
    if (length < 0) cannotCreate(path, errno);
    const QByteArray next(buffer, length);
    target = next.startsWith('/')
                 ? next
                 : QFileInfo(QString::fromLocal8Bit(target)).path().toLocal8Bit() + '/' + next;
  }
}

// A device or a pipe cannot be replaced by a file; it gets the bytes written into it.
void writeInPlace(const QString& path, const QByteArray& target, const FileParts& bytes) {
  Descriptor fd(::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (fd.get() < 0) cannotCreate(path, errno);
  if (const int error = writeAll(fd.get(), bytes)) cannotWrite(path, error);
  if (fd.close() != 0) cannotWrite(path, errno);
}

// Opens a new, hidden file beside the target, created with the usual permissions (0666 less the
// umask). Returns its descriptor and sets its name.
int createTemporary(const QString& path, const QByteArray& target, QByteArray* name) {
  const QFileInfo info(QString::fromLocal8Bit(target));
  const QByteArray folder = info.path().toLocal8Bit() + '/';
  const QByteArray stem = '.' + info.fileName().toLocal8Bit() + '.';
  for (;;) {
    *name = folder + stem + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
    const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) cannotCreate(path, errno);
  }
}

// Makes a finished rename durable; a folder that cannot be synced changes nothing for the file.
void syncFolder(const QByteArray& target) {
  const QByteArray folder = QFileInfo(QString::fromLocal8Bit(target)).path().toLocal8Bit();
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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
  const QByteArray target = followSymlinks(path);
  struct stat old;
  const bool exists = ::stat(target.constData(), &old) == 0;
  if (!exists && errno != ENOENT) cannotCreate(path, errno);
  if (exists && S_ISDIR(old.st_mode)) cannotCreate(path, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) return writeInPlace(path, target, bytes);
  // Renaming would replace a file that the user may not write; refuse as opening it would.
  if (exists && ::access(target.constData(), W_OK) != 0) cannotCreate(path, errno);

  QByteArray temporary;
  Descriptor fd(createTemporary(path, target, &temporary));
  auto fail = [&](int error) {
    ::unlink(temporary.constData());
    cannotWrite(path, error);
  };
  if (exists) {
    ::fchmod(fd.get(), old.st_mode & 07777);
    // Only root can give a file away; for anyone else the new file stays the user's own.
    if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) ::fchmod(fd.get(), old.st_mode & 0777);
  }
  if (const int error = writeAll(fd.get(), bytes)) fail(error);
  if (::fsync(fd.get()) != 0) fail(errno);
  if (fd.close() != 0) fail(errno);
  if (::rename(temporary.constData(), target.constData()) != 0) fail(errno);
  syncFolder(target);
}

bool canWriteFolder(const QString& folder) {
  return ::access(folder.toLocal8Bit().constData(), W_OK | X_OK) == 0;
}

void makeFolder(const QString& folder) {
  const QString path = QDir::cleanPath(folder);
  if (QFileInfo(path).isDir()) return;
  const QString parent = QFileInfo(path).path();
  if (parent != path) makeFolder(parent);
  if (::mkdir(path.toLocal8Bit().constData(), 0777) == 0) return;
  const int error = errno;
  if (error != EEXIST || !QFileInfo(path).isDir()) raise("Cannot create folder", path, error);
}

QString userCacheFolder(const QString& program) {
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (!QDir::isAbsolutePath(cache)) cache = QDir::homePath() + QStringLiteral("/.cache");
  return QDir::cleanPath(cache) + QLatin1Char('/') + program + QLatin1Char('/');
}

}  // namespace platform
