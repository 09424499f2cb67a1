// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the banner, the chooser Scripts and one panel per script, of which only the
// chosen one is visible. Each panel holds its script's inputs and its Preview and Generate Code
// buttons; the buttons are bound through the script catalogue. Between the two buttons every
// panel has a check box that chooses the scripts' form for today's browsers, all twelve in step.

#include <tuple>

#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Memo.h"
#include "platform/PreviewFiles.h"
#include "platform/SpinEdit.h"

struct ScriptEntry;
class Values;

class TForm2 : public platform::Form {
 public:
  TForm2();

  // What each script has on the main window.
  struct ScriptControls {
    platform::Panel* TForm2::*panel;
    platform::Label* TForm2::*compatibilityLabel;
    platform::Button* TForm2::*generateButton;
    platform::Button* TForm2::*previewButton;
    platform::CheckBox* TForm2::*todayBox;
  };
  static const ScriptControls& controlsOf(const ScriptEntry& entry);

  platform::Bevel* Bevel1;
  platform::Image* Image1;
  platform::Bevel* Bevel2;
  platform::ComboBox* Scripts;
  platform::Panel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7, *Panel8, *Panel9,
      *Panel10, *Panel11, *Panel12;

  // Dynamic Title Bar
  platform::Label *Label1, *Label2, *Label3, *Label4, *Label5;
  platform::Edit *Edit1, *Edit2, *Edit3, *Edit4;
  platform::SpinEdit* SpinEdit1;
  platform::Button *Button1, *Button2;
  // Week Day Image
  platform::Label *Label6, *Label7, *Label8, *Label9;
  platform::Button *Button3, *Button4;
  // Date and Time Stamp
  platform::Label *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16;
  platform::ComboBox *ComboBox1, *ComboBox2;
  platform::SpinEdit *SpinEdit2, *SpinEdit3;
  platform::Button *Button5, *Button6;
  // No Right Click
  platform::Label *Label17, *Label18, *Label19, *Label20;
  platform::Edit* Edit5;
  platform::Button *Button7, *Button8;
  // Expanding Window
  platform::Label *Label21, *Label22, *Label23, *Label24, *Label25;
  platform::Edit *Edit6, *Edit7;
  platform::Button *Button9, *Button10;
  // Random Page
  platform::Label *Label26, *Label27, *Label28, *Label29;
  platform::Memo* Memo1;
  platform::Button *Button11, *Button12;
  // Browser Information
  platform::Label *Label30, *Label31, *Label32;
  platform::Button *Button13, *Button14;
  // Referrer
  platform::Label *Label33, *Label34, *Label35, *Label36;
  platform::Button *Button15, *Button16;
  // Write and Slide
  platform::Label *Label37, *Label38, *Label39, *Label40;
  platform::Edit* Edit8;
  platform::Button *Button17, *Button18;
  // Confirm Entry
  platform::Label *Label41, *Label42, *Label43, *Label44;
  platform::Edit* Edit9;
  platform::Button *Button19, *Button20;
  // Welcome Cookie
  platform::Label *Label45, *Label46, *Label47;
  platform::Button *Button21, *Button22;
  // Marquee
  platform::Label *Label48, *Label49, *Label50, *Label51, *Label53;
  platform::Edit* Edit10;
  platform::SpinEdit* SpinEdit4;
  platform::Button *Button23, *Button24;
  // For today's browsers, one on each panel, in step; unticked at every start
  platform::CheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6,
      *CheckBox7, *CheckBox8, *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12;

  void ScriptsChange();
  void HideAllPanels();
  // Shows the panel of the script whose title the chooser shows, if any.
  void ShowSelectedPanel();
  // Every box takes the clicked one's state, and every panel's compatibility label names the
  // browsers of the chosen form.
  void TodayBoxClick(platform::CheckBox* clicked);
  void FormActivate();
  void FormClose();
  // Every Generate Code button runs its script's generator (of the form the check box chooses) on
  // its panel's values, then shows the Source Code window.
  void GenerateCodeClick(const ScriptEntry& entry);
  // Every Preview button runs its script's generator, saves the listing as this window's own
  // form of the script's preview file ("preview-<mark>.html", PreviewFiles), clears the listing
  // and opens the file in the browser. A failed save stops it there: the listing keeps the lines
  // and no browser starts.
  void PreviewClick(const ScriptEntry& entry);
  // The folder for the script's preview file: for a program run where it was built, its own
  // folder (or its images folder) where the user may write there and no one else may; else, and
  // always for an installed program, the same folder in the user's cache folder for the program,
  // which gets a copy of the example day pictures, so the previewed page finds them.
  static platform::PrivateFolder previewFolder(const ScriptEntry& entry);
  // The panel's inputs, in the order of the script's values in the catalogue.
  QList<QWidget*> inputsOf(int position) const;
  // What the script's panel holds, as the generator takes it.
  Values panelValues(const ScriptEntry& entry) const;
  // Runs the generator of the script's form (today's or the classic one) on its panel's values,
  // into the Source Code window's listing: what Generate Code and Preview do first.
  void generate(const ScriptEntry& entry, bool todaysBrowsers);

 private:
  // Heading, compatibility label and description.
  using SharedLabels = std::tuple<platform::Label*, platform::Label*, platform::Label*>;
  // A script's panel with what every panel has: heading, compatibility label, description, the
  // two buttons and the check box between them, in their tab order.
  SharedLabels addPanel(int position, const QString& description, int descriptionHeight);
  void bindButtons();
  // This window's own preview files, removed when it goes.
  platform::PreviewFiles previews;
  // The address list as the generator takes it, where that differs from what the list holds.
  mutable QByteArray typedList_;
};

extern TForm2* Form2;
