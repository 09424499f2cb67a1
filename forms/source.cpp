// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/source.h"

#include "platform/Application.h"
#include "platform/Fonts.h"

using namespace platform;

TForm3* Form3 = nullptr;

TForm3::TForm3()
    : Form(tr("Source Code", "the window's title"), 514, 412, Border::Sizeable,
           QApplication::palette().color(QPalette::Button), windowFont(11)) {
  listingFrame = new Bevel(this, Bevel::Shape::Box, Bevel::Style::Raised, {1, 0, 513, 369});
  buttonRow = new Bevel(this, Bevel::Shape::Box, Bevel::Style::Lowered, {56, 376, 401, 33});
  listing = new CodeView(this, {9, 8, 497, 353}, windowFont(11));
  listing->setObjectName(QStringLiteral("listing"));
  nameControl(listing, tr("Source code", "what a screen reader calls the listing"));
  selectAllButton = new Button(this, tr("Select All"), {64, 380, 81, 25});
  copyButton = new Button(this, tr("Copy", "a button: puts the selection on the clipboard"),
                          {168, 380, 81, 25});
  saveToFileButton = new Button(this, tr("Save to File"), {272, 380, 81, 25});
  closeButton = new Button(this, tr("Close", "a button: closes the window"), {376, 380, 75, 25});
  selectAllButton->setObjectName(QStringLiteral("selectAll"));
  copyButton->setObjectName(QStringLiteral("copy"));
  saveToFileButton->setObjectName(QStringLiteral("saveToFile"));
  closeButton->setObjectName(QStringLiteral("close"));
  // The listing grows and shrinks with the window; the button row stays centred at the bottom,
  // and the window never becomes so small that a button is hidden.
  for (QWidget* control : std::initializer_list<QWidget*>{listingFrame, listing})
    anchor(control, Left | Top | Right | Bottom);
  for (QWidget* control : std::initializer_list<QWidget*>{buttonRow, selectAllButton, copyButton,
                                                          saveToFileButton, closeButton})
    anchor(control, Bottom);
  scaleToFont();
  setMinimumSize(scaled(417), scaled(160));
  saveDialog.Filter = {{tr("Html (*.html)", "a type of file to save as; keep the pattern"), "html"},
                       {tr("Text (*.txt)", "a type of file to save as; keep the pattern"), "txt"}};
  saveDialog.OverwritePrompt = true;

  selectAllButton->OnClick = [this] { SelectAllClick(); };
  copyButton->OnClick = [this] { CopyClick(); };
  saveToFileButton->OnClick = [this] { SaveToFileClick(); };
  closeButton->OnClick = [this] { CloseClick(); };
}

void TForm3::SelectAllClick() {
  listing->SelectAll();
}

void TForm3::CopyClick() {
  listing->CopyToClipboard();
}

void TForm3::SaveToFileClick() {
  if (saveDialog.Execute()) listing->Lines.SaveToFile(saveDialog.FileName, saveDialog.AskedAbout);
}

void TForm3::CloseClick() {
  close();
}

void TForm3::ShowWindow() {
  show();
  raise();
  activateWindow();
  // The listing takes the focus every time, so that a second Return after Close does not close
  // the window again at once.
  listing->setFocus(Qt::OtherFocusReason);
}
