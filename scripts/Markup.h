// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed markup kept inside the element it stands in. The text is read as a browser's HTML
// tokenizer reads it in an ordinary element (tags with their attributes, comments, doctypes, raw
// text of script, style, title and the like, SVG and MathML with their CDATA sections; character
// references left as typed) and written back so that it closes what it opened and nothing else:
//
// - an end tag of no element the text opened is text (its "<" as "&lt;");
// - an end tag of an element the text opened with others still open inside it first closes them,
//   so that the browser never has to mend a misnesting by re-opening elements after the text;
// - what the text leaves unfinished at its end (a tag, "</", "<", a comment, a doctype) runs to
//   the end, as the tokenizer reads it, and is written as text: every "<" in it as "&lt;";
// - each element left open gets its end tag, in order (void elements have none);
// - a start tag that reaches beyond the text (html, body, frameset; plaintext, which nothing ends;
//   noscript, read as markup or as text depending on scripting; the enclosing element's own,
//   which ends the enclosing one, as a link in a link does) is text.
//
// Text that is already balanced comes back exactly as typed. It does not model the tree
// builder's optional end tags: "<li>a<li>b" comes back as "<li>a<li>b</li></li>", which a browser
// shows the same.

#include <QLatin1StringView>
#include <QString>

// `text` balanced for its place inside the element `enclosing` (lower case; none for an element
// that needs no rule of its own). Inside an element whose content some browsers read as raw text
// (noscript), its end tag is also escaped where it stands in an attribute value or a comment.
QString balancedMarkup(QStringView text, QLatin1StringView enclosing = {});
