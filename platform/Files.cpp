#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Error.h"

namespace platform {
namespace {

[[noreturn]] void raise(const char* what, const QString& path, int error) {
  throw Error(QStringLiteral("%1 \"%2\". %3")
                  .arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(error))));
}

}  // namespace

void writeFile(const QString& path, const QByteArray& bytes) {
  const QByteArray name = path.toLocal8Bit();
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) raise("Cannot create file", path, errno);

  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int error = written < 0 ? errno : EIO;
      ::close(fd);
      raise("Cannot write to file", path, error);
    }
    data += written;
    left -= written;
  }
  // A full disk or a network file system may report a failed write only when the data is
  // flushed, so a failed close counts as a failed save too.
  if (::close(fd) != 0) raise("Cannot write to file", path, errno);
}

}  // namespace platform
