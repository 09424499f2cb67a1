// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of every widget test: the real application object with the program's title and
// error box, and the three windows created in start-up order, then the test object's slots.

#include <QTest>

#include "forms/Main.h"
#include "forms/Splash.h"
#include "forms/Windows.h"
#include "forms/source.h"
#include "platform/Application.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Fonts.h"

// Runs the test object's slots with the real application object, the program's title and error
// box and the three windows created in start-up order. A test program that is also a helper of
// its own (a child it starts to save, write or preview) passes the helper, which runs instead
// where the arguments ask for it and returns its status, else -1.
template <typename TestObject>
int runWidgetTests(int argc, char** argv, int (*helper)(int, char**) = nullptr) {
  if (helper)
    if (const int status = helper(argc, argv); status >= 0) return status;
  platform::Application application(argc, argv);
  platform::Application::setTitle("Vantrel - Snippetron II");
  platform::Application::setErrorReport(platform::showErrorBox);
  Form1 = new TForm1;
  createWindows();
  int failures = 0;
  {
    TestObject test;
    failures = QTest::qExec(&test, argc, argv);
  }
  destroyWindows();
  delete Form1;
  return failures;
}

#define SNIPPETRON_TEST_MAIN(TestObject)           \
  int main(int argc, char** argv) {                \
    return runWidgetTests<TestObject>(argc, argv); \
  }

// The controls a window places: its own and those of its panels.
using platform::placedControls;

// Reads a whole file as bytes.
inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
