// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/source.h"

#include "platform/Application.h"
#include "platform/Fonts.h"

using namespace platform;

TForm3* Form3 = nullptr;

TForm3::TForm3()
    : Form("Source Code", 514, 412, Border::Sizeable,
           QApplication::palette().color(QPalette::Button), windowFont(11)) {
  Bevel1 = new Bevel(this, Bevel::Shape::Box, Bevel::Style::Raised, {1, 0, 513, 369});
  Bevel2 = new Bevel(this, Bevel::Shape::Box, Bevel::Style::Lowered, {56, 376, 401, 33});
  Memo1 = new CodeView(this, {9, 8, 497, 353}, windowFont(11));
  nameControl(Memo1, "Source code");
  Button1 = new Button(this, "Select All", {64, 380, 81, 25});
  Button2 = new Button(this, "Copy", {168, 380, 81, 25});
  Button3 = new Button(this, "Save to File", {272, 380, 81, 25});
  Button4 = new Button(this, "Close", {376, 380, 75, 25});
  // The listing grows and shrinks with the window; the button row stays centred at the bottom,
  // and the window never becomes so small that a button is hidden.
  for (QWidget* control : std::initializer_list<QWidget*>{Bevel1, Memo1})
    anchor(control, Left | Top | Right | Bottom);
  for (QWidget* control :
       std::initializer_list<QWidget*>{Bevel2, Button1, Button2, Button3, Button4})
    anchor(control, Bottom);
  scaleToFont();
  setMinimumSize(scaled(417), scaled(160));
  SaveDialog1.Filter = {{"Html (*.html)", "html"}, {"Text (*.txt)", "txt"}};
  SaveDialog1.OverwritePrompt = true;

  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
}

void TForm3::Button1Click() {
  Memo1->SelectAll();
}

void TForm3::Button2Click() {
  Memo1->CopyToClipboard();
}

void TForm3::Button3Click() {
  if (SaveDialog1.Execute()) Memo1->Lines.SaveToFile(SaveDialog1.FileName, SaveDialog1.AskedAbout);
}

void TForm3::Button4Click() {
  close();
}

void TForm3::ShowWindow() {
  show();
  raise();
  activateWindow();
  // The listing takes the focus every time, so that a second Return after Close does not close
  // the window again at once.
  Memo1->setFocus(Qt::OtherFocusReason);
}
