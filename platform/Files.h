// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file, atomically: the bytes go into a temporary file in the target's folder,
// unnamed where the file system allows it (else hidden and readable by the user alone), take the
// old file's owner, group, mode, POSIX ACL and user attributes, reach the disk, and only then
// take the target's place, so a failure or a kill at any moment leaves either the old file or the
// whole new one, and no temporary file. Every failure raises platform::Error with the file name
// and the reason; a file is never reported as written when it was not.
//
// A name may hold any bytes (FileNames.h), and a message shows them escaped.
//
// A path is walked one folder at a time from descriptors, so what was checked is what is written.
// A symlink anywhere on it is followed, except a link that another user planted in a folder that
// others may write, which is refused (the rule the kernel's protected_symlinks applies to links
// it follows itself); a save through a kept link replaces the file it points to. A device is
// written in place, since it cannot be replaced by a file; a named pipe or a socket is refused
// rather than waited on. A writable file is written in place where its folder takes no new file
// or where it has other names (hard links) that must go on naming it; writesInPlace tells which
// beforehand. Such a file gets the room for its new length before a byte of it changes, so a full
// disk leaves it as it was; a write that fails after that puts the old bytes back where the user
// may read them, and otherwise the error says how much of the file is new.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// Creates the file, or replaces it if it exists, and writes exactly these bytes.
void writeFile(const QString& path, const QByteArray& bytes);

// Gives a file's bytes part by part, each call the next part, and an empty part at the end. A
// long text can so be encoded and written a part at a time, never held whole as bytes.
using FileParts = std::function<QByteArrayView()>;

// The same, for bytes given in parts.
void writeFile(const QString& path, const FileParts& bytes);

// Where a path led when it was looked at: the folder its last part was found in, and the file
// of that name there, if there was one. A save given it writes only where the path still leads
// to the same folder and file, so that a question answered about one file never replaces another.
struct FileIdentity {
  quint64 folderDevice = 0;
  quint64 folderInode = 0;
  bool exists = true;
  quint64 device = 0;
  quint64 inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Walks the path as a save would; nothing where it cannot be walked.
std::optional<FileIdentity> identify(const QString& path);

// writeFile, only where the path still leads to what identify gave when the user was asked;
// otherwise raises Error and writes nothing. A default FileIdentity matches no file.
void writeFile(const QString& path, const FileParts& bytes, const FileIdentity& asked);

// Opens the file for reading by the same walk as a save (a link that another user planted in a
// folder others may write is refused, anywhere on the path), never following a link put in its
// place since; the kernel's own links in /proc (/dev/stdin, /dev/fd/N) are opened as they are.
// A named pipe is opened as a file, waiting for its writer. Returns a descriptor that the caller
// closes; raises Error "Cannot read file" with the reason.
int openForReading(const QString& path);

// Why writing the path would write an existing file in place, without the safety of a temporary
// file: its folder takes no new file, or it has other names that would lose it.
enum class InPlace { No, FolderTakesNoNewFile, OtherNames };
InPlace writesInPlace(const QString& path);

// Whether the user may create and replace files in the folder.
bool canWriteFolder(const QString& folder);

// The user's own cache folder for the named program, with its trailing separator:
// $XDG_CACHE_HOME/<program>/ where that variable holds an absolute path, else
// ~/.cache/<program>/. It is not created here.
QString userCacheFolder(const QString& program);

// A folder that is the user's own (or root's), not a symbolic link, and that no one else may
// write, held open: what is written into it cannot be redirected, read early or replaced by
// another user. Every folder above it, up to the root, is the user's or root's too and writable
// by no one else, or sticky (as /tmp is, where each keeps their own entries): else another user
// could put a folder of theirs in its place. Its files are written as writeFile does, but never
// through a symbolic link, and are readable by the user alone. It does not check who may read
// the folder itself.
class PrivateFolder {
 public:
  enum class Missing { Fail, Create };
  // Opens the folder; with Missing::Create, makes it and every missing folder above it, each
  // readable by the user alone from the start. Raises Error naming the folder and the reason
  // where it cannot be made or is not such a folder.
  PrivateFolder(const QString& path, Missing missing);
  // The folder, or nothing where it is missing or not such a folder.
  static std::optional<PrivateFolder> ifUsable(const QString& path);
  PrivateFolder(PrivateFolder&& other) noexcept;
  PrivateFolder& operator=(PrivateFolder&& other) noexcept;
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  ~PrivateFolder();

  // The named folder inside, under the same rules.
  PrivateFolder subfolder(const QString& name, Missing missing) const;
  // The folder's path, without a trailing separator.
  const QString& path() const { return path_; }

  void writeFile(const QString& name, const FileParts& bytes) const;
  void writeFile(const QString& name, const QByteArray& bytes) const;
  // The named file's bytes, or nothing where it is missing, unreadable or not a plain file.
  std::optional<QByteArray> readFile(const QString& name) const;

  // The folder held open (O_PATH), for work on its entries by name (openat and the like); it
  // stays this folder's.
  int descriptor() const { return descriptor_; }

 private:
  PrivateFolder(QString path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
  QString path_;
  int descriptor_;
};

}  // namespace platform
