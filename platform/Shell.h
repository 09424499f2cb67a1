// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the browser on a local file, in place of the desktop shell. The browser is started
// without a shell, in a session of its own, and watched for a moment only: one that ends at once
// with a failure does not count as started.

#include <QString>

namespace platform {

// The folder of the running executable, symlinks resolved, with its trailing separator.
QString programFolder();

// Opens the file in a new browser window. A program named "iexplore.exe" on PATH is started
// with "-new" and the path; otherwise the desktop's default browser, Debian's x-www-browser or
// sensible-browser, or else an installed one (those that take it with --new-window); xdg-open is
// the last resort. The path is always one argument. Each is tried in turn until one counts as
// started: still running about 3 s after its start, or ended with status 0 by then; meanwhile
// the windows are painted, and the user's input waits. Where none started, raises
// platform::Error naming each one tried with the last line it printed, and what was not found.
void openInBrowser(const QString& path);

}  // namespace platform
