// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window and the Source Code window come from the windows' module beside the program,
// loaded once the splash is on the screen.

class QWidget;

// Loads the module and builds both windows; returns the main window. Where the module cannot be
// loaded, it says why on stderr and in the error box, and returns nullptr.
QWidget* loadWindows();
// Destroys both windows.
void unloadWindows();
