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

// A list of UTF-8 looked at as it is read, a part at a time while each part is still in the
// processor's cache, so that no pass over the whole list is needed once it is read: whether
// TypeListInPlace would change it, and how many of its lines hold text. A pass over a list of
// 10^6 addresses (50 MB) in memory took about 10 ms each.
class ListScan {
 public:
  // The list read so far, of which the bytes after those of the last call are new.
  void add(QByteArrayView bytes);
  // Whether the whole list, bytes, is as TypeListInPlace would leave it.
  bool typed(QByteArrayView bytes) const;
  // The whole list's Values::linesWithText.
  qsizetype linesWithText(QByteArrayView bytes) const;

 private:
  qsizetype seen_ = 0;     // bytes looked at
  qsizetype counted_ = 0;  // bytes whose lines are counted: whole lines
  qsizetype lines_ = 0;    // of them, those with text
  bool changes_ = false;   // a NUL, a CR or a tab was seen
};
