// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Windows.h"

#include "forms/Main.h"
#include "forms/source.h"

// Keeps both windows in globals; destroyWindows deletes them in reverse order and nulls each, so
// repeating it is harmless.
QWidget* createWindows() {
  Form2 = new TForm2;
  Form3 = new TForm3;
  return Form2;
}

void destroyWindows() {
  delete Form3;
  Form3 = nullptr;
  delete Form2;
  Form2 = nullptr;
}
