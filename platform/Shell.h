#pragma once
// Starting the browser on a local file, in place of the desktop shell. The browser is started
// detached and without a shell, and never waited for; a browser that cannot be started is not
// reported.

#include <QString>

namespace platform {

// The folder of the running executable, symlinks resolved, with its trailing separator.
QString programFolder();

// Opens the file in a new browser window. A program named "iexplore.exe" on PATH is started
// with "-new" and the path; otherwise the desktop's default browser, or else an installed one,
// is started with --new-window; xdg-open is the last resort. The path is always one argument.
void openInBrowser(const QString& path);

}  // namespace platform
