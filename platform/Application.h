// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: its title, its main window, the message loop and where errors are
// reported. An exception that escapes an event handler abandons that handler, is reported and the
// program goes on: runHandler catches what the program's own handlers throw, and notify what
// escapes anything else that an event runs (Qt's own code included) before it can end the
// program. The layer above says how a report reaches the user (the program: in the error box);
// until it does, reports go to standard error.
//
// Without a desktop to show windows on, the program ends before any window with one line on
// standard error and exit status 1: neither DISPLAY nor WAYLAND_DISPLAY set (and no platform
// named in QT_QPA_PLATFORM), or the reason why Qt could not open the display that is set.

#include <QApplication>
#include <QString>
#include <functional>

namespace platform {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  // The task-bar text and the caption of error boxes. Qt is never told it as a display name,
  // so it appends nothing to other windows' captions.
  static QString title();
  static void setTitle(const QString& title);

  // The first window created becomes the main window; run() shows it and runs the loop.
  static void setMainForm(QWidget* form);
  int run();

  // How an error that escapes an event handler reaches the user: given its text. Without one
  // (or with none again), the text goes to standard error.
  static void setErrorReport(std::function<void(const QString& text)> report);

  // Ends the message loop at once.
  static void terminate();

  // Whether the desktop gives a dark palette (its window colour is dark), which the windows then
  // keep instead of their own light colours.
  static bool darkPalette();

  // Delivers the event; an exception thrown while it is handled is shown in the error box.
  bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one event handler of the program's windows. An exception it throws is reported in the
// error box; the handler is abandoned at that point.
void runHandler(const std::function<void()>& handler);

}  // namespace platform
