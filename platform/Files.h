#pragma once
// Writing a whole file. Every failure (create, write, flush, close) raises platform::Error with the
// file name and the system's reason; a file is never reported as written when it was not.

#include <QByteArray>
#include <QString>

namespace platform {

// Creates the file, or replaces it if it exists, and writes exactly these bytes.
void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
