// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the banner, the chooser Scripts and one panel per script, of which only the
// chosen one is visible. Each panel holds its script's inputs and its Preview and Generate Code
// buttons; the buttons are bound through the script catalogue. Between the two buttons every
// panel has a check box that chooses the scripts' form for today's browsers, all in step.

#include <QAnyStringView>
#include <span>

#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Memo.h"
#include "platform/PreviewFiles.h"
#include "platform/SpinEdit.h"
#include "scripts/JavaCode.h"

class Values;
struct PanelLayout;

class TForm2 : public platform::Form {
  Q_OBJECT

 public:
  // The window with a panel for each script of the catalogue, in its order.
  explicit TForm2(std::span<const ScriptEntry> catalogue = Catalogue());

  // What each script has on the main window. The panel's object name is the script's id, each
  // input's the id of the value it holds, each button's what it does ("preview",
  // "generateCode"), the check box's "todaysBrowsers".
  struct ScriptControls {
    platform::Panel* panel;
    platform::Label* heading;
    platform::Label* compatibilityLabel;
    platform::Label* description;
    platform::Button* generateButton;
    platform::Button* previewButton;
    platform::CheckBox* todayBox;
    QList<QWidget*> inputs;  // in the order of the script's values in the catalogue
  };
  const ScriptControls& controlsOf(const ScriptEntry& entry) const;
  // The control of that object name on the panel of the script of that id (a value's id, a
  // button's "generateCode" or "preview", the check box's "todaysBrowsers", a caption's value id
  // followed by "-caption"), or null where there is none of that kind.
  template <typename Control = QWidget>
  Control* panelControl(const QString& scriptId, const QString& name) const {
    QWidget* panel = findChild<QWidget*>(scriptId, Qt::FindDirectChildrenOnly);
    return panel ? dynamic_cast<Control*>(panel->findChild<QWidget*>(name)) : nullptr;
  }
  // The scripts this window has panels for.
  std::span<const ScriptEntry> catalogue() const { return catalogue_; }

  platform::Bevel* panelFrame;
  platform::Image* banner;
  platform::Bevel* bannerLine;
  platform::ComboBox* Scripts;

  void ScriptsChange();
  void HideAllPanels();
  // Shows the panel of the script whose title the chooser shows, if any.
  void ShowSelectedPanel();
  // Whether the boxes (all in step) choose today's forms.
  bool todaysBrowsers() const;
  // Every box takes the clicked one's state, and every panel's compatibility label names the
  // browsers of the chosen form.
  void TodayBoxClick(platform::CheckBox* clicked);
  void FormActivate();
  void FormClose();
  // Every Generate Code button runs its script's generator (of the form the check box chooses) on
  // its panel's values, then shows the Source Code window.
  void GenerateCodeClick(const ScriptEntry& entry);
  // Every Preview button runs its script's generator, saves the listing as this window's own
  // form of the script's preview file ("preview-<mark>.html", PreviewFiles), opens the file in
  // the browser, and then clears the listing. A failed save stops it there, and so does a browser
  // that did not start: the listing keeps its lines, to be saved.
  void PreviewClick(const ScriptEntry& entry);
  // The folder for the script's preview file: for a program run where it was built, its own
  // folder (or its images folder) where the user may write there and no one else may; else, and
  // always for an installed program, the same folder in the user's cache folder for the program,
  // which gets a copy of the example day pictures, so the previewed page finds them.
  static platform::PrivateFolder previewFolder(const ScriptEntry& entry);
  // What the script's panel holds, as the generator takes it.
  Values panelValues(const ScriptEntry& entry) const;
  // Runs the generator of the script's form (today's or the classic one) on its panel's values,
  // into the Source Code window's listing: what Generate Code and Preview do first.
  void generate(const ScriptEntry& entry, bool todaysBrowsers);

 private:
  // A script's panel with what every panel has (heading, compatibility label, description, the
  // two buttons and the check box between them, in their tab order), then its values' controls
  // and captions and its notes, as its layout places them.
  ScriptControls addPanel(const ScriptEntry& entry, const PanelLayout& layout);
  void addChooser();
  // The controls of the script's values where the layout places them, with their captions, in
  // the order of the values in the catalogue.
  QList<QWidget*> addValues(platform::Panel* panel, const ScriptEntry& entry,
                            const PanelLayout& layout);
  QWidget* addInput(platform::Panel* panel, const ScriptValue& value, platform::Bounds bounds);
  void bindButtons();
  std::span<const ScriptEntry> catalogue_;
  QList<ScriptControls> controls_;  // in the catalogue's order
  // This window's own preview files, removed when it goes.
  platform::PreviewFiles previews;
  // The address list as the generator takes it, where that differs from what the list holds.
  mutable QByteArray typedList_;
};

extern TForm2* Form2;
