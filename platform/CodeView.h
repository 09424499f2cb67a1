// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An editable view of HTML with embedded JavaScript, in colour, on QScintilla (the Scintilla
// editing component): no wrapping, both scroll bars, Tab and Shift+Tab move the focus on. Its text
// is also a list of lines (Lines). Appended lines go into the component a part at a time while
// they are generated, so the text is never held whole a second time. Copy hands the clipboard a
// promise: the text, with CR LF line breaks, is made only when a program asks for it.

#include <Qsci/qsciscintilla.h>

#include <QPointer>
#include <optional>

#include "platform/Controls.h"
#include "platform/Memo.h"

class QAccessibleInterface;
class QsciLexerHTML;

namespace platform {

class CodeView;
class ClipboardPromise;

class CodeLines final : public Strings {
 public:
  explicit CodeLines(CodeView& view) : view_(view) {}
  void Clear() override;
  int Count() const override;
  QString operator[](int index) const override;
  // Encodes the component's own bytes a part at a time.
  FileParts BytesInParts() const override;

 protected:
  QString content(QChar* lineSeparator) const override;
  QString& gathered() override;
  void lineGathered() override;

 private:
  CodeView& view_;
};

class CodeView : public QsciScintilla {
 public:
  CodeView(QWidget* parent, Bounds bounds, const QFont& font);
  ~CodeView() override;

  CodeLines Lines{*this};

  // Copies the selected text, with CR LF line breaks, as plain text; nothing when none is selected.
  void CopyToClipboard();
  // Selects the whole text, and offers it as X11's selection where there is one.
  void SelectAll();
  // Whether text is selected, whichever way it was.
  bool hasSelection() const;

  // The bytes of the text from start to end (UTF-8), in place: valid until the text changes.
  QByteArrayView bytesInPlace(qsizetype start, qsizetype end) const;

  // Screen readers count the text in UTF-16 code units; Scintilla in bytes. Each conversion costs
  // a look-up in the line index that the first conversion has Scintilla keep, not a count from the
  // start of the text.
  int offsetOf(long position) const;
  long positionOf(int offset) const;
  int characterCount() const;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void changeEvent(QEvent* event) override;
  QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  friend class CodeLines;
  // Puts the gathered lines into the component.
  void flush();
  void flushSoon();
  // The copies made now, before the text changes.
  void settlePromises();
  void keep(ClipboardPromise* promise) const;
  // Colours of good contrast on the paper, from the lexer's own, in the window's palette.
  void colour();
  // Tells screen readers of an edit (from Scintilla's notice before it is made) and of the caret
  // and the selection, whenever one listens.
  void tellOfEdit(int type, long position, long length);
  void tellOfCaret();
  // Tells of the last edit, once it is made: before the next edit or the caret.
  void tellOfLastEdit();
  void keepLineIndex() const;

  QsciLexerHTML* lexer_;
  // Lines appended and not yet in the component, each followed by '\n'.
  QString gathered_;
  bool flushScheduled_ = false;
  // The copies on the clipboard and the X11 selection, until a program asks for them or the
  // text changes.
  mutable QList<QPointer<ClipboardPromise>> promises_;
  mutable bool lineIndexKept_ = false;
  struct Edit {
    bool inserted;
    int offset;
    long position, length;
    QString removed;
  };
  std::optional<Edit> untold_;
  // What screen readers were last told of the caret and the selection.
  int toldCaret_ = -1, toldSelectionStart_ = -1, toldSelectionEnd_ = -1;
};

// What screen readers are told of a code view: a multi-line editable text with its caret and
// selection, all of it read from Scintilla where it stands.
QAccessibleInterface* describeCodeView(QObject* object);

}  // namespace platform
