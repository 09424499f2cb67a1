// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Snippetron II: answers its command line (--help, --version, --list, --generate), or starts the
// application, creates its three windows in order, the splash shown and painted as soon as it
// exists (the other two come from the windows' module, loaded while it shows), and runs the loop.

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "app/CommandLine.h"
#include "app/WindowsModule.h"
#include "forms/Splash.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

int main(int argc, char** argv) {
  answerCommandLine(argc, argv);
  // The windows name their desktop entry: the Wayland app id is the entry's id, and X11's
  // WM_CLASS is the program's own name however it was started (through the launcher link or
  // not), which the entry gives as StartupWMClass; so docks and task bars find the entry, its
  // name and its icon. Screen readers hear the same name for the application.
  QCoreApplication::setApplicationName(QStringLiteral(PROGRAM_NAME));
  QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
  platform::Application application(argc, argv);
  // The user's language, before the first text is read: Qt's own dialogs and the layout
  // direction follow it too.
  platform::installTranslations();
  platform::Application::setTitle(
      //: The product's name, on the task bar and atop error boxes; it may stay as it is.
      QCoreApplication::translate("Application", "Vantrel - Snippetron II"));
  // An error that escapes a handler is shown in the error box.
  platform::Application::setErrorReport(platform::showErrorBox);
  Form1 = new TForm1;
  // The splash is on the screen while the other two windows are built, and what only they need
  // (the icon, the fonts, the code views' library) waits until it is.
  Form1->showPainted();
  // Every drawing of the icon at its own size, so that task switchers and docks take the one
  // that fits them instead of scaling up the smallest: a drawing's @2x or @3x name would make it
  // count as the 32 pixel one for a scaled screen.
  QIcon icon;
  for (const char* drawing :
       {":/icon.png", ":/icon@2x.png", ":/icon@3x.png", ":/icon-128.png", ":/icon-256.png"}) {
    QImage image(QString::fromLatin1(drawing));
    image.setDevicePixelRatio(1);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  application.setWindowIcon(icon);
  QWidget* const mainWindow = loadWindows();
  if (!mainWindow) {
    delete Form1;
    return 1;
  }
  Form1->allowHandOver(mainWindow);
  const int status = application.run();
  unloadWindows();
  delete Form1;
  return status;
}
