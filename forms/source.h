// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Source Code window: the code listing in an editable, coloured code view, with Select All,
// Copy, Save to File and Close. Closing only hides it; the listing stays for the whole run.

#include "platform/CodeView.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

class TForm3 : public platform::Form {
 public:
  TForm3();

  platform::Bevel* Bevel1;
  platform::Bevel* Bevel2;
  platform::CodeView* Memo1;
  platform::Button *Button1, *Button2, *Button3, *Button4;
  platform::SaveDialog SaveDialog1;

  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

  // Makes the window visible, or brings it to the front when it is.
  void ShowWindow();
};

extern TForm3* Form3;
