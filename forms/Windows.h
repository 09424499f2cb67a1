// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window and the Source Code window, built together. The program builds them from a
// module of their own once the splash is on the screen, so that the code views' library
// (QScintilla, which brings Qt Print Support) is loaded while the splash shows instead of before.

class QWidget;

extern "C" {
// Builds the main window (Form2) and the Source Code window (Form3); returns the main window.
__attribute__((visibility("default"))) QWidget* createWindows();
// Destroys both again.
__attribute__((visibility("default"))) void destroyWindows();
}

// The module's file name, found beside the program.
inline constexpr char kWindowsModule[] = "snippetron-ii-windows.so";
