// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The code page: a text, from UTF-16 and from UTF-8 (valid or not), gives the same bytes
// whole and in parts of any length; one byte per code point and two per line break; the
// characters Windows-1252 holds come back as themselves from the bytes, read with its table
// (written here from the code page's definition), and every other one becomes '?'.

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include "Checks.h"
#include "platform/CodePage.h"

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 where it assigns no character.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t characterOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char16_t(byte);
}

// The byte of the character in Windows-1252, or -1 where it has none.
int byteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] != 0 && kHigh[i] == c) return 0x80 + i;
  return -1;
}

// Whole and in parts alike, and each code point one byte: its own, or '?'.
void checkText(const QString& text, QChar lineBreak, qsizetype partLength) {
  const QByteArray bytes = platform::toWindows1252(text, lineBreak);
  check(joined(platform::toWindows1252InParts(text, lineBreak, partLength)) == bytes,
        "UTF-16 parts differ from the whole", [&] { return shown(text); });
  qsizetype at = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair = !isLoneSurrogate(text, i) && text[i].isHighSurrogate();
    const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
    i += pair;
    const bool isBreak = !lineBreak.isNull() && c == lineBreak.unicode();
    const int byte = isBreak ? '\r' : byteOf(c);
    check(at < bytes.size() && bytes[at] == char(byte < 0 ? '?' : byte), "a character's byte",
          [&] { return shown(text) + " at " + QString::number(i); });
    check(!isBreak || (at + 1 < bytes.size() && bytes[++at] == '\n'), "a line break's LF");
    if (!pair && c < 0x10000)
      check(platform::isInWindows1252(char16_t(c)) == (byteOf(c) >= 0 || c == u'?'),
            "isInWindows1252", [&] { return shown(text.sliced(i, 1)); });
    ++at;
  }
  check(at == bytes.size(), "more bytes than characters");
  // The same from the text's UTF-8, where the line break is '\n'.
  if (lineBreak == QLatin1Char('\n'))
    check(platform::toWindows1252(QByteArrayView(text.toUtf8())) == bytes,
          "UTF-8 differs from UTF-16", [&] { return shown(text); });
}

// Bytes that need not be UTF-8: the same whole and in parts.
void checkUtf8(const std::string& utf8, qsizetype partLength) {
  const QByteArrayView view(utf8.data(), qsizetype(utf8.size()));
  check(joined(platform::toWindows1252InParts(view, partLength)) == platform::toWindows1252(view),
        "UTF-8 parts differ from the whole",
        [&] { return QString::fromLatin1(view.toByteArray().toHex()); });
}

// Representable text comes back from its bytes as it was.
void checkRoundTrip(const std::string& picks) {
  QString text;
  for (const char pick : picks) {
    const char16_t c = characterOf(static_cast<unsigned char>(pick));
    if (c != 0) text += QChar(c);
  }
  const QByteArray bytes = platform::toWindows1252(text);
  QString back;
  for (const char byte : bytes) back += QChar(characterOf(static_cast<unsigned char>(byte)));
  check(back == text, "round trip", [&] { return shown(text) + " came back as " + shown(back); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const qsizetype partLength = input.ConsumeIntegralInRange(1, 40);
  static const QChar kBreaks[] = {QChar(), QLatin1Char('\n'), QChar(QChar::ParagraphSeparator),
                                  QLatin1Char('\r'), QLatin1Char('a')};
  const QChar lineBreak = kBreaks[input.ConsumeIntegralInRange<std::size_t>(0, 4)];
  checkText(textFrom(input.ConsumeRandomLengthString(2000)), lineBreak, partLength);
  checkRoundTrip(input.ConsumeRandomLengthString(2000));
  checkUtf8(input.ConsumeRemainingBytesAsString(), partLength);
  return 0;
}
