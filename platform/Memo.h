// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A multi-line text box whose content is also a list of lines (Lines): Random Page's address
// list. Pasted or dropped text loses its CRs; a copy gets CR LF line breaks. It holds its text
// once, as UTF-8 without a style byte, and a paste is undone as one step without a copy of what
// it pasted: undoing moves the pasted text out of the box into the step, redoing moves it back.

#include <vector>

#include "platform/TextView.h"

namespace platform {

class Memo : public TextView {
 public:
  enum class Wrap {
    None,   // long lines scroll; both scroll bars
    Words,  // long lines wrap on screen; no scroll bars (a very long list scrolls sideways)
  };
  Memo(QWidget* parent, Wrap wrap, Bounds bounds);

  // Replaces the selection with the clipboard's text.
  void paste() override;
  void undo() override;
  void redo() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
  void colour() override;
  void modified(int type, long position, long length, int token) override;
  void changedUnrecorded() override;
  void documentReplaced() override;

 private:
  // A paste as a step of the undo history: where it went, what of the text it replaced (which
  // Scintilla keeps), how long it is and, while it is undone, its text.
  struct Paste {
    long position, replaced, length;
    QByteArray undone;
  };
  struct Step {
    int paste;
    bool undo;
  };
  void applyFont();
  // Wraps words where it wraps and the text is not too long to wrap: at once, or once the edit
  // under way is made (before Scintilla, idle, starts wrapping what it inserted).
  void wrapForLength();
  void wrapForLengthSoon();
  // Carries out the paste's part of an undo or a redo that Scintilla has just made.
  void finishStep();

  std::vector<Paste> pastes_;
  std::optional<Step> step_;
  bool finishing_ = false;
  bool wraps_ = false;
  bool wrapCheckScheduled_ = false;
};

}  // namespace platform
