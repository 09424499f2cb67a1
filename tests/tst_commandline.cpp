// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the real program, run without any display: every script's listing in both
// forms, at its defaults and with hostile values, is byte for byte what the window's Generate
// Code and Save to File give for the same values; --list names every value; --output writes
// through the careful writer; a wrong command line and a file that cannot be read or written end
// with one line on standard error and statuses 2 and 1; @FILE is read as a save walks its path,
// refusing a link planted by another user, a NUL byte and what is too long; names and text keep
// the bytes given. Every text it shows a person goes through the translation, and what scripts
// read stays the same in every language.

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstring>

#include "TestMain.h"
#include "app/CommandLine.h"
#include "scripts/JavaCode.h"

namespace {

// What follows the line that says what was wrong with a command line.
const QString kTryHelp = "Try 'snippetron-ii --help' for more information.\n";

struct Run {
  int status;
  QByteArray out, err;
};

// Runs the program, or another that runs it, with no display at all, so that a window or a
// platform plugin would fail it.
Run runThrough(const QString& command, const QStringList& arguments, const QByteArray& input = {}) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
  environment.insert("QT_QPA_PLATFORM", "xcb");
  program.setProcessEnvironment(environment);
  program.start(command, arguments);
  program.write(input);
  program.closeWriteChannel();
  program.waitForFinished(60000);
  return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

Run run(const QStringList& arguments, const QByteArray& input = {}) {
  return runThrough(PROGRAM_PATH, arguments, input);
}

// Runs the program (or another) with arguments given as bytes, which need not be UTF-8 (QProcess
// would pass the UTF-8 of a text): the shell makes each with printf from octal escapes.
Run runWithBytes(const QList<QByteArray>& arguments, const QString& redirection = {},
                 const QString& program = PROGRAM_PATH) {
  QString script = "exec \"$0\"";
  for (const QByteArray& argument : arguments) {
    QString escaped;
    for (const char c : argument) escaped += QString::asprintf("\\%03o", unsigned(uchar(c)));
    script += " \"$(printf '" + escaped + "')\"";
  }
  return runThrough("/bin/sh", {"-c", script + ' ' + redirection, program});
}

// A translation that puts every text of the program in brackets, and Qt's command-line parser's
// own in angle brackets.
class Brackets : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    const QLatin1String of(context);
    if (of == QLatin1String("QCommandLineParser"))
      return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    if (of == QLatin1String("CommandLine") || of == QLatin1String("Catalogue") ||
        of == QLatin1String("Files"))
      return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    return {};
  }
};

// The first argument that makes this test program answer its command line as the program does,
// with Brackets installed.
constexpr const char* kBracketed = "--bracketed";

int answerBracketed(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], kBracketed) != 0) return -1;
  Brackets brackets;
  argv[1] = argv[0];
  answerCommandLine(argc - 1, argv + 1, &brackets);
  return 3;  // not answered: the program would start its windows
}

// The command line answered in Brackets' language.
Run runBracketed(const QList<QByteArray>& arguments, const QString& redirection = {}) {
  return runWithBytes(QList<QByteArray>{kBracketed} + arguments, redirection,
                      QCoreApplication::applicationFilePath());
}

// Whether each line of what the program says in Brackets' language is the English line in
// brackets, after the program's name; a part translated of its own within it (the choice in "x
// could be a or b") may have brackets of its own.
bool inBrackets(const QString& translated, const QString& english) {
  const QStringList lines = translated.split('\n'), englishLines = english.split('\n');
  if (lines.size() != englishLines.size()) return false;
  const QString name = "snippetron-ii: ";
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (englishLines[i].isEmpty() && lines[i].isEmpty()) continue;
    const qsizetype after = englishLines[i].startsWith(name) ? name.size() : 0;
    const QString text = englishLines[i].mid(after), line = lines[i].mid(after);
    if (lines[i].left(after) != englishLines[i].left(after) || line.size() < 2) return false;
    const bool ours = line.startsWith('[') && line.endsWith(']');
    const bool qts = line.startsWith('<') && line.endsWith('>');
    QString inside = line.mid(1).chopped(1);
    if (ours) inside.remove('[').remove(']');
    if (!(ours || qts) || inside != text) return false;
  }
  return true;
}

// What --help and --help-all say of each option, by its names, with the spaces of its wrapping
// left out, and the texts before the options.
struct Help {
  QString usage, description;
  QMap<QString, QString> options;
};

Help helpOf(const QString& text) {
  Help help;
  const qsizetype optionsAt = text.lastIndexOf("\n\n");
  const QStringList head = text.left(optionsAt).split('\n');
  help.usage = head.first();
  help.description = head.mid(1).join('\n');
  const QStringList lines = text.mid(optionsAt + 2).split('\n', Qt::SkipEmptyParts);
  QString names;
  for (const QString& line : lines.mid(1)) {
    if (line.startsWith("  -")) {
      const qsizetype gap = line.indexOf("  ", 2);
      names = line.mid(2, gap - 2);
      help.options[names] = line.mid(gap).trimmed();
    } else {
      help.options[names] += ' ' + line.trimmed();
    }
  }
  return help;
}

// A file's bytes, and writing them, by a name that is bytes.
QByteArray bytesAt(const QByteArray& path) {
  QFile file;
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return "missing";
  return file.readAll();
}
void writeAt(const QByteArray& path, const QByteArray& bytes) {
  QFile file;
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  QVERIFY(fd >= 0 && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Values that any careless quoting would let out of their place, for each kind.
QString hostile(const ScriptValue& value) {
  switch (value.kind) {
    case ValueKind::Number:
      return value.minimum < value.maximum ? "-3" : "+0042";
    case ValueKind::Lines:
      return "a.html\n\n  \nhttps://x.example/\u00e9?q=\"1\"&r='2'\nC:\\site\\</script>";
    case ValueKind::Text:
    case ValueKind::Font:
    case ValueKind::Link:
      return "say \"hi\" 'you' \\ </script><!-- &amp; <b>\u00e9\u2028\U0001F600</b>";
  }
  return {};
}

// Sets the panel's inputs to the values, as a user would type them.
void typeIntoPanel(const ScriptEntry& entry, const QStringList& texts) {
  const QList<QWidget*> inputs = Form2->controlsOf(entry).inputs;
  for (qsizetype i = 0; i < inputs.size(); ++i) {
    if (auto* edit = qobject_cast<QLineEdit*>(inputs[i]))
      edit->setText(texts[i]);
    else if (auto* combo = qobject_cast<QComboBox*>(inputs[i]))
      combo->setCurrentText(texts[i]);
    else if (auto* memo = dynamic_cast<platform::Memo*>(inputs[i]))
      memo->setText(texts[i]);
  }
}

// What Save to File writes after Generate Code with these values on the panel.
QByteArray savedByTheWindow(const ScriptEntry& entry, bool today, const QStringList& texts) {
  typeIntoPanel(entry, texts);
  Form2->generate(entry, today);
  QTemporaryDir dir;
  Form3->listing->Lines.SaveToFile(dir.filePath("saved.html"));
  return fileBytes(dir.filePath("saved.html"));
}

const ScriptEntry& scriptWithId(const QString& id) {
  for (const ScriptEntry& entry : Catalogue())
    if (ScriptId(entry) == id) return entry;
  qFatal("no script %s", qPrintable(id));
}

QStringList defaultsOf(const ScriptEntry& entry) {
  QStringList defaults;
  for (const ScriptValue& value : entry.values) defaults << value.defaultText;
  return defaults;
}

// The ordinary user's id and group for a run of the program as that user.
std::optional<std::pair<uid_t, gid_t>> userNamed(const char* name) {
  const passwd* user = ::getpwnam(name);
  if (!user) return std::nullopt;
  return std::pair(user->pw_uid, user->pw_gid);
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void everyListingIsTheWindowsOwn_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("today");
    QTest::addColumn<bool>("hostileValues");
    for (const ScriptEntry& entry : Catalogue())
      for (bool today : {false, true})
        for (bool hostileValues : {false, true}) {
          if (today && !entry.todaysGenerator) continue;
          if (hostileValues && entry.values.isEmpty()) continue;
          QTest::addRow("%s%s%s", qPrintable(ScriptId(entry)), today ? ", today" : "",
                        hostileValues ? ", hostile values" : "")
              << entry.position << today << hostileValues;
        }
  }
  void everyListingIsTheWindowsOwn() {
    QFETCH(int, position);
    QFETCH(bool, today);
    QFETCH(bool, hostileValues);
    const ScriptEntry& entry = Catalogue()[position];
    QStringList arguments{"--generate", ScriptId(entry)}, texts;
    if (today) arguments << "--today";
    QTemporaryDir dir;
    for (const ScriptValue& value : entry.values) {
      const QString text = hostileValues ? hostile(value) : value.defaultText;
      texts << text;
      if (!hostileValues) continue;
      if (value.kind == ValueKind::Lines) {  // a list comes from a file, with CR LF line ends
        const QString file = dir.filePath("list.txt");
        platform::writeFile(file, QString(text).replace("\n", "\r\n").toUtf8() + "\r\n");
        arguments << "--set" << QString(value.id) + "=@" + file;
      } else {
        arguments << "--set" << QString(value.id) + "=" + text;
      }
    }
    const Run printed = run(arguments);
    QCOMPARE(printed.err, QByteArray());
    QCOMPARE(printed.status, 0);
    const QByteArray window = savedByTheWindow(entry, today, texts);
    QVERIFY(!window.isEmpty());
    QVERIFY2(printed.out == window, qPrintable(QString::fromLatin1(printed.out.left(2000))));
    typeIntoPanel(entry, defaultsOf(entry));
  }

  // A number at either end of its range is taken, as its panel takes it; one past either end is
  // refused.
  void numbersAtTheEndsOfTheirRangesAreTaken_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("taken");
    for (const ScriptEntry& entry : Catalogue())
      for (const ScriptValue& value : entry.values) {
        if (value.kind != ValueKind::Number || value.minimum >= value.maximum) continue;
        const auto add = [&](const char* where, int number, bool taken) {
          QTest::addRow("%s, %s %d", qPrintable(ScriptId(entry)), where, number)
              << entry.position << QString(value.id) << number << taken;
        };
        add("top", value.maximum, true);
        add("bottom", value.minimum, true);
        add("past the top", value.maximum + 1, false);
        add("below the bottom", value.minimum - 1, false);
      }
  }
  void numbersAtTheEndsOfTheirRangesAreTaken() {
    QFETCH(int, position);
    QFETCH(QString, id);
    QFETCH(int, number);
    QFETCH(bool, taken);
    const ScriptEntry& entry = Catalogue()[position];
    const Run generated =
        run({"--generate", ScriptId(entry), "--set", id + '=' + QString::number(number)});
    if (!taken) {
      const ScriptValue* value = ValueNamed(entry, id);
      QCOMPARE(generated.status, 2);
      QCOMPARE(QString::fromUtf8(generated.err),
               QString("snippetron-ii: %1's %2 is a whole number from %3 to %4, not \"%5\"\n")
                       .arg(ScriptId(entry), id)
                       .arg(value->minimum)
                       .arg(value->maximum)
                       .arg(number) +
                   kTryHelp);
      return;
    }
    QStringList texts = defaultsOf(entry);
    for (qsizetype i = 0; i < entry.values.size(); ++i)
      if (entry.values[i].id == id) texts[i] = QString::number(number);
    QCOMPARE(generated.err, QByteArray());
    QCOMPARE(generated.status, 0);
    QCOMPARE(generated.out, savedByTheWindow(entry, false, texts));
    typeIntoPanel(entry, defaultsOf(entry));
  }

  void listNamesEveryScriptAndValue() {
    const Run listed = run({"--list"});
    QCOMPARE(listed.status, 0);
    const QStringList lines = QString::fromUtf8(listed.out).split('\n', Qt::SkipEmptyParts);
    int at = 0;
    for (const ScriptEntry& entry : Catalogue()) {
      QCOMPARE(lines.value(at++), ScriptId(entry) + "  " + entry.title);
      for (const ScriptValue& value : entry.values) {
        const QStringList words = lines.value(at++).simplified().split(' ');
        QCOMPARE(words.value(0), QString(value.id));
      }
    }
    QCOMPARE(at, lines.size());
    QVERIFY(listed.out.contains("  font-size  number -7..7 0\n"));
    QVERIFY(listed.out.contains(
        "\"https://www.example.com/\\nhttps://www.example.org/news/today.html\""));
  }

  // A unique start of an id names the script; a list from standard input; --output replaces a
  // file through the careful writer, keeping its mode.
  void startsOfIdsStandardInputAndOutputFiles() {
    QCOMPARE(run({"--generate", "conf"}).out, run({"--generate", "confirm-entry"}).out);
    const Run fromInput =
        run({"--generate", "random", "--set", "addresses=@-"}, "one.html\r\ntwo.html\r\n");
    QCOMPARE(fromInput.status, 0);
    QVERIFY(fromInput.out.contains("page[0]=\"one.html\";\r\npage[1]=\"two.html\";\r\n"));
    QVERIFY(run({"--generate", "conf", "--set", "question=@@home"})
                .out.contains("var agree=confirm(\"@home\");"));

    QTemporaryDir dir;
    const QString page = dir.filePath("page.html");
    platform::writeFile(page, "old");
    ::chmod(qPrintable(page), 0640);
    const Run written = run({"--generate", "marquee", "--today", "--output", page});
    QCOMPARE(written.status, 0);
    QCOMPARE(written.out, QByteArray());
    QCOMPARE(fileBytes(page), run({"--generate", "marquee", "--today"}).out);
    struct stat status;
    QCOMPARE(::stat(qPrintable(page), &status), 0);
    QCOMPARE(status.st_mode & 07777, 0640u);
  }

  // A value read from a file loses the CR of each CR LF, also where a CR LF falls across two of
  // the parts it is read in (a MiB each), and a byte order mark at its start: a text its final
  // line break, a list every CR. The same text given on standard input without them is the
  // witness.
  void crLfAndMarksOfFilesAreDropped_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("a text ending in CR LF")
        << "confirm-entry"
        << "question" << QByteArray("Come in?\r\n") << QByteArray("Come in?");
    QTest::newRow("a text with a mark and CR LF")
        << "confirm-entry"
        << "question" << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\n")
        << QByteArray("\xC3\xA9t\xC3\xA9");
    QTest::newRow("a list with CR LF") << "random-page"
                                       << "addresses" << QByteArray("a.html\r\n\r\nb.html\r\n")
                                       << QByteArray("a.html\n\nb.html\n");
    QTest::newRow("a list with a mark and CR LF") << "random-page"
                                                  << "addresses"
                                                  << QByteArray(
                                                         "\xEF\xBB\xBF"
                                                         "a.html\r\nb.html")
                                                  << QByteArray("a.html\nb.html");
    // Lines of 16 bytes with CR LF: the CR of the 65536th is the first MiB's last byte.
    QByteArray across = "0", without = "0";
    for (int i = 0; i < 70000; ++i) {
      const QByteArray line = QByteArray::number(i).rightJustified(9, '0') + ".html";
      across += line + "\r\n";
      without += line + "\n";
    }
    QCOMPARE(across.at((1 << 20) - 1), '\r');
    QTest::newRow("a list with a CR LF across two parts") << "random-page"
                                                          << "addresses" << across << without;
  }
  void crLfAndMarksOfFilesAreDropped() {
    QFETCH(QString, script);
    QFETCH(QString, id);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    platform::writeFile(dir.filePath("value.txt"), file);
    const Run fromFile =
        run({"--generate", script, "--set", id + "=@" + dir.filePath("value.txt")});
    QCOMPARE(fromFile.err, QByteArray());
    QCOMPARE(fromFile.status, 0);
    const Run fromInput = run({"--generate", script, "--set", id + "=@-"}, text);
    QCOMPARE(fromInput.status, 0);
    QVERIFY(!fromFile.out.isEmpty());
    QVERIFY(!fromFile.out.contains("%0D") && !fromFile.out.contains("\\r"));
    QCOMPARE(fromFile.out, fromInput.out);
  }

  // The kernel's own links to what the program was given open as they are: standard input through
  // /dev/stdin, a descriptor through /dev/fd/N (a shell's <(command)).
  void kernelLinksToDescriptorsAreRead() {
    const QByteArray list = "one.html\ntwo.html\n";
    const Run fromInput = run({"--generate", "random", "--set", "addresses=@-"}, list);
    QCOMPARE(fromInput.status, 0);
    QVERIFY(fromInput.out.contains("page[1]=\"two.html\";"));
    const Run fromStdin = run({"--generate", "random", "--set", "addresses=@/dev/stdin"}, list);
    QCOMPARE(fromStdin.err, QByteArray());
    QCOMPARE(fromStdin.out, fromInput.out);
    const Run fromDescriptor =
        runWithBytes({"--generate", "random", "--set", "addresses=@/dev/fd/3"},
                     "3<<'EOF'\none.html\ntwo.html\nEOF");
    QCOMPARE(fromDescriptor.err, QByteArray());
    QCOMPARE(fromDescriptor.out, fromInput.out);
  }

  // A link that another user planted in a folder that others may write is not followed, for root
  // or an ordinary user, whether it stands for the file or for a folder on its way; a link of the
  // reader's own is.
  void plantedLinksAreNotFollowed_data() {
    QTest::addColumn<QByteArray>("reader");
    QTest::addColumn<QByteArray>("planter");
    QTest::addColumn<bool>("toFolder");
    QTest::addColumn<bool>("refused");
    QTest::newRow("root, a file's link that nobody planted")
        << QByteArray("root") << QByteArray("nobody") << false << true;
    QTest::newRow("root, a folder's link that nobody planted")
        << QByteArray("root") << QByteArray("nobody") << true << true;
    QTest::newRow("root, a link of root's own")
        << QByteArray("root") << QByteArray("root") << false << false;
    QTest::newRow("an ordinary user, a file's link that another planted")
        << QByteArray("nobody") << QByteArray("daemon") << false << true;
    QTest::newRow("an ordinary user, a folder's link that another planted")
        << QByteArray("nobody") << QByteArray("daemon") << true << true;
    QTest::newRow("an ordinary user, a link of its own")
        << QByteArray("nobody") << QByteArray("nobody") << false << false;
  }
  void plantedLinksAreNotFollowed() {
    QFETCH(QByteArray, reader);
    QFETCH(QByteArray, planter);
    QFETCH(bool, toFolder);
    QFETCH(bool, refused);
    if (::geteuid() != 0) QSKIP("planting a link in another user's name takes root");
    const auto reading = userNamed(reader), planting = userNamed(planter);
    if (!reading || !planting) QSKIP("no such user here");
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (reading->first != 0 && setpriv.isEmpty()) QSKIP("no setpriv to run as another user");
    // The list is one that the reader may read, so that only the link can keep it out.
    QTemporaryDir world;
    QVERIFY(::chmod(qPrintable(world.path()), 0755) == 0);
    QVERIFY(QDir(world.path()).mkpath("real") && QDir(world.path()).mkpath("shared"));
    QVERIFY(::chmod(qPrintable(world.filePath("shared")), 01777) == 0);
    platform::writeFile(world.filePath("real/list.txt"), "secret.html\n");
    const QString link = world.filePath("shared/list");
    QVERIFY(QFile::link(world.filePath(toFolder ? "real" : "real/list.txt"), link));
    QVERIFY(::lchown(qPrintable(link), planting->first, planting->second) == 0);
    const QString path = toFolder ? link + "/list.txt" : link;
    QStringList command{PROGRAM_PATH, "--generate", "random", "--set", "addresses=@" + path};
    if (reading->first != 0) {
      command.prepend("--clear-groups");
      command.prepend(QString("--regid=%1").arg(reading->second));
      command.prepend(QString("--reuid=%1").arg(reading->first));
      if (runThrough(setpriv, {command[0], command[1], command[2], "test", "-r",
                               world.filePath("real/list.txt")})
              .status != 0)
        QSKIP("the ordinary user cannot reach the temporary folder");
    }
    const QString program = command.takeFirst();
    const Run read = runThrough(reading->first != 0 ? setpriv : program,
                                reading->first != 0 ? QStringList{program} + command : command);
    if (!refused) {
      QCOMPARE(read.err, QByteArray());
      QVERIFY(read.out.contains("page[0]=\"secret.html\";"));
      return;
    }
    QCOMPARE(read.status, 1);
    QCOMPARE(read.out, QByteArray());
    const QString message = QString::fromUtf8(read.err);
    QVERIFY2(message.startsWith("snippetron-ii: Cannot read file \"" + path + "\". ") &&
                 message.contains("a symbolic link that another user made") &&
                 message.count('\n') == 1 && message.endsWith('\n'),
             qPrintable(message));
  }

  // What cannot be text, or is longer than any value may be, ends the program as soon as it is
  // seen: a NUL byte (an endless /dev/zero, a file with one past its first MiB) refused for the
  // value it would be, with status 2, a file of more than 4 GiB with status 1.
  void endlessOrOverlongInputsEndWithOneLine_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("file");    // a name in the test's folder, or an absolute path
    QTest::addColumn<QString>("reason");  // %1 the file
    QTest::addColumn<int>("status");
    const QString refused =
        "%1 cannot hold a NUL character, which no page can carry (\"%2\" holds "
        "one)\n" +
        kTryHelp;
    QTest::newRow("a list from /dev/zero")
        << "random"
        << "addresses"
        << "/dev/zero" << refused.arg("random-page's addresses", "%1") << 2;
    QTest::newRow("a text from /dev/zero")
        << "conf"
        << "question"
        << "/dev/zero" << refused.arg("confirm-entry's question", "%1") << 2;
    QTest::newRow("a NUL past the first MiB")
        << "random"
        << "addresses"
        << "late-nul.txt" << refused.arg("random-page's addresses", "%1") << 2;
    QTest::newRow("a file past 4 GiB")
        << "random"
        << "addresses"
        << "long.txt"
        << "Cannot read file \"%1\". It holds more than 4 GiB, the most a value may take.\n"
        << 1;
  }
  void endlessOrOverlongInputsEndWithOneLine() {
    QFETCH(QString, script);
    QFETCH(QString, id);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = file.startsWith('/') ? file : dir.filePath(file);
    if (file == "late-nul.txt")
      platform::writeFile(path, QByteArray((1 << 20) + 5, 'a') + '\0' + "\n");
    if (file == "long.txt") {
      QFile sparse(path);
      if (!sparse.open(QIODevice::WriteOnly) || !sparse.resize((qint64(4) << 30) + 1))
        QSKIP("the temporary folder takes no sparse file of 4 GiB");
    }
    const Run failed = run({"--generate", script, "--set", id + "=@" + path});
    QCOMPARE(QString::fromUtf8(failed.err), "snippetron-ii: " + reason.arg(path));
    QCOMPARE(failed.status, status);
    QCOMPARE(failed.out, QByteArray());
  }

  // Names reach the file system as the bytes given, also where they are not UTF-8: the file of
  // that name is written or read, never the one whose name holds U+FFFD in their place, and a
  // message shows such a byte escaped.
  void namesAreTheBytesGiven() {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/', replacement = "\xEF\xBF\xBD";
    // QTemporaryDir finds no file whose name is not UTF-8, to remove it.
    const auto removeNotUtf8 = qScopeGuard([&] {
      for (const char* name : {"\xFE.txt", "\xFF.html"}) ::unlink((folder + name).constData());
    });
    writeAt(folder + replacement + ".html", "old");
    writeAt(folder + replacement + ".txt", "theirs.html\n");
    writeAt(folder + "\xFE.txt", "mine.html\n");
    const Run written =
        runWithBytes({"--generate", "random", "--set", "addresses=@" + folder + "\xFE.txt",
                      "--output", folder + "\xFF.html"});
    QCOMPARE(written.err, QByteArray());
    QCOMPARE(written.status, 0);
    QCOMPARE(bytesAt(folder + "\xFF.html"),
             run({"--generate", "random", "--set", "addresses=@-"}, "mine.html\n").out);
    QCOMPARE(bytesAt(folder + replacement + ".html"), QByteArray("old"));
    const Run missing =
        runWithBytes({"--generate", "random", "--set", "addresses=@" + folder + "\xFD.txt"});
    QCOMPARE(missing.status, 1);
    QCOMPARE(QString::fromUtf8(missing.err), "snippetron-ii: Cannot read file \"" + dir.path() +
                                                 "/\\xfd.txt\". No such file or directory\n");
  }

  // A text that is not UTF-8, given as an argument or in a file, as a text or a list, is decoded
  // as browsers decode UTF-8: one U+FFFD for each maximal part of a sequence that is not valid.
  // Its witness is the decoded text given as UTF-8.
  void textThatIsNotUtf8IsDecodedAsBrowsersDecodeIt_data() {
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("a sequence cut short") << QByteArray("x\xF0\x9F\x98y") << "x\uFFFDy";
    QTest::newRow("cut short at the end") << QByteArray("x\xE2\x82") << "x\uFFFD";
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80z") << "\uFFFD\uFFFD\uFFFDz";
    QTest::newRow("an overlong form") << QByteArray("\xC0\xAF.") << "\uFFFD\uFFFD.";
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80") << "\uFFFD\uFFFD\uFFFD";
    QTest::newRow("a stray byte before a character")
        << QByteArray("\x80\xC3\xA9\xFF") << "\uFFFD\u00E9\uFFFD";
  }
  void textThatIsNotUtf8IsDecodedAsBrowsersDecodeIt() {
    QFETCH(QByteArray, given);
    QFETCH(QString, decoded);
    QTemporaryDir dir;
    platform::writeFile(dir.filePath("text.txt"), given + "\n");
    platform::writeFile(dir.filePath("list.txt"), "a" + given + ".html\nb.html\n");
    const QByteArray question = "question=", addresses = "addresses=@";
    const QList<std::pair<Run, Run>> ways{
        {runWithBytes({"--generate", "conf", "--set", question + given}),
         run({"--generate", "conf", "--set", question + decoded})},
        {run({"--generate", "conf", "--set", question + '@' + dir.filePath("text.txt")}),
         run({"--generate", "conf", "--set", question + decoded})},
        {run({"--generate", "random", "--set", addresses + dir.filePath("list.txt")}),
         run({"--generate", "random", "--set", "addresses=@-"},
             ("a" + decoded + ".html\nb.html\n").toUtf8())},
    };
    for (const auto& [notUtf8, witness] : ways) {
      QCOMPARE(notUtf8.err, QByteArray());
      QCOMPARE(notUtf8.status, 0);
      QCOMPARE(witness.status, 0);
      QCOMPARE(notUtf8.out, witness.out);
    }
  }

  // Answers as GNU's tools give them: output that cannot be written is an error, - and the
  // kernel's names of standard output print (QProcess reads a pipe), standard input closed is
  // said so. Each with its status and exact streams; %1 stands for the listing of Confirm Entry.
  void answersAsOtherToolsGiveThem_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QByteArray full =
        "snippetron-ii: cannot write to standard output: No space left on "
        "device\n";
    using Args = QList<QByteArray>;
    for (const char* option : {"--help", "--help-all", "--version", "--list"})
      QTest::addRow("%s into /dev/full", option)
          << Args{option} << ">/dev/full" << 1 << QByteArray() << full;
    QTest::newRow("--list --json into /dev/full")
        << Args{"--list", "--json"} << ">/dev/full" << 1 << QByteArray() << full;
    QTest::newRow("--list, output closed")
        << Args{"--list"} << ">&-" << 1 << QByteArray()
        << QByteArray("snippetron-ii: cannot write to standard output: it is closed\n");
    QTest::newRow("@-, input closed")
        << Args{"--generate", "random", "--set", "addresses=@-"} << "<&-" << 1 << QByteArray()
        << QByteArray("snippetron-ii: Cannot read standard input: it is closed.\n");
    for (const char* output : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"})
      QTest::addRow("--output %s", output) << Args{"--generate", "conf", "--output", output} << ""
                                           << 0 << QByteArray("%1") << QByteArray();
  }
  void answersAsOtherToolsGiveThem() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, redirection);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QTemporaryDir dir;  // the folder it runs in, where no file named - may appear
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const Run answered = runWithBytes(arguments, redirection);
    QDir::setCurrent(previous);
    QCOMPARE(QString::fromUtf8(answered.err), QString::fromUtf8(err));
    QCOMPARE(answered.status, status);
    if (out == "%1") out = run({"--generate", "conf"}).out;
    QVERIFY(!out.contains("%1"));
    QCOMPARE(answered.out, out);
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  // --help-all shows Qt's options too, with no display.
  void helpAllShowsQtsOptions() {
    const Run help = run({"--help-all"});
    QCOMPARE(help.err, QByteArray());
    QCOMPARE(help.status, 0);
    QVERIFY2(
        help.out.contains("\n  --platform <value>") && help.out.contains("--generate <script>"),
        help.out.constData());
    QVERIFY(!run({"--help"}).out.contains("--platform"));
  }

  // --list --json: every script and value of the catalogue, each with what it is.
  void listAsJsonNamesEveryScriptAndValue() {
    const Run listed = run({"--list", "--json"});
    QCOMPARE(listed.err, QByteArray());
    QCOMPARE(listed.status, 0);
    QJsonParseError error;
    const QJsonArray scripts =
        QJsonDocument::fromJson(listed.out, &error).object().value("scripts").toArray();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(scripts.size(), qsizetype(Catalogue().size()));
    const QStringList kinds{"text", "lines", "number", "font", "link"};
    for (const ScriptEntry& entry : Catalogue()) {
      const QJsonObject script = scripts[entry.position].toObject();
      QCOMPARE(script.value("id").toString(), ScriptId(entry));
      QCOMPARE(script.value("title").toString(), entry.title);
      QCOMPARE(script.value("today").toBool(), entry.todaysGenerator != nullptr);
      const QJsonArray values = script.value("values").toArray();
      QCOMPARE(values.size(), entry.values.size());
      for (qsizetype i = 0; i < values.size(); ++i) {
        const QJsonObject value = values[i].toObject();
        const ScriptValue& expected = entry.values[i];
        QCOMPARE(value.value("id").toString(), QString(expected.id));
        QCOMPARE(value.value("caption").toString(), expected.caption);
        QCOMPARE(value.value("kind").toString(), kinds[int(expected.kind)]);
        const bool ranged = expected.minimum < expected.maximum;
        const QJsonArray range =
            ranged ? QJsonArray{expected.minimum, expected.maximum} : QJsonArray();
        QCOMPARE(value.value("range").toArray(), range);
        QCOMPARE(value.value("range").isNull(), !ranged);
        QCOMPARE(value.value("default").toVariant().toString(), expected.defaultText);
      }
    }
  }

  // A typed value means the same whichever way it comes in: the window's panel, --set, @FILE and
  // @-, each giving the listing that the clean value gives on the command line.
  void typedValuesMeanTheSameEverywhere_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QString>("clean");
    QTest::newRow("a list's CR LF")
        << "random-page"
        << "addresses" << QByteArray("a.html?q=<b>\r\nb.html") << "a.html?q=<b>\nb.html";
    QTest::newRow("a list's lone CR")
        << "random-page"
        << "addresses" << QByteArray("a.html\rb.html\r") << "a.html\nb.html\n";
    QTest::newRow("a list's mark")
        << "random-page"
        << "addresses" << QByteArray("\xEF\xBB\xBFhttps://a.example/\n") << "https://a.example/\n";
    QTest::newRow("an address's tabs")
        << "random-page"
        << "addresses" << QByteArray("\ta.ht\tml\t\n b.html ") << "a.html\n b.html ";
    QTest::newRow("a link's final LF") << "expanding-window"
                                       << "url" << QByteArray("?q=<b>is</i>\n") << "?q=<b>is</i>";
    QTest::newRow("a link's tabs and CR LF")
        << "expanding-window"
        << "url" << QByteArray("\t enter.html\t\r\n") << " enter.html";
    QTest::newRow("a text's final CR LF") << "confirm-entry"
                                          << "question" << QByteArray("Come in?\r\n") << "Come in?";
    QTest::newRow("a text's lone CR") << "confirm-entry"
                                      << "question" << QByteArray("one\rtwo") << "one\ntwo";
    QTest::newRow("a font's mark") << "date-and-time-stamp"
                                   << "date-font"
                                   << QByteArray(
                                          "\xEF\xBB\xBF"
                                          "Arial ")
                                   << "Arial ";
  }
  void typedValuesMeanTheSameEverywhere() {
    QFETCH(QString, script);
    QFETCH(QString, id);
    QFETCH(QByteArray, given);
    QFETCH(QString, clean);
    QTemporaryDir dir;
    platform::writeFile(dir.filePath("value.txt"), given);
    const QByteArray set = id.toUtf8() + '=';
    const Run witness = run({"--generate", script, "--set", set + clean});
    QCOMPARE(witness.status, 0);
    const QList<std::pair<const char*, Run>> ways{
        {"--set", runWithBytes({"--generate", script.toUtf8(), "--set", set + given})},
        {"@FILE", run({"--generate", script, "--set", set + '@' + dir.filePath("value.txt")})},
        {"@-", run({"--generate", script, "--set", set + "@-"}, given)},
    };
    for (const auto& [way, ran] : ways) {
      QVERIFY2(ran.err.isEmpty() && ran.status == 0, way);
      QVERIFY2(ran.out == witness.out, way);
    }
    const ScriptEntry& entry = scriptWithId(script);
    QStringList texts = defaultsOf(entry);
    for (qsizetype i = 0; i < entry.values.size(); ++i)
      if (entry.values[i].id == id) texts[i] = TextFromUtf8(given);  // a mark kept
    QVERIFY2(savedByTheWindow(entry, false, texts) == witness.out, "the window");
    typeIntoPanel(entry, defaultsOf(entry));
  }

  // A NUL is refused, naming the value: by the window's error box and by the command line.
  void aNulIsRefusedNamingTheValue() {
    const ScriptEntry& entry = scriptWithId("date-and-time-stamp");
    QStringList texts = defaultsOf(entry);
    texts[0] = QString("A") + QChar(0) + "B";
    typeIntoPanel(entry, texts);
    try {
      Form2->generate(entry, false);
      QFAIL("a NUL was taken");
    } catch (const platform::Error& error) {
      QVERIFY2(error.message().startsWith("\"Font for date\" holds a NUL character"),
               qPrintable(error.message()));
    }
    typeIntoPanel(entry, defaultsOf(entry));
    QTemporaryDir dir;
    platform::writeFile(dir.filePath("font.txt"), QByteArray("A\0B", 3));
    const Run refused =
        run({"--generate", "date", "--set", "date-font=@" + dir.filePath("font.txt")});
    QCOMPARE(refused.status, 2);
    QCOMPARE(QString::fromUtf8(refused.err),
             "snippetron-ii: date-and-time-stamp's date-font cannot hold a NUL character, which no "
             "page can carry (\"" +
                 dir.filePath("font.txt") + "\" holds one)\n" + kTryHelp);
    QCOMPARE(refused.out, QByteArray());
  }

  // Each wrong command line and each file that cannot be read or written: its status and its
  // one line on standard error, for a wrong command line followed by where to learn the right one.
  void errorsAreOneLineWithTheirStatus_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << "Unknown option 'colour'.";
    QTest::newRow("unknown script")
        << QStringList{"--generate", "clock"} << 2 << "no script \"clock\"; --list names them";
    QTest::newRow("ambiguous start") << QStringList{"--generate", "d"} << 2
                                     << "\"d\" could be dynamic-title-bar or date-and-time-stamp";
    QTest::newRow("unknown value")
        << QStringList{"--generate", "marquee", "--set", "colour=red"} << 2
        << "marquee takes message=TEXT, font-size=TEXT, not \"colour=red\"";
    QTest::newRow("a value where none is taken")
        << QStringList{"--generate", "referrer", "--set", "x=1"} << 2
        << "referrer takes no values, not \"x=1\"";
    QTest::newRow("a number out of its range")
        << QStringList{"--generate", "marquee", "--set", "font-size=8"} << 2
        << "marquee's font-size is a whole number from -7 to 7, not \"8\"";
    QTest::newRow("not a number") << QStringList{"--generate", "dynamic", "--set", "speed=fast"}
                                  << 2
                                  << "dynamic-title-bar's speed is a whole number, not \"fast\"";
    QTest::newRow("--set alone") << QStringList{"--set", "speed=1"} << 2
                                 << "--set goes with --generate";
    QTest::newRow("a stray argument")
        << QStringList{"--list", "more"} << 2 << "unexpected argument \"more\"";
    QTest::newRow("an unreadable file")
        << QStringList{"--generate", "random", "--set", "addresses=@/nonexistent/list.txt"} << 1
        << "Cannot read file \"/nonexistent/list.txt\". No such file or directory";
    QTest::newRow("--output naming nothing")
        << QStringList{"--generate", "random", "--output", ""} << 2
        << "--output names no file (- prints the listing)";
    QTest::newRow("@ naming nothing")
        << QStringList{"--generate", "conf", "--set", "question=@"} << 2
        << "confirm-entry's question=@ names no file (@- reads standard input, @@ stands for @)";
    QTest::newRow("--list with --generate") << QStringList{"--list", "--generate", "x"} << 2
                                            << "--list and --generate go alone, not together";
    QTest::newRow("two --generate") << QStringList{"--generate", "conf", "--generate", "random"}
                                    << 2 << "--generate is given more than once";
    QTest::newRow("two --output") << QStringList{"--generate", "conf",     "--output",
                                                 "a",          "--output", "b"}
                                  << 2 << "--output is given more than once";
    QTest::newRow("--json alone") << QStringList{"--json"} << 2 << "--json goes with --list";
    QTest::newRow("an output that cannot be created")
        << QStringList{"--generate", "random", "--output", "/nonexistent/page.html"} << 1
        << "Cannot create file \"/nonexistent/page.html\". No such file or directory";
  }
  void errorsAreOneLineWithTheirStatus() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const Run failed = run(arguments);
    QCOMPARE(failed.status, status);
    QCOMPARE(QString::fromUtf8(failed.err),
             "snippetron-ii: " + message + "\n" + (status == 2 ? kTryHelp : QString()));
    QCOMPARE(failed.out, QByteArray());
  }

  // Every text of --help and --help-all goes through the translation: the description's
  // paragraphs and each option's description, ours in the program's translation, Qt's words
  // (usage, options, -h, --help-all, -v) in Qt's own.
  void helpIsTranslated_data() {
    QTest::addColumn<QByteArray>("option");
    QTest::newRow("--help") << QByteArray("--help");
    QTest::newRow("--help-all") << QByteArray("--help-all");
  }
  void helpIsTranslated() {
    QFETCH(QByteArray, option);
    const Run english = runWithBytes({option}), translated = runBracketed({option});
    QCOMPARE(translated.status, 0);
    QCOMPARE(translated.err, QByteArray());
    const Help ours = helpOf(QString::fromUtf8(english.out));
    const Help theirs = helpOf(QString::fromUtf8(translated.out));
    QVERIFY2(theirs.usage.startsWith("<Usage: "), qPrintable(theirs.usage));
    QVERIFY(translated.out.contains("\n<Options:>\n"));
    QStringList paragraphs = ours.description.split("\n\n");
    QCOMPARE(paragraphs.size(), 3);
    for (QString& paragraph : paragraphs) paragraph = '[' + paragraph + ']';
    QCOMPARE(theirs.description, paragraphs.join("\n\n"));
    QVERIFY(ours.options.contains("-v, --version") && ours.options.contains("--output <file>"));
    QCOMPARE(theirs.options.keys(), ours.options.keys());
    const QStringList qts{"-h, --help", "--help-all", "-v, --version"};
    for (const QString& names : ours.options.keys()) {
      const bool qt = qts.contains(names);
      const QString description = (qt ? "<" : "[") + ours.options[names] + (qt ? ">" : "]");
      QVERIFY2(QString(theirs.options[names]).remove(' ') == QString(description).remove(' '),
               qPrintable(names + ": " + theirs.options[names]));
    }
  }

  // --version: the name and the version as they are, the licence translated.
  void versionIsTranslated() {
    const QString english = QString::fromUtf8(run({"--version"}).out);
    const Run translated = runBracketed({"--version"});
    QCOMPARE(translated.status, 0);
    const qsizetype firstLine = english.indexOf('\n') + 1;
    QVERIFY(english.startsWith("snippetron-ii ") && english.endsWith('\n'));
    QCOMPARE(QString::fromUtf8(translated.out),
             english.left(firstLine) + '[' + english.mid(firstLine).chopped(1) + "]\n");
  }

  // Each error, of a wrong command line, a file, standard input or output, is one sentence that
  // goes through the translation whole, and so does the line after a wrong command line; the
  // statuses and the outputs are the same as in English.
  void errorsAreTranslatedWhole_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("redirection");
    using Args = QList<QByteArray>;
    const QList<Args> wrong{{"--colour"},
                            {"--generate", "clock"},
                            {"--generate", "d"},
                            {"--generate", "marquee", "--set", "colour=red"},
                            {"--generate", "referrer", "--set", "x=1"},
                            {"--generate", "marquee", "--set", "font-size=8"},
                            {"--generate", "dynamic", "--set", "speed=fast"},
                            {"--generate", "conf", "--set", "question=@"},
                            {"--generate", "conf", "--set", "question=@/dev/zero"},
                            {"--set", "speed=1"},
                            {"--list", "more"},
                            {"--generate", "conf", "--output", ""},
                            {"--list", "--generate", "x"},
                            {"--generate", "conf", "--generate", "random"},
                            {"--complete", "everything"},
                            {"--generate", "random", "--set", "addresses=@/nonexistent/list.txt"},
                            {"--generate", "random", "--output", "/nonexistent/page.html"}};
    for (const Args& arguments : wrong)
      QTest::addRow("%s", arguments.join(' ').constData()) << arguments << QString();
    QTest::newRow("a NUL on standard input")
        << Args{"--generate", "random", "--set", "addresses=@-"} << "</dev/zero";
    QTest::newRow("standard input closed")
        << Args{"--generate", "random", "--set", "addresses=@-"} << "<&-";
    QTest::newRow("output full") << Args{"--list"} << ">/dev/full";
    QTest::newRow("output closed") << Args{"--list"} << ">&-";
    QTest::newRow("a listing into a full output") << Args{"--generate", "marquee"} << ">/dev/full";
  }
  void errorsAreTranslatedWhole() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, redirection);
    const Run english = runWithBytes(arguments, redirection);
    const Run translated = runBracketed(arguments, redirection);
    QVERIFY(english.status == 1 || english.status == 2);
    QVERIFY(!english.err.isEmpty());
    QCOMPARE(translated.status, english.status);
    QCOMPARE(translated.out, english.out);
    QVERIFY2(inBrackets(QString::fromUtf8(translated.err), QString::fromUtf8(english.err)),
             translated.err.constData());
  }

  // The ids that a start of one could be are a choice in the user's language.
  void aChoiceOfIdsIsTranslated() {
    const Run translated = runBracketed({"--generate", "d"});
    QCOMPARE(translated.status, 2);
    QVERIFY2(translated.err.startsWith(
                 "snippetron-ii: [\"d\" could be [dynamic-title-bar or date-and-time-stamp]]\n"),
             translated.err.constData());
  }

  // What is longer than any value may be is said in the plural form of its count.
  void overlongInputIsTranslatedWithItsCount() {
    QTemporaryDir dir;
    QFile sparse(dir.filePath("long.txt"));
    if (!sparse.open(QIODevice::WriteOnly) || !sparse.resize((qint64(4) << 30) + 1))
      QSKIP("the temporary folder takes no sparse file of 4 GiB");
    const QByteArray set = "addresses=@" + QFile::encodeName(sparse.fileName());
    const Run english = runWithBytes({"--generate", "random", "--set", set});
    const Run translated = runBracketed({"--generate", "random", "--set", set});
    QCOMPARE(translated.status, 1);
    QVERIFY(english.err.contains(" 4 GiB"));
    QVERIFY2(inBrackets(QString::fromUtf8(translated.err), QString::fromUtf8(english.err)),
             translated.err.constData());
  }

  // --list: each script's title and each value's kind in the user's language; the ids, the
  // ranges' numbers and the defaults as they are.
  void listIsTranslated() {
    const QStringList english = QString::fromUtf8(run({"--list"}).out).split('\n');
    const Run translated = runBracketed({"--list"});
    QCOMPARE(translated.status, 0);
    const QStringList lines = QString::fromUtf8(translated.out).split('\n');
    QCOMPARE(lines.size(), english.size());
    const QRegularExpression value(R"(^  (\S+) +\[([^\]]+)\] +(\S.*)$)");
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (english[i].isEmpty() || !english[i].startsWith(' ')) {  // a script: its id and title
        const qsizetype gap = english[i].indexOf("  ");
        QCOMPARE(lines[i], english[i].isEmpty()
                               ? QString()
                               : english[i].left(gap + 2) + '[' + english[i].mid(gap + 2) + ']');
        continue;
      }
      const QRegularExpressionMatch match = value.match(lines[i]);
      QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
      const QString unbracketed =
          "  " + match.captured(1) + ' ' + match.captured(2) + ' ' + match.captured(3);
      QCOMPARE(unbracketed.simplified(), english[i].simplified());
    }
    QVERIFY(translated.out.contains("  font-size  [number -7..7] 0\n"));
  }

  // What scripts read is the same in every language: the listing, --complete's answers and
  // --list --json.
  void whatScriptsReadStaysTheSame_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    using Args = QList<QByteArray>;
    QTest::newRow("--list --json") << Args{"--list", "--json"};
    QTest::newRow("--complete options") << Args{"--complete", "options"};
    QTest::newRow("--complete scripts") << Args{"--complete", "scripts"};
    QTest::newRow("--complete values")
        << Args{"--complete", "values", "--generate", "date-and-time-stamp"};
    QTest::newRow("a listing") << Args{"--generate", "marquee"};
    QTest::newRow("today's listing") << Args{"--generate", "marquee", "--today"};
  }
  void whatScriptsReadStaysTheSame() {
    QFETCH(QList<QByteArray>, arguments);
    const Run english = runWithBytes(arguments), translated = runBracketed(arguments);
    QCOMPARE(english.status, 0);
    QVERIFY(!english.out.isEmpty());
    QCOMPARE(translated.err, english.err);
    QCOMPARE(translated.status, 0);
    QCOMPARE(translated.out, english.out);
  }
};

int main(int argc, char** argv) {
  return runWidgetTests<CommandLineTest>(argc, argv, answerBracketed);
}
#include "tst_commandline.moc"
