// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include <QStyle>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/Accessibility.h"
#include "platform/Contrast.h"
#include "platform/Style.h"
#include "platform/Translations.h"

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

// Says in one line, in the user's language, why the program cannot start, and ends it. This
// comes before the program installs its translations (the application object may not exist yet,
// or be still opening the display), so they are installed here, on an application object made for
// it where there is none.
[[noreturn]] void noDesktop(const std::function<QString()>& reason) {
  int argc = 1;
  char* argv[] = {programName.data(), nullptr};
  std::optional<QCoreApplication> core;
  if (!QCoreApplication::instance()) core.emplace(argc, argv);
  installTranslations();
  //: Printed after the program's name, before the reason (a sentence of Qt's or one of these).
  const QString line =
      QCoreApplication::translate("Application", "needs a graphical desktop: %1").arg(reason());
  std::fprintf(stderr, "%s: %s\n", programName.constData(), qPrintable(line));
  std::_Exit(1);
}

// Whether the platform was chosen, on the command line or in QT_QPA_PLATFORM.
bool platformGiven = false;

// Whether Qt could not find its Wayland plugin at all; "could not load ... even though it was
// found" means it is there but the display did not answer.
bool noWaylandPlugin() {
  for (const HeldMessage& held : heldBack)
    if (held.text.contains(QLatin1String("find the Qt platform plugin \"wayland\""))) return true;
  return false;
}

// Why none of the displays of the environment opened, each named: "could not connect to the
// Wayland display wayland-1 or the X display :0". One of the two is set.
QString displaysTried() {
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  const QString x11 = qEnvironmentVariable("DISPLAY");
  //: %1 names the X display.
  if (wayland.isEmpty())
    return QCoreApplication::translate("Application", "could not connect to the X display %1")
        .arg(x11);
  const bool noPlugin = noWaylandPlugin();
  //: %1 names the Wayland display.
  if (noPlugin && x11.isEmpty())
    return QCoreApplication::translate("Application",
                                       "could not connect to the Wayland display %1 (Qt's Wayland "
                                       "support, qt6-wayland, is not installed)")
        .arg(wayland);
  //: %1 names the Wayland display, %2 the X display.
  if (noPlugin)
    return QCoreApplication::translate("Application",
                                       "could not connect to the Wayland display %1 (Qt's Wayland "
                                       "support, qt6-wayland, is not installed) or the X display "
                                       "%2")
        .arg(wayland, x11);
  //: %1 names the Wayland display.
  if (x11.isEmpty())
    return QCoreApplication::translate("Application", "could not connect to the Wayland display %1")
        .arg(wayland);
  //: %1 names the Wayland display, %2 the X display.
  return QCoreApplication::translate(
             "Application", "could not connect to the Wayland display %1 or the X display %2")
      .arg(wayland, x11);
}

void whileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (type == QtFatalMsg) {
    // Where the platform was chosen, Qt's platform code said why, one message per platform it
    // tried; that it could not load a platform it found only follows from those. Otherwise
    // the line names the displays of the environment that did not open.
    if (!platformGiven) noDesktop(displaysTried);
    QStringList reasons;
    for (const HeldMessage& held : heldBack)
      if (!held.text.startsWith(QLatin1String("Could not load the Qt platform plugin")))
        reasons << held.text;
    if (reasons.isEmpty()) reasons << message.section(QLatin1Char('\n'), 0, 0);
    // Qt's own messages, in Qt's words.
    noDesktop([&] { return reasons.join(QLatin1String("; ")); });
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
    noDesktop([] {
      return QCoreApplication::translate("Application",
                                         "neither DISPLAY nor WAYLAND_DISPLAY is set");
    });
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
