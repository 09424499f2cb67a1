// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/Error.h"
#include "platform/Files.h"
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
    "(@- from standard input; @@ stands for one @). For example, in a Makefile:\n"
    "  snippetron-ii --generate marquee --today --set message='New this week' --output news.html\n"
    "and a Random Page from a file of addresses, one a line:\n"
    "  snippetron-ii --generate random --set addresses=@pages.txt > random.html";

enum Status { kDone = 0, kFileFailed = 1, kWrongCommandLine = 2 };

// One entry of the table below, its name without dashes. takesValue must be right: were platform
// marked false, the offscreen of "-platform offscreen" would count as a positional argument and
// answerCommandLine() would refuse it.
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

// Ends the program with one line on standard error that names what was wrong.
[[noreturn]] void stop(Status status, const QString& message) {
  std::fprintf(stderr, "%s: %s\n", PACKAGE_NAME, qPrintable(message));
  std::exit(status);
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
  // Backslashes go first: replaced last, the ones just added before quotes and line breaks would
  // be doubled as well, and a line break would show as two backslashes and an n.
  text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
      .replace(QLatin1Char('"'), QLatin1String("\\\""))
      .replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

QString kindOf(const ScriptValue& value) {
  QString kind = QLatin1String(kindName(value.kind));
  // Only a minimum below the maximum counts as a range, the same test as in valueText(). Bounds of
  // 1 and 50 give "number 1..50", equal ones plain "number".
  if (value.kind == ValueKind::Number && value.minimum < value.maximum)
    kind += QStringLiteral(" %1..%2").arg(value.minimum).arg(value.maximum);
  return kind;
}

void list() {
  // The stream is local, so its buffer reaches stdout when list() returns, before the caller's
  // std::exit(). Longer ids and kinds than the padding allows are not cut but push the rest of the
  // line to the right.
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
    // An exact id wins at once, even where it is also the start of a longer one, so adding a
    // script cannot make a full id ambiguous.
    if (ScriptId(entry) == name) return entry;
    // An empty name starts each id, so without the first test --generate "" would be answered as
    // ambiguous instead of unknown.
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

// What standard input or a file holds, as UTF-8 text.
QString readText(const QString& name) {
  QFile file;
  // The comma expression sets the file name before open(). The name arrives without its @, so only
  // a bare - means standard input; a file of that name can be given as @./-.
  const bool opened = name == QLatin1String("-")
                          ? file.open(stdin, QIODevice::ReadOnly)
                          : (file.setFileName(name), file.open(QIODevice::ReadOnly));
  if (!opened)
    stop(kFileFailed, QStringLiteral("cannot read \"%1\": %2").arg(name, file.errorString()));
  const QByteArray bytes = file.readAll();
  // readAll() returns what it got before a failure, so only the error state tells a short read
  // from a whole file.
  if (file.error() != QFileDevice::NoError)
    stop(kFileFailed, QStringLiteral("cannot read \"%1\": %2").arg(name, file.errorString()));
  return QString::fromUtf8(bytes);
}

// The value's text as the command line gives it: @FILE read, a list's CR LF as its panel takes a
// pasted list, a text's final line break dropped, a number checked and written as its panel
// writes it.
QString valueText(const ScriptEntry& entry, const ScriptValue& value, QString text) {
  // @@ is tested before @, which would match it too: @@home loses one @ and stays text, @home is
  // read from the file home.
  if (text.startsWith(QLatin1String("@@"))) {
    text.remove(0, 1);
  } else if (text.startsWith(QLatin1Char('@'))) {
    text = readText(text.mid(1));
    // Only text from a file is trimmed here. A list loses each CR and keeps its final LF; other
    // kinds, numbers included, lose one final line break, so of two at the end one stays.
    if (value.kind == ValueKind::Lines)
      text.remove(QLatin1Char('\r'));
    else if (text.endsWith(QLatin1Char('\n')))
      text.chop(text.endsWith(QLatin1String("\r\n")) ? 2 : 1);
  }
  if (value.kind != ValueKind::Number) return text;
  bool whole = false;
  const int number = text.trimmed().toInt(&whole);
  const bool ranged = value.minimum < value.maximum;
  // Both bounds are allowed values. In the ranged message the user's text goes in through the last
  // arg(), so a %1 typed in it is not taken for a place to fill.
  if (!whole || (ranged && (number < value.minimum || number > value.maximum)))
    stop(kWrongCommandLine,
         ranged ? QStringLiteral("%1's %2 is a whole number from %3 to %4, not \"%5\"")
                      .arg(ScriptId(entry), QString(value.id))
                      .arg(value.minimum)
                      .arg(value.maximum)
                      .arg(text)
                : QStringLiteral("%1's %2 is a whole number, not \"%3\"")
                      .arg(ScriptId(entry), QString(value.id), text));
  // Written anew from the number, so 007 with blanks around it reaches the generator as 7.
  return QString::number(number);
}

Values valuesFrom(const ScriptEntry& entry, const QStringList& settings) {
  Values values = DefaultValues(entry);
  for (const QString& setting : settings) {
    // The first = divides, so the text may hold more of them: url=a?b=c gives the id url and the
    // text a?b=c.
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    const QString id = setting.left(equals);
    const ScriptValue* value = ValueNamed(entry, id);
    // Without an =, left(-1) yields the whole setting, which may well be a valid id; hence the
    // separate test of equals. stop() ends the program here, so value is not null below.
    if (equals < 0 || !value) {
      QStringList ids;
      for (const ScriptValue& candidate : entry.values) ids << QString(candidate.id);
      stop(kWrongCommandLine,
           ids.isEmpty()
               ? QStringLiteral("%1 takes no values, not \"%2\"").arg(ScriptId(entry), setting)
               : QStringLiteral("%1 takes %2=TEXT, not \"%3\"")
                     .arg(ScriptId(entry), ids.join(QLatin1String("=TEXT, ")), setting));
    }
    values.set(value->id, valueText(entry, *value, setting.mid(equals + 1)));
  }
  return values;
}

void writeToStandardOutput(const platform::FileParts& parts) {
  for (QByteArrayView part = parts(); !part.isEmpty(); part = parts()) {
    const char* data = part.data();
    qsizetype left = part.size();
    while (left > 0) {
      // write() may take fewer bytes than asked, as into a pipe, so data and left advance by what
      // it took; a signal before the first byte (EINTR) just means another try.
      const ssize_t written = ::write(STDOUT_FILENO, data, size_t(left));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0)
        stop(kFileFailed, QStringLiteral("cannot write to standard output: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(errno))));
      data += written;
      left -= written;
    }
  }
}

void generate(const QString& name, bool today, const QStringList& settings, const QString& output) {
  // Script and values are checked before the output is touched, so a wrong command line leaves an
  // existing file as it was.
  const ScriptEntry& entry = scriptNamed(name);
  const Values values = valuesFrom(entry, settings);
  TextListing listing;
  GeneratorFor(entry, today)(values, listing);
  // value() gives an empty string for an option that is absent, so --output with an empty name
  // also prints.
  if (output.isEmpty())
    return writeToStandardOutput(platform::toWindows1252InParts(listing.text(), QLatin1Char('\n')));
  try {
    platform::writeFile(output, platform::toWindows1252InParts(listing.text(), QLatin1Char('\n')));
  } catch (const platform::Error& error) {
    stop(kFileFailed, error.message());
  }
}

}  // namespace

void answerCommandLine(int argc, char** argv) {
  if (argc < 2) return;
  // This application object needs no display. It is gone when the function returns, before main()
  // creates the windowed one, as Qt allows one at a time.
  QCoreApplication command(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral(PACKAGE_NAME));
  QCoreApplication::setApplicationVersion(QStringLiteral(PACKAGE_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromLatin1(kDescription));
  // Makes -platform one long option, as Qt spells it, instead of the cluster -p -l -a and so on.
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
    // A value name is what makes the parser take the next argument as the option's value.
    if (qt.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  // parse() only reports an error, where process() would end the program itself with status 1 and
  // so lose the difference from a file failure.
  if (!parser.parse(QCoreApplication::arguments())) stop(kWrongCommandLine, parser.errorText());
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
  // Reached without --generate. If none of the three is set, only Qt's own options can be left,
  // and returning lets main() start the windows.
  for (const QCommandLineOption* option : {&today, &setting, &output})
    if (parser.isSet(*option))
      stop(kWrongCommandLine,
           QStringLiteral("--%1 goes with --generate").arg(option->names().first()));
}
