// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file, atomically: the bytes go into a temporary file in the target's folder,
// readable by the user alone, take the old file's owner, group and mode, reach the disk, and only
// then take the target's place, so a failure or a kill at any moment leaves either the old file or
// the whole new one. Every failure raises platform::Error with the file name and the reason, and
// removes the temporary file; a file is never reported as written when it was not.
//
// A symlink at the target is kept and the file it points to is replaced, except a link that
// another user planted in a folder that others may write, which is refused (the rule the kernel's
// protected_symlinks applies to links it follows itself). A device is written in place, since it
// cannot be replaced by a file; a named pipe or a socket is refused rather than waited on. A
// writable file in a folder that takes no new file is written in place (writesInPlace tells it
// beforehand), so that it can be saved at all.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

namespace platform {

// Creates the file, or replaces it if it exists, and writes exactly these bytes.
void writeFile(const QString& path, const QByteArray& bytes);

// Gives a file's bytes part by part, each call the next part, and an empty part at the end. A
// long text can so be encoded and written a part at a time, never held whole as bytes.
using FileParts = std::function<QByteArrayView()>;

// The same, for bytes given in parts.
void writeFile(const QString& path, const FileParts& bytes);

// Whether writing the path would have to write an existing file in place, without the safety of
// a temporary file: it is writable, but its folder takes no new file.
bool writesInPlace(const QString& path);

// Whether the user may create and replace files in the folder.
bool canWriteFolder(const QString& folder);

// Creates the folder and every missing one above it with the given mode (less the umask);
// raises Error "Cannot create folder" with the folder's name and the system's reason when one
// cannot be made.
void makeFolder(const QString& folder, unsigned mode = 0777);

// The user's own cache folder for the named program, with its trailing separator:
// $XDG_CACHE_HOME/<program>/ where that variable holds an absolute path, else
// ~/.cache/<program>/. It is not created here.
QString userCacheFolder(const QString& program);

}  // namespace platform
