// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scripts: the catalogue of the page scripts, the values each takes, and the
// generators. A generator is a pure function of its script's values: it puts the lines of the
// snippet into a listing and knows no window, file or display. The main window reads a panel into
// values, the command line reads its arguments; both run the same generator.
//
// Every script also has today's form, for browsers that no longer run the classic one as its
// panel describes and for sites whose policy runs only the scripts it names by their hashes (no
// inline handlers, no strings run as code, no markup written from strings); the classic form
// stays the default, as pages written with it hold it.

#include <QAnyStringView>
#include <QHash>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>
#include <span>

#include "scripts/Listing.h"

// What a value is: typed text, lines of text (a list of addresses, one a line), a whole number
// (within a range, where it has one), the name of a font, or a link (an address that a browser
// goes to). TypedValues.h says what each becomes as typed.
enum class ValueKind { Text, Lines, Number, Font, Link };

// One value a script takes, as its panel shows it.
struct ScriptValue {
  QLatin1StringView id;  // lower-case words joined by '-', fixed: "message-1"
  QString caption;       // what screen readers call its control
  ValueKind kind;
  int minimum = 0;  // a number's range; minimum == maximum means none
  int maximum = 0;
  QString defaultText;  // a number's as its decimal text, lines joined by '\n'
};

// A script's values by id, each as text: typed text verbatim, a number as its decimal text,
// lines joined by '\n' (a final '\n' adds no line). A long text may be given as UTF-8 that stays
// where its owner keeps it, for as long as the values are used: it is read a line at a time.
class Values {
 public:
  void set(QLatin1StringView id, const QString& text) { texts_.insert(id, {text, {}}); }
  // linesWithText, where it is given, is the value's linesWithText, counted while it was read.
  void setUtf8InPlace(QLatin1StringView id, QByteArrayView utf8, qsizetype linesWithText = -1) {
    texts_.insert(id, {{}, utf8, linesWithText});
  }
  // The value's text; empty where it was never set.
  QString operator[](QLatin1StringView id) const;
  QString operator[](const char* id) const { return (*this)[QLatin1StringView(id)]; }
  // Calls line(QStringView) for each line of the value, in order; a line's view is valid only
  // during its call.
  template <typename Line>
  void forEachLine(QLatin1StringView id, Line line) const;
  // The same, where the value is UTF-8 in place, first offering each line's bytes (without its
  // break) to bytes(QByteArrayView), which returns whether it took the line; a line it did not
  // take, and every line of a value given as text, goes to line(QStringView) as before. A
  // generator takes an ASCII line as its bytes this way, and decodes only what needs it.
  template <typename Bytes, typename Line>
  void forEachLine(QLatin1StringView id, Bytes bytes, Line line) const;
  // How many of the value's lines hold more than blanks (QChar::isSpace).
  qsizetype linesWithText(QLatin1StringView id) const;
  // The same for lines of UTF-8. Text cut after line breaks has, in all, its parts' counts.
  static qsizetype linesWithText(QByteArrayView utf8);

 private:
  struct Text {
    QString text;
    QByteArrayView utf8;
    qsizetype linesWithText = -1;  // where it is known
  };
  // Whether the line of UTF-8 holds more than blanks; buffer is for decoding it.
  static bool holdsText(QByteArrayView line, QString& buffer);
  // The line of UTF-8 as UTF-16, in a buffer that every line reuses.
  static QStringView decoded(QByteArrayView utf8, QString& buffer);
  // Calls each(line) for each line of the text, a view of UTF-16 or of bytes, without its break.
  template <typename View, typename Break, typename Each>
  static void splitLines(View text, Break lineBreak, Each each);
  QHash<QLatin1StringView, Text> texts_;
};

template <typename View, typename Break, typename Each>
void Values::splitLines(View text, Break lineBreak, Each each) {
  while (!text.isEmpty()) {
    const qsizetype end = text.indexOf(lineBreak);
    each(end < 0 ? text : text.first(end));
    text = end < 0 ? View() : text.sliced(end + 1);
  }
}

template <typename Line>
void Values::forEachLine(QLatin1StringView id, Line line) const {
  const Text text = texts_.value(id);
  if (text.utf8.isEmpty()) return splitLines(QStringView(text.text), QLatin1Char('\n'), line);
  QString buffer;
  splitLines(text.utf8, '\n', [&](QByteArrayView each) { line(decoded(each, buffer)); });
}

template <typename Bytes, typename Line>
void Values::forEachLine(QLatin1StringView id, Bytes bytes, Line line) const {
  const Text text = texts_.value(id);
  if (text.utf8.isEmpty()) return splitLines(QStringView(text.text), QLatin1Char('\n'), line);
  QString buffer;
  splitLines(text.utf8, '\n', [&](QByteArrayView each) {
    if (!bytes(each)) line(decoded(each, buffer));
  });
}

// UTF-8 as text, decoded as browsers decode a page (the WHATWG Encoding Standard's decoder): each
// maximal part of a sequence that is not valid UTF-8 becomes one U+FFFD, where Qt's own decoder
// gives one for each byte of a sequence cut short; a byte order mark stays a character.
QString TextFromUtf8(QByteArrayView utf8);

using Generator = void (*)(const Values& values, Listing& code);

struct ScriptEntry {
  int position;          // index of the item in the chooser
  QLatin1StringView id;  // the command line's name for it, which a title in another language
                         // leaves as it is: lower-case words joined by '-' ("dynamic-title-bar")
  QString title;
  QString compatibility;  // where the classic form works
  QList<ScriptValue> values;
  Generator generator;
  Generator todaysGenerator;  // today's form
  bool previewEnabled;
  QString previewFile;  // relative to the program's folder
};

// The scripts in chooser order, each at its position.
std::span<const ScriptEntry> Catalogue();

// A script's id for the command line, as the catalogue gives it ("dynamic-title-bar").
QString ScriptId(const ScriptEntry& entry);

// The script's value by that id, or null where it takes none of that id.
const ScriptValue* ValueNamed(const ScriptEntry& entry, QAnyStringView id);

// Every value of the script at its default.
Values DefaultValues(const ScriptEntry& entry);

// The generator of the script's form for today's browsers or of its classic form.
Generator GeneratorFor(const ScriptEntry& entry, bool todaysBrowsers);

void GenerateDynamicTitleBar(const Values& values, Listing& code);
void GenerateWeekDayImage(const Values& values, Listing& code);
void GenerateDateTimeStamp(const Values& values, Listing& code);
void GenerateNoRightClick(const Values& values, Listing& code);
void GenerateExpandingWindow(const Values& values, Listing& code);
void GenerateRandomPage(const Values& values, Listing& code);
void GenerateBrowserInformation(const Values& values, Listing& code);
void GenerateReferrer(const Values& values, Listing& code);
void GenerateWriteAndSlide(const Values& values, Listing& code);
void GenerateConfirmEntry(const Values& values, Listing& code);
void GenerateWelcomeCookie(const Values& values, Listing& code);
void GenerateMarquee(const Values& values, Listing& code);

void GenerateDynamicTitleBarToday(const Values& values, Listing& code);
void GenerateWeekDayImageToday(const Values& values, Listing& code);
void GenerateDateTimeStampToday(const Values& values, Listing& code);
void GenerateRandomPageToday(const Values& values, Listing& code);
void GenerateReferrerToday(const Values& values, Listing& code);
void GenerateConfirmEntryToday(const Values& values, Listing& code);
void GenerateWelcomeCookieToday(const Values& values, Listing& code);
void GenerateNoRightClickToday(const Values& values, Listing& code);
void GenerateExpandingWindowToday(const Values& values, Listing& code);
void GenerateBrowserInformationToday(const Values& values, Listing& code);
void GenerateWriteAndSlideToday(const Values& values, Listing& code);
void GenerateMarqueeToday(const Values& values, Listing& code);
