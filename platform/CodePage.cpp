#include "platform/CodePage.h"

#include <array>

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

}  // namespace

bool isInWindows1252(char16_t c) {
  return c == u'?' || encodeCodePoint(c) != '?';
}

QByteArray toWindows1252(QStringView text, QChar lineBreak) {
  // Without a line break no character matches: 0x110000 lies beyond Unicode.
  const char32_t separator = lineBreak.isNull() ? 0x110000 : lineBreak.unicode();
  const qsizetype breaks = lineBreak.isNull() ? 0 : text.count(lineBreak);
  QByteArray bytes(text.size() + breaks, Qt::Uninitialized);
  char* out = bytes.data();
  const char16_t* in = text.utf16();
  const char16_t* const end = in + text.size();
  while (in < end) {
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
  bytes.truncate(out - bytes.data());
  return bytes;
}

QByteArray toWindows1252(QStringView text) {
  return toWindows1252(text, QChar());
}

}  // namespace platform
