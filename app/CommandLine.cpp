// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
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

#include "platform/CodePage.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/SavedListing.h"
#include "scripts/JavaCode.h"
#include "scripts/Listing.h"

namespace {

// What --version prints after the name and the version.
constexpr const char* kLicence =
    "Copyright 2026 Vantrel\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "As built, linked with QScintilla (GPL version 3 only), it is passed on under GPL version 3.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

constexpr const char* kDescription =
    "Snippetron II: ready-made page scripts for hand-built web pages.\n"
    "Without --list or --generate it opens its windows; Qt's standard options (-platform,\n"
    "-style, ...) are passed on to Qt.\n"
    "\n"
    "A listing from the command line is the one Generate Code makes, as Save to File writes it\n"
    "(Windows-1252, CR LF). A value's TEXT that begins with @ is read from the file it names\n"
    "(UTF-8 text of up to 4 GiB; @- from standard input; @@ stands for one @). For example, in\n"
    "a Makefile:\n"
    "  snippetron-ii --generate marquee --today --set message='New this week' --output news.html\n"
    "and a Random Page from a file of addresses, one a line:\n"
    "  snippetron-ii --generate random --set addresses=@pages.txt > random.html";

enum Status { kDone = 0, kFileFailed = 1, kWrongCommandLine = 2 };

struct QtOption {
  const char* name;
  bool takesValue;
};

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
constexpr qint64 kLongestInput = qint64(4) << 30;
constexpr const char* kLongestInputShown = "4 GiB";

// How much is read at a time.
constexpr qsizetype kReadPart = 1 << 20;

// Ends the program with one line on standard error that names what was wrong; bytes of a name
// that are not UTF-8 are shown escaped.
[[noreturn]] void stop(Status status, const QString& message) {
  std::fprintf(stderr, "%s: %s\n", PACKAGE_NAME, qPrintable(platform::shownName(message)));
  std::exit(status);
}

QString systemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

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
  }
  return "";
}

// A default as --list shows it: a number as it is, text in double quotes with its line breaks,
// quotes and backslashes escaped.
QString shownDefault(const ScriptValue& value) {
  if (value.kind == ValueKind::Number) return value.defaultText;
  QString text = value.defaultText;
  text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
      .replace(QLatin1Char('"'), QLatin1String("\\\""))
      .replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

QString kindOf(const ScriptValue& value) {
  QString kind = QLatin1String(kindName(value.kind));
  if (value.kind == ValueKind::Number && value.minimum < value.maximum)
    kind += QStringLiteral(" %1..%2").arg(value.minimum).arg(value.maximum);
  return kind;
}

void list() {
  QTextStream out(stdout);
  for (const ScriptEntry& entry : Catalogue()) {
    out << ScriptId(entry) << "  " << entry.title << '\n';
    for (const ScriptValue& value : entry.values)
      out << "  " << QString(value.id).leftJustified(10) << ' ' << kindOf(value).leftJustified(12)
          << ' ' << shownDefault(value) << '\n';
  }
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
    stop(kWrongCommandLine, QStringLiteral("no script \"%1\"; --list names them").arg(name));
  QStringList ids;
  for (const ScriptEntry* entry : starting) ids << ScriptId(*entry);
  stop(kWrongCommandLine,
       QStringLiteral("\"%1\" could be %2").arg(name, ids.join(QLatin1String(" or "))));
}

bool isStandardInput(const QString& name) {
  return name == QLatin1String("-");
}

[[noreturn]] void cannotRead(const QString& name, const QString& reason) {
  stop(kFileFailed, isStandardInput(name)
                        ? QStringLiteral("Cannot read standard input. %1").arg(reason)
                        : QStringLiteral("Cannot read file \"%1\". %2").arg(name, reason));
}

// Standard input, or the named file opened by the walk that saving takes, so that a link that
// another user planted in a folder others may write is refused, for root too.
int openInput(const QString& name) {
  if (isStandardInput(name)) return STDIN_FILENO;
  try {
    return platform::openForReading(name);
  } catch (const platform::Error& error) {
    stop(kFileFailed, error.message());
  }
}

// The part's bytes without their CRs, moved down in place; returns how many are left.
qsizetype dropReturns(char* part, qsizetype size) {
  char* const end = part + size;
  char* out = static_cast<char*>(std::memchr(part, '\r', size_t(size)));
  if (!out) return size;
  for (const char* in = out; in < end; ++in)
    if (*in != '\r') *out++ = *in;
  return out - part;
}

// Asks the kernel to back a long buffer with huge pages where it can: reading a list of 10^6
// addresses (50 MB) into small pages spent a fifth of the time faulting them in one by one.
void preferHugePages(QByteArray& bytes) {
  constexpr quintptr kHuge = quintptr(2) << 20;
  const auto start = (quintptr(bytes.data()) + kHuge - 1) & ~(kHuge - 1);
  const auto end = (quintptr(bytes.data()) + quintptr(bytes.capacity())) & ~(kHuge - 1);
  if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// What standard input or the named file holds, read a part at a time straight into room that
// grows with it (a regular file's is made at once), without its CRs where they are dropped. No
// more than kLongestInput is read, and a NUL byte ends the reading: no text holds one, and what
// does (a device such as /dev/zero, a picture, UTF-16) is refused at its first part.
QByteArray readBytes(const QString& name, bool dropCrs) {
  const int fd = openInput(name);
  const QString tooLong =
      QStringLiteral("It holds more than %1, the most a value may take.").arg(kLongestInputShown);
  QByteArray bytes;
  struct stat status;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    if (status.st_size > kLongestInput) cannotRead(name, tooLong);
    bytes.reserve(status.st_size + kReadPart);  // the last read finds its room too
    preferHugePages(bytes);
  }
  for (qsizetype size = 0;;) {
    bytes.resize(size + kReadPart);  // within the room made, or grown as a string grows
    const ssize_t got = ::read(fd, bytes.data() + size, kReadPart);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) cannotRead(name, systemReason(errno));
    char* const part = bytes.data() + size;
    if (std::memchr(part, 0, size_t(got)))
      cannotRead(name, QStringLiteral("It holds a NUL byte, so it is not text."));
    if (size + got > kLongestInput) cannotRead(name, tooLong);
    size += dropCrs ? dropReturns(part, got) : got;
    bytes.resize(size);
    if (got == 0) break;
  }
  if (!isStandardInput(name)) ::close(fd);
  return bytes;
}

// The bytes without the byte order mark that some editors put at a file's start.
QByteArrayView withoutMark(QByteArrayView bytes) {
  return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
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
  if (!whole || (ranged && (number < value.minimum || number > value.maximum)))
    stop(kWrongCommandLine,
         ranged ? QStringLiteral("%1's %2 is a whole number from %3 to %4, not \"%5\"")
                      .arg(ScriptId(entry), QString(value.id))
                      .arg(value.minimum)
                      .arg(value.maximum)
                      .arg(text)
                : QStringLiteral("%1's %2 is a whole number, not \"%3\"")
                      .arg(ScriptId(entry), QString(value.id), text));
  return QString::number(number);
}

// Sets the value from its text as the command line gives it: @FILE read, a list's CRs dropped as
// its panel drops those of a pasted list, a text's final line break dropped, a number checked. A
// list read from a file stays as it was read, in lists, and the generator reads it there a line
// at a time.
void setValue(Values& values, const ScriptEntry& entry, const ScriptValue& value, QStringView given,
              QList<QByteArray>& lists) {
  QString text;
  if (given.startsWith(QLatin1String("@@"))) {
    text = argumentText(given.sliced(1));
  } else if (given.startsWith(QLatin1Char('@'))) {
    const bool lines = value.kind == ValueKind::Lines;
    QByteArray bytes = readBytes(given.sliced(1).toString(), lines);
    if (lines) {
      lists.append(std::move(bytes));
      return values.setUtf8InPlace(value.id, withoutMark(lists.last()));
    }
    QByteArrayView read = withoutMark(bytes);
    if (read.endsWith('\n')) read.chop(read.endsWith("\r\n") ? 2 : 1);
    text = TextFromUtf8(read);
  } else {
    text = argumentText(given);
  }
  values.set(value.id, value.kind == ValueKind::Number ? numberText(entry, value, text) : text);
}

Values valuesFrom(const ScriptEntry& entry, const QStringList& settings, QList<QByteArray>& lists) {
  Values values = DefaultValues(entry);
  for (const QString& setting : settings) {
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    const QString id = setting.left(equals);
    const ScriptValue* value = ValueNamed(entry, id);
    if (equals < 0 || !value) {
      QStringList ids;
      for (const ScriptValue& candidate : entry.values) ids << QString(candidate.id);
      stop(kWrongCommandLine,
           ids.isEmpty()
               ? QStringLiteral("%1 takes no values, not \"%2\"").arg(ScriptId(entry), setting)
               : QStringLiteral("%1 takes %2=TEXT, not \"%3\"")
                     .arg(ScriptId(entry), ids.join(QLatin1String("=TEXT, ")), setting));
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
    if (written <= 0)
      stop(kFileFailed,
           QStringLiteral("cannot write to standard output: %1").arg(systemReason(errno)));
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
    // (tens of milliseconds for a long list), nor the rest any tearing down.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(kDone);
  } catch (const platform::Error& error) {
    stop(kFileFailed, error.message());
  } catch (const std::bad_alloc&) {
    stop(kFileFailed, QStringLiteral("There is not enough memory for this listing."));
  }
}

}  // namespace

void answerCommandLine(int argc, char** argv) {
  if (argc < 2) return;
  // The arguments as the bytes they are: a file name that is not UTF-8 names that file, not the
  // one whose name Qt's decoding would give (U+FFFD in place of each such byte).
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << platform::nameFromBytes(argv[i]);
  QCoreApplication command(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral(PACKAGE_NAME));
  QCoreApplication::setApplicationVersion(QStringLiteral(PACKAGE_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromLatin1(kDescription));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Displays version information."));
  const QCommandLineOption listing(
      QStringLiteral("list"), QStringLiteral("Lists each script's id and title, and its values."));
  const QCommandLineOption generating(
      QStringLiteral("generate"),
      QStringLiteral("Prints the script's listing (a unique start of its id is enough)."),
      QStringLiteral("script"));
  const QCommandLineOption today(QStringLiteral("today"),
                                 QStringLiteral("With --generate: the form for today's browsers."));
  const QCommandLineOption setting(QStringLiteral("set"),
                                   QStringLiteral("With --generate: gives a value (see --list)."),
                                   QStringLiteral("value=text"));
  const QCommandLineOption output(
      QStringLiteral("output"),
      QStringLiteral("With --generate: writes the file (replacing it) instead of printing."),
      QStringLiteral("file"));
  for (const QCommandLineOption* option :
       {&version, &listing, &generating, &today, &setting, &output})
    parser.addOption(*option);
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    if (qt.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  if (!parser.parse(arguments)) stop(kWrongCommandLine, parser.errorText());
  if (parser.isSet(help)) parser.showHelp(kDone);
  if (parser.isSet(version)) {
    std::printf("%s %s\n%s", PACKAGE_NAME, PACKAGE_VERSION, kLicence);
    std::exit(kDone);
  }
  if (!parser.positionalArguments().isEmpty())
    stop(kWrongCommandLine,
         QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
  if (parser.isSet(listing)) {
    list();
    std::exit(kDone);
  }
  if (parser.isSet(generating)) {
    generate(parser.value(generating), parser.isSet(today), parser.values(setting),
             parser.value(output));
    std::exit(kDone);
  }
  for (const QCommandLineOption* option : {&today, &setting, &output})
    if (parser.isSet(*option))
      stop(kWrongCommandLine,
           QStringLiteral("--%1 goes with --generate").arg(option->names().first()));
}
