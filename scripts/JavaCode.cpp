// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/JavaCode.h"

#include <QStringDecoder>
#include <algorithm>

#include "scripts/Sixteen.h"

namespace {

using K = ValueKind;
using L = QLatin1StringView;

ScriptValue text(const char* id, const char* caption, const char* byDefault) {
  return {L(id), QString::fromUtf8(caption), K::Text, 0, 0, QString::fromUtf8(byDefault)};
}
ScriptValue number(const char* id, const char* caption, int minimum, int maximum, int byDefault) {
  return {L(id),   QString::fromUtf8(caption), K::Number, minimum,
          maximum, QString::number(byDefault)};
}
ScriptValue font(const char* id, const char* caption, const char* byDefault) {
  return {L(id), QString::fromUtf8(caption), K::Font, 0, 0, QString::fromUtf8(byDefault)};
}
ScriptValue link(const char* id, const char* caption, const char* byDefault) {
  return {L(id), QString::fromUtf8(caption), K::Link, 0, 0, QString::fromUtf8(byDefault)};
}
ScriptValue lines(const char* id, const char* caption, const char* byDefault) {
  return {L(id), QString::fromUtf8(caption), K::Lines, 0, 0, QString::fromUtf8(byDefault)};
}

// Writes the UTF-8 as UTF-16 from out on, which has room for one unit a byte, and returns where
// it ends: the decoder of the WHATWG Encoding Standard.
QChar* decodeUtf8(QByteArrayView utf8, QChar* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = in + utf8.size();
  while (in < end) {
    const unsigned char lead = *in++;
    if (lead < 0x80) {
      *out++ = QChar(char16_t(lead));
      continue;
    }
    int needed = 0;
    unsigned char lowest = 0x80, highest = 0xBF;  // what the next byte may be
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      needed = 1;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      needed = 2;
      c = lead & 0x0F;
      if (lead == 0xE0) lowest = 0xA0;   // no overlong form
      if (lead == 0xED) highest = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      needed = 3;
      c = lead & 0x07;
      if (lead == 0xF0) lowest = 0x90;
      if (lead == 0xF4) highest = 0x8F;  // nothing past U+10FFFF
    }
    // The first byte that does not go on with the sequence ends it unread: what came before it
    // is one U+FFFD, and that byte starts afresh.
    for (; needed > 0 && in < end && *in >= lowest && *in <= highest; --needed) {
      c = c << 6 | (*in++ & 0x3F);
      lowest = 0x80;
      highest = 0xBF;
    }
    if (needed > 0 || lead < 0xC2 || lead > 0xF4) {
      *out++ = QChar::ReplacementCharacter;
    } else if (QChar::requiresSurrogates(c)) {
      *out++ = QChar(QChar::highSurrogate(c));
      *out++ = QChar(QChar::lowSurrogate(c));
    } else {
      *out++ = QChar(char16_t(c));
    }
  }
  return out;
}

}  // namespace

QString TextFromUtf8(QByteArrayView utf8) {
  QString text(utf8.size(), Qt::Uninitialized);
  text.truncate(decodeUtf8(utf8, text.data()) - text.constData());
  return text;
}

std::span<const ScriptEntry> Catalogue() {
  // clang-format off
  static const ScriptEntry entries[] = {
      // position, id, title, compatibility, values, generator, today's generator, preview enabled,
      // preview file. The titles, compatibility labels and captions are English here, marked for
      // translation in the context "Catalogue": the windows show them in the user's language.
      {0, L("dynamic-title-bar"),
       QT_TRANSLATE_NOOP("Catalogue", "Dynamic Title Bar"),
       QT_TRANSLATE_NOOP("Catalogue", "All Browsers"),
       {text("message-1", QT_TRANSLATE_NOOP("Catalogue", "Message 1"), "Message 1"),
        text("message-2", QT_TRANSLATE_NOOP("Catalogue", "Message 2"), "Message 2"),
        text("message-3", QT_TRANSLATE_NOOP("Catalogue", "Message 3"), "Message 3"),
        text("message-4", QT_TRANSLATE_NOOP("Catalogue", "Message 4"), "Message 4"),
        number("speed", QT_TRANSLATE_NOOP("Catalogue", "Speed (higher = slower)"), 0, 0, 200)},
       GenerateDynamicTitleBar, GenerateDynamicTitleBarToday, true, "preview.html"},
      {1, L("week-day-image"),
       QT_TRANSLATE_NOOP("Catalogue", "Week Day Image"),
       QT_TRANSLATE_NOOP("Catalogue", "All Browsers"), {},
       GenerateWeekDayImage, GenerateWeekDayImageToday, true, "images/preview.html"},
      {2, L("date-and-time-stamp"),
       QT_TRANSLATE_NOOP("Catalogue", "Date and Time Stamp"),
       QT_TRANSLATE_NOOP("Catalogue", "All Browsers"),
       {font("date-font", QT_TRANSLATE_NOOP("Catalogue", "Font for date"), "Arial"),
        number("date-size", QT_TRANSLATE_NOOP("Catalogue", "Size for date"), -7, 7, 2),
        font("time-font", QT_TRANSLATE_NOOP("Catalogue", "Font for time"), "Arial"),
        number("time-size", QT_TRANSLATE_NOOP("Catalogue", "Size for time"), -7, 7, 0)},
       GenerateDateTimeStamp, GenerateDateTimeStampToday, true, "preview.html"},
      {3, L("no-right-click"),
       QT_TRANSLATE_NOOP("Catalogue", "No Right Click"),
       QT_TRANSLATE_NOOP("Catalogue", "Internet Explorer"),
       {text("message", QT_TRANSLATE_NOOP("Catalogue", "Text to display on right click"),
             "Sorry, you do not have permission to right click")},
       GenerateNoRightClick, GenerateNoRightClickToday, true, "preview.html"},
      {4, L("expanding-window"),
       QT_TRANSLATE_NOOP("Catalogue", "Expanding Window"),
       QT_TRANSLATE_NOOP("Catalogue", "Best With Internet Explorer"),
       {link("url", QT_TRANSLATE_NOOP("Catalogue", "URL of link"), "enter.html"),
        text("link-text", QT_TRANSLATE_NOOP("Catalogue", "Text for link"), "Click here to enter")},
       GenerateExpandingWindow, GenerateExpandingWindowToday, true, "preview.html"},
      {5, L("random-page"),
       QT_TRANSLATE_NOOP("Catalogue", "Random Page"),
       QT_TRANSLATE_NOOP("Catalogue", "All Browsers"),
       {lines("addresses", QT_TRANSLATE_NOOP("Catalogue", "Addresses, each URL on a new line"),
              "https://www.example.com/\nhttps://www.example.org/news/today.html")},
       GenerateRandomPage, GenerateRandomPageToday, true, "preview.html"},
      {6, L("browser-information"),
       QT_TRANSLATE_NOOP("Catalogue", "Browser Information"),
       QT_TRANSLATE_NOOP("Catalogue", "All Browsers"), {},
       GenerateBrowserInformation, GenerateBrowserInformationToday, true, "preview.html"},
      {7, L("referrer"),
       QT_TRANSLATE_NOOP("Catalogue", "Referrer"),
       QT_TRANSLATE_NOOP("Catalogue", "All Browsers"), {},
       GenerateReferrer, GenerateReferrerToday, false, "preview.html"},
      {8, L("write-and-slide"),
       QT_TRANSLATE_NOOP("Catalogue", "Write and Slide"),
       QT_TRANSLATE_NOOP("Catalogue", "All Browsers"),
       {text("text", QT_TRANSLATE_NOOP("Catalogue", "Text to slide"), "My cool website")},
       GenerateWriteAndSlide, GenerateWriteAndSlideToday, true, "preview.html"},
      {9, L("confirm-entry"),
       QT_TRANSLATE_NOOP("Catalogue", "Confirm Entry"),
       QT_TRANSLATE_NOOP("Catalogue", "All Browsers"),
       {text("question", QT_TRANSLATE_NOOP("Catalogue", "Message box to say?"),
             "Do you wish to continue?")},
       GenerateConfirmEntry, GenerateConfirmEntryToday, true, "preview.html"},
      {10, L("welcome-cookie"),
       QT_TRANSLATE_NOOP("Catalogue", "Welcome Cookie"),
       QT_TRANSLATE_NOOP("Catalogue", "All Browsers"), {},
       GenerateWelcomeCookie, GenerateWelcomeCookieToday, true, "preview.html"},
      {11, L("marquee"),
       QT_TRANSLATE_NOOP("Catalogue", "Marquee"),
       QT_TRANSLATE_NOOP("Catalogue", "Best in Internet Explorer"),
       {text("message", QT_TRANSLATE_NOOP("Catalogue", "Message Text"),
             "A great way to get them to see somthing important"),
        number("font-size", QT_TRANSLATE_NOOP("Catalogue", "Font Size"), -7, 7, 0)},
       GenerateMarquee, GenerateMarqueeToday, true, "preview.html"},
  };
  // clang-format on
  return entries;
}

QString ScriptId(const ScriptEntry& entry) {
  return entry.id;
}

// The comparison heeds case. The pointer leads into the entry's own list and is valid only as long
// as that list is unchanged.
const ScriptValue* ValueNamed(const ScriptEntry& entry, QAnyStringView id) {
  for (const ScriptValue& value : entry.values)
    if (QAnyStringView::equal(value.id, id)) return &value;
  return nullptr;
}

QString Values::operator[](QLatin1StringView id) const {
  const Text text = texts_.value(id);
  return text.utf8.isEmpty() ? text.text : TextFromUtf8(text.utf8);
}

namespace {

// The sum of the lanes, each 0 or 1 per block added, after at most 255 blocks.
qsizetype laneSum(Sixteen lanes) {
  qsizetype sum = 0;
  for (int lane = 0; lane < 16; ++lane) sum += lanes[lane];
  return sum;
}

// Whether a line that begins with the byte may hold no more than blanks: it begins with an ASCII
// blank (or a line break: it is empty), or with a character beyond ASCII, which may be a blank.
bool mayBeBlank(unsigned char first) {
  return first <= 0x20 || first >= 0x80;
}

}  // namespace

qsizetype Values::linesWithText(QLatin1StringView id) const {
  const Text text = texts_.value(id);
  qsizetype count = 0;
  if (text.utf8.isEmpty()) {
    forEachLine(id, [&](QStringView line) { count += !line.trimmed().isEmpty(); });
    return count;
  }
  return text.linesWithText >= 0 ? text.linesWithText : linesWithText(text.utf8);
}

qsizetype Values::linesWithText(QByteArrayView utf8) {
  if (utf8.isEmpty()) return 0;
  // Every line holds text but one that may be blank by its first byte; the lines are counted by
  // their breaks, sixteen bytes at a time, and only the few that may be blank are looked at.
  // A list of 10^6 addresses took a tenth of the command line's time a line at a time.
  QString buffer;
  const auto blankAt = [&](qsizetype start) -> qsizetype {
    if (!mayBeBlank(static_cast<unsigned char>(utf8[start]))) return 0;
    const QByteArrayView rest = utf8.sliced(start);
    const qsizetype end = rest.indexOf('\n');
    return !holdsText(end < 0 ? rest : rest.first(end), buffer);
  };
  // The lines that begin after the breaks from `from` to `to`.
  const auto blankAfterBreaks = [&](qsizetype from, qsizetype to) {
    qsizetype blank = 0;
    for (qsizetype at = from; at < to; ++at)
      if (utf8[at] == '\n') blank += blankAt(at + 1);
    return blank;
  };
  const qsizetype last = utf8.size() - 1;  // a break there begins no line
  qsizetype lines = 1, blank = blankAt(0), at = 0;
  while (at + 16 < last) {
    // Up to 255 blocks at a time: each lane counts the breaks in its place and marks one that a
    // line that may be blank follows; where any is marked, the blocks' lines are looked at.
    const qsizetype from = at;
    Sixteen breaks{}, marked{};
    for (int block = 0; block < 255 && at + 16 < last; ++block, at += 16) {
      const Sixteen isBreak = sixteenAt(utf8.data() + at) == '\n';
      breaks -= isBreak;  // a true lane is all ones: -1
      // As signed bytes, a blank or a control character and every byte beyond ASCII are the
      // ones below 0x21.
      const SignedSixteen next = SignedSixteen(sixteenAt(utf8.data() + at + 1));
      marked |= isBreak & Sixteen(next < 0x21);
    }
    lines += laneSum(breaks);
    if (anyLane(marked)) blank += blankAfterBreaks(from, at);
  }
  for (; at < last; ++at)
    if (utf8[at] == '\n') {
      ++lines;
      blank += blankAt(at + 1);
    }
  return lines - blank;
}

bool Values::holdsText(QByteArrayView line, QString& buffer) {
  // A line whose first byte after ASCII blanks is ASCII holds text; only one that goes on in
  // another character is decoded, to tell whether that is a blank too.
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  const auto first = std::find_if_not(line.begin(), line.end(), blank);
  return first != line.end() &&
         (static_cast<unsigned char>(*first) < 0x80 || !decoded(line, buffer).trimmed().isEmpty());
}

QStringView Values::decoded(QByteArrayView utf8, QString& buffer) {
  // A mark at the start is kept, a sequence cut at the line's end becomes a replacement
  // character, as when the whole text is decoded. Qt's decoder is the faster one; only a line it
  // found not to be valid UTF-8 (or that holds U+FFFD itself) is decoded again, as browsers do.
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  const qsizetype room = std::max(decoder.requiredSpace(utf8.size()), utf8.size());
  if (buffer.size() < room) buffer.resize(room);
  const QChar* end = decoder.appendToBuffer(buffer.data(), utf8);
  const QStringView text(buffer.constData(), end - buffer.constData());
  if (!text.contains(QChar::ReplacementCharacter)) return text;
  return QStringView(buffer.constData(), decodeUtf8(utf8, buffer.data()) - buffer.constData());
}

Values DefaultValues(const ScriptEntry& entry) {
  Values values;
  // Sets every id the script lists, so a generator finds a value under each of them even if the
  // caller then changes only one.
  for (const ScriptValue& value : entry.values) values.set(value.id, value.defaultText);
  return values;
}

// A script without today's form falls back to its classic generator, so asking for today's "Random
// Page" still gives GenerateRandomPage.
Generator GeneratorFor(const ScriptEntry& entry, bool todaysBrowsers) {
  return todaysBrowsers && entry.todaysGenerator ? entry.todaysGenerator : entry.generator;
}
