// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the browser on a local file, in place of the desktop shell. The browser is started
// detached and without a shell, and never waited for.

#include <QString>

namespace platform {

// The folder of the running executable, symlinks resolved, with its trailing separator.
QString programFolder();

// Opens the file in a new browser window. A program named "iexplore.exe" on PATH is started
// with "-new" and the path; otherwise the desktop's default browser, Debian's x-www-browser or
// sensible-browser, or else an installed one (those that take it with --new-window); xdg-open is
// the last resort. The path is always one argument. Where none of them can be started, raises
// platform::Error saying so and naming what was tried.
void openInBrowser(const QString& path);

}  // namespace platform
