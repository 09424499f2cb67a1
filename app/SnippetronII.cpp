// SPDX-License-Identifier: GPL-3.0-or-later
// Snippetron II: answers --help and --version, then starts the application, creates its three
// windows in order, the splash shown and painted as soon as it exists, and runs the loop.

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

#include "forms/Main.h"
#include "forms/Splash.h"
#include "forms/source.h"
#include "platform/Application.h"

namespace {

// What --version prints after the name and the version.
constexpr const char* kLicence =
    "Copyright 2026 Vantrel\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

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

// With --help or --version, prints the answer and ends the program; with an option it does not
// know, says so and ends with status 1; all before a desktop is needed or a window exists. Qt's
// own options and no arguments at all go on to start the program.
void answerCommandLine(int argc, char** argv) {
  if (argc < 2) return;
  QCoreApplication command(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral(PACKAGE_NAME));
  QCoreApplication::setApplicationVersion(QStringLiteral(PACKAGE_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Snippetron II: ready-made page scripts for hand-built web pages.\n"
                     "Qt's standard options (-platform, -style, ...) are passed on to Qt."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Displays version information."));
  parser.addOption(version);
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    if (qt.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  parser.process(command);
  if (parser.isSet(version)) {
    std::printf("%s %s\n%s", PACKAGE_NAME, PACKAGE_VERSION, kLicence);
    std::exit(0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  answerCommandLine(argc, argv);
  // The windows name their desktop entry: the Wayland app id is the entry's id, and X11's
  // WM_CLASS is the program's own name however it was started (through the launcher link or
  // not), which the entry gives as StartupWMClass; so docks and task bars find the entry, its
  // name and its icon. Screen readers hear the same name for the application.
  QCoreApplication::setApplicationName(QStringLiteral(PROGRAM_NAME));
  QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
  platform::Application application(argc, argv);
  platform::Application::setTitle("Vantrel - Snippetron II");
  Form1 = new TForm1;
  // The splash is on the screen while the other two windows are built, and what only they need
  // (the icon, the fonts) waits until it is.
  Form1->showPainted();
  QIcon icon;
  for (const char* drawing : {":/icon.png", ":/icon@2x.png", ":/icon@3x.png"})
    icon.addFile(drawing);
  application.setWindowIcon(icon);
  Form2 = new TForm2;
  Form3 = new TForm3;
  Form1->allowHandOver();
  const int status = application.run();
  delete Form3;
  delete Form2;
  delete Form1;
  return status;
}
