#pragma once
// Writing a whole file, atomically: the bytes go into a temporary file in the target's folder,
// reach the disk, and only then take the target's place, so a failure or a kill at any moment
// leaves either the old file or the whole new one. Every failure raises platform::Error with the
// file name and the system's reason; a file is never reported as written when it was not.
//
// A symlink at the target is kept and the file it points to is replaced; a replaced file keeps
// its permission bits. A target that is no regular file (a device, a pipe) is written in place,
// since it cannot be replaced by one.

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

// Whether the user may create and replace files in the folder.
bool canWriteFolder(const QString& folder);

// Creates the folder and every missing one above it; raises Error "Cannot create folder" with
// the folder's name and the system's reason when one cannot be made.
void makeFolder(const QString& folder);

// The user's own cache folder for the named program, with its trailing separator:
// $XDG_CACHE_HOME/<program>/ where that variable holds an absolute path, else
// ~/.cache/<program>/. It is not created here.
QString userCacheFolder(const QString& program);

}  // namespace platform
