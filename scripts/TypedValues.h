// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a typed value becomes before a generator reads it: the same, whichever way it came in (a
// panel of the main window, the command line's --set, a file or standard input), so that one
// value means one thing wherever it was typed. By its kind:
//
// - a text or a font's name: CR LF and a lone CR become LF, one line break at its end is
//   dropped (a pasted line, a file's last line), and a byte order mark at its start;
// - a link: the same, and no ASCII tab, LF or CR anywhere: a browser drops them from every
//   address it reads, and in a snippet's line they would only break it;
// - a list of addresses: CR LF and a lone CR become LF, as the address list makes them of what
//   is pasted into it, a byte order mark at its start is dropped, and each line, an address,
//   loses its tabs as a link does;
// - a number: as it is.
//
// Blanks before and after a text, a link or an address stay. No value may hold a NUL character,
// which no page can carry: such a value is refused (nullopt), never changed into another.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

#include "scripts/JavaCode.h"

// The value of that kind as a generator takes it, from its text; for a list, lines joined by LF.
std::optional<QString> TypedText(ValueKind kind, QStringView text);

// A list given as UTF-8 as a generator takes it: the bytes themselves where they need no change,
// else their changed copy, kept in `changed`.
std::optional<QByteArrayView> TypedList(QByteArrayView utf8, QByteArray& changed);

// The same, changing the bytes in place; false where they hold a NUL.
bool TypeListInPlace(QByteArray& utf8);
