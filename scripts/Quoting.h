#pragma once
// How typed text is written into a snippet so that the visitor gets exactly that text: each
// function gives the text in the form its place in the page needs, without the delimiting quotes,
// which the generated line holds. Text that needs none of this comes back unchanged. Characters
// outside the code page of saved files (Windows-1252) become escapes of their place, so nothing
// is lost when the snippet is saved.

#include <QString>

// Inside a JavaScript string literal delimited by quote, in a script element: the backslash, the
// quote, line breaks and control characters are escaped, and so is every sequence that would
// end or unsettle the script element ("</", "<!--", "<script" in any case).
QString jsString(QStringView text, QChar quote = u'"');

// The same for one item of a long list: the text itself where it needs no quoting, else its
// quoted form, kept in `quoted`, which the caller reuses from item to item.
QStringView jsString(QStringView text, QString& quoted, QChar quote = u'"');

// Inside an HTML attribute value delimited by quote: "&" and the quote as character references.
QString htmlAttribute(QStringView text, QChar quote = u'"');

// As element text, or markup that a script writes: markup stays markup, so only characters
// outside the code page change, into numeric character references.
QString htmlText(QStringView text);
