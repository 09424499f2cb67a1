// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the real program, run without any display: every script's listing in both
// forms, at its defaults and with hostile values, is byte for byte what the window's Generate
// Code and Save to File give for the same values; --list names every value; --output writes
// through the careful writer; a wrong command line and a file that cannot be read or written end
// with one line on standard error and statuses 2 and 1.

#include <sys/stat.h>

#include <QProcess>
#include <QTemporaryDir>

#include "TestMain.h"
#include "scripts/JavaCode.h"

namespace {

struct Run {
  int status;
  QByteArray out, err;
};

// Runs the program with no display at all, so that a window or a platform plugin would fail it.
Run run(const QStringList& arguments, const QByteArray& input = {}) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
  environment.insert("QT_QPA_PLATFORM", "xcb");
  program.setProcessEnvironment(environment);
  program.start(PROGRAM_PATH, arguments);
  program.write(input);
  program.closeWriteChannel();
  program.waitForFinished(60000);
  return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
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
      return "say \"hi\" 'you' \\ </script><!-- &amp; <b>\u00e9\u2028\U0001F600</b>";
  }
  return {};
}

// Sets the panel's inputs to the values, as a user would type them.
void typeIntoPanel(const ScriptEntry& entry, const QStringList& texts) {
  const QList<QWidget*> inputs = Form2->inputsOf(entry.position);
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
  Form3->Memo1->Lines.SaveToFile(dir.filePath("saved.html"));
  return fileBytes(dir.filePath("saved.html"));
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
    typeIntoPanel(entry, [&] {
      QStringList defaults;
      for (const ScriptValue& value : entry.values) defaults << value.defaultText;
      return defaults;
    }());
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

  // Each wrong command line and each file that cannot be read or written: its status and its
  // one line on standard error.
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
    QCOMPARE(QString::fromUtf8(failed.err), "snippetron-ii: " + message + "\n");
    QCOMPARE(failed.out, QByteArray());
  }
};

SNIPPETRON_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
