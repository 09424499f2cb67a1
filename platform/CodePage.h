// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's 8-bit code page, Windows-1252: the encoding of saved listings. A page that
// declares no charset is not read as windows-1252 for certain: each browser guesses from its
// bytes (and its locale), and for short Western text often guesses another code page. So the
// generators write every typed character outside ASCII as an escape, and only what the user types
// into the Source Code window itself reaches this encoding beyond ASCII.

#include <QByteArray>
#include <QString>

namespace platform {

// Whether the code page has this character (one UTF-16 unit: a surrogate never is).
bool isInWindows1252(char16_t c);

// One byte per character; a character the code page lacks becomes '?', one per code point.
QByteArray toWindows1252(QStringView text);

// The same for a text file: each lineBreak character is written as CR LF.
QByteArray toWindows1252(QStringView text, QChar lineBreak);

}  // namespace platform
