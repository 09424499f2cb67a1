// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of every widget test: the real application object with the program's title and
// the three windows created in start-up order, then the test object's slots.

#include <QTest>

#include "forms/Main.h"
#include "forms/Splash.h"
#include "forms/source.h"
#include "platform/Application.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Fonts.h"

#define SNIPPETRON_TEST_MAIN(TestObject)                        \
  int main(int argc, char** argv) {                             \
    platform::Application application(argc, argv);              \
    platform::Application::setTitle("Vantrel - Snippetron II"); \
    Form1 = new TForm1;                                         \
    Form2 = new TForm2;                                         \
    Form3 = new TForm3;                                         \
    TestObject test;                                            \
    const int failures = QTest::qExec(&test, argc, argv);       \
    delete Form3;                                               \
    delete Form2;                                               \
    delete Form1;                                               \
    return failures;                                            \
  }

// Reads a whole file as bytes.
inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
