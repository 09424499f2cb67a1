// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up and memory: the smallest Qt Widgets program that shows one window
// of the splash window's size and ends when it is closed.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Minimal Qt window");
  window.resize(397, 126);
  window.show();
  return application.exec();
}
