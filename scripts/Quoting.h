// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How typed text is written into a snippet so that the visitor gets exactly that text: each
// function gives the text in the form its place in the page needs, without the delimiting quotes,
// which the generated line holds. Text that needs none of this comes back unchanged.
//
// Everything typed outside printable ASCII becomes the escape of its place, so a snippet reads the
// same under whatever encoding a browser guesses for a file that declares none, and no generated
// line holds a line break or a tab of its own. Where HTML cannot carry a character at all (a NUL,
// the C1 controls U+0080 to U+009F, which HTML reads as Windows-1252 letters, a lone surrogate),
// static markup gets U+FFFD in its place; a script that writes the text gets it exactly.

#include <QLatin1StringView>
#include <QString>

// Inside a JavaScript string literal delimited by quote, in a script element: the backslash, the
// quote and controls are escaped, every character outside ASCII as \uXXXX, and so is every
// sequence that would end or unsettle the script element ("</", "<!--", "<script" in any case).
QString jsString(QStringView text, QChar quote = u'"');

// The same for one item of a long list: the text itself where it needs no quoting, else its
// quoted form, kept in `quoted`, which the caller reuses from item to item.
QStringView jsString(QStringView text, QString& quoted, QChar quote = u'"');

// Inside an HTML attribute value delimited by quote, in static markup: "&", the quote and every
// character outside printable ASCII as character references.
QString htmlAttribute(QStringView text, QChar quote = u'"');

// Inside an attribute value delimited by quote in markup that a script writes: only what HTML
// itself reads ("&", the quote, CR and LF) as character references; the rest is left to the
// script's string, which carries every character exactly.
QString scriptedAttribute(QStringView text, QChar quote = u'"');

// As element text in static markup, inside the named element: markup stays markup, balanced so
// that it closes what it opened and nothing of the enclosing element's (Markup.h); characters
// outside printable ASCII become character references.
QString htmlText(QStringView text, QLatin1StringView enclosing = {});

// An address as a browser on a UTF-8 page sends it, whatever the page's encoding: characters
// outside ASCII after the host (in the path, query and fragment) percent-encoded as UTF-8; the
// scheme, the host and every existing %XX as typed.
QString addressAsSent(QStringView address);

// The same for one item of a long list, with its encoded form kept in `encoded` where it differs.
QStringView addressAsSent(QStringView address, QString& encoded);
