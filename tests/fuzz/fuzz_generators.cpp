// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Every script of the catalogue, in both forms where it has today's, with values made from the
// input. The listing, as Save to File writes it, must be printable ASCII in lines that end in
// CR LF (the generators escape everything else, so the bytes are Windows-1252 under any
// guess), in whole or in parts alike; and every value must stay in its place: the listing
// with the values is the listing with a marker for each value (but for the hashes of its
// script elements, which must be theirs), each marker's place holding text that reads back,
// as a browser reads that place, as the value typed (what the place cannot carry read as the
// code makes of it); typed markup comes back balanced, and as typed where it holds no tag.

#include <fuzzer/FuzzedDataProvider.h>

#include <QCryptographicHash>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

#include "Checks.h"
#include "platform/CodePage.h"
#include "scripts/JavaCode.h"
#include "scripts/Listing.h"
#include "scripts/Markup.h"
#include "scripts/Quoting.h"

namespace {

// The places a value stands in, each with its quoting.
enum class Place {
  Script,             // a JavaScript string literal in "
  FaceInWrittenFont,  // face="..." in markup that a JavaScript literal in ' writes
  AddressInHref,      // an address in a static href="..."
  AddressInOnClick,   // an address in a JavaScript literal in ' in a static onclick="..."
  AddressInScript,    // an address in a JavaScript literal in "
  LinkText,           // element text of an a element
  NoscriptText,       // element text of a noscript element
  TemplateText,       // element text of a template element
  MarkupInScript,     // markup that a script writes, in a JavaScript literal in "
};

// Where each value of each script stands, in the order of the listing. A place that a
// generator gives a value anew needs its line here, and its reading in checkPlace.
std::vector<Place> placesOf(const QString& script, QLatin1StringView value, bool today, int item) {
  if (script == u"date-and-time-stamp") return {today ? Place::Script : Place::FaceInWrittenFont};
  if (script == u"expanding-window" && value == "url")
    return today ? std::vector{Place::AddressInHref}
                 : std::vector{Place::AddressInHref, Place::AddressInOnClick};
  if (script == u"expanding-window") return {Place::LinkText};
  // Today's Random Page links the first address again for a browser without scripts.
  if (script == u"random-page" && today)
    return item == 0 ? std::vector{Place::AddressInHref, Place::AddressInHref}
                     : std::vector{Place::AddressInHref};
  if (script == u"random-page") return {Place::AddressInScript};
  if (script == u"marquee")
    return {today ? Place::TemplateText : Place::MarkupInScript, Place::NoscriptText};
  return {Place::Script};
}

QString jsRead(QStringView quoted, QChar quote, const char* place) {
  const std::optional<QString> value = jsLiteral(quoted, quote);
  check(value.has_value(), place, [&] { return shown(quoted); });
  return *value;
}

void checkPrintable(QStringView quoted, QChar delimiter, const char* place) {
  check(std::all_of(quoted.begin(), quoted.end(),
                    [&](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; }) &&
            !quoted.contains(delimiter),
        place, [&] { return shown(quoted); });
}

// Whether the text holds a closing tag of the element ("</name" ending the name).
bool closes(QStringView text, QLatin1StringView element) {
  const QString tag = QLatin1StringView("</") + element;
  for (qsizetype at = text.indexOf(tag, 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(tag, at + 1, Qt::CaseInsensitive)) {
    const qsizetype after = at + tag.size();
    if (after == text.size() || QStringView(u" \t\n\f\r/>").contains(text[after])) return true;
  }
  return false;
}

// Typed markup as element text: printable ASCII, never closing a noscript element (whose
// content some browsers read as raw text), and where it holds no tag, what was typed. Typed in
// printable ASCII, it comes back balanced: balancing it again changes nothing. (Beyond that,
// the references that stand for controls and other characters inside a tag change the tag.)
void checkElementText(QStringView quoted, QStringView typed, QLatin1StringView element) {
  checkPrintable(quoted, QChar(), "element text holds a character beyond printable ASCII");
  const bool printable = std::all_of(typed.begin(), typed.end(), [](QChar c) {
    return c.unicode() >= 0x20 && c.unicode() < 0x7F;
  });
  check(!printable || htmlText(quoted, element) == quoted, "element text is not balanced",
        [&] { return shown(quoted) + " for " + shown(typed); });
  check(element != "noscript" || !closes(quoted, element), "element text closes its element",
        [&] { return shown(quoted); });
  check(typed.contains(u'<') ||
            withReferencesRead(quoted) == withReferencesRead(asMarkupCarries(typed)),
        "element text reads as another text",
        [&] { return shown(quoted) + " for " + shown(typed); });
}

// Typed markup in a script's literal that document.write writes: balanced, and where it holds
// no tag, what was typed.
void checkWrittenMarkup(QStringView markup, QStringView typed) {
  check(balancedMarkup(markup) == markup, "written markup is not balanced",
        [&] { return shown(markup) + " for " + shown(typed); });
  check(typed.contains(u'<') || markup == typed, "written markup reads as another text",
        [&] { return shown(markup) + " for " + shown(typed); });
}

void checkAddress(const QByteArray& read, const QByteArray& typed, QStringView quoted) {
  check(read == typed, "address reads as another", [&] { return shown(quoted); });
}

// What stands in the value's place, as a browser reads it there, against what was typed.
void checkPlace(Place place, QStringView quoted, QStringView typed) {
  switch (place) {
    case Place::Script:
      check(jsRead(quoted, u'"', "script literal") == typed, "script literal reads differently",
            [&] { return shown(quoted) + " for " + shown(typed); });
      return;
    case Place::FaceInWrittenFont: {
      const QString attribute = jsRead(quoted, u'\'', "written face's literal");
      check(!attribute.contains(u'"') && !attribute.contains(u'\r') && !attribute.contains(u'\n'),
            "written face ends its attribute", [&] { return shown(attribute); });
      check(withReferencesRead(attribute) == typed, "written face reads differently",
            [&] { return shown(attribute) + " for " + shown(typed); });
      return;
    }
    case Place::AddressInHref:
      checkPrintable(quoted, u'"', "href holds its quote or a character beyond ASCII");
      return checkAddress(addressAsMarkupCarries(withReferencesRead(quoted)),
                          addressAsMarkupCarries(typed), quoted);
    case Place::AddressInOnClick: {
      checkPrintable(quoted, u'"', "onclick holds its quote or a character beyond ASCII");
      const QString literal = withReferencesRead(quoted);
      return checkAddress(addressAsMarkupCarries(jsRead(literal, u'\'', "onclick's literal")),
                          addressAsMarkupCarries(typed), quoted);
    }
    case Place::AddressInScript:
      return checkAddress(addressBytes(jsRead(quoted, u'"', "address literal")),
                          addressBytes(typed), quoted);
    case Place::LinkText:
      return checkElementText(quoted, typed, QLatin1StringView("a"));
    case Place::NoscriptText:
      return checkElementText(quoted, typed, QLatin1StringView("noscript"));
    case Place::TemplateText:
      return checkElementText(quoted, typed, QLatin1StringView("template"));
    case Place::MarkupInScript:
      return checkWrittenMarkup(jsRead(quoted, u'"', "written markup's literal"), typed);
  }
}

// A value's items: a text is one, a list its lines that hold more than blanks.
QStringList itemsOf(const ScriptValue& value, const QString& text) {
  if (value.kind != ValueKind::Lines) return {text};
  QStringList items = text.split(u'\n');
  if (text.endsWith(u'\n') || text.isEmpty()) items.removeLast();
  items.removeIf([](const QString& line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
  });
  return items;
}

QString marker(int value, int item) {
  return QStringLiteral("QZX%1Y%2XZQ").arg(QChar(u'a' + value)).arg(item);
}

struct Case {
  const ScriptEntry* entry;
  bool today;
  Values values;
  Values marked;                   // each text value's items as markers
  std::vector<QStringList> items;  // the typed items of each value; empty for numbers
};

Case caseFrom(FuzzedDataProvider& input) {
  Case made{&Catalogue()[input.ConsumeIntegralInRange<std::size_t>(0, Catalogue().size() - 1)],
            input.ConsumeBool(),
            {},
            {},
            {}};
  for (const ScriptValue& value : made.entry->values) {
    const int index = int(made.items.size());
    if (value.kind == ValueKind::Number) {
      const bool ranged = value.minimum < value.maximum;
      const int number = ranged ? input.ConsumeIntegralInRange(value.minimum, value.maximum)
                                : input.ConsumeIntegral<int>();
      made.values.set(value.id, QString::number(number));
      made.marked.set(value.id, QString::number(number));
      made.items.emplace_back();
      continue;
    }
    const QString text = textFrom(input.ConsumeRandomLengthString(1000));
    made.values.set(value.id, text);
    made.items.push_back(itemsOf(value, text));
    QStringList markers;
    for (int item = 0; item < made.items.back().size(); ++item) markers << marker(index, item);
    made.marked.set(value.id, markers.join(u'\n'));
  }
  return made;
}

// The bytes as Save to File writes them: printable ASCII in lines that end in CR LF, one for
// each line of the listing, the same whole and in parts.
void checkBytes(const TextListing& listing, qsizetype partLength) {
  const QByteArray bytes = platform::toWindows1252(listing.text(), QLatin1Char('\n'));
  int lines = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      check(i + 1 < bytes.size() && bytes[i + 1] == '\n', "CR without LF");
      ++lines;
      ++i;
      continue;
    }
    check(c >= 0x20 && c < 0x7F, "a byte beyond printable ASCII, or a lone LF", [&] {
      return QString::number(uchar(c), 16) + " in " + QString::fromLatin1(bytes.mid(i - 40, 80));
    });
  }
  check(lines == listing.count(), "lines and line breaks differ in number");
  check(joined(platform::toWindows1252InParts(listing.text(), QLatin1Char('\n'), partLength)) ==
            bytes,
        "parts differ from the whole");
}

struct Found {
  int value, item;
  QString quoted;
};

// The real line against the marked one: the same text around each marker, and what stands in
// each marker's place.
void matchLine(QStringView line, QStringView marked, std::vector<Found>& found) {
  if (!marked.contains(u"QZX"))
    return check(line == marked, "a line differs", [&] { return shown(line); });
  static const QRegularExpression markers(QStringLiteral("QZX([a-z])Y(\\d+)XZQ"));
  qsizetype at = 0, from = 0;
  QRegularExpressionMatchIterator each = markers.globalMatch(marked);
  QRegularExpressionMatch match = each.hasNext() ? each.next() : QRegularExpressionMatch();
  while (match.hasMatch()) {
    const QStringView before = marked.sliced(from, match.capturedStart() - from);
    check(line.sliced(at).startsWith(before), "the text around a value differs",
          [&] { return shown(line) + "\nfor\n" + shown(marked); });
    at += before.size();
    from = match.capturedEnd();
    QRegularExpressionMatch next = each.hasNext() ? each.next() : QRegularExpressionMatch();
    const QStringView after =
        marked.sliced(from, (next.hasMatch() ? next.capturedStart() : marked.size()) - from);
    const qsizetype end = next.hasMatch() ? line.indexOf(after, at) : line.size() - after.size();
    check(end >= at && line.sliced(end).startsWith(after), "the text after a value differs",
          [&] { return shown(line) + "\nfor\n" + shown(marked); });
    found.push_back({match.captured(1)[0].unicode() - 'a', match.captured(2).toInt(),
                     line.sliced(at, end - at).toString()});
    at = end;
    match = next;
  }
  check(line.sliced(at) == marked.sliced(from), "a line differs",
        [&] { return shown(line) + "\nfor\n" + shown(marked); });
}

// The lines with each script hash as 'sha256-': the hashes depend on the values, and
// checkHashes checks them.
QStringList withoutHashes(const QString& text) {
  static const QRegularExpression hash(QStringLiteral("'sha256-[A-Za-z0-9+/]+=*'"));
  return QString(text).replace(hash, QStringLiteral("'sha256-'")).split(u'\n');
}

// Each hash that the listing's policy comment names is its script element's, in order: the
// SHA-256 of the element's text (from the line break after a line "<script>" to its line
// "</script>", with LF line ends), as a browser computes it; its script-src line names them too.
void checkHashes(const QStringList& lines) {
  static const QRegularExpression alone(QStringLiteral("^ *('sha256-[A-Za-z0-9+/]+=*')$"));
  QStringList named, computed;
  QString sources;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QRegularExpressionMatch hash = alone.match(lines[i]);
    if (hash.hasMatch()) named << hash.captured(1);
    if (lines[i].trimmed().startsWith(u"script-src ")) sources = lines[i].trimmed();
    if (lines[i] != u"<script>") continue;
    QString text = QStringLiteral("\n");
    while (++i < lines.size() && lines[i] != u"</script>") text += lines[i] + u'\n';
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
    computed << "'sha256-" + QString::fromLatin1(digest.toBase64()) + "'";
  }
  if (named.isEmpty()) return;  // a form without a policy
  check(named == computed, "the policy's hashes are not its scripts'",
        [&] { return named.join(u' ') + "\nagainst\n" + computed.join(u' '); });
  check(sources.startsWith("script-src " + computed.join(u' ') + ";"),
        "the script-src line names other hashes", [&] { return sources; });
}

void checkPlaces(const Case& made, const TextListing& listing) {
  TextListing marked;
  GeneratorFor(*made.entry, made.today)(made.marked, marked);
  checkHashes(listing.text().split(u'\n'));
  const QStringList lines = withoutHashes(listing.text());
  const QStringList markedLines = withoutHashes(marked.text());
  check(lines.size() == markedLines.size(), "the values change the number of lines");
  std::vector<Found> found;
  for (qsizetype i = 0; i < lines.size(); ++i) matchLine(lines[i], markedLines[i], found);
  std::map<std::pair<int, int>, std::vector<QString>> byItem;
  for (const Found& each : found) byItem[{each.value, each.item}].push_back(each.quoted);
  const QString script = ScriptId(*made.entry);
  for (std::size_t value = 0; value < made.items.size(); ++value) {
    const bool today = made.today && made.entry->todaysGenerator;
    for (int item = 0; item < made.items[value].size(); ++item) {
      const std::vector<Place> places = placesOf(script, made.entry->values[value].id, today, item);
      const std::vector<QString>& quoted = byItem[{int(value), item}];
      check(quoted.size() == places.size(), "a value stands in another number of places", [&] {
        return script + (made.today ? " today: " : ": ") + made.entry->values[value].id + " in " +
               QString::number(quoted.size());
      });
      for (std::size_t i = 0; i < places.size(); ++i)
        checkPlace(places[i], quoted[i], made.items[value][item]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const qsizetype partLength = input.ConsumeIntegralInRange(16, 4096);
  const Case made = caseFrom(input);
  TextListing listing;
  GeneratorFor(*made.entry, made.today)(made.values, listing);
  check(listing.text().count(u'\n') == listing.count(), "a line holds a line break");
  checkBytes(listing, partLength);
  checkPlaces(made, listing);
  return 0;
}
