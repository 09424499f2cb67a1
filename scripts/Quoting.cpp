// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/Quoting.h"

#include "scripts/Markup.h"

#include <algorithm>
#include <array>

namespace {

// The places typed text stands in, each with its own rule.
enum class Place {
  Script,             // a JavaScript string literal
  Attribute,          // an attribute value in static markup
  ScriptedAttribute,  // an attribute value in markup that a script writes
  Text,               // element text in static markup, balanced first
};

// What a place does with one character, looked at alone: keeps it, escapes it, or decides by
// what follows it ('<', which only some sequences make unsafe).
enum class Fate { Kept, Escaped, ByWhatFollows };

constexpr bool isPrintableAscii(char16_t c) {
  return c >= 0x20 && c < 0x7F;
}

// The rule of every place, for one character. The fast check below and the escaping loop both
// follow it, so the two cannot disagree.
constexpr Fate fateOf(Place place, char16_t quote, char16_t c) {
  switch (place) {
    case Place::Script:
      if (c == u'\\' || c == quote) return Fate::Escaped;
      if (c == u'<') return Fate::ByWhatFollows;
      break;
    case Place::Attribute:
      if (c == u'&' || c == quote) return Fate::Escaped;
      break;
    case Place::ScriptedAttribute:
      return c == u'&' || c == quote || c == u'\r' || c == u'\n' ? Fate::Escaped : Fate::Kept;
    case Place::Text:
      break;
  }
  return isPrintableAscii(c) ? Fate::Kept : Fate::Escaped;
}

// For each place and delimiting quote (" or '), which ASCII characters it keeps as they are: one
// look-up a character, as a list of 10^6 addresses passes through here.
using AsciiKept = std::array<bool, 128>;
constexpr char16_t kQuotes[] = {u'"', u'\''};
constexpr std::array<std::array<AsciiKept, 2>, 4> kKept = [] {
  std::array<std::array<AsciiKept, 2>, 4> kept{};
  for (int place = 0; place < 4; ++place)
    for (int quote = 0; quote < 2; ++quote)
      for (char16_t c = 0; c < 128; ++c)
        kept[place][quote][c] = fateOf(Place(place), kQuotes[quote], c) == Fate::Kept;
  return kept;
}();

struct Rule {
  Place place;
  char16_t quote = u'"';
};

bool keepsAll(QStringView text, const Rule& rule) {
  const AsciiKept& kept = kKept[int(rule.place)][rule.quote == u'\'' ? 1 : 0];
  return std::all_of(text.begin(), text.end(), [&](QChar c) {
    const char16_t unit = c.unicode();
    return unit < 128 ? kept[unit] : fateOf(rule.place, rule.quote, unit) == Fate::Kept;
  });
}

bool startsWithAt(QStringView text, qsizetype at, QLatin1StringView what) {
  return text.sliced(at).startsWith(what, Qt::CaseInsensitive);
}

void appendHex(QString& out, const char* prefix, uint value, int digits) {
  out += QLatin1StringView(prefix);
  out += QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

void appendReference(QString& out, char32_t c) {
  out += QStringLiteral("&#%1;").arg(uint(c));
}

// The character at i in JavaScript: returns how many units it used.
qsizetype appendScript(QString& out, QStringView text, qsizetype i) {
  const char16_t c = text[i].unicode();
  switch (c) {
    case u'\n':
      out += QLatin1StringView("\\n");
      return 1;
    case u'\r':
      out += QLatin1StringView("\\r");
      return 1;
    case u'\t':
      out += QLatin1StringView("\\t");
      return 1;
    case u'<':
      if (startsWithAt(text, i, QLatin1StringView("</"))) {
        out += QLatin1StringView("<\\/");
        return 2;
      }
      if (startsWithAt(text, i, QLatin1StringView("<!--")) ||
          startsWithAt(text, i, QLatin1StringView("<script")))
        out += QLatin1StringView("\\x3C");
      else
        out += u'<';
      return 1;
  }
  if (c < 0x20 || c == 0x7F)
    appendHex(out, "\\x", c, 2);
  else if (c > 0x7F)
    appendHex(out, "\\u", c, 4);  // each half of a pair too, as JavaScript strings count them
  else
    (out += u'\\') += QChar(c);  // the backslash or the quote
  return 1;
}

// A character that HTML cannot hold as it is, at i in static markup: returns how many units it
// used. A surrogate pair is one character; what HTML cannot carry at all stands as U+FFFD.
qsizetype appendMarkupReference(QString& out, QStringView text, qsizetype i) {
  const char16_t c = text[i].unicode();
  if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    appendReference(out, QChar::surrogateToUcs4(text[i], text[i + 1]));
    return 2;
  }
  const bool carried = c != 0 && !(c >= 0x80 && c <= 0x9F) && !QChar::isSurrogate(c);
  appendReference(out, carried ? c : 0xFFFD);
  return 1;
}

qsizetype appendQuoteOrAmpersand(QString& out, char16_t c) {
  if (c == u'&')
    out += QLatin1StringView("&amp;");
  else if (c == u'"')
    out += QLatin1StringView("&quot;");
  else
    out += QLatin1StringView("&#39;");
  return 1;
}

// The character at i, as the rule writes it: returns how many units it used.
qsizetype appendEscaped(QString& out, QStringView text, qsizetype i, const Rule& rule) {
  const char16_t c = text[i].unicode();
  switch (rule.place) {
    case Place::Script:
      return appendScript(out, text, i);
    case Place::Attribute:
      if (c == u'&' || c == rule.quote) return appendQuoteOrAmpersand(out, c);
      return appendMarkupReference(out, text, i);
    case Place::ScriptedAttribute:
      if (c == u'&' || c == rule.quote) return appendQuoteOrAmpersand(out, c);
      appendReference(out, c);  // CR or LF
      return 1;
    case Place::Text:
      return appendMarkupReference(out, text, i);
  }
  return 1;
}

// The one loop: every character the rule keeps as it is, the others as it escapes them.
QString quoted(QStringView text, const Rule& rule) {
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size();) {
    const char16_t c = text[i].unicode();
    if (fateOf(rule.place, rule.quote, c) == Fate::Kept) {
      out += text[i++];
      continue;
    }
    i += appendEscaped(out, text, i, rule);
  }
  return out;
}

QString quotedIfNeeded(QStringView text, const Rule& rule) {
  return keepsAll(text, rule) ? text.toString() : quoted(text, rule);
}

// Where the host of an address ends: after "scheme://" or "//" and the authority; 0 where the
// address has no host (a relative one, or "mailto:").
qsizetype hostEnd(QStringView address) {
  qsizetype start = -1;
  if (address.startsWith(u"//")) {
    start = 2;
  } else {
    const qsizetype separator = address.indexOf(u"://");
    const QStringView scheme = address.first(std::max<qsizetype>(separator, 0));
    const bool isScheme =
        !scheme.isEmpty() && std::all_of(scheme.begin(), scheme.end(), [](QChar c) {
          return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'+' || c == u'-' || c == u'.';
        });
    if (isScheme) start = separator + 3;
  }
  if (start < 0) return 0;
  qsizetype end = start;
  while (end < address.size() && !QStringView(u"/?#\\").contains(address[end])) ++end;
  return end;
}

}  // namespace

QString jsString(QStringView text, QChar quote) {
  return quotedIfNeeded(text, {Place::Script, quote.unicode()});
}

QStringView jsString(QStringView text, QString& quotedText, QChar quote) {
  const Rule rule{Place::Script, quote.unicode()};
  if (keepsAll(text, rule)) return text;
  quotedText = quoted(text, rule);
  return quotedText;
}

QString htmlAttribute(QStringView text, QChar quote) {
  return quotedIfNeeded(text, {Place::Attribute, quote.unicode()});
}

QString scriptedAttribute(QStringView text, QChar quote) {
  return quotedIfNeeded(text, {Place::ScriptedAttribute, quote.unicode()});
}

QString htmlText(QStringView text, QLatin1StringView enclosing) {
  return quotedIfNeeded(balancedMarkup(text, enclosing), {Place::Text});
}

QString addressAsSent(QStringView address) {
  QString encoded;
  return addressAsSent(address, encoded).toString();
}

QStringView addressAsSent(QStringView address, QString& encoded) {
  if (std::all_of(address.begin(), address.end(), [](QChar c) { return c.unicode() < 128; }))
    return address;
  const qsizetype host = hostEnd(address);
  encoded = address.first(host).toString();
  for (qsizetype i = host; i < address.size();) {
    if (address[i].unicode() < 128) {
      encoded += address[i++];
      continue;
    }
    const bool pair =
        address[i].isHighSurrogate() && i + 1 < address.size() && address[i + 1].isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    // A lone surrogate becomes U+FFFD, as the browser's own encoder writes it.
    const QStringView character =
        !pair && address[i].isSurrogate() ? QStringView(u"\uFFFD") : address.sliced(i, length);
    for (const char byte : character.toUtf8()) appendHex(encoded, "%", uchar(byte), 2);
    i += length;
  }
  return encoded;
}
