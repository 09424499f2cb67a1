// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The values as the command line and the window hand them to a generator. The command line's
// own reading of its arguments ends the process on every error (std::exit) and lies in its
// file alone, so what is fuzzed here is what it shares with the window: a script's value found
// by the id typed; text decoded from UTF-8 as browsers decode it (TextFromUtf8, which reads
// the command line's arguments and files), against the decoder of the WHATWG Encoding
// Standard written here from its steps; and a list given as that text (the command line's) or
// as the UTF-8 bytes where they lie (the address list's), valid UTF-8 or not: the same lines,
// the same count of lines with text, and the same Random Page listing either way.

#include <fuzzer/FuzzedDataProvider.h>

#include <QStringList>
#include <algorithm>

#include "Checks.h"
#include "scripts/JavaCode.h"
#include "scripts/Listing.h"

namespace {

// ValueNamed finds exactly the value whose id was typed, whatever the string's encoding.
void checkValueNamed(const ScriptEntry& entry, const QString& typed) {
  const ScriptValue* found = ValueNamed(entry, typed);
  const auto named = std::find_if(entry.values.begin(), entry.values.end(),
                                  [&](const ScriptValue& value) { return value.id == typed; });
  check(found == (named == entry.values.end() ? nullptr : &*named), "ValueNamed",
        [&] { return shown(typed); });
  const QByteArray utf8 = typed.toUtf8();
  check(ValueNamed(entry, QUtf8StringView(utf8)) == found, "ValueNamed from UTF-8",
        [&] { return shown(typed); });
}

// The WHATWG Encoding Standard's UTF-8 decoder, step by step: a byte that cannot go on with
// the sequence ends it as one U+FFFD and is read again; the end of the bytes ends it too.
QString whatwgDecoded(QByteArrayView utf8) {
  QString text;
  char32_t codePoint = 0;
  int seen = 0, needed = 0;
  unsigned char lower = 0x80, upper = 0xBF;
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (needed == 0) {
      if (byte <= 0x7F) {
        text += QChar(char16_t(byte));
      } else if (byte >= 0xC2 && byte <= 0xDF) {
        needed = 1;
        codePoint = byte & 0x1F;
      } else if (byte >= 0xE0 && byte <= 0xEF) {
        lower = byte == 0xE0 ? 0xA0 : 0x80;
        upper = byte == 0xED ? 0x9F : 0xBF;
        needed = 2;
        codePoint = byte & 0xF;
      } else if (byte >= 0xF0 && byte <= 0xF4) {
        lower = byte == 0xF0 ? 0x90 : 0x80;
        upper = byte == 0xF4 ? 0x8F : 0xBF;
        needed = 3;
        codePoint = byte & 0x7;
      } else {
        text += QChar(QChar::ReplacementCharacter);
      }
      continue;
    }
    if (byte < lower || byte > upper) {
      codePoint = 0;
      needed = seen = 0;
      lower = 0x80;
      upper = 0xBF;
      text += QChar(QChar::ReplacementCharacter);
      --i;  // read again
      continue;
    }
    lower = 0x80;
    upper = 0xBF;
    codePoint = codePoint << 6 | (byte & 0x3F);
    if (++seen < needed) continue;
    appendCodePoint(text, codePoint);
    codePoint = 0;
    needed = seen = 0;
  }
  if (needed != 0) text += QChar(QChar::ReplacementCharacter);
  return text;
}

QStringList linesOf(const Values& values, QLatin1StringView id) {
  QStringList lines;
  values.forEachLine(id, [&](QStringView line) { lines << line.toString(); });
  return lines;
}

void checkList(const QByteArray& utf8) {
  const QLatin1StringView id("addresses");
  Values inPlace, asText;
  inPlace.setUtf8InPlace(id, utf8);
  const QString text = TextFromUtf8(utf8);
  check(text == whatwgDecoded(utf8), "UTF-8 decoded otherwise than by the WHATWG decoder", [&] {
    return shown(text) + " against " + shown(whatwgDecoded(utf8)) + " from " +
           QString::fromLatin1(utf8.toHex());
  });
  asText.set(id, text);
  check(inPlace[id] == text, "the list's text differs", [&] {
    return shown(inPlace[id]) + " against " + shown(text) + " from " +
           QString::fromLatin1(utf8.toHex());
  });
  const QStringList lines = linesOf(asText, id);
  check(linesOf(inPlace, id) == lines, "the list's lines differ", [&] {
    return shown(linesOf(inPlace, id).join(u'|')) + " against " + shown(lines.join(u'|'));
  });
  const qsizetype withText = std::count_if(
      lines.begin(), lines.end(), [](const QString& line) { return !line.trimmed().isEmpty(); });
  check(inPlace.linesWithText(id) == withText && asText.linesWithText(id) == withText,
        "the count of lines with text differs");
  TextListing fromBytes, fromText;
  GenerateRandomPage(inPlace, fromBytes);
  GenerateRandomPage(asText, fromText);
  check(fromBytes.text() == fromText.text(), "Random Page differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const ScriptEntry& entry =
      Catalogue()[input.ConsumeIntegralInRange<std::size_t>(0, Catalogue().size() - 1)];
  checkValueNamed(entry, textFrom(input.ConsumeRandomLengthString(24)));
  const std::string list = input.ConsumeRemainingBytesAsString();
  checkList(QByteArray(list.data(), qsizetype(list.size())));
  return 0;
}
