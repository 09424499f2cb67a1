// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTranslator>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/SavedListing.h"
#include "platform/Translations.h"
#include "scripts/JavaCode.h"
#include "scripts/Listing.h"
#include "scripts/TypedValues.h"

namespace {

// Every text that the command line shows a person is translated where it is shown, in the
// context "CommandLine" (the catalogue's titles in the catalogue's own), never before the
// translations are installed. What scripts read stays English in every locale, whatever the
// user's language: the listing, ids, option and value names, file names, --complete's answers
// and --list --json.

// What --version prints after the name and the version.
//: The name and the version stand on the line before. Keep the address as it is.
constexpr const char* kLicence = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Copyright 2026 Vantrel\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "As built, linked with QScintilla (GPL version 3 only), it is passed on under GPL version 3.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.");

// What --help says before the options, a paragraph at a time.
//: The first paragraph of --help. Option names (--list, -platform...) stay as they are.
constexpr const char* kAbout = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Snippetron II: ready-made page scripts for hand-built web pages.\n"
    "Without --list or --generate it opens its windows; Qt's standard options (-platform,\n"
    "-style, ...) are passed on to Qt.");
//: A paragraph of --help. The two example command lines stay as they are; TEXT is the
//: placeholder of --set's value=text.
constexpr const char* kListings = QT_TRANSLATE_NOOP(
    "CommandLine",
    "A listing from the command line is the one Generate Code makes, as Save to File writes it\n"
    "(Windows-1252, CR LF). A value's TEXT that begins with @ is read from the file it names\n"
    "(UTF-8 text of up to 4 GiB; @- from standard input; @@ stands for one @). For example, in\n"
    "a Makefile:\n"
    "  snippetron-ii --generate marquee --today --set message='New this week' --output news.html\n"
    "and a Random Page from a file of addresses, one a line:\n"
    "  snippetron-ii --generate random --set addresses=@pages.txt > random.html");
//: The last paragraph of --help. Option names and url stay as they are.
constexpr const char* kValues = QT_TRANSLATE_NOOP(
    "CommandLine",
    "A value means what it means in the window, however it is given: text that is not UTF-8\n"
    "is decoded as browsers decode it (one U+FFFD for each invalid sequence); CR LF and a lone\n"
    "CR become LF; a byte order mark at the start goes; a text loses one line break at its end,\n"
    "a link (url) every tab and line break, each address of a list its tabs; blanks stay. A\n"
    "NUL is refused. --output - (or /dev/stdout) prints the listing. --list --json lists the\n"
    "scripts as JSON.");

QString translated(const char* text) {
  return QCoreApplication::translate("CommandLine", text);
}

QString description() {
  return translated(kAbout) + QLatin1String("\n\n") + translated(kListings) +
         QLatin1String("\n\n") + translated(kValues);
}

enum Status { kDone = 0, kFileFailed = 1, kWrongCommandLine = 2 };

// One entry of the table below, its name without dashes. takesValue must be right: were platform
// marked false, the offscreen of "-platform offscreen" would count as a positional argument and
// answerCommandLine() would refuse it.
struct QtOption {
  const char* name;
  bool takesValue;
};

// This program's own options, as --help shows them and the shell's completion offers them, after
// Qt's -h, --help-all and -v, whose descriptions Qt translates. The names and value names stay
// as they are in every language; the descriptions are translated where --help shows them.
struct OwnOption {
  const char* name;
  const char* valueName;  // or null where it takes no value
  const char* description;
};

constexpr OwnOption kOwnOptions[] = {
    {"list", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Lists each script's id and title, and its values.")},
    {"json", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "With --list: the list as JSON (see the manual page).")},
    {"generate", "script",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Prints the script's listing (a unique start of its id is enough).")},
    {"today", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "With --generate: the form for today's browsers.")},
    {"set", "value=text",
     QT_TRANSLATE_NOOP("CommandLine", "With --generate: gives a value (see --list).")},
    {"output", "file",
     QT_TRANSLATE_NOOP("CommandLine",
                       "With --generate: writes the file (replacing it) instead of printing; - "
                       "prints.")},
};

// What the shell's completion asks for (--complete WHAT): the options, the scripts' ids, or the
// values of the script that --generate names, as ID=.
constexpr const char* kCompleteOption = "complete";

// Qt's own command-line options, which QApplication reads; they pass through unannounced.
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"title", true},
    {"display", true},
    {"geometry", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"name", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"testability", false},
};

// The most a value read with @ may hold. A list of addresses that long holds some 10^8 of them;
// what goes on past it is taken for a stream without end, such as a `yes` on standard input.
constexpr int kLongestInputGiB = 4;
constexpr qint64 kLongestInput = qint64(kLongestInputGiB) << 30;

// How much is read at a time.
constexpr qsizetype kReadPart = 1 << 20;

// Ends the program with one line on standard error that names what was wrong, and for a wrong
// command line a second that says where to learn the right one; bytes of a name that are not
// UTF-8 are shown escaped.
[[noreturn]] void stop(Status status, const QString& message) {
  std::fprintf(stderr, "%s: %s\n", PACKAGE_NAME, qPrintable(platform::shownName(message)));
  if (status == kWrongCommandLine)
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate("CommandLine",
                                                        "Try '%1 --help' for more information.")
                                .arg(QLatin1String(PACKAGE_NAME))));
  std::exit(status);
}

// Standard input and output as the program was started with them: a descriptor that was closed
// is opened on /dev/null, so that no file the program opens takes its number, and remembered.
bool inputClosed = false;
bool outputClosed = false;

bool isClosed(int fd) {
  return ::fcntl(fd, F_GETFD) < 0 && errno == EBADF;
}

void keepStandardDescriptors() {
  inputClosed = isClosed(STDIN_FILENO);
  if (inputClosed) ::open("/dev/null", O_RDONLY);
  // A closed output is held by a descriptor that cannot be written, so that writing fails.
  outputClosed = isClosed(STDOUT_FILENO);
  if (outputClosed) ::open("/dev/null", O_RDONLY);
}

// Why standard output could not be written, as one sentence.
QString cannotWriteOutput(int error) {
  if (outputClosed)
    return QCoreApplication::translate("CommandLine",
                                       "cannot write to standard output: it is closed");
  //: %1 is the system's reason.
  return QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
      .arg(QString::fromLocal8Bit(std::strerror(error ? error : EIO)));
}

// At the end of every answer, as GNU's tools do: what was printed is flushed and standard output
// closed, and a failure there (a full disk, /dev/full, a closed output) is an error, never a
// silent success.
void closeStandardOutput() {
  const bool failedBefore = std::ferror(stdout) != 0;
  errno = 0;
  const bool failedNow = std::fclose(stdout) != 0;
  const int error = errno;
  if (!failedBefore && !failedNow) return;
  std::fprintf(stderr, "%s: %s\n", PACKAGE_NAME, qPrintable(cannotWriteOutput(error)));
  std::_Exit(kFileFailed);
}

QString systemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// A kind of value as --list --json names it, in every language.
const char* kindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Text:
      return "text";
    case ValueKind::Lines:
      return "lines";
    case ValueKind::Number:
      return "number";
    case ValueKind::Font:
      return "font";
    case ValueKind::Link:
      return "link";
  }
  return "";
}

// A default as --list shows it: a number as it is, text in double quotes with its line breaks,
// quotes and backslashes escaped.
QString shownDefault(const ScriptValue& value) {
  if (value.kind == ValueKind::Number) return value.defaultText;
  QString text = value.defaultText;
  // Backslashes go first: replaced last, the ones just added before quotes and line breaks would
  // be doubled as well, and a line break would show as two backslashes and an n.
  text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
      .replace(QLatin1Char('"'), QLatin1String("\\\""))
      .replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// A kind of value as --list shows it, in the user's language; a number with its range.
QString kindOf(const ScriptValue& value) {
  switch (value.kind) {
    case ValueKind::Text:
      return QCoreApplication::translate("CommandLine", "text", "a kind of value");
    case ValueKind::Lines:
      return QCoreApplication::translate("CommandLine", "lines", "a kind of value");
    case ValueKind::Number:
      if (value.minimum >= value.maximum)
        return QCoreApplication::translate("CommandLine", "number", "a kind of value");
      //: A kind of value with its range: the smallest and the largest number it takes.
      return QCoreApplication::translate("CommandLine", "number %1..%2", "a kind of value")
          .arg(value.minimum)
          .arg(value.maximum);
    case ValueKind::Font:
      return QCoreApplication::translate("CommandLine", "font", "a kind of value");
    case ValueKind::Link:
      return QCoreApplication::translate("CommandLine", "link", "a kind of value");
  }
  return {};
}

// A script's title as the windows show it, in the user's language.
QString titleOf(const ScriptEntry& entry) {
  return QCoreApplication::translate("Catalogue", entry.title.toUtf8().constData());
}

// Prints the text into standard output's buffer, which closeStandardOutput writes out.
void print(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void list() {
  QString text;
  QTextStream out(&text);
  for (const ScriptEntry& entry : Catalogue()) {
    out << ScriptId(entry) << "  " << titleOf(entry) << '\n';
    for (const ScriptValue& value : entry.values)
      out << "  " << QString(value.id).leftJustified(10) << ' ' << kindOf(value).leftJustified(12)
          << ' ' << shownDefault(value) << '\n';
  }
  out.flush();
  print(text);
}

// A value as --list --json gives it, the same in every language, for the scripts that read it: its
// id, caption, kind, range (a number's, else null) and default (a number's as a number).
QJsonObject jsonOf(const ScriptValue& value) {
  const bool number = value.kind == ValueKind::Number;
  const bool ranged = number && value.minimum < value.maximum;
  return {
      {QStringLiteral("id"), QString(value.id)},
      {QStringLiteral("caption"), value.caption},
      {QStringLiteral("kind"), QLatin1String(kindName(value.kind))},
      {QStringLiteral("range"),
       ranged ? QJsonValue(QJsonArray{value.minimum, value.maximum}) : QJsonValue()},
      {QStringLiteral("default"),
       number ? QJsonValue(value.defaultText.toInt()) : QJsonValue(value.defaultText)},
  };
}

// The catalogue as JSON: {"scripts": [...]}, each script with its id, title, where its classic
// form works, whether it has a form for today's browsers, and its values; keys in the order of
// their names, as QJsonObject keeps them. Its titles and captions are the catalogue's English in
// every locale: scripts parse it, and it must not change with the user's language.
void listAsJson() {
  QJsonArray scripts;
  for (const ScriptEntry& entry : Catalogue()) {
    QJsonArray values;
    for (const ScriptValue& value : entry.values) values.append(jsonOf(value));
    scripts.append(QJsonObject{
        {QStringLiteral("id"), ScriptId(entry)},
        {QStringLiteral("title"), entry.title},
        {QStringLiteral("compatibility"), entry.compatibility},
        {QStringLiteral("today"), entry.todaysGenerator != nullptr},
        {QStringLiteral("values"), values},
    });
  }
  print(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("scripts"), scripts}})
                              .toJson(QJsonDocument::Indented)));
}

// The script an id names, or that a unique start of one names.
const ScriptEntry& scriptNamed(const QString& name) {
  QList<const ScriptEntry*> starting;
  for (const ScriptEntry& entry : Catalogue()) {
    if (ScriptId(entry) == name) return entry;
    if (!name.isEmpty() && ScriptId(entry).startsWith(name)) starting << &entry;
  }
  if (starting.size() == 1) return *starting.first();
  if (starting.isEmpty())
    stop(kWrongCommandLine,
         QCoreApplication::translate("CommandLine", "no script \"%1\"; --list names them")
             .arg(name));
  QString choice = ScriptId(*starting.first());
  for (qsizetype i = 1; i < starting.size(); ++i)
    //: A choice of two script ids, or of a choice and one more id ("a or b or c").
    choice = QCoreApplication::translate("CommandLine", "%1 or %2", "a choice of ids")
                 .arg(choice, ScriptId(*starting[i]));
  //: %1 is what was typed, %2 the ids it could stand for.
  stop(kWrongCommandLine,
       QCoreApplication::translate("CommandLine", "\"%1\" could be %2").arg(name, choice));
}

bool isStandardInput(const QString& name) {
  return name == QLatin1String("-");
}

// What --output takes for standard output: -, as other tools take it, and the kernel's names of
// the program's own standard output (which, for a pipe, name no file that could be replaced).
bool isStandardOutput(const QString& name) {
  for (const char* alias : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"})
    if (name == QLatin1String(alias)) return true;
  return false;
}

// Raised by the reading where what it reads holds a NUL byte.
struct HoldsNul {};

// A value that no page can carry, refused as a wrong command line that names it, and the file it
// was read from, if any.
[[noreturn]] void refuseNul(const ScriptEntry& entry, const ScriptValue& value,
                            const QString& file = {}) {
  const QString script = ScriptId(entry), id = QString(value.id);
  //: %1 is a script's id, %2 the id of one of its values.
  if (file.isNull())
    stop(kWrongCommandLine,
         QCoreApplication::translate("CommandLine",
                                     "%1's %2 cannot hold a NUL character, which no page can carry")
             .arg(script, id));
  if (isStandardInput(file))
    //: %1 is a script's id, %2 the id of one of its values.
    stop(kWrongCommandLine,
         QCoreApplication::translate("CommandLine",
                                     "%1's %2 cannot hold a NUL character, which no page can "
                                     "carry (standard input holds one)")
             .arg(script, id));
  //: %3 is the file that holds the NUL.
  stop(kWrongCommandLine,
       QCoreApplication::translate("CommandLine",
                                   "%1's %2 cannot hold a NUL character, which no page can carry "
                                   "(\"%3\" holds one)")
           .arg(script, id, file));
}

[[noreturn]] void cannotRead(const QString& name, const QString& reason) {
  if (isStandardInput(name) && inputClosed)
    stop(kFileFailed,
         QCoreApplication::translate("CommandLine", "Cannot read standard input: it is closed."));
  //: %1 is the system's reason.
  if (isStandardInput(name))
    stop(kFileFailed,
         QCoreApplication::translate("CommandLine", "Cannot read standard input. %1").arg(reason));
  //: %1 is the file's name, %2 the system's reason.
  stop(kFileFailed,
       QCoreApplication::translate("CommandLine", "Cannot read file \"%1\". %2").arg(name, reason));
}

// What is longer than any value may be.
[[noreturn]] void tooLong(const QString& name) {
  //: %n is the most a value may hold, in GiB.
  if (isStandardInput(name))
    stop(kFileFailed, QCoreApplication::translate(
                          "CommandLine",
                          "Cannot read standard input. It holds more than %n GiB, the most a "
                          "value may take.",
                          nullptr, kLongestInputGiB));
  //: %1 is the file's name, %n the most a value may hold, in GiB.
  stop(kFileFailed, QCoreApplication::translate(
                        "CommandLine",
                        "Cannot read file \"%1\". It holds more than %n GiB, the most a value "
                        "may take.",
                        nullptr, kLongestInputGiB)
                        .arg(name));
}

// Standard input, or the named file opened by the walk that saving takes, so that a link that
// another user planted in a folder others may write is refused, for root too.
int openInput(const QString& name) {
  if (isStandardInput(name)) {
    if (inputClosed) cannotRead(name, {});
    return STDIN_FILENO;
  }
  try {
    return platform::openForReading(name);
  } catch (const platform::Error& error) {
    stop(kFileFailed, error.message());
  }
}

// Makes the room of a long buffer ready for reading into: backed with huge pages where the kernel
// can, and faulted in on several cores while it is read into. A list of 10^6 addresses (50 MB)
// spent a fifth of the time faulting small pages in one by one, and a quarter zeroing fresh pages
// on one core. The threads go on while the reading does, and are joined when what is returned
// goes; each takes every fourth huge page from the start, so that the pages are made in the
// order they are read into, about as fast; the reading faults in itself a page it finds unmade.
std::vector<std::jthread> prepareRoom(QByteArray& bytes) {
  constexpr quintptr kHuge = quintptr(2) << 20;
  const auto start = (quintptr(bytes.data()) + kHuge - 1) & ~(kHuge - 1);
  const auto end = (quintptr(bytes.data()) + quintptr(bytes.capacity())) & ~(kHuge - 1);
  std::vector<std::jthread> faulting;
  if (end <= start) return faulting;
  ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
  // A kernel without MADV_POPULATE_WRITE faults the pages in as they are read into instead.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned first = 0; first < threads; ++first)
    faulting.emplace_back([=] {
      for (quintptr page = start + first * kHuge; page < end; page += threads * kHuge)
        ::madvise(reinterpret_cast<void*>(page), kHuge, MADV_POPULATE_WRITE);
    });
#endif
  return faulting;
}

// What standard input or the named file holds, read a part at a time straight into room that
// grows with it (a regular file's is made at once). No more than kLongestInput is read, and a NUL
// byte ends the reading (HoldsNul): no value may hold one, and what does (a device such as
// /dev/zero, a picture, UTF-16) is refused at its first part. A list is scanned as it is read.
QByteArray readBytes(const QString& name, ListScan* scan = nullptr) {
  const int fd = openInput(name);
  QByteArray bytes;
  std::vector<std::jthread> faulting;
  struct stat status;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    if (status.st_size > kLongestInput) tooLong(name);
    bytes.reserve(status.st_size + kReadPart);  // the last read finds its room too
    faulting = prepareRoom(bytes);
  }
  for (qsizetype size = 0;;) {
    bytes.resize(size + kReadPart);  // within the room made, or grown as a string grows
    const ssize_t got = ::read(fd, bytes.data() + size, kReadPart);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) cannotRead(name, systemReason(errno));
    char* const part = bytes.data() + size;
    if (std::memchr(part, 0, size_t(got))) throw HoldsNul();
    if (scan) scan->add(QByteArrayView(bytes.data(), size + got));
    if (size + got > kLongestInput) tooLong(name);
    size += got;
    bytes.resize(size);
    if (got == 0) break;
  }
  if (!isStandardInput(name)) ::close(fd);
  return bytes;
}

// The text of a value given on the command line, whose bytes are kept in the argument as they
// were given: decoded as browsers decode UTF-8, so a byte that is not UTF-8 becomes U+FFFD.
QString argumentText(QStringView argument) {
  return TextFromUtf8(platform::bytesOfName(argument));
}

// A number's text checked against its range and written as its panel writes it.
QString numberText(const ScriptEntry& entry, const ScriptValue& value, const QString& text) {
  bool whole = false;
  const int number = text.trimmed().toInt(&whole);
  const bool ranged = value.minimum < value.maximum;
  if (whole && (!ranged || (number >= value.minimum && number <= value.maximum)))
    return QString::number(number);
  //: %1 is a script's id, %2 the id of one of its values, %3 to %4 its range, %5 what was given.
  if (ranged)
    stop(kWrongCommandLine,
         QCoreApplication::translate("CommandLine",
                                     "%1's %2 is a whole number from %3 to %4, not \"%5\"")
             .arg(ScriptId(entry), QString(value.id))
             .arg(value.minimum)
             .arg(value.maximum)
             .arg(text));
  //: %1 is a script's id, %2 the id of one of its values, %3 what was given.
  stop(kWrongCommandLine,
       QCoreApplication::translate("CommandLine", "%1's %2 is a whole number, not \"%3\"")
           .arg(ScriptId(entry), QString(value.id), text));
}

// Sets the value from its text as the command line gives it: @FILE read, the text as typed values
// are taken (TypedValues.h), a number checked. A list read from a file stays where it was read,
// in lists, and the generator reads it there a line at a time.
void setValue(Values& values, const ScriptEntry& entry, const ScriptValue& value, QStringView given,
              QList<QByteArray>& lists) {
  if (given == QLatin1String("@"))
    //: %1 is a script's id, %2 the id of one of its values; @, @- and @@ stay as they are.
    stop(kWrongCommandLine,
         QCoreApplication::translate(
             "CommandLine", "%1's %2=@ names no file (@- reads standard input, @@ stands for @)")
             .arg(ScriptId(entry), QString(value.id)));
  QString text;
  if (given.startsWith(QLatin1String("@@"))) {
    text = argumentText(given.sliced(1));
  } else if (given.startsWith(QLatin1Char('@'))) {
    const QString name = given.sliced(1).toString();
    QByteArray bytes;
    ListScan scan;
    try {
      bytes = readBytes(name, value.kind == ValueKind::Lines ? &scan : nullptr);
    } catch (const HoldsNul&) {
      refuseNul(entry, value, name);
    }
    if (value.kind == ValueKind::Lines) {
      // Lines counted as they were read stay true where typing the list changes nothing.
      const bool typed = scan.typed(bytes);
      if (!typed) TypeListInPlace(bytes);  // no NUL: the reading ends at one
      lists.append(std::move(bytes));
      return values.setUtf8InPlace(value.id, lists.last(),
                                   typed ? scan.linesWithText(lists.last()) : -1);
    }
    text = TextFromUtf8(bytes);
  } else {
    text = argumentText(given);
  }
  const std::optional<QString> typed = TypedText(value.kind, text);
  if (!typed) refuseNul(entry, value);
  values.set(value.id, value.kind == ValueKind::Number ? numberText(entry, value, *typed) : *typed);
}

Values valuesFrom(const ScriptEntry& entry, const QStringList& settings, QList<QByteArray>& lists) {
  Values values = DefaultValues(entry);
  for (const QString& setting : settings) {
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    const QString id = setting.left(equals);
    const ScriptValue* value = ValueNamed(entry, id);
    if (equals < 0 || !value) {
      // How each value is given, as --set takes it: id=TEXT.
      QStringList forms;
      for (const ScriptValue& candidate : entry.values)
        forms << QString(candidate.id) + QLatin1String("=TEXT");
      //: %1 is a script's id, %2 what was given.
      if (forms.isEmpty())
        stop(kWrongCommandLine,
             QCoreApplication::translate("CommandLine", "%1 takes no values, not \"%2\"")
                 .arg(ScriptId(entry), setting));
      //: %1 is a script's id, %2 its values as --set takes them (id=TEXT, ...), %3 what was
      //: given.
      stop(kWrongCommandLine, QCoreApplication::translate("CommandLine", "%1 takes %2, not \"%3\"")
                                  .arg(ScriptId(entry), forms.join(QLatin1String(", ")), setting));
    }
    setValue(values, entry, *value, QStringView(setting).sliced(equals + 1), lists);
  }
  return values;
}

void writeToStandardOutput(QByteArrayView part) {
  const char* data = part.data();
  qsizetype left = part.size();
  while (left > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, size_t(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) stop(kFileFailed, cannotWriteOutput(errno));
    data += written;
    left -= written;
  }
}

// The listing printed a part at a time as it is generated, never held whole.
void printListing(Generator generator, const Values& values) {
  platform::SavedListing listing([](QByteArray part) {
    writeToStandardOutput(part);
    return part;
  });
  generator(values, listing);
  listing.finish();
}

// The parts of a listing handed from the generator, on a thread of its own, to the file being
// written, which asks for its bytes a part at a time: the generator waits while the part it
// gave before is not yet taken, so that few are ever held. The buffers go round: the part the
// file has written goes back to the generator to be filled again.
class PartsHandOver {
 public:
  struct Abandoned {};

  // The generator's side: gives a full part, and gets one to fill. Raises Abandoned where the
  // file is no longer being written.
  QByteArray give(QByteArray part) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !next_ || abandoned_; });
    if (abandoned_) throw Abandoned();
    next_ = std::move(part);
    changed_.notify_all();
    return std::exchange(spare_, QByteArray());
  }
  // No more parts; with a failure, the listing is not whole.
  void finish(std::exception_ptr failure) {
    const std::lock_guard lock(mutex_);
    finished_ = true;
    failure_ = std::move(failure);
    changed_.notify_all();
  }

  // The file's side: the next part, valid until the next call, and an empty one at the end.
  // Raises the generator's failure, so that no file is written from part of a listing.
  QByteArrayView take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return next_ || finished_; });
    if (spare_.isNull()) spare_ = std::move(taken_);
    taken_ = QByteArray();
    if (!next_) {
      if (failure_) std::rethrow_exception(failure_);
      return {};
    }
    taken_ = std::move(*next_);
    next_.reset();
    changed_.notify_all();
    return taken_;
  }
  void abandon() {
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<QByteArray> next_;
  QByteArray taken_, spare_;
  bool finished_ = false;
  bool abandoned_ = false;
  std::exception_ptr failure_;
};

// The listing written to the file as Save to File writes it, whole or not at all, as it is
// generated: the careful writer takes its bytes a part at a time.
void writeListing(Generator generator, const Values& values, const QString& output) {
  PartsHandOver handOver;
  std::thread generating([&] {
    try {
      platform::SavedListing listing(
          [&](QByteArray part) { return handOver.give(std::move(part)); });
      generator(values, listing);
      listing.finish();
      handOver.finish(nullptr);
    } catch (...) {
      handOver.finish(std::current_exception());
    }
  });
  try {
    platform::writeFile(output, [&] { return handOver.take(); });
  } catch (...) {
    handOver.abandon();
    generating.join();
    throw;
  }
  generating.join();
}

void generate(const QString& name, bool today, const QStringList& settings, const QString& output) {
  const ScriptEntry& entry = scriptNamed(name);
  try {
    QList<QByteArray> lists;  // where the values read from files are kept while they are used
    const Values values = valuesFrom(entry, settings, lists);
    const Generator generator = GeneratorFor(entry, today);
    if (output.isEmpty())
      printListing(generator, values);
    else
      writeListing(generator, values, output);
    // The listing is out, the file durable: the list and the buffers need no freeing one by one
    // (tens of milliseconds for a long list), nor the rest any tearing down. Standard output is
    // still closed and checked, as at the end of every answer.
    closeStandardOutput();
    std::_Exit(kDone);
  } catch (const platform::Error& error) {
    stop(kFileFailed, error.message());
  } catch (const std::bad_alloc&) {
    stop(kFileFailed, QCoreApplication::translate("CommandLine",
                                                  "There is not enough memory for this listing."));
  }
}

// The options of the command line; Qt's own are shown only by --help-all, and the completion's
// never. The parser's own words (Usage, Options, -h, --help-all and -v) are Qt's, translated by
// Qt's translation.
void addOptions(QCommandLineParser& parser, bool qtOptionsShown) {
  parser.setApplicationDescription(description());
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  for (const OwnOption& own : kOwnOptions) {
    QCommandLineOption option(QLatin1String(own.name), translated(own.description));
    if (own.valueName) option.setValueName(QLatin1String(own.valueName));
    parser.addOption(option);
  }
  QCommandLineOption completion{QString::fromLatin1(kCompleteOption)};
  completion.setValueName(QStringLiteral("what"));
  completion.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(completion);
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(
        QString::fromLatin1(qt.name),
        QCoreApplication::translate("CommandLine", "Qt's option, passed on to Qt."));
    if (qt.takesValue) option.setValueName(QStringLiteral("value"));
    if (!qtOptionsShown) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// What the shell's completion offers, one a line: every option, every script's id, or each value
// of the script that --generate names as ID=; the same in every language.
void complete(const QCommandLineParser& parser) {
  const QString what = parser.value(QLatin1String(kCompleteOption));
  QString text;
  QTextStream out(&text);
  if (what == QLatin1String("options")) {
    out << "--help\n--help-all\n--version\n";
    for (const OwnOption& own : kOwnOptions) out << "--" << own.name << '\n';
  } else if (what == QLatin1String("scripts")) {
    for (const ScriptEntry& entry : Catalogue()) out << ScriptId(entry) << '\n';
  } else if (what == QLatin1String("values")) {
    for (const ScriptValue& value : scriptNamed(parser.value(QStringLiteral("generate"))).values)
      out << QString(value.id) << "=\n";
  } else {
    //: options, scripts and values are the words --complete takes: they stay as they are.
    stop(kWrongCommandLine,
         QCoreApplication::translate("CommandLine", "--complete takes options, scripts or values"));
  }
  out.flush();
  print(text);
}

// An option given more than once where once is all it can mean.
void refuseRepeated(const QCommandLineParser& parser, const char* name) {
  if (parser.values(QLatin1String(name)).size() > 1)
    //: %1 is an option's name.
    stop(kWrongCommandLine,
         QCoreApplication::translate("CommandLine", "--%1 is given more than once").arg(name));
}

// An option given without the one it goes with.
void refuseAlone(const QCommandLineParser& parser, const char* name, const char* with) {
  if (parser.isSet(QLatin1String(name)) && !parser.isSet(QLatin1String(with)))
    //: %1 and %2 are options' names: --%1 is given only together with --%2.
    stop(kWrongCommandLine,
         QCoreApplication::translate("CommandLine", "--%1 goes with --%2").arg(name, with));
}

// The file --output names; empty for standard output.
QString outputFile(const QCommandLineParser& parser) {
  if (!parser.isSet(QStringLiteral("output"))) return {};
  const QString output = parser.value(QStringLiteral("output"));
  if (output.isEmpty())
    stop(kWrongCommandLine, QCoreApplication::translate(
                                "CommandLine", "--output names no file (- prints the listing)"));
  return isStandardOutput(output) ? QString() : output;
}

// Whether the command line asks for more than Qt's own options: an answer of this program's.
bool asksTheCommandLine(const QCommandLineParser& parser) {
  const auto isSet = [&](const char* name) { return parser.isSet(QLatin1String(name)); };
  bool ours = isSet("help") || isSet("help-all") || isSet("version") || isSet(kCompleteOption) ||
              !parser.positionalArguments().isEmpty();
  for (const OwnOption& own : kOwnOptions) ours = ours || isSet(own.name);
  return ours;
}

// Where the command line asks for --help, --help-all or --version, prints it and ends the
// program.
void answerHelpOrVersion(QCommandLineParser& parser, const QStringList& arguments) {
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(kDone);
  if (parser.isSet(QStringLiteral("help-all"))) {
    QCommandLineParser all;
    addOptions(all, true);
    all.parse(arguments);
    all.showHelp(kDone);
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("%s %s\n%s\n", PACKAGE_NAME, PACKAGE_VERSION, qPrintable(translated(kLicence)));
    std::exit(kDone);
  }
}

}  // namespace

void answerCommandLine(int argc, char** argv, QTranslator* translation) {
  if (argc < 2) return;
  keepStandardDescriptors();
  // The arguments as the bytes they are: a file name that is not UTF-8 names that file, not the
  // one whose name Qt's decoding would give (U+FFFD in place of each such byte).
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << platform::nameFromBytes(argv[i]);
  QCoreApplication command(argc, argv);
  platform::installTranslations();
  QCoreApplication::setApplicationName(QStringLiteral(PACKAGE_NAME));
  QCoreApplication::setApplicationVersion(QStringLiteral(PACKAGE_VERSION));
  if (translation) QCoreApplication::installTranslator(translation);
  QCommandLineParser parser;
  addOptions(parser, false);
  if (!parser.parse(arguments)) stop(kWrongCommandLine, parser.errorText());
  if (!asksTheCommandLine(parser)) return;  // only Qt's own options: the windows start
  const auto isSet = [&](const char* name) { return parser.isSet(QLatin1String(name)); };
  // Every answer is held until the end, where closeStandardOutput writes it and sees whether it
  // went out; a listing is written as it is made, with each write checked.
  static char held[1 << 16];
  std::setvbuf(stdout, held, _IOFBF, sizeof held);
  std::atexit(closeStandardOutput);
  answerHelpOrVersion(parser, arguments);
  if (!parser.positionalArguments().isEmpty())
    stop(kWrongCommandLine, QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"")
                                .arg(parser.positionalArguments().first()));
  for (const char* once : {"generate", "output", kCompleteOption}) refuseRepeated(parser, once);
  if (isSet(kCompleteOption)) {
    complete(parser);
    std::exit(kDone);
  }
  if (isSet("list") && isSet("generate"))
    stop(kWrongCommandLine, QCoreApplication::translate(
                                "CommandLine", "--list and --generate go alone, not together"));
  refuseAlone(parser, "json", "list");
  for (const char* option : {"today", "set", "output"}) refuseAlone(parser, option, "generate");
  if (isSet("list")) {
    isSet("json") ? listAsJson() : list();
    std::exit(kDone);
  }
  generate(parser.value(QStringLiteral("generate")), isSet("today"),
           parser.values(QStringLiteral("set")), outputFile(parser));
  std::exit(kDone);
}
