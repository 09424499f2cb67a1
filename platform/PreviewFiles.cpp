// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PreviewFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QHash>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/Error.h"
#include "platform/FileNames.h"

namespace platform {
namespace {

// A descriptor that holds a lock, closed (and so unlocked) when it goes.
class Held {
 public:
  explicit Held(int fd = -1) : fd_(fd) {}
  Held(Held&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Held& operator=(Held&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Held() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool sameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool isSameFolder(const PrivateFolder& one, const PrivateFolder& other) {
  struct stat first, second;
  return ::fstat(one.descriptor(), &first) == 0 && ::fstat(other.descriptor(), &second) == 0 &&
         sameFile(first, second);
}

[[noreturn]] void cannotCreate(const PrivateFolder& folder, const QByteArray& name, int error) {
  throw Error(QCoreApplication::translate("Files", "Cannot create file \"%1\". %2")
                  .arg(shownName(folder.path() + QLatin1Char('/') + nameFromBytes(name)),
                       QString::fromLocal8Bit(std::strerror(error))));
}

enum class Take { NewFile, ExistingFile };

// Locks the named plain file of the folder: with Take::NewFile one made here and now, readable by
// the user alone; with Take::ExistingFile one that is there. Holds nothing where the name is taken
// (NewFile), the file is missing, locked by another, not a plain file or cannot be opened
// (ExistingFile), or the name no longer leads to the file locked: another removed it meanwhile,
// holding its lock. Raises Error where a new file cannot be made.
Held lockFile(const PrivateFolder& folder, const QByteArray& name, Take take) {
  const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                    (take == Take::NewFile ? O_CREAT | O_EXCL : 0);
  Held none;
  const int fd = ::openat(folder.descriptor(), name.constData(), flags, 0600);
  if (fd < 0) {
    if (take == Take::ExistingFile || errno == EEXIST) return none;
    cannotCreate(folder, name, errno);
  }
  Held lock(fd);
  struct stat locked, named;
  if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) return none;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // A new file that cannot be locked at all (a file system without locks) is not left behind.
    if (take == Take::NewFile && errno != EWOULDBLOCK) {
      const int error = errno;
      ::unlinkat(folder.descriptor(), name.constData(), 0);
      cannotCreate(folder, name, error);
    }
    return none;
  }
  if (::fstatat(folder.descriptor(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
      !sameFile(locked, named))
    return none;
  return lock;
}

// The names in the folder.
QList<QByteArray> namesIn(const PrivateFolder& folder) {
  QList<QByteArray> names;
  const int fd = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return names;
  DIR* entries = ::fdopendir(fd);
  if (!entries) {
    ::close(fd);
    return names;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names.append(name);
  }
  ::closedir(entries);
  return names;
}

// A window's mark: twelve of the digits and small letters, from the system's randomness.
QByteArray newMark() {
  constexpr quint64 kTwelveDigits = 4738381338321616896ull;  // 36 to the 12th
  const quint64 number = QRandomGenerator::system()->bounded(kTwelveDigits);
  return QByteArray::number(number, 36).rightJustified(12, '0');
}

bool isMark(QByteArrayView mark) {
  if (mark.size() != 12) return false;
  for (const char c : mark)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// The names of a window's files: the preview, its lock, and the temporary file of a write that
// did not end (where the file system has no unnamed files: ".<preview>.<random>.tmp").
QByteArray previewName(const QByteArray& stem, const QByteArray& mark, const QByteArray& suffix) {
  return stem + '-' + mark + suffix;
}
QByteArray lockName(const QByteArray& stem, const QByteArray& mark) {
  return '.' + stem + '-' + mark + ".lock";
}

// The mark of a window's file among those names; empty for any other name.
QByteArray markOf(const QByteArray& name, const QByteArray& stem, const QByteArray& suffix) {
  const bool hidden = name.startsWith('.');
  const QByteArray start = (hidden ? "." : "") + stem + '-';
  if (!name.startsWith(start)) return {};
  const QByteArray rest = name.mid(start.size());
  const qsizetype dot = rest.indexOf('.');
  const QByteArray mark = rest.left(dot);
  const QByteArray end = dot < 0 ? QByteArray() : rest.mid(dot);
  const bool known = hidden
                         ? end == ".lock" || (end.startsWith(suffix + '.') && end.endsWith(".tmp"))
                         : end == suffix;
  return known && isMark(mark) ? mark : QByteArray();
}

// "preview.html": the stem "preview" and the suffix ".html".
std::pair<QByteArray, QByteArray> partsOf(const QString& name) {
  const QByteArray bytes = bytesOfName(name);
  const qsizetype dot = bytes.lastIndexOf('.');
  if (dot <= 0) return {bytes, QByteArray()};
  return {bytes.left(dot), bytes.mid(dot)};
}

// Removes the files of windows that no longer run: those whose lock is free, taken here while
// they are removed, the lock last. A file without a lock beside it is not taken for a window's (a
// window makes its lock first and removes it last): it may be one of the user's own.
void removeLeftovers(const PrivateFolder& folder, const QByteArray& stem, const QByteArray& suffix,
                     const QByteArray& own) {
  QHash<QByteArray, QList<QByteArray>> byMark;
  for (const QByteArray& name : namesIn(folder)) {
    const QByteArray mark = markOf(name, stem, suffix);
    if (!mark.isEmpty() && mark != own) byMark[mark].append(name);
  }
  for (auto window = byMark.cbegin(); window != byMark.cend(); ++window) {
    const QByteArray lock = lockName(stem, window.key());
    const Held held = lockFile(folder, lock, Take::ExistingFile);
    if (!held.held()) continue;  // its window runs
    for (const QByteArray& name : window.value())
      if (name != lock) ::unlinkat(folder.descriptor(), name.constData(), 0);
    ::unlinkat(folder.descriptor(), lock.constData(), 0);
  }
}

}  // namespace

// The window's mark in one folder, with the lock that says it runs, and what it wrote there.
struct PreviewFiles::Claim {
  PrivateFolder folder;
  QByteArray stem, mark;
  Held lock;
  QList<QByteArray> written;

  ~Claim() {
    for (const QByteArray& name : written) ::unlinkat(folder.descriptor(), name.constData(), 0);
    ::unlinkat(folder.descriptor(), lockName(stem, mark).constData(), 0);
  }
};

PreviewFiles::PreviewFiles() = default;

PreviewFiles::~PreviewFiles() = default;

PreviewFiles::Claim& PreviewFiles::claimIn(PrivateFolder folder, const QString& stemName) {
  const QByteArray stem = bytesOfName(stemName);
  for (const std::unique_ptr<Claim>& claim : claims_)
    if (claim->stem == stem && claim->folder.path() == folder.path() &&
        isSameFolder(claim->folder, folder))
      return *claim;
  // A mark that another window holds, or one whose lock another removed while it was taken, is
  // given up for a new one.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray mark = newMark();
    Held lock = lockFile(folder, lockName(stem, mark), Take::NewFile);
    if (!lock.held()) continue;
    claims_.push_back(
        std::unique_ptr<Claim>(new Claim{std::move(folder), stem, mark, std::move(lock), {}}));
    return *claims_.back();
  }
  throw Error(
      QCoreApplication::translate("Files",
                                  "Cannot create file \"%1\". No free name was found for it.")
          .arg(shownName(folder.path() + QLatin1Char('/') + nameFromBytes(lockName(stem, "*")))));
}

QString PreviewFiles::write(PrivateFolder folder, const QString& name, const FileParts& bytes) {
  const auto [stem, suffix] = partsOf(name);
  Claim& claim = claimIn(std::move(folder), nameFromBytes(stem));
  removeLeftovers(claim.folder, stem, suffix, claim.mark);
  const QByteArray own = previewName(stem, claim.mark, suffix);
  if (!claim.written.contains(own)) claim.written.append(own);
  claim.folder.writeFile(nameFromBytes(own), bytes);
  return claim.folder.path() + QLatin1Char('/') + nameFromBytes(own);
}

bool PreviewFiles::isPreview(const QString& file, const QString& name) {
  if (file == name) return true;
  const auto [stem, suffix] = partsOf(name);
  const QByteArray bytes = bytesOfName(file);
  return !bytes.startsWith('.') && !markOf(bytes, stem, suffix).isEmpty();
}

}  // namespace platform
