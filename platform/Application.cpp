// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include <QStyle>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/Accessibility.h"
#include "platform/Contrast.h"
#include "platform/Style.h"

namespace platform {
namespace {

QString applicationTitle;
QWidget* mainForm = nullptr;
std::function<void(const QString&)> errorReport;

// While the display is opened: what Qt reported, held back so that a failure is told in one line,
// and the handler to give it to otherwise.
QtMessageHandler outerHandler = nullptr;
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QList<HeldMessage> heldBack;
QByteArray programName;

[[noreturn]] void noDesktop(const QString& reason) {
  std::fprintf(stderr, "%s: needs a graphical desktop: %s\n", programName.constData(),
               qPrintable(reason));
  std::_Exit(1);
}

// Whether the platform was chosen, on the command line or in QT_QPA_PLATFORM.
bool platformGiven = false;

// The displays the program tried, from the environment, for the one line that says why none
// opened: "the Wayland display wayland-1 or the X display :0".
QString displaysTried() {
  QStringList tried;
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (!wayland.isEmpty()) {
    bool noPlugin = false;
    // Qt could not find the plugin at all; "could not load ... even though it was found" means
    // it is there but the display did not answer.
    for (const HeldMessage& held : heldBack)
      noPlugin |= held.text.contains(QLatin1String("find the Qt platform plugin \"wayland\""));
    tried << QStringLiteral("the Wayland display %1%2")
                 .arg(wayland, noPlugin ? QStringLiteral(" (Qt's Wayland support, qt6-wayland, "
                                                         "is not installed)")
                                        : QString());
  }
  const QString x11 = qEnvironmentVariable("DISPLAY");
  if (!x11.isEmpty()) tried << QStringLiteral("the X display %1").arg(x11);
  return tried.join(QLatin1String(" or "));
}

void whileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (type == QtFatalMsg) {
    // Where the platform was chosen, Qt's platform code said why, one message per platform it
    // tried; that it could not load a platform it found only follows from those. Otherwise
    // the line names the displays of the environment that did not open.
    if (!platformGiven) noDesktop(QStringLiteral("could not connect to ") + displaysTried());
    QStringList reasons;
    for (const HeldMessage& held : heldBack)
      if (!held.text.startsWith(QLatin1String("Could not load the Qt platform plugin")))
        reasons << held.text;
    if (reasons.isEmpty()) reasons << message.section(QLatin1Char('\n'), 0, 0);
    noDesktop(reasons.join(QLatin1String("; ")));
  }
  // Everything said meanwhile waits: once the display is open it goes its usual way.
  heldBack.append({type, context.category, message});
}

// Whether the command line names Qt's platform itself ("-platform offscreen").
bool platformChosen(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) return true;
  return false;
}

// Whether the user chose a style: with Qt's -style option or QT_STYLE_OVERRIDE.
bool styleChosen(int argc, char** argv) {
  if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) return true;
  for (int i = 1; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    for (const char* option : {"-style", "--style"})
      if (argument == option || argument.startsWith(QByteArray(option) + '=')) return true;
  }
  return false;
}
bool userStyle = false;

// Called before QApplication opens the display; returns argc for it.
int& checkDesktop(int& argc, char** argv) {
  userStyle = styleChosen(argc, argv);
  programName = QByteArray(argv[0]).mid(QByteArray(argv[0]).lastIndexOf('/') + 1);
  platformGiven = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || platformChosen(argc, argv);
  if (!platformGiven && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    noDesktop(QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set"));
  outerHandler = qInstallMessageHandler(whileOpeningTheDisplay);
  return argc;
}

// The display is open: messages go their usual way again, the held-back ones first.
void desktopOpened() {
  qInstallMessageHandler(outerHandler);
  for (const HeldMessage& held : std::exchange(heldBack, {}))
    outerHandler(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()),
                 held.text);
}

void reportException(const std::exception& error) {
  const QString text = QString::fromStdString(error.what());
  if (errorReport)
    errorReport(text);
  else
    std::fprintf(stderr, "%s: %s\n", programName.constData(), qPrintable(text));
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(checkDesktop(argc, argv), argv) {
  desktopOpened();
  // The classic style, unless the user chose another; its own light palette, unless the desktop
  // gives a dark one.
  const bool dark = darkPalette();
  if (QStyle* classic = userStyle ? nullptr : classicStyle()) {
    setStyle(classic);
    if (!dark) setPalette(classic->standardPalette());
  }
  // Selected text reads well on every palette; a desktop's palette that already has it is left
  // as it is, so that it follows the desktop's changes.
  const QPalette readable = withReadableSelection(palette());
  if (readable != palette()) setPalette(readable);
  // The main window's close handler ends the program; closing other windows only hides them.
  setQuitOnLastWindowClosed(false);
  installAccessibility();
}

QString Application::title() {
  return applicationTitle;
}
void Application::setTitle(const QString& title) {
  applicationTitle = title;
}

void Application::setMainForm(QWidget* form) {
  if (!mainForm) mainForm = form;
}

int Application::run() {
  if (mainForm) mainForm->show();
  return exec();
}

void Application::setErrorReport(std::function<void(const QString&)> report) {
  errorReport = std::move(report);
}

void Application::terminate() {
  QCoreApplication::exit(0);
}

bool Application::darkPalette() {
  return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    reportException(error);
  }
  return false;
}

void runHandler(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    reportException(error);
  }
}

}  // namespace platform
