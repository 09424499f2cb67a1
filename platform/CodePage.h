// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's 8-bit code page, Windows-1252: the encoding of saved listings. A page that
// declares no charset is not read as windows-1252 for certain: each browser guesses from its
// bytes (and its locale), and for short Western text often guesses another code page. So the
// generators write every typed character outside ASCII as an escape, and only what the user types
// into the Source Code window itself reaches this encoding beyond ASCII.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

namespace platform {

// Whether the code page has this character (one UTF-16 unit: a surrogate never is).
bool isInWindows1252(char16_t c);

// One byte per character; a character the code page lacks becomes '?', one per code point.
QByteArray toWindows1252(QStringView text);

// The same for a text file: each lineBreak character is written as CR LF.
QByteArray toWindows1252(QStringView text, QChar lineBreak);

// The same for UTF-8 text whose line breaks are '\n'.
QByteArray toWindows1252(QByteArrayView utf8);

// The same written from out on, where there is room for one byte a UTF-16 unit (and no line
// break is turned into CR LF), or two a byte of UTF-8; returns where the bytes end. For a writer
// that fills buffers of its own.
char* toWindows1252(QStringView text, char* out);
char* toWindows1252(QByteArrayView utf8, char* out);

// How many characters (bytes of UTF-8) a part holds, give or take one character.
inline constexpr qsizetype kWindows1252Part = 1 << 20;

// The same a part at a time (each call the next part, an empty one at the end), for writing a
// long text without holding it whole as bytes; the parts together are the bytes of the whole
// text. The text must not change while parts are taken; partLength is at least 1.
std::function<QByteArrayView()> toWindows1252InParts(QStringView text, QChar lineBreak,
                                                     qsizetype partLength = kWindows1252Part);
// The same for UTF-8 text whose line breaks are '\n'.
std::function<QByteArrayView()> toWindows1252InParts(QByteArrayView utf8,
                                                     qsizetype partLength = kWindows1252Part);

// The text with CR LF in place of each lineBreak character, in one pass (QString::replace grows
// the string once per line, which is slow for long listings).
QString withCrLf(QStringView text, QChar lineBreak);
// UTF-8 text with CR LF for each '\n', in one pass.
QByteArray withCrLf(QByteArrayView utf8);

}  // namespace platform
