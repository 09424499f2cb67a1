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
  Q_OBJECT

 public:
  TForm3();

  // Each control's object name says its role: "listing", "selectAll", "copy", "saveToFile",
  // "close".
  platform::Bevel* listingFrame;
  platform::Bevel* buttonRow;
  platform::CodeView* listing;  // the code listing, kept for the whole run
  platform::Button *selectAllButton, *copyButton, *saveToFileButton, *closeButton;
  platform::SaveDialog saveDialog;

  void SelectAllClick();
  void CopyClick();
  // Asks for a file and saves the listing there.
  void SaveToFileClick();
  // Hides the window (closing never ends the program).
  void CloseClick();

  // Makes the window visible, or brings it to the front when it is.
  void ShowWindow();
};

extern TForm3* Form3;
