// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include <algorithm>

#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Bytes 0x80 to 0x9F; 0 marks the five bytes that Windows-1252 leaves unassigned.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeCodePoint(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// Four UTF-16 units read as one word, lane i holding unit i, whatever the byte order.
constexpr std::uint64_t kLanes = 0x0001000100010001u;
std::uint64_t loadFour(const char16_t* units) {
  return std::uint64_t(units[0]) | std::uint64_t(units[1]) << 16 | std::uint64_t(units[2]) << 32 |
         std::uint64_t(units[3]) << 48;
}

// Marks (with its top bit) each 16-bit lane of the word that is zero; no carry crosses lanes.
std::uint64_t zeroLanes(std::uint64_t word) {
  constexpr std::uint64_t kLow15 = 0x7FFF7FFF7FFF7FFFu;
  return ~(((word & kLow15) + kLow15) | word) & 0x8000800080008000u;
}

// How many times the unit occurs in the text, four units a time.
qsizetype countUnits(QStringView text, char16_t unit) {
  const char16_t* in = text.utf16();
  const char16_t* const end = in + text.size();
  const std::uint64_t lanes = unit * kLanes;
  qsizetype count = 0;
  // Each matching lane leaves a 1 in its low bit; the multiplication sums the four lanes into
  // the top one.
  for (; end - in >= 4; in += 4)
    count += qsizetype(((zeroLanes(loadFour(in) ^ lanes) >> 15) * kLanes) >> 48);
  for (; in < end; ++in) count += *in == unit;
  return count;
}

}  // namespace

bool isInWindows1252(char16_t c) {
  return c == u'?' || encodeCodePoint(c) != '?';
}

namespace {

// The text in the code page from out on, each separator as CR LF (0x110000, beyond Unicode,
// matches none); returns where it ends.
char* encodeText(QStringView text, char32_t separator, char* out) {
  const char16_t* in = text.utf16();
  const char16_t* const end = in + text.size();
  // The line break in each of four 16-bit lanes, when it is ASCII (it can then hide in a run).
  const std::uint64_t breakLanes = separator < 0x80 ? separator * kLanes : 0;
  while (in < end) {
    // Four characters at a time while they are ASCII and none is the line break: listings are
    // mostly ASCII, and this runs several times faster than one character at a time.
    while (end - in >= 4) {
      const std::uint64_t four = loadFour(in);
      if ((four & 0xFF80FF80FF80FF80u) != 0 || (breakLanes && zeroLanes(four ^ breakLanes))) break;
      const std::uint32_t narrow =
          static_cast<std::uint32_t>((four & 0xFF) | ((four >> 8) & 0xFF00) |
                                     ((four >> 16) & 0xFF0000) | ((four >> 24) & 0xFF000000));
      std::memcpy(out, &narrow, sizeof narrow);  // the lanes' low bytes, in memory order
      in += 4;
      out += 4;
    }
    if (in == end) break;
    char32_t c = *in++;
    if (c < 0x80 && c != separator) {
      *out++ = static_cast<char>(c);
    } else if (c == separator) {
      *out++ = '\r';
      *out++ = '\n';
    } else {
      if (QChar::isHighSurrogate(c) && in < end && QChar::isLowSurrogate(*in))
        c = QChar::surrogateToUcs4(static_cast<char16_t>(c), *in++);
      *out++ = encodeCodePoint(c);
    }
  }
  return out;
}

}  // namespace

QByteArray toWindows1252(QStringView text, QChar lineBreak) {
  const char32_t separator = lineBreak.isNull() ? 0x110000 : lineBreak.unicode();
  const qsizetype breaks = lineBreak.isNull() ? 0 : countUnits(text, lineBreak.unicode());
  QByteArray bytes(text.size() + breaks, Qt::Uninitialized);
  bytes.truncate(encodeText(text, separator, bytes.data()) - bytes.data());
  return bytes;
}

char* toWindows1252(QStringView text, char* out) {
  return encodeText(text, 0x110000, out);
}

QByteArray toWindows1252(QStringView text) {
  return toWindows1252(text, QChar());
}

std::function<QByteArrayView()> toWindows1252InParts(QStringView text, QChar lineBreak,
                                                     qsizetype partLength) {
  return [text, lineBreak, partLength, done = qsizetype(0),
          part = QByteArray()]() mutable -> QByteArrayView {
    qsizetype length = std::min(partLength, text.size() - done);
    if (length == 0) return {};
    // A surrogate pair stays in one part, so it becomes one character of the code page. A high
    // surrogate that no low one follows stays where it is: alone, it is one character, as in the
    // whole text, and the pair that may follow it is the next part's.
    const qsizetype end = done + length;
    if (end < text.size() && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
      ++length;
    part = toWindows1252(text.sliced(done, length), lineBreak);
    done += length;
    return part;
  };
}

namespace {

// The code point of the UTF-8 sequence at in, and where the next one starts; a byte that starts
// no whole sequence counts as one character the code page lacks.
char32_t decodeUtf8(const unsigned char*& in, const unsigned char* end) {
  const unsigned char lead = *in++;
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || end - in < length - 1) return 0xFFFD;
  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((in[i - 1] & 0xC0) != 0x80) return 0xFFFD;
    c = c << 6 | (in[i - 1] & 0x3F);
  }
  in += length - 1;
  // Overlong forms, surrogates and what lies beyond Unicode are no characters either.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0xFFFD;
  return c;
}

// How many line breaks the UTF-8 holds, found by memchr (Qt counts a byte at a time).
qsizetype countLineBreaks(QByteArrayView utf8) {
  qsizetype count = 0;
  if (utf8.isEmpty()) return count;  // an empty view may have no data at all, even for memchr
  const char* in = utf8.data();
  const char* const end = in + utf8.size();
  while (in < end && (in = static_cast<const char*>(std::memchr(in, '\n', size_t(end - in))))) {
    ++count;
    ++in;
  }
  return count;
}

// Whether any of the eight bytes has its top bit set or is '\n'.
bool leavesAsciiRun(std::uint64_t eight) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u, kTops = 0x8080808080808080u;
  const std::uint64_t newlines = eight ^ (kOnes * '\n');
  return ((eight | ((newlines - kOnes) & ~newlines)) & kTops) != 0;
}

}  // namespace

QByteArray toWindows1252(QByteArrayView utf8) {
  // Each byte becomes at most two ('\n' becomes CR LF); a multi-byte sequence one.
  QByteArray bytes(utf8.size() + countLineBreaks(utf8), Qt::Uninitialized);
  bytes.truncate(toWindows1252(utf8, bytes.data()) - bytes.data());
  return bytes;
}

char* toWindows1252(QByteArrayView utf8, char* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = in + utf8.size();
  while (in < end) {
    // Runs of ASCII without a line break, as most of a listing is, are copied as they are.
    const unsigned char* run = in;
    for (std::uint64_t eight; end - run >= 8; run += 8) {
      std::memcpy(&eight, run, sizeof eight);
      if (leavesAsciiRun(eight)) break;
    }
    while (run < end && *run < 0x80 && *run != '\n') ++run;
    std::memcpy(out, in, size_t(run - in));
    out += run - in;
    in = run;
    if (in == end) break;
    if (*in == '\n') {
      *out++ = '\r';
      *out++ = '\n';
      ++in;
    } else {
      *out++ = encodeCodePoint(decodeUtf8(in, end));
    }
  }
  return out;
}

std::function<QByteArrayView()> toWindows1252InParts(QByteArrayView utf8, qsizetype partLength) {
  return [utf8, partLength, done = qsizetype(0), part = QByteArray()]() mutable -> QByteArrayView {
    qsizetype size = std::min(partLength, utf8.size() - done);
    if (size == 0) return {};
    // A part ends where a character does, so every character is encoded whole.
    const QByteArrayView rest = utf8.sliced(done);
    while (size < rest.size() && (static_cast<unsigned char>(rest[size]) & 0xC0) == 0x80) ++size;
    part = toWindows1252(rest.first(size));
    done += size;
    return part;
  };
}

QString withCrLf(QStringView text, QChar lineBreak) {
  QString result(text.size() + text.count(lineBreak), Qt::Uninitialized);
  QChar* out = result.data();
  for (QChar c : text) {
    if (c == lineBreak) {
      *out++ = QLatin1Char('\r');
      c = QLatin1Char('\n');
    }
    *out++ = c;
  }
  return result;
}

QByteArray withCrLf(QByteArrayView utf8) {
  QByteArray result(utf8.size() + countLineBreaks(utf8), Qt::Uninitialized);
  char* out = result.data();
  for (QByteArrayView rest = utf8; !rest.isEmpty();) {
    const qsizetype line = rest.indexOf('\n');
    const qsizetype length = line < 0 ? rest.size() : line;
    std::memcpy(out, rest.data(), size_t(length));
    out += length;
    if (line < 0) break;
    *out++ = '\r';
    *out++ = '\n';
    rest = rest.sliced(line + 1);
  }
  return result;
}

}  // namespace platform
