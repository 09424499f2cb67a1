// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal dialogs the program uses: the error box, the yes-or-no question and the save dialog.
// Each has a "next answer" hook so that a test answers instead of a user and never blocks on a
// modal window; the real program never sets a hook.

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/Files.h"

namespace platform {

// A message box with an error icon and an OK button, captioned with the application title.
void showErrorBox(const QString& text);

// While set, error boxes go to the hook instead of the screen.
void setErrorBoxHook(std::function<void(const QString& text)> hook);

// A warning box with Yes and No, No the default, captioned with the application title; true for
// Yes.
bool askYesNo(const QString& text);

// While set, questions go to the hook, which gives the answer, instead of the screen.
void setQuestionHook(std::function<bool(const QString& text)> hook);

// The standard dialog for choosing a file to save, the desktop's own where there is one: file
// types in order with the first selected, a default extension that follows the selected type
// and no read-only box. With OverwritePrompt, choosing a file that exists asks whether to
// replace it, and No returns to the dialog.
class SaveDialog {
 public:
  struct FileType {
    QString name;  // "Html (*.html)"
    QString extension;
  };

  QList<FileType> Filter;
  QString FileName;  // the chosen file after Execute() returned true
  // Where FileName led when the user agreed to replace it; nothing where no question was asked.
  std::optional<FileIdentity> AskedAbout;
  bool OverwritePrompt = false;

  // Shows the dialog modally; true when the user confirmed a file name.
  bool Execute();

  // The next showing of the dialog lets the hook answer in place of the user: it gets the
  // configured dialog, may select a type and type a name, and returns whether to accept. Answers
  // set one after another answer the showings in turn (a No to the overwrite question shows the
  // dialog again).
  using Answer = std::function<bool(QFileDialog& dialog)>;
  static void setNextAnswer(Answer answer);
};

}  // namespace platform
