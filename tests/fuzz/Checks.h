// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzzers share: texts made from the input, the failure that keeps an input, and
// readers that undo each quoting as a browser does, written apart from the code they check.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

// The text with every character outside printable ASCII as \uXXXX, for a report.
inline QString shown(QStringView text) {
  QString out;
  for (const QChar c : text)
    out += c.unicode() >= 0x20 && c.unicode() < 0x7F
               ? QString(c)
               : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  return out;
}

// Ends the run with what was wrong, so that libFuzzer keeps the input that did it.
[[noreturn]] inline void fail(const char* what, const QString& detail = {}) {
  std::fprintf(stderr, "broken: %s\n%s\n", what, detail.toUtf8().constData());
  std::abort();
}

inline void check(bool holds, const char* what) {
  if (!holds) fail(what);
}

// The same with a report of what was found, made only where the condition does not hold.
template <typename Detail>
void check(bool holds, const char* what, const Detail& detail) {
  if (!holds) fail(what, detail());
}

// A text made from the input's bytes: ASCII (controls too) as itself, the C1 controls, any
// UTF-16 unit from the two bytes that follow 0xA0 to 0xBF, and from the other bytes the
// characters that quoting and the code page each treat in a way of their own.
inline QString textFrom(const std::string& bytes) {
  static constexpr char16_t kUnits[] = {
      0x00A0, 0x00AD, 0x00E9, 0x00FF, 0x0100, 0x0152, 0x0153, 0x0178, 0x0192, 0x0301, 0x2013,
      0x2028, 0x2029, 0x200B, 0x202E, 0x20AC, 0x2122, 0x4E2D, 0xFEFF, 0xFFFD, 0xFFFE, 0xFFFF,
      0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xD83D, 0xDE00, 0xD83D, 0xDE00, 0x0085, 0x009C};
  QString text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0xA0) {
      text += QChar(char16_t(byte));
    } else if (byte < 0xC0 && i + 2 < bytes.size()) {
      text += QChar(char16_t(static_cast<unsigned char>(bytes[i + 1]) << 8 |
                             static_cast<unsigned char>(bytes[i + 2])));
      i += 2;
    } else {
      text += QChar(kUnits[byte % std::size(kUnits)]);
    }
  }
  return text;
}

// The parts that toWindows1252InParts gives, joined.
inline QByteArray joined(const std::function<QByteArrayView()>& parts) {
  QByteArray all;
  for (QByteArrayView part = parts(); !part.isEmpty(); part = parts()) all += part;
  return all;
}

inline int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

// The number that `digits` hex digits at `at` spell, or nothing.
inline std::optional<uint> hexNumber(QStringView text, qsizetype at, int digits) {
  if (at + digits > text.size()) return {};
  uint number = 0;
  for (int i = 0; i < digits; ++i) {
    const int digit = hexDigit(text[at + i]);
    if (digit < 0) return {};
    number = number << 4 | uint(digit);
  }
  return number;
}

inline void appendCodePoint(QString& text, char32_t c) {
  if (c >= 0x10000) {
    text += QChar(QChar::highSurrogate(c));
    text += QChar(QChar::lowSurrogate(c));
  } else {
    text += QChar(char16_t(c));
  }
}

// The value of the body of a JavaScript string literal delimited by quote, in a script element,
// as a browser reads it; nothing where the body would end the literal, its line or the script
// element, or holds a character outside printable ASCII, which the quoting always escapes.
inline std::optional<QString> jsLiteral(QStringView body, QChar quote) {
  for (const char* unsafe : {"</", "<!--", "<script"})
    if (body.contains(QLatin1StringView(unsafe), Qt::CaseInsensitive)) return {};
  QString value;
  for (qsizetype i = 0; i < body.size(); ++i) {
    const char16_t c = body[i].unicode();
    if (c < 0x20 || c >= 0x7F || c == quote) return {};
    if (c != '\\') {
      value += QChar(c);
      continue;
    }
    if (++i == body.size()) return {};
    const char16_t escaped = body[i].unicode();
    if (escaped == 'x' || escaped == 'u') {
      const int digits = escaped == 'x' ? 2 : 4;
      const std::optional<uint> unit = hexNumber(body, i + 1, digits);
      if (!unit) return {};
      value += QChar(char16_t(*unit));
      i += digits;
    } else if (escaped == 'n' || escaped == 'r' || escaped == 't') {
      value += QLatin1Char(escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : '\t');
    } else if (QStringView(u"\\\"'/").contains(QChar(escaped))) {
      value += QChar(escaped);
    } else {
      return {};  // an escape the quoting never writes
    }
  }
  return value;
}

// The character a reference's name (between '&' and ';') stands for, or nothing.
inline std::optional<char32_t> referenced(QStringView name) {
  if (name == u"amp") return U'&';
  if (name == u"quot") return U'"';
  if (name == u"lt") return U'<';
  if (name == u"gt") return U'>';
  if (name.size() < 2 || name.size() > 8 || name[0] != u'#') return {};
  char32_t number = 0;
  for (const QChar digit : name.sliced(1)) {
    if (!digit.isDigit() || digit.unicode() > '9') return {};
    number = number * 10 + (digit.unicode() - '0');
  }
  if (number > 0x10FFFF) return {};
  return number;
}

// The text with every reference that the quoting writes (&amp; &quot; &lt; &gt; &#N;) read, in
// one pass; an '&' that starts none stays.
inline QString withReferencesRead(QStringView text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype end = text[i] == u'&' ? text.indexOf(u';', i) : -1;
    const std::optional<char32_t> c =
        end > i ? referenced(text.sliced(i + 1, end - i - 1)) : std::nullopt;
    if (!c) {
      out += text[i];
      continue;
    }
    appendCodePoint(out, *c);
    i = end;
  }
  return out;
}

inline bool isLoneSurrogate(QStringView text, qsizetype i) {
  const QChar c = text[i];
  if (c.isHighSurrogate()) return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
  return c.isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate());
}

// What static markup can carry of the text: NUL, the C1 controls and lone surrogates become
// U+FFFD.
inline QString asMarkupCarries(QStringView text) {
  QString out(text.toString());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == 0 || (c >= 0x80 && c <= 0x9F) || isLoneSurrogate(text, i)) out[i] = QChar(0xFFFD);
  }
  return out;
}

// The bytes an address stands for: each %XX its byte, each other character its UTF-8, a lone
// surrogate U+FFFD's, as a browser sends it.
inline QByteArray addressBytes(QStringView address) {
  QByteArray bytes;
  for (qsizetype i = 0; i < address.size(); ++i) {
    const std::optional<uint> percent =
        address[i] == u'%' ? hexNumber(address, i + 1, 2) : std::nullopt;
    if (percent) {
      bytes += char(*percent);
      i += 2;
    } else if (isLoneSurrogate(address, i)) {
      bytes += "\xEF\xBF\xBD";
    } else {
      const qsizetype length = address[i].isHighSurrogate() ? 2 : 1;
      bytes += address.sliced(i, length).toUtf8();
      i += length - 1;
    }
  }
  return bytes;
}

// The same, with NUL and the C1 controls as U+FFFD, which static markup makes of them.
inline QByteArray addressAsMarkupCarries(QStringView address) {
  QByteArray bytes = addressBytes(address).replace(QByteArray(1, '\0'), "\xEF\xBF\xBD");
  for (int c1 = 0x80; c1 <= 0x9F; ++c1)
    bytes.replace(QByteArray("\xC2") + char(c1), "\xEF\xBF\xBD");
  return bytes;
}
